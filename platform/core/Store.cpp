#include "platform/core/Store.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::string_view kDraft = ".writing";
constexpr std::string_view kLastGood = ".previous";
/// Lists the stores of a folder whose drafts are being put in place together. No store's file ends like this.
constexpr std::string_view kTogether = "together.flushing";

bool present(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path freeNameForDamaged(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (std::error_code ignored; !std::filesystem::exists(name, ignored)) return name;
  }
}

std::filesystem::path besideFile(const std::filesystem::path& file, std::string_view suffix) {
  return file.string().append(suffix);
}

/// The stores named in the folder's list of a flush together that was cut short.
std::vector<std::filesystem::path> listedTogether(const std::filesystem::path& folder) {
  const std::filesystem::path list = folder / kTogether;
  std::vector<std::filesystem::path> stores;
  try {
    const Value names = parseJson(readFile(list), list.string());
    if (!names.isList()) return {};
    for (const Value& name : names.asList()) {
      // Only a name of a store in this folder: the list may be damaged.
      if (!name.isText() || !isSafeFileName(name.asText()) || name.asText().find('/') != std::string::npos) return {};
      stores.push_back(folder / name.asText());
    }
  } catch (const Error&) {
    // A list that was cut short was still being written: no draft had been put in place.
    return {};
  }
  return stores;
}

/// Puts in place the drafts that a flush together left behind: it had written them all before it put any in place, so
/// each store of the list goes on to its new contents, and none is left behind the others.
void finishFlushTogether(const std::filesystem::path& folder, Disk& disk) {
  const std::filesystem::path list = folder / kTogether;
  if (!present(list)) return;
  for (const std::filesystem::path& store : listedTogether(folder)) {
    if (!present(besideFile(store, kDraft))) continue;
    if (present(store)) disk.rename(store, besideFile(store, kLastGood));
    disk.rename(besideFile(store, kDraft), store);
  }
  disk.remove(list);
  disk.syncFolder(folder);
}

}  // namespace

Store::Store(std::filesystem::path file, Disk& disk) : file_(std::move(file)), disk_(disk) {
  try {
    finishFlushTogether(file_.parent_path(), disk_);
  } catch (const Error& error) {
    logError(error.what());
  }
  if (auto current = read(file_)) {
    entries_ = std::move(*current);
  } else if (auto lastGood = read(beside(kLastGood))) {
    logError(file_.string() + ": going on from the last good copy");
    entries_ = std::move(*lastGood);
    pending_ = true;
  }
  try {
    setDamagedFilesAside();
  } catch (const Error& error) {
    logError(error.what());
  }
}

Store::~Store() { flush(); }

void Store::set(std::string_view key, Value value) {
  if (has(key) && get(key) == value) return;
  entries_.set(key, std::move(value));
  pending_ = true;
}

void Store::remove(std::string_view key) {
  pending_ = pending_ || has(key);
  entries_.remove(key);
}

void Store::clear() {
  pending_ = pending_ || entries_.size() > 0;
  entries_ = Value::Map();
}

bool Store::flush() { return flushTogether({*this}); }

// The stores of one folder go from their old contents to their new as one: all their drafts are written before any is
// put in place, and while they are put in place a list in the folder names them, so that a flush cut short between
// two of them is finished when a store of the folder next opens. A store alone needs no list: its rename is one step.
bool Store::flushTogether(const std::vector<std::reference_wrapper<Store>>& stores) {
  std::vector<std::reference_wrapper<Store>> pending;
  std::ranges::copy_if(stores, std::back_inserter(pending), [](const Store& store) { return store.pending_; });
  std::vector<std::reference_wrapper<Store>> drafted;
  std::vector<std::filesystem::path> heldBack;
  for (Store& store : pending) {
    try {
      // A list left by a flush that failed would otherwise put this flush's unfinished drafts in place.
      finishFlushTogether(store.file_.parent_path(), store.disk_);
      if (store.writeDraft()) {
        drafted.push_back(store);
        continue;
      }
    } catch (const Error& error) {
      store.failed(error.what());
    }
    heldBack.push_back(store.file_.parent_path());
  }
  // A store that could not be drafted holds back the others of its folder, which keep their changes for the next flush.
  std::erase_if(drafted, [&heldBack](const Store& store) {
    return std::ranges::find(heldBack, store.file_.parent_path()) != heldBack.end();
  });
  for (auto unsynced = drafted.begin(); unsynced != drafted.end();) {
    const std::filesystem::path folder = unsynced->get().file_.parent_path();
    const auto inFolder = std::stable_partition(
        unsynced, drafted.end(), [&folder](const Store& store) { return store.file_.parent_path() == folder; });
    Disk& disk = unsynced->get().disk_;
    const std::filesystem::path list = folder / kTogether;
    try {
      const bool listed = inFolder - unsynced > 1;
      if (listed) {
        Value::List names;
        for (auto store = unsynced; store != inFolder; ++store)
          names.emplace_back(store->get().file_.filename().string());
        disk.write(list, toJson(Value(std::move(names))));
      }
      bool placed = true;
      for (auto store = unsynced; store != inFolder; ++store) placed = store->get().putDraftInPlace() && placed;
      // With a draft left out, the list stays for the next flush or opening to finish.
      if (!placed) throw Error(folder.string(), "not every store could be put in place");
      if (listed) disk.remove(list);
      disk.syncFolder(folder);
      for (auto store = unsynced; store != inFolder; ++store) store->get().pending_ = false;
    } catch (const Error& error) {
      for (auto store = unsynced; store != inFolder; ++store) store->get().failed(error.what());
    }
    unsynced = inFolder;
  }
  return std::ranges::none_of(stores, [](const Store& store) { return store.pending_; });
}

bool Store::writeDraft() {
  try {
    setDamagedFilesAside();
    // The copy before the last good one is of no more use, and its file makes the draft's: replacing it in the rename
    // below would have the device free its blocks, which costs more than all the rest of the flush.
    // That is only so while the store's own file is there to be the last good copy.
    if (present(file_) && present(beside(kLastGood))) disk_.rename(beside(kLastGood), beside(kDraft));
    disk_.write(beside(kDraft), toJson(entries_));
    return true;
  } catch (const Error& error) {
    failed(error.what());
    return false;
  }
}

bool Store::putDraftInPlace() {
  try {
    if (present(file_)) disk_.rename(file_, beside(kLastGood));
    disk_.rename(beside(kDraft), file_);
    return true;
  } catch (const Error& error) {
    failed(error.what());
    return false;
  }
}

// The error may name only the folder, as when its sync fails.
void Store::failed(std::string_view why) const { logError(fmt::format("could not save {} ({})", file_.string(), why)); }

std::filesystem::path Store::beside(std::string_view suffix) const { return besideFile(file_, suffix); }

std::optional<Value> Store::read(const std::filesystem::path& file) {
  if (!present(file)) return std::nullopt;
  try {
    Value entries = parseJson(readFile(file), file.string());
    if (!entries.isMap()) throw Error(file.string(), "not a store");
    return entries;
  } catch (const Error& error) {
    logError(error.what());
    damaged_.push_back(file);
    return std::nullopt;
  }
}

// Somebody may yet rescue what is in a damaged file, so nothing is written until it is out of the way.
void Store::setDamagedFilesAside() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    if (present(damaged_.back())) disk_.rename(damaged_.back(), freeNameForDamaged(damaged_.back()));
  }
}

}  // namespace platform
