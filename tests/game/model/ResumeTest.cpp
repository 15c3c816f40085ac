#include <functional>

#include <gtest/gtest.h>

#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

constexpr int mark(SaveMode mode) { return static_cast<int>(mode); }

struct Resume : SaveFixture {
  Resume() {
    data().createProfile("Ann");
    // Every mode's saved game differs from every other's.
    for (int index = 0; index < kModeCount; ++index) {
      ModeProgress& game = data().currentPlayer.progress(static_cast<SaveMode>(index));
      game.selectedPack = index;
      game.score = 100 + index;
      game.gameDuration = 200 + index;
      game.hintTimer = 300 + index;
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
      c.storyMode = !arcade;
      c.gameMode = mode;
      c.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
      c.HOMode = FindMode::PICTURE_MODE;
    };
  };
  constexpr int none = -1;
  struct Case {
    const char* game;
    Enter enter;
    int scoreAndScene;  ///< The game whose fields answer, or none.
    int clocks;
    int lists;
    int bonus;
    int difficulty;  ///< As answered.
    int findMode;
  };
  using M = SaveMode;
  const Case cases[] = {
      {"classic", free(GameMode::CLASSIC_MODE), mark(M::Classic), mark(M::Classic), mark(M::Classic), mark(M::Classic),
       10 + mark(M::Classic), 60 + mark(M::Classic)},
      {"mirrored", free(GameMode::CLASSIC_MODE, true), mark(M::Mirror), mark(M::Mirror), mark(M::Mirror),
       mark(M::Mirror), 10 + mark(M::Mirror), 60 + mark(M::Mirror)},
      {"magic lens", free(GameMode::CLASSIC_MODE, false, true), mark(M::MagicLens), mark(M::MagicLens),
       mark(M::MagicLens), mark(M::MagicLens), 10 + mark(M::MagicLens), 60 + mark(M::MagicLens)},
      {"negative", free(GameMode::NEGATIVE_MODE), mark(M::Negative), mark(M::Negative), mark(M::Negative),
       mark(M::Negative), 10 + mark(M::Negative), 60 + mark(M::Negative)},
      {"half baked", free(GameMode::HALFBAKED_MODE), mark(M::HalfBaked), mark(M::HalfBaked), mark(M::HalfBaked),
       mark(M::HalfBaked), 10 + mark(M::HalfBaked), 60 + mark(M::HalfBaked)},
      {"night", free(GameMode::NIGHT_MODE), mark(M::Night), mark(M::Night), mark(M::Night), mark(M::Night),
       10 + mark(M::Night), 60 + mark(M::Night)},
      {"mystery", free(GameMode::MYSTERY_MODE), mark(M::Mystery), mark(M::Mystery), mark(M::Mystery), mark(M::Mystery),
       10 + mark(M::Mystery), 60 + mark(M::Mystery)},
      {"memory", free(GameMode::MEMORY_MODE), mark(M::Memory), none, none, none, 10 + mark(M::Memory),
       60 + mark(M::Memory)},
      {"memory flash", free(GameMode::MEMORYFLASH_MODE), mark(M::MemoryFlash), none, none, none,
       10 + mark(M::MemoryFlash), int(FindMode::PICTURE_MODE)},
      {"survival", free(GameMode::SURVIVAL_MODE), mark(M::Survival), mark(M::Survival), mark(M::Survival), none,
       int(Difficulty::NORMAL_DIFFICULTY), 60 + mark(M::Survival)},
      {"training", free(GameMode::DEBUG_MODE), none, none, none, none, 0, 0},
      {"arcade classic", campaign(true, GameMode::CLASSIC_MODE), mark(M::Arcade), mark(M::Arcade), mark(M::Arcade),
       mark(M::Arcade), 10 + mark(M::Classic), 60 + mark(M::Classic)},
      {"arcade memory", campaign(true, GameMode::MEMORY_MODE), mark(M::Arcade), none, mark(M::Arcade), mark(M::Arcade),
       10 + mark(M::Memory), 60 + mark(M::Memory)},
      {"story express", campaign(false, GameMode::EXPRESS_MODE), mark(M::Story), mark(M::Story), mark(M::Story),
       mark(M::Story), 0, 0},
      {"story memory flash", campaign(false, GameMode::MEMORYFLASH_MODE), mark(M::Story), none, mark(M::Story),
       mark(M::Story), 10 + mark(M::MemoryFlash), int(FindMode::PICTURE_MODE)},
  };
  for (const Case& c : cases) {
    context = TGlobalClass();
    c.enter(context);
    SCOPED_TRACE(c.game);
    const auto from = [](int game, int base) { return game == none ? 0 : base + game; };
    EXPECT_EQ(data().loadScore(), from(c.scoreAndScene, 100));
    EXPECT_EQ(data().loadSelectedPack(), from(c.scoreAndScene, 0));
    EXPECT_EQ(data().loadGameDuration(), c.clocks == none ? context.getGameDuration() : 200 + c.clocks);
    EXPECT_EQ(data().loadHintTimer(), c.clocks == none ? context.getHintRecoverTime() : 300 + c.clocks);
    EXPECT_EQ(*data().loadListedItems(), c.lists == none ? std::vector<int>() : std::vector<int>{c.lists});
    EXPECT_EQ(data().loadFoundItems()->size(), c.lists == none ? 0u : 2u);
    EXPECT_EQ(data().loadBonusLevel(), c.bonus != none);
    EXPECT_EQ(int(data().loadGameDifficulty()), c.difficulty);
    EXPECT_EQ(int(data().loadHOMode()), c.findMode);
  }
}

TEST_F(Resume, TheListsAreTheProfilesOwn) {
  context.gameMode = GameMode::CLASSIC_MODE;
  data().loadFoundItems()->pop_back();
  EXPECT_EQ(data().currentPlayer.classic.itemFoundAr->size(), 1u);
  context.gameMode = GameMode::MEMORY_MODE;
  data().loadFoundItems()->push_back(4);
  EXPECT_EQ(*data().currentPlayer.memory.itemFoundAr, std::vector<int>(2, mark(SaveMode::Memory)))
      << "memory keeps no list, so it was given a new one";
}

TEST_F(Resume, AMemoryFlashScoreLastsOnlyForTheRun) {
  context.gameMode = GameMode::MEMORYFLASH_MODE;
  data().save();
  EXPECT_EQ(data().loadScore(), 100 + mark(SaveMode::MemoryFlash));
  restart();
  data().loadPlayer(0);
  EXPECT_EQ(data().loadScore(), 0);
  EXPECT_EQ(data().loadSelectedPack(), mark(SaveMode::MemoryFlash));
}

}  // namespace
}  // namespace game
