/*
 * Passes texts and pictures to the device's sharing extension. The share calls are static and look
 * the extension up each time, so they don't depend on the instance, whose constructor only logs
 * whether sharing is there. A picture travels as a file: it is encoded, written to storage, and
 * its path is handed over.
 */
#include "shell/services/retention/SharingManager.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"
#include "shell/services/tracking/TrackingManager.h"

namespace shell::services {
namespace {

constexpr const char* kDefaultStore = "https://play.google.com";

// Turns a missing extension into an error, so callers can use the reference without a null check.
platform::ExtensionContext& sharing() {
  platform::ExtensionContext* extension = platform::extensions().context(SharingManager::kExtensionId);
  if (!extension) throw platform::Error(SharingManager::kExtensionId, "there is no sharing on this device");
  return *extension;
}

}  // namespace

std::unique_ptr<SharingManager>& SharingManager::INSTANCE() {
  return shell::context().held<std::unique_ptr<SharingManager>>();
}

SharingManager::SharingManager() {
  textDebug(platform::extensions().context(kExtensionId) ? "SharingManager: the device shares texts and pictures"
                                                         : "SharingManager: there is no sharing on this device");
}

SharingManager& SharingManager::getInstance() {
  // The constructor is private, so std::make_unique can't reach it and the object is made with
  // new.
  if (!INSTANCE()) INSTANCE().reset(new SharingManager());
  return *INSTANCE();
}

void SharingManager::shareText(const std::string& title, const std::string& message) {
  sharing().call("shareText", {title, message});
}

// The store page from the configuration must have no trailing slash, as the path added here starts
// with one. An applicationId of com.example.game becomes id=air.com.example.game. The %3D is an
// encoded equals sign, which keeps utm_source=shareImage together as the value of referrer.
std::string SharingManager::shareImageText(const std::string& message) {
  const std::string store = platform::config()["retention"]["storePage"].asText(kDefaultStore);
  return message + " Play for free - " + store + "/store/apps/details?id=air." + settings().applicationId +
         "&referrer=utm_source%3DshareImage";
}

void SharingManager::shareImage(const platform::Bitmap& bitmap, const std::string& title, const std::string& message) {
  textDebug("SharingManager: shareImage title: " + title);
  TrackingManager::trackCustomEvent("shareImage");
  platform::Folder& folder = platform::storage();
  // Has to be complete before the call below, which receives only the path.
  folder.write(kPictureFile, bitmap.encodeJpeg(kJpegQuality));
  sharing().call("shareImage", {folder.path(kPictureFile).string(), title, shareImageText(message)});
  textDebug("Share Complete.");
}

}  // namespace shell::services
