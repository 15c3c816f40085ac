/*
 * Keeps one set of hooks for all callers, built on first call.
 */
#include "shell/ServiceHooks.h"

namespace shell {

ServiceHooks& hooks() {
  static ServiceHooks all;
  return all;
}

}  // namespace shell
