/*
 * Fetches bytes by address, over HTTP or from the app's data folder, and hands them to a callback.
 * Both routes answer later and are tied to the owner, so callers need not care which one was
 * taken.
 */
#include "shell/overlays/AppFiles.h"

#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

namespace shell::overlays {
namespace {

constexpr std::string_view kDataFolder = "data";

/// The shipped file, when the name stays inside the app's data.
std::optional<std::filesystem::path> shippedFile(const std::string& address) {
  const std::filesystem::path path(address);
  // Joining an absolute path would replace the data folder instead of extending it. The colon test
  // turns away other schemes and drive letters.
  if (address.empty() || path.is_absolute() || address.find(':') != std::string::npos) return std::nullopt;
  for (const auto& part : path) {
    // Whole parts are compared, so "ads/../x.png" is refused while "a..b.png" passes.
    if (part == "..") return std::nullopt;
  }
  return std::filesystem::path(kDataFolder) / path;
}

}  // namespace

bool isWebAddress(const std::string& address) {
  const std::string lower = platform::toLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void loadAppFile(platform::Scope& owner, const std::string& address, std::function<void(std::string bytes)> loaded,
                 std::function<void(const std::string& error)> failed, std::size_t mostBytes) {
  if (isWebAddress(address)) {
    static_cast<void>(platform::http().send(
        owner, {.url = address, .mostBytes = mostBytes},
        [loaded = std::move(loaded), failed = std::move(failed)](const platform::HttpResponse& reply) {
          if (!reply.ok()) return failed(reply.error);
          loaded(reply.body);
        }));
    return;
  }
  // The zero delay moves the answer off the caller's stack. The address is captured by copy, since
  // the caller's string may be gone by then. mostBytes limits only server replies and is not
  // applied here.
  platform::clock().after(owner, platform::Seconds(0),
                          [address, loaded = std::move(loaded), failed = std::move(failed)] {
                            const auto file = shippedFile(address);
                            if (!file) return failed(address + ": not a file of the app");
                            std::string bytes;
                            try {
                              bytes = platform::readFile(*file);
                            } catch (const platform::Error& error) {
                              return failed(error.what());
                            }
                            // Called outside the try, so an error thrown by the receiver is not
                            // taken for a failed read, which would run both callbacks.
                            loaded(std::move(bytes));
                          });
}

}  // namespace shell::overlays
