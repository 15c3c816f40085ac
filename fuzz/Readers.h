// The readers of what reaches the game from outside, each as one function of the bytes: the fuzzers feed them, and a
// test replays through them every input that once broke one.
#pragma once

#include <span>
#include <string_view>

namespace fuzz {

struct Reader {
  /// Also the name of its fuzzer, `fuzz_<name>`, and of its folder of regressions.
  std::string_view name;
  /// Reads the bytes as the game does. Bad bytes throw `platform::Error` or are passed over; anything else that
  /// escapes, and every crash, hang or leak, is a fault.
  void (*read)(std::string_view bytes);
};

[[nodiscard]] std::span<const Reader> readers();
/// Null for a name that is no reader's.
[[nodiscard]] const Reader* findReader(std::string_view name);

}  // namespace fuzz
