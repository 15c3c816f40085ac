#include "platform/core/Store.h"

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

bool Store::flush() {
  if (!pending_) return true;
  try {
    setDamagedFilesAside();
    disk_.write(beside(kDraft), toJson(entries_));
    if (present(file_)) disk_.rename(file_, beside(kLastGood));
    disk_.rename(beside(kDraft), file_);
    disk_.syncFolder(file_.parent_path());
  } catch (const Error& error) {
    // The error may name only the folder, as when its sync fails.
    logError(fmt::format("could not save {} ({})", file_.string(), error.what()));
    return false;
  }
  pending_ = false;
  return true;
}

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
