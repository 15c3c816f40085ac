// The two stores that hold the save data, and the conversion of its tables to stored values and back.
#pragma once

#include <string_view>

#include "game/model/SaveKeys.h"

namespace platform {
class Store;
}

namespace game {

class SaveStores {
 public:
  /// Opens both stores, which stay open for the rest of the run.
  SaveStores();

  /// Reads every key it holds into `slots`. A value of the wrong shape is named in the log and keeps its default, as
  /// does a missing one. False, with nothing read, when there is no save.
  bool load(SaveSlots& slots, int& lastPlayer);

  /// Changes reach the device with the next flush.
  void put(const SaveKey& key, SaveSlots& slots);
  void putLastPlayer(int lastPlayer);
  /// The main store first. A failure is logged by the store, which keeps the changes for the next try.
  void flush();

 private:
  [[nodiscard]] platform::Store& storeOf(const SaveKey& key) const;

  platform::Store& main_;
  platform::Store& second_;
};

}  // namespace game
