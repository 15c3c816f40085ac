/*
 * Checks that saved data survives a power cut, a full disk, damage, planted links and bad names.
 * Many tests hand the stores a Disk that fails at a chosen point, then open the same files through
 * a sound Disk and compare the entries. Several repeat one save with the cut moved on by a step,
 * or the room grown by a byte, until the save gets through, so that the points of failure are met
 * in turn. A store saves its changes when it closes, and the tests count on this where no flush is
 * called.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/core/UserData.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// A disk that loses its power at its `cut`th operation: a write then leaves half its file, and nothing after it is
/// done, until the power is back.
class FailingDisk : public Disk {
 public:
  explicit FailingDisk(int cut) : cut_(cut) {}

  void powerBack() { cut_ = 0; }

  // Half the contents reach the file before the throw, so whoever opens it next meets a torn file
  // and not merely a missing one.
  void write(const std::filesystem::path& file, BytesView contents) override {
    if (!failsNow()) return Disk::write(file, contents);
    Disk::write(file, contents.substr(0, contents.size() / 2));
    throw Error(file.string(), "no space left on the device");
  }
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (failsNow()) throw Error(to.string(), "the power went");
    Disk::rename(from, to);
  }
  void remove(const std::filesystem::path& file) override {
    if (failsNow()) throw Error(file.string(), "the power went");
    Disk::remove(file);
  }
  void syncFolder(const std::filesystem::path& folder) override {
    if (failsNow()) throw Error(folder.string(), "the power went");
    Disk::syncFolder(folder);
  }

 private:
  // Operations are counted from one: with a cut of 3 the first two go through, and the third and
  // later ones fail. A cut of 0 never fails, which is how powerBack lets work go on.
  bool failsNow() { return cut_ > 0 && ++operations_ >= cut_; }

  int cut_;
  int operations_ = 0;
};

struct Stores : testing::Test {
  support::TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "stores" / "progress.json";
  Disk disk;
  Scope scope;
  std::string errors;

  Stores() {
    // The connection belongs to scope, so the log stops calling into this fixture once the test is
    // over.
    logged().connect(scope, [this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors += line + "\n";
    });
  }

  // Opens the store afresh, as the next start of the app would. This is more than a look: opening
  // may finish a flush that was cut short or set a damaged file aside, so the files can differ
  // afterwards.
  [[nodiscard]] Value::Map reopened() { return Store(file, disk).entries(); }

  /// Two saves made, so that the store has its file and its last good copy.
  void savedTwice() {
    // Each store saves as it closes at the end of its round: level 3 ends up in the file itself
    // and level 2 in the copy named .previous.
    for (int level : {2, 3}) {
      Store store(file, disk);
      store.set("level", level);
    }
  }
};

void put(const std::filesystem::path& file, std::string_view contents) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << contents;
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream input(file);
  return {std::istreambuf_iterator<char>(input), {}};
}

// Whether the store opened from its own file or, that being damaged, from its last good copy.
TEST_F(Stores, AFlushCutShortAtAnyStepLeavesTheOldContentsOrTheNew) {
  // The oldest contents are the longest, so a draft written over that copy would betray itself if
  // any of the old tail were left behind it.
  const Value::Map older = {{"level", 2}, {"name", "Nell of the long road to the mere"}};
  const Value::Map old = {{"level", 3}, {"name", "Nell"}};
  const Value::Map fresh = {{"level", 4}, {"name", "Nell"}, {"coins", 40}};
  for (const bool damaged : {false, true}) {
    for (int cut = 1;; ++cut) {
      std::filesystem::remove_all(folder.path());
      for (const Value::Map* contents : {&older, &old}) {
        Store store(file, disk);
        store.clear();
        for (const auto& [key, value] : *contents) store.set(key, value);
      }
      if (damaged) std::filesystem::resize_file(file, 5);
      const Value::Map& before = damaged ? older : old;

      // Declared before the store, which goes on using this disk up to its own end.
      FailingDisk failing(cut);
      Store store(file, failing);
      store.set("level", 4);
      // Changes nothing over the old contents but is needed over the older ones, which have the
      // long name: both cases must end up at fresh.
      store.set("name", "Nell");
      store.set("coins", 40);
      // Opening a damaged store has already logged an error naming the file, which would satisfy
      // the check below without the flush having said anything.
      errors.clear();
      const bool saved = store.flush();
      if (saved) {
        EXPECT_EQ(reopened(), fresh);
        EXPECT_GT(cut, 3) << "a flush has a write, two renames and a sync";
        break;
      }

      const Value::Map found = reopened();
      EXPECT_TRUE(found == before || found == fresh) << "cut at operation " << cut << (damaged ? ", damaged" : "");
      EXPECT_THAT(errors, HasSubstr("progress.json")) << "cut at operation " << cut;
      // The same store is tried again while still open, although reopened() has been at its files
      // in between.
      failing.powerBack();
      EXPECT_TRUE(store.flush()) << "the changes are still pending";
      EXPECT_EQ(reopened(), fresh);
    }
  }
}

// A save flushes both of its stores with one sync of their folder. Cut short, both hold their old contents or both
// their new, and neither loses its changes.
TEST_F(Stores, TwoStoresFlushedTogetherEachKeepTheOldContentsOrTheNew) {
  const std::filesystem::path stars = folder.path() / "stores" / "stars.json";
  const Value::Map old = {{"level", 3}};
  const Value::Map fresh = {{"level", 4}};
  const Value::Map oldStars = {{"stars", 7}};
  const Value::Map freshStars = {{"stars", 9}};
  for (int cut = 1;; ++cut) {
    std::filesystem::remove_all(folder.path());
    // Stars run four ahead of the level, so the second round leaves 3 and 7, the old contents
    // above.
    for (int level : {2, 3}) {
      Store progress(file, disk);
      Store trophies(stars, disk);
      progress.set("level", level);
      trophies.set("stars", level + 4);
    }

    FailingDisk failing(cut);
    Store progress(file, failing);
    Store trophies(stars, failing);
    progress.set("level", 4);
    trophies.set("stars", 9);
    errors.clear();
    if (Store::flushTogether({progress, trophies})) {
      EXPECT_EQ(reopened(), fresh);
      EXPECT_EQ(Store(stars, disk).entries(), freshStars);
      // Nine operations make up the flush, so a cut of 10 is the first that is not reached.
      EXPECT_EQ(cut, 10)
          << "two writes, the list of the two, four renames, the list removed and one sync of the folder";
      break;
    }

    const Value::Map found = reopened();
    const Value::Map foundStars = Store(stars, disk).entries();
    EXPECT_TRUE((found == old && foundStars == oldStars) || (found == fresh && foundStars == freshStars))
        << "cut at operation " << cut;
    EXPECT_THAT(errors, HasSubstr("stars.json")) << "cut at operation " << cut;
    failing.powerBack();
    EXPECT_TRUE(Store::flushTogether({progress, trophies})) << "the changes are still pending";
    EXPECT_EQ(reopened(), fresh);
    EXPECT_EQ(Store(stars, disk).entries(), freshStars);
  }
}

// A device that refuses one store's draft, as a full one might, while it takes the other's.
TEST_F(Stores, AStoreThatCannotBeSavedHoldsBackTheOtherOfItsFolder) {
  class RefusingDisk : public Disk {
   public:
    void write(const std::filesystem::path& file, BytesView contents) override {
      // Refuses just the one draft, leaves nothing of it behind, unlike FailingDisk, and goes on
      // serving the other store.
      if (refusing && file.filename() == "stars.json.writing")
        throw Error(file.string(), "no space left on the device");
      Disk::write(file, contents);
    }
    bool refusing = true;
  } refusing;
  const std::filesystem::path stars = folder.path() / "stores" / "stars.json";
  {
    Store progress(file, disk);
    Store trophies(stars, disk);
    progress.set("level", 3);
    trophies.set("stars", 7);
  }

  Store progress(file, refusing);
  Store trophies(stars, refusing);
  progress.set("level", 4);
  trophies.set("stars", 9);
  // Progress comes first in the list, so a flush that moved each store into place as soon as its
  // draft was written would already have saved level 4 here.
  EXPECT_FALSE(Store::flushTogether({progress, trophies}));
  EXPECT_THAT(errors, HasSubstr("stars.json"));
  EXPECT_EQ(reopened(), (Value::Map{{"level", 3}})) << "the level waits for its stars";
  EXPECT_EQ(Store(stars, disk).entries(), (Value::Map{{"stars", 7}}));

  refusing.refusing = false;
  EXPECT_TRUE(Store::flushTogether({progress, trophies})) << "both kept their changes";
  EXPECT_EQ(reopened(), (Value::Map{{"level", 4}}));
  EXPECT_EQ(Store(stars, disk).entries(), (Value::Map{{"stars", 9}}));
}

TEST_F(Stores, AFileWrittenInTheAppsFolderIsWholeWhateverCutsItShort) {
  Folder(folder.path(), disk).write("downloads/pack.zip", "old");
  for (int cut = 1;; ++cut) {
    FailingDisk failing(cut);
    Folder files(folder.path(), failing);
    try {
      files.write("downloads/pack.zip", "new contents");
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("downloads")) << "cut at operation " << cut;
      // FailingDisk breaks writing, renaming, removing and syncing but not reading, so the file
      // can be looked at while the power is still off. Either text will do, as the cut may come
      // after the new file is in place.
      EXPECT_THAT(std::string(files.read("downloads/pack.zip")), testing::AnyOf("old", "new contents"));
      continue;
    }
    EXPECT_EQ(files.read("downloads/pack.zip"), "new contents");
    break;
  }
}

TEST_F(Stores, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
  {
    Store store(file, disk);
    store.set("level", 3);
    store.flush();
    // Saved as the store closes, which leaves level 3 as the last good copy.
    store.set("level", 4);
  }
  std::filesystem::resize_file(file, 5);
  EXPECT_EQ(reopened(), (Value::Map{{"level", 3}}));
  EXPECT_THAT(errors, HasSubstr("progress.json"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1")) << "kept for whoever can rescue it";
  EXPECT_EQ(reopened(), (Value::Map{{"level", 3}})) << "and the copy it went on from was saved";
}

// A link planted under a store's name, its last good copy's or its draft's, to a file elsewhere that reads as a store.
TEST_F(Stores, ALinkUnderAnyOfTheStoresNamesIsSetAsideAndNeverWrittenThrough) {
  const std::filesystem::path elsewhere = folder.path() / "elsewhere.json";
  // The empty suffix stands for the store's own file. With the link in its place, level 3 is out
  // of reach and the copy gives 2; under the other two names the store's own file is untouched and
  // gives 3.
  for (const std::string_view suffix : {"", ".previous", ".writing"}) {
    SCOPED_TRACE(fmt::format("a link at progress.json{}", suffix));
    std::filesystem::remove_all(folder.path() / "stores");
    savedTwice();
    // A draft is only written over a file of the copy before last while there is such a copy.
    if (suffix == ".writing") std::filesystem::remove(file.string() + ".previous");
    put(elsewhere, R"({"level":99})");
    const std::filesystem::path link = file.string().append(suffix);
    // A missing file is no error here, but create_symlink would fail on a name already taken.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(elsewhere, link);

    {
      Store store(file, disk);
      EXPECT_EQ(store.get("level"), Value(suffix.empty() ? 2 : 3)) << "nothing is read through the link";
      store.set("coins", 40);
      EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(contentsOf(elsewhere), R"({"level":99})");
    for (const std::string_view name : {"", ".previous"}) {
      // symlink_status looks at the name itself; status would follow a link and report the regular
      // file behind it.
      EXPECT_EQ(std::filesystem::symlink_status(file.string().append(name)).type(), std::filesystem::file_type::regular)
          << "progress.json" << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link.string() + ".damaged-1")) << "set aside, as it was";
    EXPECT_EQ(reopened().at("coins"), Value(40));
  }
}

// A list of drafts to put in place, and its drafts, as a flush together cut short leaves them: copied aside and put
// back after the stores have moved on, or in the form of an older list, they must not take the stores back.
TEST_F(Stores, AListOfDraftsOlderThanTheStoresIsNotReplayed) {
  const std::filesystem::path stars = folder.path() / "stores" / "stars.json";
  const std::filesystem::path kept = folder.path() / "kept";
  // Puts the kept list and drafts back over whatever the stores left there, so that they speak of
  // level 4 and 9 stars once more.
  const auto plant = [&] {
    for (const char* name : {"together.flushing", "progress.json.writing", "stars.json.writing"})
      std::filesystem::copy_file(kept / name, folder.path() / "stores" / name,
                                 std::filesystem::copy_options::overwrite_existing);
  };
  savedTwice();
  {
    // Cut short just after the list is written: both drafts and the list are there, no store has moved yet.
    FailingDisk failing(4);
    Store progress(file, failing);
    Store trophies(stars, failing);
    progress.set("level", 4);
    trophies.set("stars", 9);
    EXPECT_FALSE(Store::flushTogether({progress, trophies}));
    // Copied while both stores are still open, as closing makes them try to save again and may
    // change these files.
    std::filesystem::create_directories(kept);
    for (const char* name : {"together.flushing", "progress.json.writing", "stars.json.writing"})
      std::filesystem::copy_file(folder.path() / "stores" / name, kept / name);
  }
  EXPECT_EQ(reopened(), (Value::Map{{"level", 4}})) << "a flush cut short is finished";
  {
    Store progress(file, disk);
    Store trophies(stars, disk);
    progress.set("level", 5);
    trophies.set("stars", 11);
    EXPECT_TRUE(Store::flushTogether({progress, trophies}));
  }

  plant();
  errors.clear();
  EXPECT_EQ(reopened(), (Value::Map{{"level", 5}}));
  EXPECT_EQ(Store(stars, disk).entries(), (Value::Map{{"stars", 11}}));
  EXPECT_THAT(errors, HasSubstr("progress.json.writing: left out"));

  plant();
  // Planting comes first so that the drafts are there again, and the names in this list lead to
  // files that could be moved into place.
  put(folder.path() / "stores" / "together.flushing", R"(["progress.json","stars.json"])");
  EXPECT_EQ(reopened(), (Value::Map{{"level", 5}})) << "a bare list of names";
  EXPECT_EQ(Store(stars, disk).entries(), (Value::Map{{"stars", 11}}));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "stores" / "together.flushing"));
}

/// A device with room for so many bytes in the folder: a write that needs more fails, as on a full disk, and leaves
/// what fitted.
class SmallDisk : public Disk {
 public:
  SmallDisk(std::filesystem::path folder, std::uintmax_t room) : folder_(std::move(folder)), room_(room) {}

  void write(const std::filesystem::path& file, BytesView contents) override {
    std::uintmax_t used = 0;
    // A file written over keeps its blocks.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path() != file) used += entry.file_size();
    }
    if (used + contents.size() <= room_) return Disk::write(file, contents);
    // With room for 100 bytes and 90 used by other files, a write of 30 leaves 10 and throws. The
    // comparison is needed because the sizes are unsigned: with 120 used, 100 - 120 would wrap
    // round to a huge count.
    Disk::write(file, contents.substr(0, room_ > used ? room_ - used : 0));
    throw Error(file.string(), "no space left on the device");
  }

 private:
  std::filesystem::path folder_;
  std::uintmax_t room_;
};

// The app closes on a disk that fills at some step of the last flush: each store flushing alone as it closes would save
// one without the other.
TEST_F(Stores, StoresClosedOnAFullDiskAreAllSavedOrNoneIs) {
  const std::filesystem::path stores = folder.path() / "stores";
  const std::filesystem::path pristine = folder.path() / "pristine";
  for (int level : {2, 3}) {
    UserData data(folder.path(), std::make_shared<Disk>());
    data.store("progress").set("level", level);
    data.store("stars").set("stars", level + 4);
  }
  // The rounds below start from this copy, as even a failed save may leave something in the
  // folder.
  std::filesystem::copy(stores, pristine);
  std::uintmax_t used = 0;
  for (const auto& entry : std::filesystem::directory_iterator(stores)) used += entry.file_size();

  // Starts with room for no more than is there already and gains a byte a round, so that the disk
  // fills at one point of the last save after another.
  for (std::uintmax_t room = used;; ++room) {
    std::filesystem::remove_all(stores);
    std::filesystem::copy(pristine, stores);
    // Each store grows, and needs more room than its old copies gave back.
    const Value::Map newProgress = {{"level", 4}, {"name", "Nell of the long road"}};
    const Value::Map newStars = {{"stars", 9}, {"badge", "the mere's own"}};
    {
      // Closing at the end of this block is the save under test; the stores are then read through
      // a sound disk.
      UserData data(folder.path(), std::make_shared<SmallDisk>(stores, room));
      for (const auto& [key, value] : newProgress) data.store("progress").set(key, value);
      for (const auto& [key, value] : newStars) data.store("stars").set(key, value);
    }
    const Value::Map progress = Store(stores / "progress.json", disk).entries();
    const Value::Map stars = Store(stores / "stars.json", disk).entries();
    const bool old = progress == Value::Map{{"level", 3}} && stars == Value::Map{{"stars", 7}};
    const bool fresh = progress == newProgress && stars == newStars;
    ASSERT_TRUE(old || fresh) << "with room for " << room << " bytes";
    if (fresh) break;
  }
}

TEST_F(Stores, NamesCannotLeadOutOfTheAppsFolder) {
  support::HeadlessStage app;
  const std::string badNames[] = {"", "..", "../progress", "/tmp/progress", "a/../../b", "line\nbreak", "back\\slash"};
  for (const std::string& name : badNames) {
    EXPECT_THROW(std::ignore = store(name), Error) << name;
    EXPECT_THROW(storage().write(name, "x"), Error) << name;
    EXPECT_THROW(std::ignore = storage().read(name), Error) << name;
    // Asking whether a bad name exists is answered with no, while reading or writing under it
    // throws.
    EXPECT_FALSE(storage().exists(name)) << name;
  }
  EXPECT_THROW(std::ignore = store("games/progress"), Error) << "stores have no subfolders";

  storage().write("downloads/pack.zip", "zip");
  EXPECT_EQ(storage().read("downloads/pack.zip"), "zip");
  std::vector<std::string> written;
  // Looks through the whole storage folder, so a file left there by a refused name would show up
  // beside pack.zip.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app.storageFolder())) {
    if (entry.is_regular_file()) written.push_back(entry.path().filename());
  }
  EXPECT_EQ(written, std::vector<std::string>{"pack.zip"});
}

TEST_F(Stores, WhileTheAppRunsNoPathLeadsOutOfItsFolders) {
  const std::filesystem::path outside = folder.path() / "outside.txt";
  std::ofstream(outside) << "not the app's";
  EXPECT_EQ(readFile(outside), "not the app's") << "the command line is read before the app runs";

  support::HeadlessStage app;
  storage().write("downloads/inside.txt", "the app's");
  EXPECT_EQ(readFile(storage().path("downloads/inside.txt")), "the app's");
  EXPECT_TRUE(fileExists("data/fonts/Judson-Regular.ttf"));
  // Ways out by an absolute path, by one relative to the program, and by climbing out of the data
  // folder and of the storage folder. The message must speak of the place, so a plain failure to
  // find a file does not pass.
  const std::filesystem::path ways[] = {
      outside,
      outside.lexically_relative(executableFolder()),
      "data/../../outside.txt",
      storage().root() / "../.." / outside.filename(),
  };
  for (const std::filesystem::path& way : ways) {
    EXPECT_FALSE(fileExists(way)) << way;
    EXPECT_THAT([&] { std::ignore = readFile(way); },
                testing::ThrowsMessage<Error>(HasSubstr("lies outside the app's folders")))
        << way;
  }
}

TEST_F(Stores, ASecondCopyOfTheAppIsTurnedAway) {
  const auto shared = std::make_shared<Disk>();
  {
    // Both are made in one process on one Disk, and the second is refused all the same. The folder
    // is free again once the first is destroyed.
    UserData first(folder.path(), shared);
    EXPECT_THAT([&] { UserData second(folder.path(), shared); },
                testing::ThrowsMessage<Error>(HasSubstr("another copy of the game is already running")));
  }
  UserData later(folder.path(), shared);
}

}  // namespace
}  // namespace platform
