// The fuzzer of the one reader that the build names in FUZZ_READER. A clean failure of the reader is no finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/Readers.h"
#include "platform/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Reader* const reader = [] {
    const fuzz::Reader* found = fuzz::findReader(FUZZ_READER);
    if (!found) {
      std::fputs("no reader " FUZZ_READER "\n", stderr);
      std::abort();
    }
    return found;
  }();
  try {
    reader->read({reinterpret_cast<const char*>(data), size});
  } catch (const platform::Error&) {
  }
  return 0;
}
