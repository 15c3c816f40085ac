// A module that needs a function that nothing provides.
#include "platform/native/ModuleInterface.h"

extern "C" int hollowmere2MissingFunction();

const platform::ModuleEntry* hollowmere2ModuleEntry() {
  static const platform::ModuleEntry kEntry{.frameRate = static_cast<double>(hollowmere2MissingFunction())};
  return &kEntry;
}
