// The shell's debug log, which every part of the shell writes to. The root view shows it on its panel and in the
// platform log as its "dbg" setting says; before there is a root view the lines go to the trace output.
#pragma once

#include <functional>
#include <string_view>

namespace shell {

void textDebug(std::string_view line);

/// For the root view: where the run's lines go from now on, until it is given an empty function.
void setDebugLogWriter(std::function<void(std::string_view)> writer);

/// A log with a level: 0 is information, 2 an error. Hosts and controllers have one each, which the test console
/// replaces.
using LevelLog = std::function<void(std::string_view text, int level)>;
/// Writes the line to the trace output. What players must see goes to stderr by its own way.
void traceLog(std::string_view text, int level);

}  // namespace shell
