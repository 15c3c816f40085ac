/*
 * Sends debug lines to the writer held in the shell context, or traces them with a "[DEBUG] "
 * prefix; without a context, a new writer is dropped.
 */
#include "shell/DebugLog.h"

#include <string>

#include "platform/core/Log.h"
#include "shell/ShellContext.h"

namespace shell {

void textDebug(std::string_view line) {
  if (hasContext() && shell::context().debugLogWriter) return shell::context().debugLogWriter(line);
  platform::trace(std::string("[DEBUG] ").append(line));
}

void setDebugLogWriter(std::function<void(std::string_view)> writer) {
  if (hasContext()) shell::context().debugLogWriter = std::move(writer);
}

void traceLog(std::string_view text, int /*level*/) { platform::trace(text); }

}  // namespace shell
