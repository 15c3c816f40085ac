/*
 * Turns the path a screen asks for into bytes, pictures or sounds. fileFor first settles the
 * file's name, read then fetches it from disk or from the built-in table, and decode picks the
 * picture decoder. hooks and sound chain these steps, so their callers pass plain paths, while
 * read and decode expect a name that fileFor has already given.
 */
#include "game/runtime/AssetSource.h"

#include <algorithm>
#include <array>

#include "game/runtime/AssetNames.h"
#include "game/runtime/PackedPicture.h"
#include "platform/audio/Sound.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"

namespace game {
namespace {

/// The folders whose files take packed names.
constexpr std::array<std::string_view, 2> kPackedFolders = {"data/graphic/", "data/sounds/"};

/// How the files that the picture decoder reads begin, and the extensions that promise one.
constexpr std::array<std::string_view, 3> kPictureSignatures = {"\x89PNG", "\xFF\xD8", "GIF8"};
// Compared as written, in lower case; a file ending in "PNG" has to be recognised by its first
// bytes.
constexpr std::array<std::string_view, 4> kPictureExtensions = {"png", "jpg", "jpeg", "gif"};

}  // namespace

AssetSource::AssetSource(AssetMode mode, std::string key, std::span<const EmbeddedAsset> embedded)
    : mode_(mode), key_(std::move(key)), embedded_(embedded) {}

std::string AssetSource::fileFor(std::string_view path) const {
  const bool inPackedFolder =
      std::ranges::any_of(kPackedFolders, [path](std::string_view folder) { return path.starts_with(folder); });
  if (!mode_.packedNames || !inPackedFolder) return std::string(path);
  // Apply this once only: packedExtension has no row for packed extensions, so a second pass would
  // turn "data/sounds/a.CorrandelS" into "data/sounds/a.CorrandelI".
  return withPackedExtension(path, packedExtension(path));
}

platform::Bytes AssetSource::read(const std::string& file) const {
  if (!mode_.embed) return platform::readFile(file);
  // The table is keyed by embeddedName, not by path, so the error below gives both.
  const std::string name = embeddedName(file);
  const auto found = std::ranges::find(embedded_, name, &EmbeddedAsset::name);
  if (found == embedded_.end()) throw platform::Error(file, "not among the assets built into the game (" + name + ")");
  return platform::Bytes(found->bytes);
}

std::shared_ptr<platform::Bitmap> AssetSource::decode(platform::BytesView bytes, const std::string& file) const {
  // Either sign is enough. A ".png" with an unknown beginning still goes to the plain decoder and
  // is not deciphered, while a file with a packed extension counts as plain only by its first
  // bytes.
  const bool plain =
      std::ranges::any_of(kPictureSignatures, [bytes](std::string_view start) { return bytes.starts_with(start); }) ||
      std::ranges::find(kPictureExtensions, ExtractExt(file)) != kPictureExtensions.end();
  return plain ? platform::Bitmap::decode(bytes, file) : readByteArrayToBitmap(bytes, key_, file);
}

platform::Sound AssetSource::sound(std::string_view path) const {
  const std::string file = fileFor(path);
  return platform::Sound(read(file), file);
}

platform::AssetStore::Hooks AssetSource::hooks() const {
  // Both hooks capture this, so the source must stay at the same address for as long as a store
  // uses them.
  return {
      .read = [this](const std::string& path) { return read(fileFor(path)); },
      .decode = [this](std::string_view bytes, const std::string& path) { return decode(bytes, fileFor(path)); },
  };
}

}  // namespace game
