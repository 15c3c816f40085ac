/*
 * Checks the rules of a level in play: wrong taps, the clock, zoom and pan, relax mode, the list
 * to memorise, the hint meter, the night spot and the lens. A test enters a level, closes its
 * start window, acts through the robot or through raw presses, drags and wheel turns on the game,
 * and reads the outcome back through PlayView and the support functions. The input takes effect as
 * the game steps, so raw input is often followed by a step before anything is checked. The
 * coordinates fit a play area that runs from x 200 to 1024 and from y 0 to 600.
 */
#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/play/Spotlight.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST_F(PlayTest, TheFifthWrongTapInARowBringsThePenaltyAndAFindStartsTheCountAgain) {
  startFree({});
  closeStartWindow();
  for (int tap = 1; tap <= 4; ++tap) robot->tapBackground();
  EXPECT_FALSE(PlayView::penaltyShows());
  robot->tapBackground();
  EXPECT_TRUE(PlayView::penaltyShows());
  support::HeadlessStage::screenshot("play-penalty");
  game->wait(1s);
  EXPECT_FALSE(PlayView::penaltyShows());
  // Three misses before the find and four after make seven, so a count that the find did not clear
  // would reach five and show the penalty.
  for (int tap = 1; tap <= 3; ++tap) robot->tapBackground();
  ASSERT_TRUE(robot->findOne());
  for (int tap = 1; tap <= 4; ++tap) robot->tapBackground();
  EXPECT_FALSE(PlayView::penaltyShows()) << "the find started the count again";
}

TEST_F(PlayTest, AtCasualThereIsNoPenaltyAndNoClock) {
  startFree({.difficulty = Difficulty::CASUAL_DIFFICULTY});
  closeStartWindow();
  // Six taps are one more than the five that bring the penalty at normal difficulty.
  for (int tap = 1; tap <= 6; ++tap) robot->tapBackground();
  EXPECT_FALSE(PlayView::penaltyShows());
  const double before = PlayView::timeLeft();
  game->wait(5s);
  EXPECT_EQ(PlayView::timeLeft(), before);
  EXPECT_GT(PlayView::hintTimer(), 0) << "the hint meter still fills";
}

TEST_F(PlayTest, AFingerThatStraysMoreThan25PointsNeitherFindsNorMisses) {
  startFree({});
  closeStartWindow();
  const auto& scene = PlayView::sceneLayer();
  // The two distances sit on either side of the limit: a release 25 points away still counts as a
  // tap and adds one miss, while 26 points away adds none.
  for (const double distance : {25.0, 26.0}) {
    const int misses = PlayView::wrongTaps();
    // This spot must have no item under it, or the shorter stray would be a find and not a miss.
    const platform::Point from{250, 560};
    game->press(from);
    game->move({from.x + distance, from.y});
    game->step();
    game->release({from.x + distance, from.y});
    game->step();
    EXPECT_EQ(PlayView::wrongTaps() - misses, distance > 25 ? 0 : 1) << distance;
  }
  EXPECT_EQ(scene->scaleX, 1);
}

TEST_F(PlayTest, MendZoomsBetweenOnceAndTwiceAndPansOnlyAsFarAsThePicture) {
  startFree({});
  closeStartWindow();
  platform::Sprite& scene = *PlayView::sceneLayer();
  // Twenty notches ask for more zoom than is allowed, so the scale must stop at exactly 2.
  game->wheel({600, 300}, 20);
  game->step();
  EXPECT_DOUBLE_EQ(scene.scaleX, 2);
  // The drag goes right and down, which pulls the picture's top left corner into view; panning
  // must stop when that corner reaches (200, 0).
  game->drag({500, 100}, {1000, 590}, 8);
  const platform::Rect picture = PlayView::background()->globalBounds();
  EXPECT_NEAR(picture.x, 200, 1e-6) << "pinned to the play area's left edge";
  EXPECT_NEAR(picture.y, 0, 1e-6);
  // Zooming out past the lower limit must end at scale 1 with the picture filling the play area
  // again, its left edge at 200 and its bottom at 600, whatever the pan was before.
  game->wheel({600, 300}, -40);
  game->step();
  EXPECT_DOUBLE_EQ(scene.scaleX, 1);
  const platform::Rect back = PlayView::background()->globalBounds();
  EXPECT_NEAR(back.x, 200, 1e-6);
  EXPECT_NEAR(back.y + back.height, 600, 1e-6);
}

TEST_F(PlayTest, RunsOutOfTimeIntoTheTimeUpWindow) {
  startFree({});
  closeStartWindow();
  // The limit is the level's own clock plus five seconds, so a clock of 180 seconds is given 185.
  ASSERT_TRUE(game->waitUntil([] { return support::windowOpen(); }, platform::Seconds(PlayView::clockLength() + 5)));
  EXPECT_EQ(support::windowOnShow(), TWindowState::TIMES_UP);
  EXPECT_TRUE(PlayView::over());
}

TEST_F(PlayTest, InRelaxModeTheClockTheHintAndTheScoreOnShowAllStand) {
  startFree({});
  closeStartWindow();
  support::relaxMode(true);
  // Spending the hint empties the meter first, so what it holds later can only have come from the
  // find or from time passing.
  PlayView::spendHint();
  const double clock = PlayView::timeLeft();
  const int shown = support::scoreOnShow();
  ASSERT_TRUE(robot->findOne());
  game->wait(3s);
  EXPECT_EQ(PlayView::timeLeft(), clock);
  EXPECT_GT(PlayView::hintTimer(), 0) << "only the find moved the meter on";
  // The upper bound tells the small gain from one find apart from a meter that also filled during
  // the three seconds.
  EXPECT_LT(PlayView::hintTimer(), 2);
  EXPECT_GT(support::totalScore(), shown) << "the find counts";
  EXPECT_EQ(support::scoreOnShow(), shown) << "but the figure waits";
  support::relaxMode(false);
  // The figure on show climbs to the total over time, so it needs these seconds before the two can
  // be equal.
  game->wait(3s);
  EXPECT_EQ(support::scoreOnShow(), support::totalScore()) << "and climbs once the level runs again";
}

// The time-up window opens as the player's finger comes down on the scene: that press was meant for the scene.
TEST_F(PlayTest, APressThatCameBeforeTheWindowWasDrawnDoesNotPressItsButton) {
  startFree({});
  closeStartWindow();
  // Leaves almost nothing on the clock, so the time-up window opens within the next steps.
  PlayView::setTimeLeft(0.01);
  ASSERT_TRUE(game->waitUntil([] { return support::windowOpen(); }, 5s));
  ASSERT_EQ(support::windowOnShow(), TWindowState::TIMES_UP);
  const TNonStateButton& menu = *support::windowWidgets().large.centre;
  ASSERT_TRUE(menu.visible);
  // waitUntil returns as soon as the window is open, so this tap falls on the button's place
  // before the player could have seen it.
  game->tap(menu.position());
  // The wait is expected to fail: three full seconds must pass without the level being left. They
  // also give the window time to show, so the same tap below is accepted.
  EXPECT_FALSE(game->waitUntil([] { return !PlayView::current(); }, 3s)) << "the player is still looking at the window";
  EXPECT_EQ(support::windowOnShow(), TWindowState::TIMES_UP);

  game->tap(menu.position());
  EXPECT_TRUE(game->waitUntil([] { return support::RunningGame::currentScreen() == &support::homeScreen(); }, 10s))
      << "a press on the window once it shows goes to the menu";
}

TEST_F(PlayTest, InRelaxModeTheMemorisingCountdownWaitsForTheStartButton) {
  startFree({.mode = GameMode::MEMORY_MODE});
  support::relaxMode(true);
  ASSERT_TRUE(play().memorizing());
  const double left = play().memorizeSeconds();
  // Two seconds more than the countdown has left, so a countdown that was still running would have
  // ended and closed the list.
  game->wait(platform::Seconds(left + 2));
  EXPECT_EQ(play().memorizeSeconds(), left);
  EXPECT_TRUE(support::windowOpen()) << "the list stays up to be learnt";

  closeStartWindow();
  EXPECT_FALSE(play().memorizing());
  EXPECT_FALSE(support::windowOpen());
  support::relaxMode(false);
}

// Goes through six layouts, two kinds of list at three difficulties, in one running game; closing
// the window each time leaves the level ready to be replaced by the next.
TEST_F(PlayTest, TheListToMemoriseLeavesItsCountdownAndStartButtonClear) {
  for (const FindMode find : {FindMode::PICTURE_MODE, FindMode::WORD_MODE}) {
    for (const Difficulty difficulty :
         {Difficulty::CASUAL_DIFFICULTY, Difficulty::NORMAL_DIFFICULTY, Difficulty::CHALLENGE_DIFFICULTY}) {
      startFree({.mode = GameMode::MEMORY_MODE, .find = find, .difficulty = difficulty});
      ASSERT_EQ(support::windowOnShow(), TWindowState::SETUP_MEMORY_ITEM);
      const std::vector<platform::Rect> list = play().memoryListBounds();
      // Without this count, a list that came back empty would pass the loop below with nothing
      // checked.
      ASSERT_EQ(std::ssize(list), context().maxItems) << "the whole list shows";
      const ExtendTextField& countdown = *support::windowWidgets().large.info;
      // The text bounds are in the field's own coordinates; its transform brings them into those
      // of the entries and the button.
      const platform::Rect line = countdown.transform().apply(countdown.textBounds());
      const double buttonTop = support::windowWidgets().large.centre->bounds().y;
      for (const platform::Rect& entry : list) {
        EXPECT_FALSE(entry.intersects(line)) << context().maxItems << (find == FindMode::WORD_MODE ? " words" : "");
        // y grows downwards, so an entry lies above the button when its bottom is less than the
        // button's top.
        EXPECT_LT(entry.bottom(), buttonTop);
      }
      EXPECT_LT(line.bottom(), buttonTop);
      closeStartWindow();
      EXPECT_TRUE(play().memoryListBounds().empty()) << "the list is put away";
    }
  }
}

TEST_F(PlayTest, AHintPointsAtAnEntryOnShowAndEmptiesTheMeter) {
  startFree({});
  closeStartWindow();
  // If the level does not start with a hint ready, the meter is given time to fill.
  ASSERT_TRUE(PlayView::hasHint() || game->waitUntil([] { return PlayView::hasHint(); }));
  game->tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
  game->step();
  EXPECT_FALSE(PlayView::hasHint());
  EXPECT_TRUE(PlayView::usingHint());
  ASSERT_NE(PlayView::hintedItem(), nullptr);
  const int hinted = PlayView::hinted().value();
  EXPECT_TRUE(std::ranges::count(PlayView::picturesOnShow(), hinted) > 0);
  // The meter was emptied by the first tap, so a second one must leave the same item hinted and
  // not choose another.
  game->tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
  EXPECT_EQ(PlayView::hinted(), hinted) << "an empty meter gives no hint";
}

TEST_F(PlayTest, AHintTellsTheAnalyticsTheSceneAndTheItemItPointsAt) {
  // Must come before startFree, because startApp copies these options when it launches the game.
  runtime.config = platform::parseJson(R"({"extensions": {"gameAnalytics": {}}})", "test configuration");
  startFree({});
  closeStartWindow();
  ASSERT_TRUE(PlayView::hasHint() || game->waitUntil([] { return PlayView::hasHint(); }));
  game->tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
  game->step();
  ASSERT_NE(PlayView::hinted(), std::nullopt);
  // The hinted id is an index into the item words. The check above makes sure there is one, and
  // at() throws if it is out of range.
  const std::string hinted = PlayView::itemWords().at(static_cast<std::size_t>(*PlayView::hinted()));
  // A cast to a reference throws if the extension is not the scripted one, so the test cannot go
  // on with the wrong client.
  auto& client = dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(GALib::kExtension));
  EXPECT_THAT(client.callsOf("designEvent"),
              testing::Contains(platform::Value::List{"Game:PressHint", PlayView::scene(), hinted}));
}

/// Whether the hint button, pressed now, points at an item and spends the meter.
bool hintsAtOnce(support::RunningGame& game) {
  game.step();
  // Read before the tap. Without it, a meter that was at zero all along would look like one that
  // had just been spent.
  const bool filled = PlayView::hintTimer() > 0;
  const bool shown = PlayView::showsHintAfter([&game] {
    game.tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
    game.step();
  });
  // The bound is 0.5 and not zero because the step after the tap may already have started filling
  // the meter again.
  return filled && PlayView::hintTimer() < 0.5 && shown;
}

// A full meter is a hint ready, whichever way it came to be full.
TEST_F(PlayTest, ALevelThatBeginsWithAFullMeterHasItsHintReady) {
  startFree({});
  closeStartWindow();
  ASSERT_TRUE(hintsAtOnce(*game)) << "a new game";
  finishLevel();
  pressNextLevel();
  closeStartWindow();
  // The hint was spent in the level before, so a full meter here shows that the new level filled
  // it afresh.
  ASSERT_EQ(PlayView::hintTimer(), PlayView::recoverTime());
  EXPECT_TRUE(hintsAtOnce(*game)) << "the level after one whose hint was spent";
}

TEST_F(PlayTest, AFindThatFillsTheMeterPastFullMakesTheHintReady) {
  startFree({});
  closeStartWindow();
  ASSERT_TRUE(hintsAtOnce(*game));
  // Stops just short of full: with a recovery time of 30, at 29.2. The next find then carries the
  // meter past the top instead of landing on it.
  ASSERT_TRUE(game->waitUntil([] { return PlayView::hintTimer() >= PlayView::recoverTime() - 0.8; }, 60s));
  // Makes sure that waiting alone did not ready the hint, so that the find gets the credit.
  ASSERT_FALSE(PlayView::hasHint());
  ASSERT_TRUE(robot->findOne());
  game->step();
  EXPECT_TRUE(hintsAtOnce(*game));
}

TEST_F(PlayTest, TheLevelAfterAnExpressLevelHasItsHintReady) {
  // The codes decide the modes: E gives Express and CP gives Classic, as the two checks of
  // gameMode confirm.
  startArcade({{1, 'A', "E"}, {2, 'A', "CP"}});
  ASSERT_EQ(context().gameMode, GameMode::EXPRESS_MODE);
  EXPECT_FALSE(hintsAtOnce(*game)) << "Express has no hint";
  finishLevel();
  ASSERT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  pressNextLevel();
  closeStartWindow();
  ASSERT_EQ(context().gameMode, GameMode::CLASSIC_MODE);
  EXPECT_TRUE(hintsAtOnce(*game));
}

TEST_F(PlayTest, AMemoryFlashHintSendsTheParticleToAnItemAlreadyFlashedIn) {
  startFree({.mode = GameMode::MEMORYFLASH_MODE});
  closeStartWindow();
  ASSERT_TRUE(PlayView::hasHint() || game->waitUntil([] { return PlayView::hasHint(); }));
  game->tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
  // Items start to flash in only after the start prompt is tapped, so until then the button must
  // leave the hint unspent.
  EXPECT_TRUE(PlayView::hasHint()) << "nothing is flashed in yet";
  game->tap(support::HeadlessStage::centerOf(*PlayView::startPrompt()));
  game->wait(1s);
  game->tap(PlayView::button(PlayHud::Role::HINTBUTTON_ID));
  game->step();
  EXPECT_FALSE(PlayView::hasHint());
  // One second after the prompt, the hint must choose the first listed entry.
  EXPECT_EQ(PlayView::hinted(), PlayView::listed()[0]);
  EXPECT_TRUE(PlayView::hintParticleEmitting());
  game->wait(0.3s);
  EXPECT_EQ(PlayView::hintedItem()->rotation, 0) << "the particle points at it, the item keeps still";
}

TEST_F(PlayTest, TheNightSpotStartsInTheMiddleAndFollowsTheFingerAtTheZoom) {
  startFree({.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE});
  closeStartWindow();
  const Spotlight& spot = *PlayView::spotlight();
  // The middle of the play area in the picture's own coordinates: 612 on screen less the 200 of
  // the left edge is 412.
  EXPECT_EQ(spot.spotCenter(), (platform::Point{412, 300}));
  game->wheel({612, 300}, 20);
  game->drag({700, 300}, {760, 350}, 3);
  EXPECT_NEAR(spot.spotCenter().x, 760 - 224, 1);
  EXPECT_NEAR(spot.spotCenter().y, 350, 1);
  EXPECT_NEAR(spot.spotSize().x, 400, 1);
  // The darkness must not take touches itself, or they would not reach the items under it.
  EXPECT_FALSE(spot.touchable);
  support::HeadlessStage::screenshot("play-night-zoomed");
}

// The darkness of a night level goes with it: the next level lays its own, and one left over would double it.
TEST_F(PlayTest, EachNightLevelIsCoveredByItsOwnSpotAlone) {
  // Counts the Spotlight children of the screen layer afresh at each call, so it can be used
  // before and after the change of level.
  const auto spots = [] {
    return std::ranges::count_if(support::screenLayer().children(),
                                 [](const auto& child) { return dynamic_cast<const Spotlight*>(child.get()); });
  };
  startFree({.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE});
  ASSERT_EQ(spots(), 1);
  finishLevel();
  pressNextLevel();
  EXPECT_EQ(spots(), 1);
  EXPECT_EQ(PlayView::spotlight()->spotCenter(), (platform::Point{412, 300})) << "lit in the middle again";
}

TEST_F(PlayTest, TheLensWindowFollowsTheFingerAndStaysOnThePicture) {
  startFree({.lens = true});
  closeStartWindow();
  platform::Sprite& scene = *PlayView::sceneLayer();
  ASSERT_TRUE(scene.clipRect);
  // The lens window is 200 wide and high, so this corner puts its centre at (612, 300), the middle
  // of the play area.
  EXPECT_EQ(scene.clipRect->topLeft(), (platform::Point{512, 200}));
  game->drag({612, 300}, {1020, 300}, 6);
  // The finger goes to x 1020, but the centre can go no further than 1024 - 100 = 924, which
  // leaves the window's left edge at 924 - 100 = 824.
  EXPECT_DOUBLE_EQ(scene.clipRect->x, 824);
  EXPECT_NEAR(PlayView::lens()->x, 924, 1);
  game->wheel({900, 300}, 20);
  game->step();
  // The lower right corner of the window, taken to screen coordinates. At twice the size about x
  // 900, the window's edge at 1024 would land on 900 + 124 * 2 = 1148, so the scene has to shift
  // left.
  const platform::Point corner = scene.localToGlobal({scene.clipRect->x + 200, scene.clipRect->y + 200});
  EXPECT_LE(corner.x, 1024 + 1e-6) << "the scene moves so that the window stays on screen";
  support::HeadlessStage::screenshot("play-lens-zoomed");
}

}  // namespace
}  // namespace game
