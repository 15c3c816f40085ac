// A module made for another version of the module interface.
#include "platform/native/ModuleInterface.h"

const platform::ModuleEntry* hollowmere2ModuleEntry() {
  static constexpr platform::ModuleEntry kEntry{.version = platform::kModuleInterfaceVersion + 1};
  return &kEntry;
}
