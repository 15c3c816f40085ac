// A persistent key-value store that cannot tear: whenever a flush is cut short, the store next opens with the old
// contents or the new. It keeps the last good copy, and falls back on it when the file is damaged or gone. It writes
// only regular files of its own making: anything else found under its names is set aside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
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
  /// Flushes what is pending, unless it was closed with others.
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
  /// Flushes them together, and for the last time: none of them flushes alone as it goes, which would save one of a
  /// folder without the others.
  static bool closeTogether(const std::vector<std::reference_wrapper<Store>>& stores);

  /// Whether it holds changes that have not reached the device.
  [[nodiscard]] bool pending() const { return pending_; }

  /// What a file of the store holds: its entries, and the number of the save that wrote it, when its owner gave one.
  struct Contents {
    Value entries;
    std::optional<std::int64_t> saveNumber;
  };
  /// The number of the save that wrote the contents it holds, or that is to write them; none for a store that was
  /// never given one. It is kept beside the entries, not among them.
  [[nodiscard]] std::optional<std::int64_t> saveNumber() const { return saveNumber_; }
  /// The next flush writes the store under this number, whether anything else changed or not.
  void numberSave(std::int64_t number);

  /// The last good copy, when there is one that reads.
  [[nodiscard]] std::optional<Contents> lastGoodCopy();
  /// For a file that read but holds what its owner can't use: it is set aside as damaged, never overwritten, and the
  /// store goes on from `contents`, which the next flush writes. The last good copy stays until a newer one exists.
  void setAside(Contents contents, bool fromLastGoodCopy);
  /// Whether the store went back to its last good copy when it opened, its own file being damaged or gone.
  [[nodiscard]] bool wentBackToLastGoodCopy() const { return fromLastGood_; }
  /// Whether its own file was damaged when it opened and no last good copy could stand in: it opened empty.
  [[nodiscard]] bool openedEmptyForDamage() const { return emptyForDamage_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  /// The steps of a flush that come before the folder's sync. Each logs its own failure.
  /// Null when it failed.
  [[nodiscard]] std::optional<Disk::Started> startDraft();
  [[nodiscard]] bool putDraftInPlace();
  void failed(std::string_view why) const;

  /// The store as JSON, each entry written again only when it has changed since the last flush.
  [[nodiscard]] std::string json();
  [[nodiscard]] std::filesystem::path beside(std::string_view suffix) const;
  [[nodiscard]] std::optional<Contents> read(const std::filesystem::path& file);
  void setDamagedFilesAside();
  /// A link, a folder or any other thing that is no regular file, found under one of the store's names.
  void setAsideWhatIsNoFile();

  std::filesystem::path file_;
  Disk& disk_;
  Value entries_{Value::Map()};
  std::optional<std::int64_t> saveNumber_;
  /// Each entry of `entries_` as JSON, `"key":value`, once it has been written.
  std::map<std::string, std::string, std::less<>> written_;
  bool pending_ = false;
  bool closed_ = false;
  bool fromLastGood_ = false;
  bool emptyForDamage_ = false;
  std::vector<std::filesystem::path> damaged_;
};

/// The running app's store of that name. It stays open, at the same address, for the rest of the run.
/// Throws an Error for a name that is no plain file name.
[[nodiscard]] Store& store(std::string_view name);

}  // namespace platform
