#include "shell/services/FileStorage.h"

#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/native/Module.h"

namespace shell::services {
namespace {

constexpr std::string_view kSignatureSuffix = ".sig";
/// What a stored copy that can't be used becomes, so that it can still be looked at.
constexpr std::string_view kSetAsideSuffix = ".unusable";

/// A key or signature as raw bytes, or written out in hexadecimal or base64.
std::optional<platform::Bytes> decodeKeyMaterial(const platform::Bytes& given, std::size_t rawSize) {
  if (given.size() == rawSize) return given;
  if (auto hex = platform::fromHex(given); hex && hex->size() == rawSize) return hex;
  if (auto base64 = platform::fromBase64(given); base64 && base64->size() == rawSize) return base64;
  return std::nullopt;
}

/// Why the stored copy of a module may not be loaded, or nothing when it may. A module is code, so only one that the
/// makers signed is run in place of the shipped one.
std::optional<std::string> refusalOf(const platform::Folder& folder, std::string_view stored) {
  constexpr std::size_t kKeyBytes = 32;
  constexpr std::size_t kSignatureBytes = 64;
  const auto key = decodeKeyMaterial(platform::config()["moduleSigningKey"].asText(), kKeyBytes);
  if (!key) return "no public key for downloaded modules is configured";
  const std::string signatureName = std::string(stored) + std::string(kSignatureSuffix);
  if (!folder.exists(signatureName)) return "it has no signature beside it";
  try {
    const auto signature = decodeKeyMaterial(folder.read(signatureName), kSignatureBytes);
    if (!signature) return "its signature is malformed";
    if (!platform::verifyEd25519(folder.read(stored), *signature, *key)) return "its signature does not match";
  } catch (const platform::Error& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace

platform::Folder& FileStorage::getStorageDirectory() { return platform::storage(); }

std::optional<std::string> FileStorage::moduleRefusal(std::string_view stored) {
  return refusalOf(getStorageDirectory(), stored);
}

std::string FileStorage::flatName(std::string_view name) {
  std::string flat(name);
  if (const auto slash = flat.find('/'); slash != std::string::npos) flat[slash] = '_';
  if (const auto backslash = flat.find('\\'); backslash != std::string::npos) flat[backslash] = '_';
  return flat;
}

void FileStorage::storeFile(std::string_view name, platform::BytesView bytes) {
  getStorageDirectory().write(flatName(name), bytes);
}

void FileStorage::setAside(std::string_view name, std::string_view why) {
  const std::string stored = flatName(name);
  if (!platform::isSafeFileName(stored)) return;
  const std::filesystem::path copy = getStorageDirectory().root() / stored;
  const std::filesystem::path aside = copy.string() + std::string(kSetAsideSuffix);
  std::error_code failed;
  std::filesystem::remove_all(aside, failed);
  std::filesystem::rename(copy, aside, failed);
  // Where it can't be moved, it can still be taken away.
  if (failed) std::filesystem::remove_all(copy, failed);
  platform::logInfo("The downloaded " + std::string(name) +
                    " can't be used, so the shipped one is: " + std::string(why));
}

std::string FileStorage::getFilePath(std::string_view name) {
  const platform::Folder& folder = getStorageDirectory();
  const std::string stored = flatName(name);
  // A name that could lead outside the folder has no copy there.
  if (!platform::isSafeFileName(stored)) return std::string(name);
  std::error_code ignored;
  if (!std::filesystem::exists(folder.root() / stored, ignored)) return std::string(name);
  if (stored.ends_with(platform::kModuleExtension)) {
    if (const auto refusal = refusalOf(folder, stored)) {
      // Whatever the debug switches say: a refused download is worth knowing about.
      platform::trace("FileStorage: using the shipped " + std::string(name) + ", not the downloaded one: " + *refusal);
      return std::string(name);
    }
  }
  return (folder.root() / stored).string();
}

}  // namespace shell::services
