/*
 * Prepares a game in the middle of a story for each test, and gives the tests one way to enter a
 * screen and one way to judge where a cut-scene led. The scene folder is shared by the whole
 * suite, while game, robot and profile are made anew for every test.
 */
#include "tests/game/screens/StoryFixture.h"

#include "game/match3/Match3MiniGame.h"
#include "game/play/GameScreen.h"
#include "game/screens/SecretDoor.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Situations.h"

namespace game {

void Story::SetUp() {
  platform::RuntimeOptions options;
  options.appFolder = folder->appFolder();
  // The game comes before the robot, which is built on it, and both before the profile, which is
  // created in the running game.
  game = std::make_unique<support::RunningGame>(support::aloneSettings(), options);
  robot = std::make_unique<support::WindowRobot>(*game);
  // A fatal failure in SetUp makes GoogleTest skip the test body.
  ASSERT_TRUE(support::createProfile("Robin"));
  support::inStory();
}

void Story::visit(Screen& screen, int level) {
  // The level has to be stored before the screen is entered, because the screen picks its scene
  // from it.
  support::storyReached(level);
  support::inStoryLevel(level);
  game->goTo(screen);
  robot->settle();
}

void Story::expectNext(Next next, int level) {
  const Screen* from = current();
  // A promotion opens a window over the conversation without changing the screen, so either event
  // ends the wait.
  ASSERT_TRUE(game->waitUntil([from] { return current() != from || support::windowOpen(); }, 10s));
  robot->settle();
  switch (next) {
    case Next::Painting:
      EXPECT_EQ(current(), &canvas());
      break;
    case Next::Conversation:
      EXPECT_EQ(current(), &dialog());
      break;
    case Next::Door:
      EXPECT_EQ(current(), &support::secretDoor());
      break;
    case Next::Play:
      EXPECT_EQ(current(), &support::playScreen());
      EXPECT_EQ(support::storyLevel(), level);
      break;
    case Next::Match3:
      EXPECT_EQ(current(), &support::storyBoard());
      break;
    case Next::Promotion:
      EXPECT_EQ(current(), &dialog());
      EXPECT_EQ(support::windowOnShow(), TWindowState::CROSS_PROMO_ADS);
      break;
    // Nothing is checked for this value. The conversation tests follow the portal themselves and
    // return before calling here.
    case Next::PortalToPainting:
      break;
  }
}

}  // namespace game
