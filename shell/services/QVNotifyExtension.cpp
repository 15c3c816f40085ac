#include "shell/services/QVNotifyExtension.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/native/Extension.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

struct Shared {
  platform::ExtensionContext* context = nullptr;
};

platform::ExtensionContext*& shared() { return shell::context().held<Shared>().context; }

bool isChannelLetter(unsigned char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         letter == '_';
}

}  // namespace

QVNotifyExtension::QVNotifyExtension() {
  platform::trace("in QVNotifyExtension Constructor");
  if (shared()) return;
  platform::trace("Creating extension context.");
  shared() = platform::extensions().context(kExtensionId);
  if (!shared()) {
    platform::trace("Failed to create extension context.");
    return;
  }
  try {
    shared()->call("initExtension");
  } catch (const std::exception& error) {
    platform::trace(std::string("initExtension: ") + error.what());
  }
}

void QVNotifyExtension::checkPollService(const std::string& channel, const std::string& context) {
  if (!std::ranges::all_of(channel, isChannelLetter)) {
    throw platform::Error(channel, "Channel must be alphanumeric, no spaces, periods, symbols, etc.");
  }
  if (!shared()) throw platform::Error(kExtensionId, "the poll service is not on this device");
  shared()->call("checkPollService", {channel, context});
}

}  // namespace shell::services
