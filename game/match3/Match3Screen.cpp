/*
 * Carries a match-3 game from loading to teardown. Start loads the shared art and the level table,
 * then the one scene picture that the table names; initialize stacks the layers and lets the
 * derived screen's build add its own. From then on Update steps the board and copies it to the
 * view, while the board's signals drive the moves bar, the sounds, the banners and the end of the
 * game. The view keeps a bare pointer to the board, so startBoard and Kill detach it before the
 * old board goes.
 */
#include "game/match3/Match3Screen.h"

#include <charconv>
#include <utility>

#include "game/model/ConstClass.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Ease;
using platform::tween;

/// The side panel's moves bar: its fill shows through a window, under a glass centred on the number.
constexpr platform::Rect kMovesWindow{18, 517, 168, 24};
// The middle of kMovesWindow: 18 + 168 / 2 = 102 and 517 + 24 / 2 = 529. The two have to move
// together.
constexpr platform::Point kMovesGlass{102, 529};
constexpr platform::Point kPauseButton{80, 578};
constexpr platform::Point kScore{22, -4};
/// How far the popup of bonus moves rises from the moves bar, on the story's board and on the arcade's.
constexpr double kMoveTextRise = 80;
constexpr double kArcadeMoveTextRise = 150;

// Banner positions are those of the banner's centre, as the fields have a centred pivot.
constexpr double kBannerParked = -500;
constexpr double kBannerGone = 1500;
constexpr double kArcadeBannerGone = 1050;
/// The arcade's end banners stop right of the centre, clear of the side panel.
constexpr double kArcadeBannerOffset = 100;
constexpr double kDimmerAlpha = 0.5;

/// The board's well, which the tiles are seen through: they fall in from under the frame and leave under it.
platform::Rect wellOf(const Match3Variant& variant) {
  // cellX and cellY give centres, so the edges lie half a pitch before them: for the story 400 -
  // 34.25 = 365.75 and 59 - 34.6 = 24.4.
  const double left = variant.cellX(0) - kColumnPitch / 2;
  const double top = variant.cellY(0) - kRowPitch / 2;
  return {left, top, kBoardSize * kColumnPitch, kBoardSize * kRowPitch};
}

/// The scene of a level of the level table, from 0.
int sceneOf(const platform::Xml& level) {
  const platform::Xml pack = level.requiredChild("pack");
  const std::string words = pack.text();
  int scene = 0;
  const auto [end, problem] = std::from_chars(words.data(), words.data() + words.size(), scene);
  // The whole text must be a number from 1 up: "3" gives scene 2, while "3a", an empty text, "0"
  // or a number too large for an int is refused.
  if (problem != std::errc() || end != words.data() + words.size() || scene < 1) pack.fail("is not a scene number");
  return scene - 1;
}

}  // namespace

// Null when the current screen is not a match-3 screen, so callers have to test the result.
Match3Link* match3Link(Global& registry) { return dynamic_cast<Match3Link*>(registry.currentScreen()); }

void Match3Screen::Start() {
  Screen::Start();
  TGlobalClass& context = playContext();
  context.gameMode = GameMode::MATCH3_MODE;
  // The exchange clears the flag, so a saved game is taken up once. This comes before loading
  // because the callback below picks the scene by campaignLevel().
  if (std::exchange(context.loadGame, false)) continueCampaign();
  root().setLoadingText(loadingText());

  const std::string table = levelTable();
  // Two loads follow each other, because the name of the scene picture is known only after the
  // table has been read.
  load({"match3.png", "match3.xml", "game.png", "game.xml", "match3_BG.png", "match3_backdrop.jpg",
        "data/" + table + ".xml"},
       [this, table] {
         const std::vector<platform::Xml> levels = assets().getXml(table).children("level");
         const int level = campaignLevel();
         // Campaign levels count from 1 and the list from 0, so level 1 reads levels[0]. A level
         // outside the table falls back to scene 0, whose picture is HO1_BG.
         const bool listed = level >= 1 && level <= static_cast<int>(levels.size());
         selectedPackMatch3_ = listed ? sceneOf(levels[level - 1]) : 0;
         // A scene without its picture still plays, on plain wood: the picture is only a backdrop to the board.
         assets().enqueue(graphicsPath() + "HO" + std::to_string(selectedPackMatch3_ + 1) + "_BG.jpg");
         assets().loadQueue(
             scope(),
             [this](double ratio) {
               // Smaller ratios are only progress; the build waits for the whole queue.
               if (ratio >= 1) buildOrReport(true);
             },
             [this](const platform::Error&) { buildOrReport(false); });
       });
}

// Only a platform::Error becomes a report to the player; other exceptions pass through.
void Match3Screen::buildOrReport(bool sceneFound) {
  try {
    initialize(sceneFound);
  } catch (const platform::Error& error) {
    root().reportLoadFailure(error);
  }
}

const platform::TextureAtlas& Match3Screen::match3Atlas() const { return assets().getTextureAtlas("match3"); }
const platform::TextureAtlas& Match3Screen::gameAtlas() const { return assets().getTextureAtlas("game"); }

void Match3Screen::initialize(bool sceneFound) {
  TGlobalClass& context = playContext();
  // The story starts its track each time. The arcade lets the current music run on, unless the
  // slow music was playing.
  if (context.MusicSlowPlaying || !arcade()) {
    context.MusicSlowPlaying = false;
    sounds().playMusic("Minigame1");
  }
  addBackground(sceneFound);
  const auto frame = add<platform::Image>(assets().getTexture("match3_BG"));
  frame->touchable = false;
  // The frame picture fits the story's board, so it moves by the difference between the first
  // cells: 0, 0 for the story and -3, -2 for the arcade.
  frame->setPosition(variant_.cellX(0) - kStoryMatch3.cellX(0), variant_.cellY(0) - kStoryMatch3.cellY(0));

  view_ = add<Match3View>(match3Atlas(), goalPicture());
  view_->clipRect = wellOf(variant_);
  add<platform::Image>(gameAtlas().getTexture(variant_.sidePanel))->touchable = false;
  // Comes last: startBoard needs view_, and the parts that build adds belong above the side panel.
  build();
}

void Match3Screen::addBackground(bool sceneFound) {
  const std::string scene = "HO" + std::to_string(selectedPackMatch3_ + 1) + "_BG";
  const auto background = add<platform::Image>(assets().getTexture(sceneFound ? scene : "match3_backdrop"));
  // Lines up the right edges of picture and stage, so a picture narrower than the stage leaves its
  // gap on the left.
  background->x = kStageWidth - background->width();
  background->blendMode = platform::BlendMode::None;
  background->touchable = false;
}

void Match3Screen::startBoard(const Match3Position& position, Match3Goal& goal) {
  // The old connections and the view's pointer go first, since the assignment below destroys the
  // previous board. The view gets the new board once the listeners are in place.
  boardScope_.clear();
  view_->show(nullptr);
  board_ = std::make_unique<Match3Board>(variant_, position, goal, platform::random());
  listenToBoard();
  view_->show(board_.get());
}

void Match3Screen::listenToBoard() {
  Match3Board& board = *board_;
  board.movesChanged.connect(boardScope_, [this] {
    refreshMoves();
    setMovesBar();
  });
  board.bonusMovesWon.connect(boardScope_, [this](int moves) { tweenMoveText(moves); });
  board.matched.connect(boardScope_, [this](int combo) { sounds().playSFX("click" + std::to_string(combo)); });
  board.swapUndone.connect(boardScope_, [this] {
    if (variant_.scoldsWrongSwap) sounds().playSFX("wrong_click");
  });
  board.phaseChanged.connect(boardScope_, [this](Match3Board::Phase phase) {
    switch (phase) {
      case Match3Board::Phase::AnnouncingReshuffle:
        announceReshuffle();
        break;
      case Match3Board::Phase::Playing:
        showDimmer(false);
        break;
      case Match3Board::Phase::Won:
        nextLevel();
        break;
      case Match3Board::Phase::Lost:
        endGame();
        break;
      case Match3Board::Phase::Reshuffling:
        // The dimmer put up by the announcement stays until the phase is Playing again.
        break;
    }
  });
}

void Match3Screen::addMovesBar() {
  movesBar_ = add<platform::Sprite>();
  // The clip shows the fill only inside the window, so setMovesBar can slide the picture instead
  // of resizing it.
  movesBar_->clipRect = kMovesWindow;
  movesBar_->touchable = false;
  movesFill_ = movesBar_->add<platform::Image>(gameAtlas().getTexture("hint_fill"));
  movesFill_->y = kMovesWindow.y;
  movesGlass_ = add<platform::Image>(gameAtlas().getTexture("hint_glass"));
  movesGlass_->centerPivot();
  movesGlass_->setPosition(kMovesGlass);
  movesGlass_->touchable = false;
  plusMoveInfo_ = add<ExtendTextField>(120, 50, "+1", kMainFace, 35, 0xFFE98A);
  plusMoveInfo_->centerPivot();
  plusMoveInfo_->setPosition(kMovesGlass);
  plusMoveInfo_->visible = false;
  plusMoveInfo_->touchable = false;
}

void Match3Screen::addPauseAndScore() {
  pauseButton_ = add<platform::Image>(gameAtlas().getTexture("pauseBtn"));
  pauseButton_->name = "1";
  pauseButton_->centerPivot();
  pauseButton_->setPosition(kPauseButton);
  pauseButton_->useHandCursor = true;
  pauseButton_->onPress(scope(), [this] {
    // A press does nothing before the build is finished or while the screen is dimmed. The pause
    // lasts until resumeGame clears the flag.
    if (!ready() || dimmed()) return;
    paused = true;
    windowLayer().showWindow(TWindowState::PAUSE_GAME);
  });
  scoreManager().initScore(screenLayer(), static_cast<int>(kScore.x), static_cast<int>(kScore.y));
}

void Match3Screen::addDimmerAndBanners(const std::string& outOfMoves, const std::string& noPossibleMoves,
                                       const std::string& levelComplete, double fontSize) {
  // Added before the banners so that they show over it. Its visibility is also the state that
  // dimmed() reports.
  blackScreen_ = add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  blackScreen_->alpha = kDimmerAlpha;
  blackScreen_->visible = false;
  const auto banner = [&](const std::string& words) {
    auto field = add<ExtendTextField>(kStageWidth, 120, words, "delicious", fontSize, platform::kWhite);
    field->centerPivot();
    field->setPosition(kBannerParked, kStageHeight / 2.0);
    field->visible = false;
    field->touchable = false;
    return field;
  };
  outOfMovesText_ = banner(outOfMoves);
  noPossibleMovesText_ = banner(noPossibleMoves);
  levelCompleteText_ = banner(levelComplete);
}

// Needs the board started and startingMove_ set, because the bar is drawn from both; without a
// board totalMoveLeft() is 0.
void Match3Screen::finishBuild() {
  setMovesBar();
  refreshMoves();
  windowLayer().initializeWindow(SceneId::GAMESCREEN_ID);
  windowLayer().showWindow(TWindowState::MATCH3_START);
  paused = false;
  // Allows flyEndBanner one flight in the new game.
  tweenText_ = false;
  _global.ReportGameState(GameState::GAMESTATE_PLAYING);
  // Comes last, as Update and the pause button do nothing until the screen is ready.
  setReady(true);
}

void Match3Screen::setMovesBar() {
  const int moves = totalMoveLeft();
  const double width = kMovesWindow.width;
  // With 5 of 20 moves left, shown is 0.25 and x = 18 + 42 - 168 = -108. Bonus moves beyond the
  // starting number keep the bar full. A startingMove_ of 0 also shows it full, which avoids
  // dividing by zero.
  const double shown = moves >= startingMove_ || startingMove_ <= 0 ? 1 : std::max(0, moves) / double(startingMove_);
  movesFill_->x = kMovesWindow.x + shown * width - width;
}

void Match3Screen::tweenMoveText(int moves) {
  plusMoveInfo_->setText("+" + std::to_string(moves));
  plusMoveInfo_->setPosition(kMovesGlass);
  plusMoveInfo_->visible = true;
  // The popup climbs from y 529 to 449 in the story and to 379 in the arcade.
  const double rise = arcade() ? kArcadeMoveTextRise : kMoveTextRise;
  tween(*plusMoveInfo_, 0.7s).y(kMovesGlass.y - rise).ease(Ease::ExpoOut).onComplete([this] {
    // This tween changes no property: it only holds the popup for half a second before it is
    // hidden.
    tween(*plusMoveInfo_, 0.5s).onComplete([this] {
      plusMoveInfo_->visible = false;
      plusMoveInfo_->setPosition(kMovesGlass);
    });
  });
}

bool Match3Screen::dimmed() const { return blackScreen_ && blackScreen_->visible; }

void Match3Screen::showDimmer(bool shown) {
  if (blackScreen_) blackScreen_->visible = shown;
}

// The banner takes 1.5 s to come in and 1 s to leave, and is then parked for the next reshuffle.
// The dimmer is not lifted here but when the board reports Playing.
void Match3Screen::announceReshuffle() {
  showDimmer(true);
  ExtendTextField& banner = *noPossibleMovesText_;
  banner.visible = true;
  banner.x = kBannerParked;
  const double gone = arcade() ? kArcadeBannerGone : kBannerGone;
  tween(banner, 1.5s).x(kStageWidth / 2.0).ease(Ease::ExpoOut).onComplete([&banner, gone] {
    tween(banner, 1s).x(gone).ease(Ease::ExpoIn).onComplete([&banner] {
      banner.visible = false;
      banner.x = kBannerParked;
    });
  });
}

void Match3Screen::flyEndBanner(bool won, std::function<void()> then) {
  showDimmer(true);
  // tweenText_ stays true until finishBuild, so a second call in the same game starts no banner
  // and its `then` is dropped.
  if (std::exchange(tweenText_, true)) return;
  ExtendTextField& banner = won ? *levelCompleteText_ : *outOfMovesText_;
  banner.visible = true;
  banner.x = kBannerParked;
  const double stop = kStageWidth / 2.0 + (arcade() ? kArcadeBannerOffset : 0);
  tween(scope(), banner, 1.5s).x(stop).ease(Ease::ExpoOut).onComplete([this, &banner, then = std::move(then)] {
    tween(scope(), banner, 1s).x(kBannerGone).ease(Ease::ExpoIn).onComplete([this, &banner, then] {
      banner.visible = false;
      banner.x = kBannerParked;
      // The dimmer goes before `then` runs, so dimmed() is already false there.
      showDimmer(false);
      then();
    });
  });
}

void Match3Screen::Update() {
  // The board goes on under a window: only a pause, or the story's journal page, holds it.
  if (!ready() || paused || frozen() || !board_) return;
  // The board moves first and the view copies it afterwards, so the picture shows the positions of
  // this frame and not of the last.
  board_->update();
  view_->sync();
  updateGoal();
  if (scoreManager().updatingScore) scoreManager().updateDisplayedScore();
  // Time spent behind the dimmer does not bring the hint closer.
  if (countsIdle() && !dimmed()) board_->countIdleFrame();
}

void Match3Screen::Suspend() { saveGame(); }

void Match3Screen::Kill() {
  windowLayer().hideAllWindow(SceneId::GAMESCREEN_ID);
  windowLayer().Kill(SceneId::GAMESCREEN_ID);
  scoreManager().Kill();
  // The listeners go first, then the view's pointer, then the board they refer to. view_ is still
  // null when the screen is killed before it was built.
  boardScope_.clear();
  if (view_) view_->show(nullptr);
  board_.reset();
  view_.reset();
  movesBar_.reset();
  movesFill_.reset();
  movesGlass_.reset();
  plusMoveInfo_.reset();
  pauseButton_.reset();
  blackScreen_.reset();
  outOfMovesText_.reset();
  noPossibleMovesText_.reset();
  levelCompleteText_.reset();
  Screen::Kill();
}

}  // namespace game
