#include "shell/DebugLog.h"

#include <string>

#include "platform/core/Log.h"

namespace shell {
namespace {

std::function<void(std::string_view)>& writer() {
  static std::function<void(std::string_view)> current;
  return current;
}

}  // namespace

void textDebug(std::string_view line) {
  if (writer()) return writer()(line);
  platform::trace(std::string("[DEBUG] ").append(line));
}

void setDebugLogWriter(std::function<void(std::string_view)> writer) { shell::writer() = std::move(writer); }

void traceLog(std::string_view text, int /*level*/) { platform::trace(text); }

}  // namespace shell
