/*
 * Checks which saved game answers when play resumes, given the mode switches in the context. The
 * fixture gives every mode's record values that name both the field and the mode, so a wrong
 * source shows up as a wrong number. A table then sets up one context after another and compares
 * each load with the record expected to answer, or with the fallback where none does. The last
 * tests cover who owns the loaded lists and what a restart drops.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

// A mode's number serves as its fingerprint in the saved values.
constexpr int mark(SaveMode mode) { return static_cast<int>(mode); }

struct Resume : SaveFixture {
  // Each field has a base of its own, to which the mode's number is added: a mode numbered 3 gets
  // pack 3, score 103, duration 203, hint timer 303, difficulty 13 and find mode 63. The
  // difficulty and find mode are casts that serve as marks and are compared as plain integers.
  Resume() {
    data().createProfile("Ann");
    // Every mode's saved game differs from every other's.
    for (int index = 0; index < kModeCount; ++index) {
      ModeProgress& game = data().currentPlayer.progress(static_cast<SaveMode>(index));
      game.selectedPack = index;
      game.score = 100 + index;
      game.gameDuration = 200 + index;
      game.hintTimer = 300 + index;
      // One listed item against two found ones keeps the two lists from being mistaken for each
      // other.
      game.listedItemAr = {index};
      game.itemFoundAr = {index, index};
      game.bonusLevel = true;
      game.gameDifficulty = static_cast<Difficulty>(10 + index);
      game.HOMode = static_cast<FindMode>(60 + index);
    }
  }
};

// Each context is answered from the fields of one game, or by the rules when that game keeps no such field.
TEST_F(Resume, EachGetterAnswersFromTheGameUnderWay) {
  using Enter = std::function<void(TGlobalClass&)>;
  // A free game leaves both campaign flags as a new context has them. The challenge difficulty and
  // word mode set here differ from the normal difficulty and pictures expected of survival and
  // memory flash, so echoing the context would fail those rows.
  const auto free = [](GameMode mode, bool mirror = false, bool lens = false) -> Enter {
    return [=](TGlobalClass& c) {
      c.gameMode = mode;
      c.MirrorMode = mirror;
      c.MagicLensMode = lens;
      c.gameDifficulty = Difficulty::CHALLENGE_DIFFICULTY;
      c.HOMode = FindMode::WORD_MODE;
    };
  };
  const auto campaign = [](bool arcade, GameMode mode) -> Enter {
    return [=](TGlobalClass& c) {
      c.arcadeMode = arcade;
      // Just one of the two campaign flags is set, so a row is either arcade or story.
      c.storyMode = !arcade;
      c.gameMode = mode;
      c.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
      c.HOMode = FindMode::PICTURE_MODE;
    };
  };
  using M = SaveMode;
  constexpr std::nullopt_t none = std::nullopt;
  // What each mode keeps: its difficulty and its find mode, as the fixture gave them.
  const auto d = [](M mode) { return 10 + mark(mode); };
  // Memory flash doesn't use this: its rows expect pictures, whatever find mode its record holds.
  const auto f = [](M mode) { return 60 + mark(mode); };
  constexpr int kNormal = int(Difficulty::NORMAL_DIFFICULTY);
  constexpr int kPictures = int(FindMode::PICTURE_MODE);
  // A campaign row can draw on two records. In "arcade classic" the score, clocks and lists come
  // from the arcade's game, but the difficulty and find mode from the classic one. An empty
  // optional means that no record answers and the fallback is expected.
  struct Case {
    const char* game;
    Enter enter;
    // Whose fields answer, or none.
    std::optional<M> scoreAndScene, clocks, lists, bonus;
    int difficulty;
    int findMode;
  };
  // clang-format off
  const Case cases[] = {
      // game                context                                     score, scene     clocks        lists         bonus         difficulty        find mode
      {"classic",            free(GameMode::CLASSIC_MODE),               M::Classic,      M::Classic,   M::Classic,   M::Classic,   d(M::Classic),    f(M::Classic)},
      {"mirrored",           free(GameMode::CLASSIC_MODE, true),         M::Mirror,       M::Mirror,    M::Mirror,    M::Mirror,    d(M::Mirror),     f(M::Mirror)},
      {"magic lens",         free(GameMode::CLASSIC_MODE, false, true),  M::MagicLens,    M::MagicLens, M::MagicLens, M::MagicLens, d(M::MagicLens),  f(M::MagicLens)},
      {"negative",           free(GameMode::NEGATIVE_MODE),              M::Negative,     M::Negative,  M::Negative,  M::Negative,  d(M::Negative),   f(M::Negative)},
      {"half baked",         free(GameMode::HALFBAKED_MODE),             M::HalfBaked,    M::HalfBaked, M::HalfBaked, M::HalfBaked, d(M::HalfBaked),  f(M::HalfBaked)},
      {"night",              free(GameMode::NIGHT_MODE),                 M::Night,        M::Night,     M::Night,     M::Night,     d(M::Night),      f(M::Night)},
      {"mystery",            free(GameMode::MYSTERY_MODE),               M::Mystery,      M::Mystery,   M::Mystery,   M::Mystery,   d(M::Mystery),    f(M::Mystery)},
      {"memory",             free(GameMode::MEMORY_MODE),                M::Memory,       none,         none,         none,         d(M::Memory),     f(M::Memory)},
      {"memory flash",       free(GameMode::MEMORYFLASH_MODE),           M::MemoryFlash,  none,         none,         none,         d(M::MemoryFlash), kPictures},
      {"survival",           free(GameMode::SURVIVAL_MODE),              M::Survival,     M::Survival,  M::Survival,  none,         kNormal,          f(M::Survival)},
      {"training",           free(GameMode::DEBUG_MODE),                 none,            none,         none,         none,         0,                0},
      {"arcade classic",     campaign(true, GameMode::CLASSIC_MODE),     M::Arcade,       M::Arcade,    M::Arcade,    M::Arcade,    d(M::Classic),    f(M::Classic)},
      {"arcade memory",      campaign(true, GameMode::MEMORY_MODE),      M::Arcade,       none,         M::Arcade,    M::Arcade,    d(M::Memory),     f(M::Memory)},
      {"story express",      campaign(false, GameMode::EXPRESS_MODE),    M::Story,        M::Story,     M::Story,     M::Story,     0,                0},
      {"story memory flash", campaign(false, GameMode::MEMORYFLASH_MODE), M::Story,       none,         M::Story,     M::Story,     d(M::MemoryFlash), kPictures},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new context clears the switches of the row before, as each setup writes just some of them.
    context = TGlobalClass();
    c.enter(context);
    SCOPED_TRACE(c.game);
    // For a mode numbered 3 and base 100 this gives 103, and without a mode it gives the fallback.
    const auto from = [](std::optional<M> game, double base, double otherwise) {
      return game ? base + mark(*game) : otherwise;
    };
    EXPECT_EQ(data().loadScore(), from(c.scoreAndScene, 100, 0));
    EXPECT_EQ(data().loadSelectedPack(), from(c.scoreAndScene, 0, 0));
    // The fallback is asked of the context after the row has set it up, so it is the rules' time
    // for that very mode.
    EXPECT_EQ(data().loadGameDuration(), from(c.clocks, 200, context.getGameDuration()));
    EXPECT_EQ(data().loadHintTimer(), from(c.clocks, 300, context.getHintRecoverTime()));
    // With no record to answer, the load still gives a list that can be dereferenced, and it is
    // empty.
    EXPECT_EQ(*data().loadListedItems(), c.lists ? std::vector<int>{mark(*c.lists)} : std::vector<int>());
    EXPECT_EQ(data().loadFoundItems()->size(), c.lists ? 2u : 0u);
    // Every record has its bonus flag set, so false can only mean that none was consulted.
    EXPECT_EQ(data().loadBonusLevel(), c.bonus.has_value());
    EXPECT_EQ(int(data().loadGameDifficulty()), c.difficulty);
    EXPECT_EQ(int(data().loadHOMode()), c.findMode);
  }
}

TEST_F(Resume, TheListsAreTheProfilesOwn) {
  context.gameMode = GameMode::CLASSIC_MODE;
  // The pop shortens the profile's own list from two entries to one, as the load hands out the
  // same list and not a copy.
  data().loadFoundItems()->pop_back();
  EXPECT_EQ(data().currentPlayer.classic.itemFoundAr->size(), 1u);
  context.gameMode = GameMode::MEMORY_MODE;
  // The 4 goes into a list made for the occasion, so the record keeps its two original entries.
  data().loadFoundItems()->push_back(4);
  EXPECT_EQ(*data().currentPlayer.memory.itemFoundAr, std::vector<int>(2, mark(SaveMode::Memory)))
      << "memory keeps no list, so it was given a new one";
}

TEST_F(Resume, AMemoryFlashScoreLastsOnlyForTheRun) {
  context.gameMode = GameMode::MEMORYFLASH_MODE;
  // The save leaves the score in memory as it was. After the restart the score is 0 while the pack
  // is back, so the pack is stored and the score is not.
  data().save();
  EXPECT_EQ(data().loadScore(), 100 + mark(SaveMode::MemoryFlash));
  restart();
  data().loadPlayer(0);
  EXPECT_EQ(data().loadScore(), 0);
  EXPECT_EQ(data().loadSelectedPack(), mark(SaveMode::MemoryFlash));
}

}  // namespace
}  // namespace game
