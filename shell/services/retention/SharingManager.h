// Sharing a text, or a picture with a link to the game's store page, through the device's sharing service.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Bitmap;
}

namespace shell::services {

class SharingManager {
 public:
  static constexpr const char* kExtensionId = "device.sharing";
  /// Beside the saves, replaced by each share.
  static constexpr const char* kPictureFile = "image_for_share.jpg";
  static constexpr int kJpegQuality = 70;

  /// The start-up makes it, and says in the debug log whether the device can share.
  /// The run's one, held by the shell context.
  [[nodiscard]] static std::unique_ptr<SharingManager>& INSTANCE();
  static SharingManager& getInstance();

  /// These throw when the device has no sharing service or the picture can't be written.
  static void shareText(const std::string& title, const std::string& message);
  static void shareImage(const platform::Bitmap& bitmap, const std::string& title, const std::string& message);
  /// The text that goes with a picture: the message and a link to the store page.
  [[nodiscard]] static std::string shareImageText(const std::string& message);

 private:
  SharingManager();
};

}  // namespace shell::services
