/*
 * Creates a randomly named folder under the system's temporary path and deletes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <random>
#include <string>

namespace support {

TemporaryFolder::TemporaryFolder() {
  std::random_device entropy;
  do {
    // False when the name is already taken, which draws another.
    path_ = std::filesystem::temp_directory_path() / ("hollowmere2-test-" + std::to_string(entropy()));
  } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A failed deletion is ignored.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
