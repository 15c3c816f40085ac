#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "fuzz/Readers.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace {

namespace fs = std::filesystem;

// Each input in fuzz/regressions/READER/ once crashed, hung or leaked in that reader. Read again as the game reads
// it, it must now be read or refused with a clean error; the sanitizers' run sees to the rest.
TEST(Regressions, EveryInputThatOnceBrokeAReaderIsNowReadOrRefusedCleanly) {
  const fs::path regressions = FUZZ_REGRESSIONS;
  std::set<std::string> unknown;
  std::error_code none;
  for (const auto& folder : fs::directory_iterator(regressions, none)) unknown.insert(folder.path().filename());
  for (const fuzz::Reader& reader : fuzz::readers()) {
    unknown.erase(std::string(reader.name));
    if (!fs::is_directory(regressions / reader.name)) continue;
    for (const auto& input : fs::directory_iterator(regressions / reader.name)) {
      SCOPED_TRACE(input.path().string());
      const platform::Bytes bytes = platform::readFile(input.path());
      try {
        reader.read(bytes);
      } catch (const platform::Error&) {
      } catch (const std::exception& error) {
        ADD_FAILURE() << "the " << reader.name << " reader failed with " << typeid(error).name() << ": "
                      << error.what();
      }
    }
  }
  EXPECT_TRUE(unknown.empty()) << "a folder of regressions names no reader: " << *unknown.begin();
}

}  // namespace
