/*
 * Locks the app's folder, opens each store in it on first request and closes them all together at
 * the end. The order of the members matters: the stores refer to `*disk_`, which must outlive
 * them, and the lock is released only after they are gone.
 */
#include "platform/core/UserData.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace platform {

UserData::UserData(std::filesystem::path folder, std::shared_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)), files_(folder_ / "files", *disk_) {
  lock();
}

UserData::~UserData() {
  std::vector<std::reference_wrapper<Store>> open;
  for (auto& [name, store] : stores_) open.emplace_back(store);
  Store::closeTogether(open);
}

Store& UserData::store(std::string_view name) {
  if (const auto open = stores_.find(name); open != stores_.end()) return open->second;
  if (!isSafeFileName(name) || contains(name, "/")) throw Error(percentEncode(name, "/ "), "not a name for a store");
  // A Store can't be copied or moved, so it is built inside the map, whose nodes stay put:
  // references given out earlier hold when more stores open.
  return stores_.try_emplace(std::string(name), folder_ / "stores" / std::string(name).append(".json"), *disk_)
      .first->second;
}

// The lock is on the folder itself, which works in a read-only one too, and it goes with the process however that ends.
void UserData::lock() {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  try {
    lock_.emplace(folder_, O_RDONLY | O_DIRECTORY);
  } catch (const Error& error) {
    logError(std::string("progress can't be saved in ") + error.what());
    return;
  }
  // Only a lock held elsewhere stops the app; after any other failure of flock() it runs on
  // without one.
  if (::flock(lock_->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error(folder_.string(), "another copy of the game is already running with these saved games");
  }
}

}  // namespace platform
