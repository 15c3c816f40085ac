/*
 * Picks the layout size from the shell's orientation: exactly "landscape" gives the long side as
 * width, and any other value gives portrait.
 */
#include "shell/overlays/DesignSpace.h"

#include "shell/AppController.h"
#include "shell/QVGameWrapper.h"
#include "shell/ShellContext.h"

namespace shell::overlays {
namespace {

constexpr double kLong = 1024;
constexpr double kShort = 600;

}  // namespace

DesignSpace designSpace() {
  if (shell::context().ORIENTATION == "landscape") return {kLong, kShort};
  return {kShort, kLong};
}

}  // namespace shell::overlays
