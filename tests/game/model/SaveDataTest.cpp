/*
 * Tests how profiles travel between memory and the two stores on the disk, both intact and
 * damaged. A test fills slots or sets raw store entries, then loads them again, either through
 * restart, which can change the files before the next start, or through init followed by loadAll
 * on the stores already open. The outcome is compared with slots filled in the same way, with
 * literal values or with the JSON written back. Slots count from 0, while lastPlayer counts from 1
 * and uses 0 for no profile. What the player was told is read through toldSoFar.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "game/model/ConstClass.h"
#include "game/model/ProfileName.h"
#include "game/model/SaveSlot.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Store.h"
#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

using platform::Value;

// Keeps a second set of slots beside the data under test. It never passes through the stores, so a
// value lost or changed on the way shows up as a difference.
struct SaveData : SaveFixture {
  SaveSlots expected;

  /// Five profiles, each field different, written to the device.
  void fillAllAndSave() {
    // Both calls get the same profile number, and the tests rely on fillSlot giving equal contents
    // for equal numbers.
    for (int profile = 0; profile < kSlotCount; ++profile) {
      fillSlot(data().slots[profile], profile);
      fillSlot(expected[profile], profile);
    }
    // The last profile, one of those in use.
    data().lastPlayer = 5;
    data().saveAll();
  }

  // The store is looked up at each call, so no test holds on to a reference across a restart.
  static platform::Store& mainStore() { return platform::store(kMainStore); }
  static platform::Store& secondStore() { return platform::store(kSecondStore); }
};

TEST_F(SaveData, EveryFieldOfFiveProfilesSurvivesARestart) {
  fillAllAndSave();
  restart();

  EXPECT_EQ(data().lastPlayer, 5);
  for (int profile = 0; profile < kSlotCount; ++profile) {
    SaveSlot& loaded = data().slots[profile];
    // The help pages show again in every run.
    expected[profile].player.showHelp = std::vector<bool>(kHelpFlagCount);
    // differences returns a text, and no text means that the slots are equal, so a failure prints
    // what differs.
    EXPECT_EQ(differences(expected[profile], loaded), "") << "profile " << profile + 1;

    data().loadPlayer(profile);
    // differences compares whole slots, so the player brought in by loadPlayer is put into a copy
    // of the expected slot. What lies outside the player then matches by construction, and only
    // the player is tested here.
    SaveSlot record = expected[profile];
    record.player = data().currentPlayer;
    EXPECT_EQ(differences(expected[profile], record), "") << "the record of profile " << profile + 1;
  }
}

TEST_F(SaveData, ClearingOneProfileLeavesTheOtherFour) {
  fillAllAndSave();
  // Takes a slot index, so this is the third profile. No save is called before the restart: the
  // clearing has to reach the stores without one.
  data().clear(2);
  restart();

  for (const int profile : {0, 1, 3, 4}) {
    expected[profile].player.showHelp = std::vector<bool>(kHelpFlagCount);
    EXPECT_EQ(differences(expected[profile], data().slots[profile]), "") << "profile " << profile + 1;
  }
  // A cleared slot equals a new one except for the two memory-mode values below, which keep what
  // the profile had.
  SaveSlot cleared;
  cleared.hintTimerMemory = expected[2].hintTimerMemory;
  cleared.gameDurationMemory = expected[2].gameDurationMemory;
  EXPECT_EQ(differences(cleared, data().slots[2]), "");
  EXPECT_EQ(data().slots[2].player.arcadeProgress, 1);
  EXPECT_EQ(data().slots[2].player.logoFound.size(), kSceneCount);
  EXPECT_EQ(data().lastPlayer, 5) << "the current profile was another";
}

// Guards the table of save keys. Two keys that shared a field would overwrite each other on
// loading, and a name present in both stores would have two places to be read from.
TEST_F(SaveData, EachKeyHasAFieldOfItsOwnAndAStoreOfItsOwn) {
  std::set<const void*> fields;
  SaveSlot slot;
  for (const SaveKey& key : saveKeys()) {
    // key.field yields a variant of pointers to different types. Turning each into a plain address
    // lets them share one set, where two keys with the same field would collapse into one entry
    // and make the count fall short.
    fields.insert(std::visit([](auto* field) -> const void* { return field; }, key.field(slot)));
  }
  EXPECT_EQ(fields.size(), saveKeys().size());

  data().saveAll();
  // The exact counts make a key that was added, dropped or moved to the other store fail here, so
  // they have to change along with the table.
  EXPECT_EQ(mainStore().entries().size(), 122u);
  EXPECT_EQ(secondStore().entries().size(), 49u);
  for (const auto& [key, value] : mainStore().entries()) {
    EXPECT_FALSE(secondStore().has(key)) << key;
    // The last player is a single number for the whole store; the other entries are lists with one
    // element per slot.
    if (key != kLastPlayerKey) {
      EXPECT_EQ(value.size(), 5u) << key;
    }
  }
  EXPECT_TRUE(secondStore().has("scoreNight"));
  EXPECT_TRUE(secondStore().has("starEarned"));
  EXPECT_TRUE(mainStore().has("unusedItemAr"));
  EXPECT_TRUE(mainStore().has("hintTimerMemory"));
  EXPECT_FALSE(mainStore().has("scoreMemoryFlash")) << "a memory-flash score lasts only for the run";
}

TEST_F(SaveData, AFirstStartHasNoProfileAndEveryDefault) {
  EXPECT_EQ(data().lastPlayer, 0);
  EXPECT_FALSE(data().hasProfile());
  for (SaveSlot& slot : data().slots) {
    EXPECT_FALSE(slot.usedSlot);
    EXPECT_EQ(slot.player.arcadeProgress, 1);
    EXPECT_EQ(*slot.player.logoFound, std::vector<bool>(kSceneCount));
    EXPECT_EQ(slot.player.unusedItemAr.size(), kSceneCount);
  }
  // Each slot's lists are its own.
  data().slots[0].player.unusedItemAr[3].push_back(7);
  EXPECT_TRUE(data().slots[1].player.unusedItemAr[3].empty());
}

// A value stored in another shape than its table's costs only itself: its slot keeps the default.
TEST_F(SaveData, AValueOfTheWrongShapeFallsBackAlone) {
  // One damaged entry: the JSON put into the store, and the JSON expected there after it has been
  // loaded and saved again.
  struct Damage {
    const char* key;
    const char* stored;
    // A bad element becomes the default of its slot while its neighbours stay. Numbers are also
    // held to a range: in starEarned, -3 becomes 0 and 2147483647 becomes 999999999, and in
    // hintTimerStory 1e300 becomes 86400. An inner list with one bad element is emptied whole, as
    // [1, "a"] is, and a sixth element is dropped.
    const char* loaded;
  };
  const Damage damages[] = {
      {"scoreArcade", R"("lots")", "[0,0,0,0,0]"},
      {"scoreClassic", R"([1, "x", 3, true, 5.5])", "[1,0,3,0,0]"},
      {"playerName", R"(["Ann", 7, null, "Dee"])", R"(["Ann","","","Dee",""])"},
      {"usedSlot", R"([true, 1, false, "true", true, true])", "[true,false,false,false,true]"},
      {"listedItemArArcade", R"([[1, 2], [1, "a"], 7, [], [4.5]])", "[[1,2],[],[],[],[]]"},
      {"hintTimerStory", R"([1.5, -2, "3", null, 1e300])", "[1.5,-2,0,0,86400]"},
      {"HOModeMirror", R"([31, 32.5, 99999999999, [], 33])", "[31,0,0,0,33]"},
      {"starEarned", R"([5, -3, "9", false, 2147483647])", "[5,0,0,0,999999999]"},
      {"targetFulfilled", R"([[true, false, true], [1], "x", [], [false]])", "[[true,false,true],[],[],[],[false]]"},
  };
  for (const Damage& damage : damages) {
    // The table of save keys tells which store a name belongs to, so the damage lands where
    // loading will look for it.
    auto& store = findSaveKey(damage.key)->store == Where::Second ? secondStore() : mainStore();
    store.set(damage.key, platform::parseJson(damage.stored, damage.key));
  }
  // An undamaged entry as a control: it has to come through unchanged among the damaged ones.
  mainStore().set("scoreStory", platform::parseJson("[1, 2, 3, 4, 5]", "scoreStory"));
  // Without this key nothing would be loaded at all. The fifth slot is still in use after the
  // damage to usedSlot, so the number 5 is kept.
  mainStore().set(kLastPlayerKey, 5);

  data().init();
  data().loadAll();
  // Writes the loaded values back, so that the results can be compared as JSON whatever the type
  // of the field.
  data().saveAll();
  for (const Damage& damage : damages) {
    auto& store = findSaveKey(damage.key)->store == Where::Second ? secondStore() : mainStore();
    EXPECT_EQ(platform::toJson(store.get(damage.key)), damage.loaded) << damage.key;
  }
  EXPECT_EQ(platform::toJson(mainStore().get("scoreStory")), "[1,2,3,4,5]");
  EXPECT_EQ(data().lastPlayer, 5);
}

/// Changes a store on the disk as an editor would.
void edit(const std::filesystem::path& file, const std::function<void(Value&)>& change) {
  Value entries = platform::parseJson(platform::readFile(file), file.string());
  change(entries);
  // The stream is a temporary, so the file is closed at the end of this statement and is complete
  // before the next start reads it.
  std::ofstream(file, std::ios::trunc) << platform::toJson(entries);
}

// A store that parses but holds values of the wrong shape lost them to their defaults: with no profile in use and no
// name left, the next save would have made that the last good copy, and the profiles would be gone for good.
TEST_F(SaveData, AStoreOfWrongShapesIsSetAsideForItsLastGoodCopy) {
  fillAllAndSave();
  // A second save, so that the first one remains as the last good copy. The expected slots are not
  // given the extra point: they match only if the score comes back from the first save.
  data().slots[0].player.arcade.score += 1;
  data().saveAll();
  // The callback gets the stores' folder and changes the files before the next start reads them.
  restart([](const std::filesystem::path& stores) {
    edit(stores / "Hollowmere2.json", [](Value& entries) {
      // The file is still valid JSON after this. What is wrong is the shape, a number and a map
      // where lists belong, so a check that only parses the file would not notice.
      entries.set("playerName", 5);
      entries.set("usedSlot", Value::Map());
    });
  });

  for (int profile = 0; profile < kSlotCount; ++profile) {
    expected[profile].player.showHelp = std::vector<bool>(kHelpFlagCount);
    EXPECT_EQ(differences(expected[profile], data().slots[profile]), "") << "profile " << profile + 1;
  }
  const std::filesystem::path stores = app.storageFolder() / "stores";
  EXPECT_TRUE(std::filesystem::exists(stores / "Hollowmere2.json.damaged-1")) << "kept for whoever can rescue it";
  ASSERT_EQ(data().toldSoFar().size(), 1u);
  EXPECT_THAT(data().toldSoFar()[0], testing::HasSubstr("brought back"));
  EXPECT_THAT(data().toldSoFar()[0], testing::HasSubstr(stores.string()));

  // Restarts twice more, each time with another profile loaded, to show that the recovered names
  // are kept on the disk and not merely in memory.
  for (int save = 0; save < 2; ++save) {
    data().loadPlayer(save);
    restart();
    for (int profile = 0; profile < kSlotCount; ++profile)
      EXPECT_EQ(data().slots[profile].player.name, expected[profile].player.name) << "after save " << save + 1;
  }
}

// A profile's level and its stars lie in different stores. Whichever of the two is a save behind the other, being
// damaged and gone back to its last good copy or left out of the last save, takes the other back with it, so that
// the profile opens as one save left it. It does so again at the next damage, whichever store that hits. Stores
// written before saves were numbered go back each on its own.
TEST_F(SaveData, MendTheTwoStoresGoBackToTheSameSave) {
  // Cutting the file to 20 bytes leaves JSON that no longer parses.
  const auto cutShort = [](const std::filesystem::path& store) { std::filesystem::resize_file(store, 20); };
  // Puts the previous copy in place of the store. The file is sound but one save older than the
  // other store, so only a comparison of the two can reveal it. Without overwrite_existing the
  // copy would fail, because the target exists.
  const auto leftBehind = [](const std::filesystem::path& store) {
    std::filesystem::copy_file(store.string() + ".previous", store, std::filesystem::copy_options::overwrite_existing);
  };
  const std::filesystem::path second = "Hollowmere2NewFeature.json";
  const std::filesystem::path main = "Hollowmere2.json";
  // A layout damages the files twice, with further saves in between. The one without numbers ends
  // after the first damage, so its empty damageNext is never called.
  struct Layout {
    const char* name;
    std::function<void(const std::filesystem::path&stores)> damage, damageNext;
    bool numbered = true;
  };
  const Layout layouts[] = {
      {"the second cut short twice", [&](auto& stores) { cutShort(stores / second); },
       [&](auto& stores) { cutShort(stores / second); }},
      {"the second, then the main", [&](auto& stores) { cutShort(stores / second); },
       [&](auto& stores) { cutShort(stores / main); }},
      {"the main, then the second", [&](auto& stores) { cutShort(stores / main); },
       [&](auto& stores) { cutShort(stores / second); }},
      {"the second left behind", [&](auto& stores) { leftBehind(stores / second); },
       [&](auto& stores) { leftBehind(stores / main); }},
      {"no numbers", [&](auto& stores) { cutShort(stores / second); }, {}, false},
  };
  // The level is kept in the main store and the stars in the second, so one pair of numbers shows
  // which save each store was read from.
  const auto saveLevelAndStars = [this](int level, int stars) {
    data().slots[1].player.story.currentLevel = level;
    data().slots[1].player.starEarned = stars;
    data().saveAll();
  };
  const auto levelAndStars = [this] {
    return std::pair(data().slots[1].player.story.currentLevel, data().slots[1].player.starEarned);
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // Begins without any store files, so that copies left by the layout before cannot stand in for
    // the damaged ones.
    restart([](const std::filesystem::path& stores) { std::filesystem::remove_all(stores); });
    fillAllAndSave();
    // The next save, with 8 and 14, turns this one into the previous copy. Damage to either store
    // should therefore bring back 7 and 12 together, not 7 with 14 or 8 with 12.
    saveLevelAndStars(7, 12);
    saveLevelAndStars(8, 14);
    restart([&](const std::filesystem::path& stores) {
      if (!layout.numbered) {
        for (const std::filesystem::path& store : {main, second}) {
          // The number is removed from the previous copies too, otherwise the recovered file would
          // still carry one.
          for (const char* file : {"", ".previous"})
            edit(stores / (store.string() + file), [](Value& entries) { entries.remove("#saveNumber"); });
        }
      }
      layout.damage(stores);
    });
    EXPECT_THAT(data().toldSoFar(), testing::ElementsAre(testing::HasSubstr("brought back")));
    if (!layout.numbered) {
      // Without numbers the stores cannot be matched: the main store keeps its latest level, 8,
      // while the second goes back to 12 stars.
      EXPECT_EQ(levelAndStars(), std::pair(8, 12)) << "read as before";
      continue;
    }
    EXPECT_EQ(levelAndStars(), std::pair(7, 12));

    saveLevelAndStars(9, 15);
    restart(layout.damageNext);
    // The save of 9 and 15 is lost with the damaged store, and the copies before it hold the pair
    // recovered the first time.
    EXPECT_EQ(levelAndStars(), std::pair(7, 12)) << "the last save that both stores have a copy of";
    saveLevelAndStars(10, 16);
    saveLevelAndStars(11, 17);
    restart(layout.damage);
    // Two complete saves after the second recovery make 10 and 16 the previous pair, so the damage
    // goes back one save and no further.
    EXPECT_EQ(levelAndStars(), std::pair(10, 16));
  }
}

// Without a last good copy to stand in, a store that could not be read whole leaves profiles at their defaults: the
// player is told, with the folder where the store is kept aside, as for a copy brought back.
TEST_F(SaveData, MendAStoreReadOnlyInPartWithNoCopyToStandInIsTold) {
  struct Layout {
    const char* name;
    std::function<void(const std::filesystem::path& store)> damage;
  };
  const Layout layouts[] = {
      {"wrong shapes",
       [](const std::filesystem::path& store) {
         edit(store, [](Value& entries) { entries.set("usedSlot", Value::Map()); });
       }},
      {"cut short", [](const std::filesystem::path& store) { std::filesystem::resize_file(store, 20); }},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    restart([](const std::filesystem::path& stores) { std::filesystem::remove_all(stores); });
    fillAllAndSave();
    restart([&](const std::filesystem::path& stores) {
      // Has to go before the start that follows, or the previous copy would be brought back and
      // the message would be the other one.
      std::filesystem::remove(stores / "Hollowmere2.json.previous");
      layout.damage(stores / "Hollowmere2.json");
    });
    const std::filesystem::path stores = app.storageFolder() / "stores";
    EXPECT_TRUE(std::filesystem::exists(stores / "Hollowmere2.json.damaged-1"));
    // ElementsAre with a single matcher also requires that there is exactly one message, holding
    // both texts.
    EXPECT_THAT(data().toldSoFar(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("no good copy"),
                                                                        testing::HasSubstr(stores.string()))));
  }
}

// Values that no play makes: a star count at the end of the integers, which the next level's star would turn
// negative, a score below nothing, and names of a million letters or of what the profile window never takes.
TEST_F(SaveData, HostileValuesAreKeptToWhatPlayMakes) {
  // Loading needs a last player, and the slot it names has to be in use, which the next line
  // provides.
  mainStore().set(kLastPlayerKey, 1);
  mainStore().set("usedSlot", Value::List{true, true, true});
  mainStore().set("scoreArcade", Value::List{-100, 2147483647});
  // The first name has 1,048,576 letters and is cut to kNameLength. The second loses its digit,
  // the accented letter and the exclamation mark but keeps its spaces, so "Ann 3rd é!" becomes
  // "Ann rd " with a space at the end.
  mainStore().set("playerName", Value::List{std::string(1 << 20, 'x'), "Ann 3rd é!", "Bea"});
  secondStore().set("starEarned", Value::List{2147483647, -4});
  data().init();
  data().loadAll();

  const TPlayer& first = data().slots[0].player;
  EXPECT_EQ(first.name, std::string(kNameLength, 'x'));
  EXPECT_EQ(data().slots[1].player.name, "Ann rd ");
  EXPECT_EQ(data().slots[2].player.name, "Bea");
  EXPECT_EQ(first.arcade.score, 0);
  EXPECT_EQ(data().slots[1].player.arcade.score, 999'999'999);
  EXPECT_EQ(data().slots[1].player.starEarned, 0);
  // Makes the first slot the current player before any stars are given, since its capped count is
  // the one the notices should start from.
  data().loadPlayer(0);
  StarReward stars(data(), context, {});
  // The lambda below keeps a reference to this list. It is declared before the scope passed to
  // connect, so it is destroyed after it.
  std::vector<std::string> said;
  platform::Scope scope;
  stars.starsGiven.connect(scope, [&said](const StarNotice& notice) { said.push_back(notice.starText); });
  stars.BonusSuccess(1);
  stars.BonusSuccess(1);
  // The count was capped at 999,999,999 on loading; the two stars bring it to 1,000,000,000 and
  // then 1,000,000,001. The cap is thus not applied during play, and the number stays well below
  // the largest 32-bit integer.
  EXPECT_EQ(said.back(), "Your Stars: 1000000001 (+1)");
}

// The stores' folder is a file, as when the device is full or the folder read-only: play goes on, and the player is
// told once, with the folder, where the saves could not go.
TEST_F(SaveData, MendASaveThatFailsIsToldOnceAndPlayGoesOn) {
  restart([](const std::filesystem::path& stores) {
    // The folder has to go first, because a file cannot be created under the name of an existing
    // directory.
    std::filesystem::remove_all(stores);
    std::ofstream(stores) << "not a folder";
  });
  ASSERT_TRUE(data().createProfile("Ann"));
  data().currentPlayer.arcade.score = 500;
  data().save();
  // Exactly one message stands after both the creation of the profile and the save.
  ASSERT_EQ(data().toldSoFar().size(), 1u);
  EXPECT_THAT(data().toldSoFar()[0],
              testing::HasSubstr("could not be saved in " + (app.storageFolder() / "stores").string()));
  EXPECT_EQ(data().slots[0].player.arcade.score, 500) << "the profile is kept in memory";
}

TEST_F(SaveData, FixedListsTakeEachElementThatIsThere) {
  // The elements that are not assigned below stay null, so slot 1 has to come out with all its
  // flags false.
  Value::List slots(kSlotCount);
  // Flags are taken one by one: the text at index 1 leaves that flag false, and the true after it
  // still counts.
  slots[0] = Value::List{true, "x", true};
  slots[2] = Value::from(std::vector<bool>(28, true));
  mainStore().set("logoFound", slots);
  // Covers a short list, an empty one, a text instead of a list, and one of nine flags where the
  // player has seven.
  mainStore().set("unlocked", Value::List{Value::List{true, true, true}, Value::List{}, "no",
                                          Value::from(std::vector<bool>(9, true))});
  // Only slot 3 has pools. The text between its two lists empties that one pool, and the pool
  // after it keeps its place.
  mainStore().set("unusedItemAr",
                  Value::List{Value(), Value(), Value(), Value::List{Value::List{1, 2}, "x", Value::List{3}}});
  // The value 0 means no profile, but the key is there, and that is enough for the slots to be
  // loaded.
  mainStore().set(kLastPlayerKey, 0);

  data().init();
  data().loadAll();
  TPlayer& first = data().slots[0].player;
  EXPECT_EQ(*first.logoFound, [] {
    std::vector<bool> flags(kSceneCount);
    flags[0] = flags[2] = true;
    return flags;
  }());
  std::vector<bool> twentyEight(kSceneCount, true);
  twentyEight[28] = twentyEight[29] = false;
  EXPECT_EQ(*data().slots[2].player.logoFound, twentyEight);
  EXPECT_EQ(*data().slots[1].player.logoFound, std::vector<bool>(kSceneCount));

  EXPECT_EQ(*first.unlocked, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(*data().slots[2].player.unlocked, std::vector<bool>(kAchievementCount));
  EXPECT_EQ(*data().slots[3].player.unlocked, std::vector<bool>(kAchievementCount, true))
      << "the extra two are dropped";

  const ScenePools& pools = data().slots[3].player.unusedItemAr;
  // The outer list keeps its full length although only three pools were stored, so a scene number
  // remains a valid index.
  ASSERT_EQ(pools.size(), kSceneCount);
  EXPECT_EQ(pools[0], (std::vector<int>{1, 2}));
  EXPECT_TRUE(pools[1].empty());
  EXPECT_EQ(pools[2], std::vector<int>{3});
}

TEST_F(SaveData, ALastPlayerOutsideTheSlotsMeansNoProfile) {
  fillAllAndSave();
  // Above the range, below it, a text, a fraction, a truth value, null and a list. Even null
  // leaves the key present, so the profiles are loaded and only the choice of the current one is
  // dropped.
  for (const char* stored : {"6", "-1", R"("2")", "2.5", "true", "null", "[3]"}) {
    mainStore().set(kLastPlayerKey, platform::parseJson(stored, "lastPlayer"));
    data().init();
    data().loadAll();
    EXPECT_EQ(data().lastPlayer, 0) << stored;
    EXPECT_EQ(data().slots[3].player.name, "Player D") << "the profiles still load";
  }
}

// The slot it names is not in use, as when the store was edited: the game greeted no one and played on as a profile
// that the list shows as empty, and that could be neither chosen nor deleted.
TEST_F(SaveData, MendALastPlayerOfASlotNotInUseMeansNoProfile) {
  fillAllAndSave();
  mainStore().set("usedSlot", Value::List{true, true, false, true, true});
  // Number 3 stands for slot 2, the one marked as not in use on the line above.
  mainStore().set(kLastPlayerKey, 3);
  data().init();
  data().loadAll();
  EXPECT_EQ(data().lastPlayer, 0);
  EXPECT_FALSE(data().hasProfile());
  EXPECT_EQ(data().slots[3].player.name, "Player D") << "the profiles in use still load";
}

TEST_F(SaveData, NoLastPlayerMeansNoSaveWhateverTheStoresHold) {
  fillAllAndSave();
  mainStore().remove(kLastPlayerKey);
  // The slots still hold the filled profiles at this point, so init has to reset them: loadAll
  // finds no last player and brings nothing in.
  data().init();
  data().loadAll();
  EXPECT_EQ(data().slots[0].player.name, "");
  EXPECT_EQ(data().slots[0].player.starEarned, 0);
}

TEST_F(SaveData, WithoutTheSecondStoreTheBoughtModesAreLockedAndTheRestLoads) {
  fillAllAndSave();
  // Empties only the store with the bought modes and the stars; the arcade score checked at the
  // end comes from the main store.
  secondStore().clear();
  data().init();
  data().loadAll();
  for (SaveSlot& slot : data().slots) {
    EXPECT_FALSE(slot.player.negativeUnlock || slot.player.halfBakedUnlock || slot.player.nightUnlock ||
                 slot.player.mysteryUnlock);
    EXPECT_EQ(slot.player.starEarned, 0);
    EXPECT_EQ(slot.player.night.score, 0);
  }
  EXPECT_EQ(data().slots[1].player.arcade.score, expected[1].player.arcade.score);
}

// Stores as the game has long written them. The level end's and the main menu's saves put their families by mode:
// each key reads back into its field and goes back under its old name, in its old store.
TEST_F(SaveData, StoresWrittenBeforeArePutBackUnderTheSameKeys) {
  restart([](const std::filesystem::path& stores) {
    // The files are written directly, with only a few of the keys, so loading also has to cope
    // with keys that are absent.
    std::filesystem::create_directories(stores);
    std::ofstream(stores / "Hollowmere2.json")
        << R"({"currentLevelSurvival":[6,0,0,0,0],"hintTimerMemory":[12.5,0,0,0,0],"lastPlayer":1,)"
           R"("playerName":["Ada","","","",""],"selectedPackMemoryFlash":[3,0,0,0,0],)"
           R"("startedSurvival":[true,false,false,false,false],"unusedItemAr":[[[4,5]],[],[],[],[]],)"
           R"("usedSlot":[true,false,false,false,false]})";
    std::ofstream(stores / "Hollowmere2NewFeature.json") << R"({"startedNight":[true,false,false,false,false]})";
  });
  // Refers to the slot itself, so the changes below go straight into the data that put writes. It
  // is not used after the restart, where the slot is fetched again.
  SaveSlot& slot = data().slots[0];
  EXPECT_EQ(slot.player.survival.currentLevel, 6);
  EXPECT_EQ(slot.hintTimerMemory, 12.5);
  EXPECT_EQ(slot.player.memoryFlash.selectedPack, 3);
  EXPECT_TRUE(slot.player.survival.started && slot.player.night.started);
  EXPECT_EQ((*slot.player.unusedItemAr)[0], (std::vector<int>{4, 5}));

  slot.player.survival.currentLevel = 7;
  slot.hintTimerMemory = 2.5;
  slot.player.memoryFlash.selectedPack = 4;
  (*slot.player.unusedItemAr)[0] = {6};
  // A key's name is the family followed by the mode, as in currentLevelSurvival. The item pools
  // belong to no single mode, so their key stays unusedItemAr whichever mode is given.
  data().put(SaveMode::Survival, {Family::currentLevel, Family::unusedItemAr});
  data().put(SaveMode::Memory, {Family::hintTimer});
  data().put(SaveMode::MemoryFlash, {Family::selectedPack});
  // saveStarted takes its flags from the current player and not from the slot, so the slot's
  // player is copied there before the night flag is changed.
  data().currentPlayer = slot.player;
  data().currentPlayer.night.started = false;
  data().saveStarted();
  data().flush();

  const auto keysOf = [](const platform::Store& store) {
    std::set<std::string> keys;
    for (const auto& [key, value] : store.entries()) keys.insert(key);
    return keys;
  };
  // Compares the complete set of names, so an extra key fails the test just as a missing one does.
  // The second store held only startedNight before; the other names come from saveStarted, which
  // writes the unlock flags together with the started flags.
  EXPECT_EQ(keysOf(secondStore()),
            (std::set<std::string>{"halfBakedUnlocked", "mysteryUnlocked", "negativeUnlocked", "nightUnlocked",
                                   "startedHalfBaked", "startedMystery", "startedNegative", "startedNight"}));
  // The keys that were in the file, to which the loop adds one started key for each mode kept in
  // this store. Survival's was in the file already.
  std::set<std::string> main = {"currentLevelSurvival",    "hintTimerMemory", "lastPlayer", "playerName",
                                "selectedPackMemoryFlash", "unusedItemAr",    "usedSlot"};
  for (const SaveMode mode : {SaveMode::Arcade, SaveMode::Story, SaveMode::Classic, SaveMode::Mirror,
                              SaveMode::MagicLens, SaveMode::Memory, SaveMode::MemoryFlash, SaveMode::Survival})
    main.insert("started" + std::string(modeName(mode)));
  EXPECT_EQ(keysOf(mainStore()), main);

  restart();
  const SaveSlot& saved = data().slots[0];
  EXPECT_EQ(saved.player.survival.currentLevel, 7);
  EXPECT_EQ(saved.hintTimerMemory, 2.5);
  EXPECT_EQ(saved.player.memoryFlash.selectedPack, 4);
  EXPECT_EQ((*saved.player.unusedItemAr)[0], (std::vector<int>{6}));
  EXPECT_TRUE(saved.player.survival.started);
  EXPECT_FALSE(saved.player.night.started);
}

TEST_F(SaveData, PendingKeysReachTheDeviceWhenTheAppCloses) {
  ASSERT_TRUE(data().createProfile("Ann"));
  context.relaxModeOn = true;
  data().setRelaxMode(true);
  data().currentPlayer.arcade.started = true;
  data().currentPlayer.night.started = true;
  data().currentPlayer.nightUnlock = true;
  // Set on the current player but not covered by saveStarted, so it has to be missing after the
  // restart.
  data().currentPlayer.arcade.score = 80;
  data().saveStarted();
  // The new profile took the first slot, so its values are at index 0 of each list.
  EXPECT_TRUE(mainStore().get("relaxMode")[0].asBool()) << "in the store's data at once";
  EXPECT_TRUE(mainStore().get("startedArcade")[0].asBool());
  EXPECT_TRUE(secondStore().get("startedNight")[0].asBool());
  EXPECT_TRUE(secondStore().get("nightUnlocked")[0].asBool());

  // No flush is called before this, so the pending keys can reach the files only through the
  // closing of the app.
  restart();
  const TPlayer& saved = data().slots[0].player;
  EXPECT_TRUE(saved.relaxMode);
  EXPECT_TRUE(saved.arcade.started && saved.night.started && saved.nightUnlock);
  EXPECT_EQ(saved.arcade.score, 0) << "only the started flags and the bought modes";
}

}  // namespace
}  // namespace game
