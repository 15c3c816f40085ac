#include "platform/core/Store.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::string_view kDraft = ".writing";
constexpr std::string_view kLastGood = ".previous";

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

}  // namespace

Store::Store(std::filesystem::path file, Disk& disk) : file_(std::move(file)), disk_(disk) {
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

bool Store::flushTogether(const std::vector<std::reference_wrapper<Store>>& stores) {
  std::vector<std::reference_wrapper<Store>> drafted;
  for (Store& store : stores) {
    if (store.pending_ && store.writeDraft()) drafted.push_back(store);
  }
  std::vector<std::reference_wrapper<Store>> placed;
  for (Store& store : drafted) {
    if (store.putDraftInPlace()) placed.push_back(store);
  }
  for (auto unsynced = placed.begin(); unsynced != placed.end();) {
    const std::filesystem::path folder = unsynced->get().file_.parent_path();
    const auto inFolder = std::partition(unsynced, placed.end(),
                                         [&folder](const Store& store) { return store.file_.parent_path() == folder; });
    try {
      unsynced->get().disk_.syncFolder(folder);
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

std::filesystem::path Store::beside(std::string_view suffix) const { return file_.string().append(suffix); }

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
