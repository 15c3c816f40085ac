// A module that gives up as it starts.
#include "platform/core/Error.h"
#include "platform/native/ModuleInterface.h"

const platform::ModuleEntry* hollowmere2ModuleEntry() {
  static constexpr platform::ModuleEntry kEntry{
      .start = []() -> std::unique_ptr<platform::ModuleInstance> { throw platform::Error("pictures", "none found"); }};
  return &kEntry;
}
