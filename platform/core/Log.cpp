/*
 * Passes the three levels through one function that prints first and emits after, so a line bound
 * for stderr is there before any listener runs.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void write(LogLevel level, std::string_view text) {
  // Looked up once, at the first line logged; even an empty value turns tracing on.
  static const bool tracing = std::getenv("HOLLOWMERE2_TRACE") != nullptr;
  const std::string line(text);
  if (level != LogLevel::Trace || tracing) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
  }
  logged().emit(level, line);
}

}  // namespace

void trace(std::string_view line) { write(LogLevel::Trace, line); }

void logInfo(std::string_view line) { write(LogLevel::Info, line); }

void logError(std::string_view line) { write(LogLevel::Error, line); }

Signal<LogLevel, const std::string&>& logged() {
  static Signal<LogLevel, const std::string&> signal;
  return signal;
}

}  // namespace platform
