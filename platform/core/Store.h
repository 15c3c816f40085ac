// A persistent key-value store that cannot tear: whenever a flush is cut short, the store next opens with the old
// contents or the new. It keeps the last good copy, and falls back on it when the file is damaged or gone.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Disk.h"
#include "platform/core/Value.h"

namespace platform {

class Store {
 public:
  /// Opens empty when there is no such store yet.
  Store(std::filesystem::path file, Disk& disk);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  /// Flushes what is pending.
  ~Store();

  [[nodiscard]] bool has(std::string_view key) const { return entries_.has(key); }
  /// Null for a key it doesn't hold.
  [[nodiscard]] const Value& get(std::string_view key) const { return entries_[key]; }
  [[nodiscard]] const Value::Map& entries() const { return entries_.asMap(); }

  /// Changes reach the device with the next flush.
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  void clear();

  /// Costs nothing when nothing has changed. On failure it logs why and gives false; the earlier data stays whole and
  /// the changes stay pending.
  bool flush();
  /// Flushes each as flush() does, in this order, and syncs each folder they share once: that sync is most of the cost
  /// of a flush. The stores of one folder are saved as one: cut short anywhere, they all open with their old contents
  /// or all with their new, and when one of them can't be saved none is, and all keep their changes pending. Gives
  /// false when any of them failed; those of other folders are saved all the same.
  static bool flushTogether(const std::vector<std::reference_wrapper<Store>>& stores);

 private:
  /// The steps of a flush that come before the folder's sync. Each logs its own failure.
  [[nodiscard]] bool writeDraft();
  [[nodiscard]] bool putDraftInPlace();
  void failed(std::string_view why) const;

  [[nodiscard]] std::filesystem::path beside(std::string_view suffix) const;
  [[nodiscard]] std::optional<Value> read(const std::filesystem::path& file);
  void setDamagedFilesAside();

  std::filesystem::path file_;
  Disk& disk_;
  Value entries_{Value::Map()};
  bool pending_ = false;
  std::vector<std::filesystem::path> damaged_;
};

/// The running app's store of that name. It stays open, at the same address, for the rest of the run.
/// Throws an Error for a name that is no plain file name.
[[nodiscard]] Store& store(std::string_view name);

}  // namespace platform
