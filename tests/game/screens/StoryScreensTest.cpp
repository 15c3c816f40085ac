/*
 * Follows the story through its conversations and paintings and checks that each level gets the
 * right scene, background, keepsake and successor. Two tables drive the broad checks, one test per
 * row: a row's level is stored, the screen entered, the talk read to its end, and the next screen
 * compared. Single tests then walk longer routes, such as a new story or one stored at its finale,
 * and probe taps at awkward moments. The last fixtures replace the conversation file or the level
 * table to show how captions, quotes and faulty data are handled.
 */
#include <gmock/gmock.h>

#include "game/match3/Match3MiniGame.h"
#include "game/model/TPlayer.h"
#include "game/play/GameScreen.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/MagicItem.h"
#include "game/screens/SecretDoor.h"
#include "game/windows/JournalPage.h"
#include "game/windows/JournalText.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Log.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "tests/game/screens/StoryFixture.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using testing::ElementsAre;

using namespace std::chrono_literals;

struct ConversationRow {
  int scene;
  int level;
  // The name is looked up among the screen's loaded assets, so a row passes only if this very
  // picture was loaded.
  const char* background;
  Next next;
};

// Which conversation plays before which level, in front of which scene, and what follows it.
const ConversationRow kConversations[] = {
    {2, 3, "HO9_BG", Next::Play},
    {3, 5, "HO5_BG", Next::Match3},
    {4, 6, "HO16_BG", Next::Play},
    {5, 8, "HO18_BG", Next::Play},
    {6, 10, "HO17_BG", Next::Match3},
    {7, 11, "HO18_BG", Next::Play},
    {8, 13, "HO17_BG", Next::Promotion},
    {9, 15, "HO16_BG", Next::Match3},
    {10, 16, "HO16_BG", Next::PortalToPainting},
    {11, 18, "HO2_BG", Next::Play},
    {12, 20, "HO6_BG", Next::Match3},
    {13, 21, "HO19_BG", Next::Play},
    {14, 23, "HO21_BG", Next::Play},
    {15, 25, "HO20_BG", Next::Match3},
    {16, 26, "HO21_BG", Next::Play},
    {17, 28, "HO20_BG", Next::Play},
    {18, 30, "HO19_BG", Next::Match3},
    {19, 31, "HO19_BG", Next::PortalToPainting},
    {20, 33, "HO11_BG", Next::Play},
    {21, 35, "HO5_BG", Next::Match3},
    {22, 36, "HO22_BG", Next::Play},
    {23, 40, "HO23_BG", Next::Match3},
    {24, 41, "HO24_BG", Next::Play},
    {25, 42, "HO22_BG", Next::Play},
    {26, 45, "HO22_BG", Next::Match3},
    {27, 46, "HO22_BG", Next::PortalToPainting},
    {28, 50, "HO3_BG", Next::Match3},
    {29, 51, "HO25_BG", Next::Play},
    {30, 55, "HO26_BG", Next::Match3},
    {31, 56, "HO27_BG", Next::Play},
    {32, 58, "HO26_BG", Next::Play},
    {33, 60, "HO25_BG", Next::Match3},
    {34, 61, "HO25_BG", Next::PortalToPainting},
    {35, 63, "HO2_BG", Next::Play},
    {36, 65, "HO11_BG", Next::Match3},
    {37, 66, "HO30_BG", Next::Play},
    {38, 68, "HO28_BG", Next::Play},
    {39, 70, "HO29_BG", Next::Match3},
    {40, 71, "HO30_BG", Next::Play},
    {41, 75, "HO29_BG", Next::Match3},
    {42, 76, "HO29_BG", Next::PortalToPainting},
};

// Story is a plain fixture, so the parameter interface is mixed in to give it GetParam.
class Conversations : public Story, public testing::WithParamInterface<ConversationRow> {};

TEST_P(Conversations, PlaysItsSceneInFrontOfItsBackgroundAndLeadsOn) {
  const ConversationRow& row = GetParam();
  visit(dialog(), row.level);
  EXPECT_EQ(dialog().lastScene, row.scene);
  EXPECT_TRUE(support::screenAssets().has(row.background));
  // The file is the measure for the number of lines: talkThrough returns one entry for each line
  // it read, and there must be as many as the scene has children. Here at() throws if the scene is
  // not in the file.
  const auto lines = platform::Xml::load("data/conversation.xml").children("scene").at(row.scene).children();
  EXPECT_EQ(robot->talkThrough().size(), lines.size());
  // Level 16 gives (16 - 1) / 15 = 1 and level 76 gives 75 / 15 = 5. The canvas already holds this
  // number while the conversation is still the current screen.
  if (row.next == Next::PortalToPainting) {
    // The heroes come home through the scroll; the painting waits until the light has swallowed them.
    EXPECT_EQ(canvas().scene, (row.level - 1) / 15) << "the painting they come out of";
    // The change of screen has to fall between 5.5 and 6.5 seconds after the talk.
    game->wait(5.5s);
    EXPECT_EQ(current(), &dialog());
    ASSERT_TRUE(game->waitUntil([] { return current() == &canvas(); }, 1s));
    robot->settle();
    // The painting has been reached and checked, so the general check of the successor is left
    // out.
    return;
  }
  expectNext(row.next, row.level);
}

// The level names the test, as in Level16. GoogleTest needs these names to be unique, so a level
// may stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Story, Conversations, testing::ValuesIn(kConversations),
                         [](const testing::TestParamInfo<ConversationRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// One painting's talk as expected. The painting is the zero-based position in
// data/paintingDialog.xml, and the conversation number is 0, and not read, where no conversation
// follows.
struct PaintingRow {
  int painting;
  int level;
  const char* background;
  const char* keepsake;  ///< Empty where none floats in.
  Next next;
  int conversation;  ///< Where a conversation follows.
};

// Which painting's talk plays before which level, on which canvas, and what follows it.
const PaintingRow kPaintings[] = {
    {1, 6, "Farm_BG", "pendant", Next::Conversation, 4},         {2, 16, "GhostTown_BG", "", Next::Play, 0},
    {3, 21, "GhostTown_BG", "lantern", Next::Conversation, 13},  {4, 31, "LostCity_BG", "", Next::Play, 0},
    {5, 36, "LostCity_BG", "hourglass", Next::Conversation, 22}, {6, 46, "Medieval_BG", "", Next::Play, 0},
    {7, 51, "Medieval_BG", "bloodring", Next::Conversation, 29}, {8, 61, "Ocean_BG", "", Next::Play, 0},
    {9, 66, "Ocean_BG", "seashell", Next::Conversation, 37},     {10, 76, "Ocean_BG", "", Next::Door, 0},
};

class Paintings : public Story, public testing::WithParamInterface<PaintingRow> {};

// The row's level alone decides which talk plays. Painting 0 is missing from the table because it
// belongs to a new story, which has a test of its own.
TEST_P(Paintings, PlaysItsTalkOnItsCanvasWithItsKeepsakeAndLeadsOn) {
  const PaintingRow& row = GetParam();
  visit(canvas(), row.level);
  EXPECT_EQ(canvas().lastPaintScene, row.painting);
  EXPECT_TRUE(support::screenAssets().has(row.background));
  // The item is fetched before the talk and kept, so that its place can be compared before and
  // after. A row with a keepsake must yield exactly one item, the others none.
  const auto items = keepsakes();
  ASSERT_EQ(items.size(), std::string_view(row.keepsake).empty() ? 0U : 1U);
  if (!items.empty()) {
    EXPECT_LT(items.front()->y, 0) << "it waits above the stage";
  }
  const auto lines = platform::Xml::load("data/paintingDialog.xml").children("painting").at(row.painting).children();
  EXPECT_EQ(robot->talkThrough().size(), lines.size());
  // The painting moves on as soon as its talk is over: at level 6 it reports 1 on entry and 2
  // here.
  EXPECT_EQ(canvas().lastPaintScene, row.painting + 1);
  if (!items.empty()) {
    // The keepsake has floated down into the painting, and the light takes the heroes in after it.
    EXPECT_EQ(items.front()->texture, support::screenAssets().getTextureAtlas("canvas").getTexture(row.keepsake));
    EXPECT_GT(items.front()->y, 0);
  }
  expectNext(row.next, row.level);
  // A conversation that follows a painting is for the same level: painting 1 at level 6 leads to
  // conversation 4, which is also level 6 in the table above.
  if (row.next == Next::Conversation) {
    EXPECT_EQ(dialog().lastScene, row.conversation);
  }
}

INSTANTIATE_TEST_SUITE_P(Story, Paintings, testing::ValuesIn(kPaintings),
                         [](const testing::TestParamInfo<PaintingRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The order at level 1 is conversation 0, painting 0, conversation 1, then play. It is reached
// through the home screen's buttons, not by storing a level.
TEST_F(Story, ANewStoryTalksBeforeAndAfterTheFirstPaintingAndThenPlaysTheFirstLevel) {
  game->goTo(support::homeScreen());
  robot->press("STORY");
  robot->press("PLAY!");
  robot->settle();
  ASSERT_EQ(current(), &dialog());
  EXPECT_EQ(dialog().lastScene, 0);
  EXPECT_TRUE(support::screenAssets().has("HO5_BG"));
  support::HeadlessStage::screenshot("screen-conversation");
  // Taken before the talk so that the same field can be read after it, when the last line must
  // still be there.
  const ExtendTextField& words = dialog().speech()->words();
  EXPECT_EQ(dialog().speech()->button()._text->text(), "Next");
  robot->talkThrough();
  EXPECT_EQ(dialog().speech()->button().visible, false) << "the last line stays, the button goes";
  EXPECT_FALSE(words.text().empty());
  robot->settle();
  ASSERT_EQ(current(), &canvas());
  EXPECT_EQ(canvas().lastPaintScene, 0);
  EXPECT_TRUE(support::screenAssets().has("Farm_BG"));
  support::HeadlessStage::screenshot("screen-painting");
  robot->talkThrough();
  robot->settle();
  ASSERT_EQ(current(), &dialog());
  EXPECT_EQ(dialog().lastScene, 1);
  // Both conversations belong to level 1, and this flag is what selects the second. It has to be
  // cleared on use, or the second would be chosen again.
  EXPECT_FALSE(dialog().startDialog) << "asked for once";
  robot->talkThrough();
  expectNext(Next::Play, 1);
  EXPECT_EQ(support::playScreen().sceneIndex(), 4) << "the first level is in the basement";
}

// The window is opened by the end of the talk, over a conversation that stays the current screen
// until the window is closed.
TEST_F(Story, TheConversationBeforeLevelThirteenShowsTheOtherGameUntilClosed) {
  visit(dialog(), 13);
  robot->talkThrough();
  robot->settle();
  ASSERT_TRUE(support::windowOpen());
  EXPECT_FALSE(dialog().speech()->button().visible);
  support::HeadlessStage::screenshot("window-cross-promotion");
  // Both the pointer and its visibility are checked, because the image is dereferenced for the
  // taps below and read again after the window has closed.
  const std::shared_ptr<cSprite>& promotion = support::windowWidgets().crossPromoImage;
  ASSERT_TRUE(promotion && promotion->showing());
  platform::Scope listening;
  int asked = 0;
  // The request for the store page is observed through the log, by counting the lines that contain
  // this phrase.
  platform::logged().connect(listening, [&asked](platform::LogLevel, const std::string& line) {
    if (line.find("purchase app - ") != std::string::npos) ++asked;
  });
  game->tap(*promotion);
  game->tap(*promotion);
  game->step();
  EXPECT_EQ(asked, 2) << "each tap asks for the store page";
  EXPECT_TRUE(support::windowOpen()) << "the game waits behind the window";
  robot->press("CLOSE");
  // Called while the conversation is still current, since expectNext waits for a change from the
  // screen it finds.
  expectNext(Next::Play, 13);
  EXPECT_FALSE(promotion->visible);
  EXPECT_NE(support::windowOnShow(), TWindowState::CROSS_PROMO_ADS);
}

// The taps fall 2 seconds after the talk, in the middle of the stage and higher up. They must
// neither cut the portal short nor start anything else.
TEST_F(Story, TheWayHomeTakesNoTapsWhileThePortalIsOpen) {
  visit(dialog(), 16);
  robot->talkThrough();
  game->wait(2s);
  game->tap({512, 300});
  game->tap({512, 186});
  game->wait(2s);
  support::HeadlessStage::screenshot("screen-conversation-portal");
  EXPECT_EQ(current(), &dialog());
  // Four seconds have passed by now, so the change has to come within seven, just as it does
  // without taps.
  ASSERT_TRUE(game->waitUntil([] { return current() == &canvas(); }, 3s));
  robot->settle();
  EXPECT_EQ(canvas().lastPaintScene, 2);
  EXPECT_TRUE(support::screenAssets().has("GhostTown_BG"));
}

TEST_F(Story, ThePendantFliesToEmmaOnItsCueAndToTheMiddleOnTheLastLine) {
  visit(canvas(), 6);
  // With no keepsake on the canvas at() throws, so the reference below is never bound to nothing.
  MagicItem& pendant = *keepsakes().at(0);
  const double parked = pendant.y;
  const SpeechBox& speech = *canvas().speech();
  // The cue is found by its wording, not its number, so lines may be added before it. The check
  // inside stops the loop at the last line if the wording is gone.
  while (speech.line().text != "Let me take a look at the pendant once again, Greg.") {
    ASSERT_LT(speech.lineIndex() + 1, speech.lineCount()) << "the cue is spoken";
    robot->press(speech.button()._text->text());
    // This also runs after the press that brings up the cue line, so the pendant is still parked
    // when the loop ends.
    EXPECT_EQ(pendant.y, parked) << "it waits for its cue";
  }
  robot->press(speech.button()._text->text());
  game->wait(1s);
  EXPECT_LT(pendant.x, 300) << "Emma holds it up";
  support::HeadlessStage::screenshot("screen-painting-pendant");
  while (speech.lineIndex() + 1 < speech.lineCount()) robot->press(speech.button()._text->text());
  // The last line sends the pendant to the centre of the stage, which it must reach within 2
  // seconds, to within one unit.
  game->wait(2s);
  EXPECT_NEAR(pendant.x, kStageWidth / 2.0, 1);
  EXPECT_NEAR(pendant.y, kStageHeight / 2.0, 1);
  robot->press("OK!");
  game->wait(1s);
  support::HeadlessStage::screenshot("screen-painting-light");
}

// Finds the first open journal page directly on the screen layer, or null if there is none. The
// pointer does not own the page, which belongs to the layer's children.
JournalPage* openPage() {
  for (const auto& child : support::screenLayer().children()) {
    if (auto* page = dynamic_cast<JournalPage*>(child.get()); page && page->isOpen()) return page;
  }
  return nullptr;
}

TEST_F(Story, AStoryStoredAtItsFinaleEndsBehindTheDoorAndIsReadyToBeginAgain) {
  // The story is written to storage and the game restarted, so what follows runs on a loaded
  // profile. The score and the 15 finished boards are there to show later what is reset and what
  // is kept.
  support::storySaved(76, 123456);
  support::storyBoardsDone(15);
  support::saveTheGame();
  game->restart();
  robot->press("STORY");
  robot->press("CONTINUE");
  robot->settle();
  ASSERT_EQ(current(), &dialog()) << "there is no level 76 to play";
  EXPECT_EQ(dialog().lastScene, 42);
  robot->talkThrough();
  // The way through the portal takes about 6 seconds, which this limit has to cover.
  ASSERT_TRUE(game->waitUntil([] { return current() == &canvas(); }, 8s));
  robot->settle();
  EXPECT_EQ(canvas().lastPaintScene, 10);
  EXPECT_TRUE(support::screenAssets().has("Ocean_BG"));
  robot->talkThrough();
  robot->settle();
  ASSERT_EQ(current(), &support::secretDoor());
  support::HeadlessStage::screenshot("screen-secret-door");
  EXPECT_EQ(robot->talkThrough().size(), 19U);
  JournalPage* page = openPage();
  ASSERT_NE(page, nullptr) << "the last page comes";
  EXPECT_EQ(page->words().text(), journalText(support::textTable(), kJournalPageCount - 1));
  // The page has only just set off, so this tap must be ignored. After 1.2 seconds it has landed,
  // and the next tap on it leads home.
  game->tap({600, 300});
  game->step();
  EXPECT_TRUE(page->tweeningDiary()) << "a page on its way takes no tap";
  game->wait(1.2s);
  support::HeadlessStage::screenshot("screen-secret-door-last-page");
  game->tap(*page);
  robot->settle();
  EXPECT_EQ(current(), &support::homeScreen());
  // The list is evaluated from left to right and holds copies: first the profile in memory, then,
  // after the comma operator has restarted the game, the one loaded from storage. Both must pass
  // the same checks.
  for (const TPlayer& stored : {support::profile(), (game->restart(), support::profile())}) {
    EXPECT_TRUE(stored.tamat) << "the ending can be watched";
    EXPECT_FALSE(stored.story.started);
    EXPECT_EQ(stored.story.currentLevel, 1);
    EXPECT_EQ(stored.story.score, 0);
    // The three scene counters are added up, so one check covers a new story's start at zero for
    // each.
    EXPECT_EQ(stored.lastScene + stored.lastPaintScene + stored.scenePainting, 0);
    EXPECT_EQ(stored.match3Story.level, 15) << "the pages found stay found";
  }
}

// A gap in the level table must give one clear error and a way back, not a stuck conversation or a
// changed story.
TEST_F(Story, AStoryTableWithoutTheLevelIsNamedAndTheGameGoesBackToTheMenu) {
  platform::Scope listening;
  std::vector<std::string> errors;
  platform::logged().connect(listening, [&errors](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::Error) errors.push_back(line);
  });
  // The new table has a single row, so level 3 is beyond its end. The name passed to parse is the
  // one the error has to begin with.
  support::PlayView::setStoryTable(platform::Xml::parse("<xml><level><pack>5</pack></level></xml>", "data/story.xml"));
  support::storyReached(3);
  game->goTo(dialog());
  ASSERT_TRUE(game->waitUntil([] { return current() == &support::homeScreen(); }, 10s));
  // Exactly one error is allowed, so a message repeated on each attempt would fail here.
  EXPECT_THAT(errors, ElementsAre(testing::StartsWith("data/story.xml: has no row for level 3")));
  EXPECT_EQ(support::profile().story.currentLevel, 3) << "the story is where it was";
}

/// The game with a conversation file of its own, at the first level of a story, in the basement.
struct OwnConversations : testing::Test {
  explicit OwnConversations(const std::string& file) {
    // The scene and the conversation file have to be in the folder before the game is built on it.
    folder.addBuiltScene(5);
    folder.write("data/conversation.xml", file);
    platform::RuntimeOptions options;
    options.appFolder = folder.appFolder();
    game = std::make_unique<support::RunningGame>(support::aloneSettings(), options);
    robot = std::make_unique<support::WindowRobot>(*game);
    // GoogleTest's fatal assertions return from the function and can't be used in a constructor,
    // hence the non-fatal form.
    EXPECT_TRUE(support::createProfile("Robin"));
    support::inStory();
    support::storyReached(1);
  }
  // Declared first, so it is destroyed last, after the game that was started on it.
  support::FixtureScenes folder;
  std::unique_ptr<support::RunningGame> game;
  std::unique_ptr<support::WindowRobot> robot;
};

// Two scenes for level 1: three lines with marks for quotes and breaks, then a single line. The
// confirm texts of the first and last lines are ones that must never appear as captions.
struct WrittenLines : OwnConversations {
  WrittenLines()
      : OwnConversations(R"(<data>
  <!-- The first scene. -->
  <scene>
    <conversation char="G" confirm="Never">_QUOTE_Ahem,_QUOTE_ he said.</conversation>
    <conversation char="E" confirm="Hmm?">It_QUOTE1_s two\nlines.</conversation>
    <conversation char="G" confirm="Not this">The end.</conversation>
  </scene>
  <scene><conversation char="E" confirm="Go">Only one.</conversation></scene>
</data>)") {}
};

TEST_F(WrittenLines, ShowTheirQuotesAndBreaksWithTheFirstCaptionNextAndTheLastOK) {
  game->goTo(dialog());
  robot->settle();
  // The reference belongs to the box of the first visit and is used only until the screen is
  // entered again. The lambda below asks for the current box each time.
  const SpeechBox& speech = *dialog().speech();
  // Each visit builds a box of its own.
  const auto caption = [] { return dialog().speech()->button()._text->text(); };
  EXPECT_EQ(speech.words().text(), "\"Ahem,\" he said.");
  // The first caption is fixed, so the line's own "Never" is passed over. Only the middle line
  // shows its own "Hmm?", and the last shows "OK!" in place of "Not this".
  EXPECT_EQ(caption(), "Next");
  robot->press("Next");
  EXPECT_EQ(speech.words().text(), "It's two\nlines.");
  EXPECT_EQ(speech.words().numLines(), 2);
  EXPECT_EQ(caption(), "Hmm?");
  robot->press("Hmm?");
  EXPECT_EQ(caption(), "OK!");
  robot->press("OK!");
  robot->settle();
  ASSERT_EQ(current(), &canvas());

  // A talk of one line ends at its first tap, and keeps its first caption.
  dialog().startDialog = true;
  // With the flag set, the same level plays scene 1 instead of scene 0. Its only line is both
  // first and last, and the rule for the first caption wins, so the button says "Next".
  game->goTo(dialog());
  EXPECT_EQ(caption(), "Next");
  EXPECT_EQ(dialog().speech()->words().text(), "Only one.");
  robot->press("Next");
  EXPECT_FALSE(dialog().speech()->button().visible);
}

// A conversation file whose only scene is empty, so there is no first line to show at level 1.
struct ASceneWithoutLines : OwnConversations {
  ASceneWithoutLines() : OwnConversations("<data><scene/></data>") {}
};

TEST_F(ASceneWithoutLines, IsNamedAndTheGameGoesBackToTheMenu) {
  platform::Scope listening;
  std::vector<std::string> errors;
  platform::logged().connect(listening, [&errors](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::Error) errors.push_back(line);
  });
  game->goTo(dialog());
  // No button is pressed: the game has to find its own way back to the home screen within 10
  // seconds.
  ASSERT_TRUE(game->waitUntil([] { return current() == &support::homeScreen(); }, 10s));
  // Fatal, because the next check reads the first element. The message must name both the file and
  // the number of the scene.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0],
              testing::AllOf(testing::StartsWith("data/conversation.xml"), testing::HasSubstr("scene 0 has no lines")));
}

}  // namespace
}  // namespace game
