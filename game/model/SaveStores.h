// The two stores that hold the save data, and the conversion of its tables to stored values and back.
#pragma once

#include <filesystem>
#include <string_view>

#include "game/model/SaveKeys.h"

namespace platform {
class Store;
}  // namespace platform

namespace game {

class SaveStores {
 public:
  /// Opens both stores, which stay open for the rest of the run.
  SaveStores();

  /// Reads every key it holds into `slots`. A value of the wrong shape is named in the log and keeps its default, as
  /// does a missing one; a store that held one is set aside, for its last good copy when that reads whole. A store
  /// a save behind the other, as one that went back to its last good copy is, takes the other back to its copy of that
  /// save. Counts and
  /// names are kept to what play can make of them. False, with nothing read, when there is no save.
  bool load(SaveSlots& slots, int& lastPlayer);
  /// Whether a store went back to its last good copy as it opened or loaded.
  [[nodiscard]] bool broughtBack() const;
  /// Whether a store could not be read whole and had no last good copy that could stand in.
  [[nodiscard]] bool readInPart() const;
  [[nodiscard]] std::filesystem::path folder() const;

  /// Changes reach the device with the next flush.
  void put(const SaveKey& key, SaveSlots& slots);
  void putLastPlayer(int lastPlayer);
  /// Both or neither, under one number. A failure is logged by the store, which keeps the changes for the next try, and
  /// gives false.
  bool flush();

 private:
  [[nodiscard]] platform::Store& storeOf(const SaveKey& key) const;
  /// Sets the store aside when a value in it has the wrong shape.
  void readWhole(platform::Store& store);
  /// Takes a store back to its last good copy when the other is a save behind it.
  void goBackTogether();
  [[nodiscard]] Where whereOf(const platform::Store& store) const {
    return &store == &second_ ? Where::Second : Where::Main;
  }

  platform::Store& main_;
  platform::Store& second_;
  bool readInPart_ = false;
};

}  // namespace game
