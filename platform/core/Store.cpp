#include "platform/core/Store.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>
#include <sys/stat.h>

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
/// The key under which a file keeps the number of the save that wrote it. Stores read before numbers were kept take
/// it as one more entry, which they keep as it is.
constexpr std::string_view kSaveNumber = "#saveNumber";
/// A save number is below 2^53, as it always was: one at the bound is a damaged store's and is read as none.
constexpr std::int64_t kLargestSaveNumber = std::int64_t{1} << 53;

/// There, and a regular file: no link to one, nor anything else.
bool regularFile(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::symlink_status(file, ignored).type() == std::filesystem::file_type::regular;
}

std::filesystem::path freeNameForDamaged(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!present(name)) return name;
  }
}

std::filesystem::path besideFile(const std::filesystem::path& file, std::string_view suffix) {
  return file.string().append(suffix);
}

/// What tells one file from another that took its place: a file that another replaced, or that was copied back over
/// it, has another one. Null when there is no such file.
Value identityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return Value();
  return fmt::format("{}:{}:{}.{:09}", status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// A draft named in the list of a flush together, with the files that it was written beside.
struct Listed {
  std::filesystem::path store;
  Value draft;     ///< The draft's identity.
  Value replaces;  ///< The store file's, null for none.
};

/// The drafts named in the folder's list of a flush together that was cut short.
std::vector<Listed> listedTogether(const std::filesystem::path& folder) {
  const std::filesystem::path list = folder / kTogether;
  std::vector<Listed> drafts;
  try {
    const Value entries = parseJson(readFile(list), list.string());
    if (!entries.isList()) return {};
    for (const Value& entry : entries.asList()) {
      // Only a name of a store in this folder: the list may be damaged.
      const Value& name = entry["store"];
      if (!name.isText() || !isSafeFileName(name.asText()) || name.asText().find('/') != std::string::npos) return {};
      if (!entry["draft"].isText()) return {};
      drafts.push_back({folder / name.asText(), entry["draft"], entry["replaces"]});
    }
  } catch (const Error&) {
    // A list that was cut short was still being written: no draft had been put in place.
    return {};
  }
  return drafts;
}

bool parses(const std::filesystem::path& file) {
  try {
    return parseJson(readFile(file), file.string()).isMap();
  } catch (const Error&) {
    return false;
  }
}

/// Puts in place the drafts that a flush together left behind: it had written them all before it put any in place, so
/// each store of the list goes on to its new contents, and none is left behind the others. A draft is put in place
/// only while it and the store it replaces are the files that the list was written beside: anything older, or put
/// there since, is left out. The list may have reached the device before one of the drafts did: until one of them is
/// in place, the flush goes on only when every draft reads, and otherwise every store keeps its old contents.
void finishFlushTogether(const std::filesystem::path& folder, Disk& disk) {
  const std::filesystem::path list = folder / kTogether;
  if (!present(list)) return;
  if (regularFile(list)) {
    const std::vector<Listed> listed = listedTogether(folder);
    std::vector<bool> placed;
    std::vector<bool> ready;
    for (const Listed& one : listed) {
      const std::filesystem::path draft = besideFile(one.store, kDraft);
      // The flush may have moved the store's file to the last good copy's name already.
      const std::filesystem::path lastGood = besideFile(one.store, kLastGood);
      const bool stored = present(one.store);
      const Value current = stored ? identityOf(one.store) : Value();
      const Value replaced = stored ? current : identityOf(lastGood);
      placed.push_back(stored && current == one.draft);
      ready.push_back(regularFile(draft) && identityOf(draft) == one.draft && replaced == one.replaces &&
                      parses(draft));
    }
    const bool begun = std::ranges::find(placed, true) != placed.end();
    for (std::size_t index = 0; index < listed.size(); ++index) {
      if (placed[index]) continue;
      const std::filesystem::path draft = besideFile(listed[index].store, kDraft);
      if (!ready[index]) {
        if (present(draft)) logError(fmt::format("{}: left out, being no draft of the store as it is", draft.string()));
        continue;
      }
      if (!begun && std::ranges::find(ready, false) != ready.end()) {
        logError(fmt::format("{}: left out, the others of its save being lost", draft.string()));
        continue;
      }
      if (present(listed[index].store)) disk.rename(listed[index].store, besideFile(listed[index].store, kLastGood));
      disk.rename(draft, listed[index].store);
    }
    disk.remove(list);
  } else {
    disk.rename(list, freeNameForDamaged(list));
  }
  disk.syncFolder(folder);
}

}  // namespace

Store::Store(std::filesystem::path file, Disk& disk) : file_(std::move(file)), disk_(disk) {
  try {
    finishFlushTogether(file_.parent_path(), disk_);
    setAsideWhatIsNoFile();
  } catch (const Error& error) {
    logError(error.what());
  }
  if (auto current = read(file_)) {
    entries_ = std::move(current->entries);
    saveNumber_ = current->saveNumber;
  } else if (auto lastGood = read(beside(kLastGood))) {
    logError(file_.string() + ": going on from the last good copy");
    entries_ = std::move(lastGood->entries);
    saveNumber_ = lastGood->saveNumber;
    pending_ = true;
    fromLastGood_ = true;
  } else {
    emptyForDamage_ = std::ranges::find(damaged_, file_) != damaged_.end();
  }
  try {
    setDamagedFilesAside();
  } catch (const Error& error) {
    logError(error.what());
  }
}

Store::~Store() {
  if (!closed_) flush();
}

void Store::set(std::string_view key, Value value) {
  if (has(key) && get(key) == value) return;
  entries_.set(key, std::move(value));
  if (const auto written = written_.find(key); written != written_.end()) written_.erase(written);
  pending_ = true;
}

void Store::remove(std::string_view key) {
  pending_ = pending_ || has(key);
  entries_.remove(key);
  if (const auto written = written_.find(key); written != written_.end()) written_.erase(written);
}

void Store::clear() {
  pending_ = pending_ || entries_.size() > 0;
  entries_ = Value::Map();
  written_.clear();
}

bool Store::flush() { return flushTogether({*this}); }

bool Store::closeTogether(const std::vector<std::reference_wrapper<Store>>& stores) {
  const bool saved = flushTogether(stores);
  for (Store& store : stores) store.closed_ = true;
  return saved;
}

void Store::numberSave(std::int64_t number) {
  saveNumber_ = number;
  pending_ = true;
}

std::optional<Store::Contents> Store::lastGoodCopy() { return read(beside(kLastGood)); }

void Store::setAside(Contents contents, bool fromLastGoodCopy) {
  try {
    if (present(file_)) disk_.rename(file_, freeNameForDamaged(file_));
  } catch (const Error& error) {
    logError(error.what());
  }
  entries_ = std::move(contents.entries);
  saveNumber_ = contents.saveNumber;
  written_.clear();
  pending_ = true;
  fromLastGood_ = fromLastGood_ || fromLastGoodCopy;
}

// The stores of one folder go from their old contents to their new as one: all their drafts are written before any is
// put in place, and while they are put in place a list in the folder names them, so that a flush cut short between
// two of them is finished when a store of the folder next opens. A store alone needs no list: its rename is one step.
bool Store::flushTogether(const std::vector<std::reference_wrapper<Store>>& stores) {
  struct Drafted {
    std::reference_wrapper<Store> store;
    Disk::Started draft;
  };
  std::vector<Drafted> drafted;
  std::vector<std::filesystem::path> heldBack;
  for (Store& store : stores) {
    if (!store.pending_) continue;
    try {
      // A list left by a flush that failed would otherwise put this flush's unfinished drafts in place.
      finishFlushTogether(store.file_.parent_path(), store.disk_);
      if (auto draft = store.startDraft()) {
        drafted.push_back({store, std::move(*draft)});
        continue;
      }
    } catch (const Error& error) {
      store.failed(error.what());
    }
    heldBack.push_back(store.file_.parent_path());
  }
  const auto folderOf = [](const Drafted& drafted) { return drafted.store.get().file_.parent_path(); };
  // A store that could not be drafted holds back the others of its folder, which keep their changes for the next flush.
  std::erase_if(drafted,
                [&](const Drafted& one) { return std::ranges::find(heldBack, folderOf(one)) != heldBack.end(); });
  for (auto unsynced = drafted.begin(); unsynced != drafted.end();) {
    const std::filesystem::path folder = folderOf(*unsynced);
    const auto inFolder =
        std::stable_partition(unsynced, drafted.end(), [&](const Drafted& one) { return folderOf(one) == folder; });
    Disk& disk = unsynced->store.get().disk_;
    const std::filesystem::path list = folder / kTogether;
    try {
      std::vector<Disk::Started> toFinish;
      for (auto one = unsynced; one != inFolder; ++one) toFinish.push_back(std::move(one->draft));
      const bool listed = inFolder - unsynced > 1;
      if (listed) {
        Value::List drafts;
        for (auto one = unsynced; one != inFolder; ++one) {
          const std::filesystem::path& file = one->store.get().file_;
          drafts.emplace_back(Value::Map{{"store", file.filename().string()},
                                         {"draft", identityOf(besideFile(file, kDraft))},
                                         {"replaces", identityOf(file)}});
        }
        if (present(list)) disk.remove(list);
        toFinish.push_back(disk.start(list, toJson(Value(std::move(drafts)))));
      }
      // The drafts and the list reach the device together, and all of them before any draft is put in place.
      disk.finish(toFinish);
      bool placed = true;
      for (auto one = unsynced; one != inFolder; ++one) placed = one->store.get().putDraftInPlace() && placed;
      // With a draft left out, the list stays for the next flush or opening to finish.
      if (!placed) throw Error(folder.string(), "not every store could be put in place");
      if (listed) disk.remove(list);
      disk.syncFolder(folder);
      for (auto one = unsynced; one != inFolder; ++one) one->store.get().pending_ = false;
    } catch (const Error& error) {
      for (auto one = unsynced; one != inFolder; ++one) one->store.get().failed(error.what());
    }
    unsynced = inFolder;
  }
  return std::ranges::none_of(stores, [](const Store& store) { return store.pending_; });
}

std::optional<Disk::Started> Store::startDraft() {
  try {
    setDamagedFilesAside();
    setAsideWhatIsNoFile();
    // Left by a flush that was cut short, or put aside by a flush together that found it out of date.
    if (present(beside(kDraft))) disk_.remove(beside(kDraft));
    return disk_.start(beside(kDraft), json());
  } catch (const Error& error) {
    failed(error.what());
    return std::nullopt;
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

// As toJson() writes the whole map, byte for byte: a save changes a few of the entries, and writing the others again
// was most of its work.
std::string Store::json() {
  std::string text = "{";
  if (saveNumber_) text += toJson(Value(std::string(kSaveNumber))) + ':' + std::to_string(*saveNumber_);
  for (const auto& [key, value] : entries()) {
    auto written = written_.find(key);
    if (written == written_.end()) written = written_.emplace(key, toJson(key) + ':' + toJson(value)).first;
    if (text.size() > 1) text += ',';
    text += written->second;
  }
  text += '}';
  return text;
}

std::filesystem::path Store::beside(std::string_view suffix) const { return besideFile(file_, suffix); }

std::optional<Store::Contents> Store::read(const std::filesystem::path& file) {
  if (!present(file)) return std::nullopt;
  try {
    Contents contents{parseJson(readFile(file), file.string()), std::nullopt};
    if (!contents.entries.isMap()) throw Error(file.string(), "not a store");
    const Value& number = contents.entries[kSaveNumber];
    if (const auto whole = number.isNumber() ? exactInteger(number.asNumber()) : std::nullopt;
        whole && *whole >= 0 && *whole < kLargestSaveNumber) {
      contents.saveNumber = *whole;
    }
    contents.entries.remove(kSaveNumber);
    return contents;
  } catch (const Error& error) {
    logError(error.what());
    damaged_.push_back(file);
    return std::nullopt;
  }
}

void Store::setAsideWhatIsNoFile() {
  for (const std::filesystem::path& name : {file_, beside(kLastGood), beside(kDraft)}) {
    if (!present(name) || regularFile(name)) continue;
    logError(name.string() + ": set aside, being no file of the store's own");
    disk_.rename(name, freeNameForDamaged(name));
  }
}

// Somebody may yet rescue what is in a damaged file, so nothing is written until it is out of the way.
void Store::setDamagedFilesAside() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    if (present(damaged_.back())) disk_.rename(damaged_.back(), freeNameForDamaged(damaged_.back()));
  }
}

}  // namespace platform
