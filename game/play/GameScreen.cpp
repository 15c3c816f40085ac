#include "game/play/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Achievement.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/HOClassClassic.h"
#include "game/play/HOClassDebug.h"
#include "game/play/HOClassExpress.h"
#include "game/play/HOClassMemory.h"
#include "game/play/HOClassMemoryFlash.h"
#include "game/play/HOClassSpecial.h"
#include "game/play/HOClassSurvival.h"
#include "game/play/SceneCamera.h"
#include "game/play/Spotlight.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/StoryRoute.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/TutorialOverlay.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Keyboard.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;

constexpr double kPlayFrameRate = 60;
constexpr int kTrainingLists = 45;
/// The Survival level that Memory Flash unlocks at, once the level before it is finished.
constexpr int kFlashUnlockLevel = 8;
constexpr double kFullWidth = kStageWidth;

/// The files of one scene and set, and the keys the store keeps them under.
struct SceneFiles {
  std::string atlas;  ///< The picture and the description share this base name.
  std::string itemList;
  std::string background;
  std::string pictureExtension = ".png";
};

SceneFiles filesOf(int number, char set) {
  const std::string scene = "HO" + std::to_string(number);
  return {scene + "_" + set, scene + "_data_" + set, scene + "_BG"};
}

/// The training list: sets A and B of the first fifteen scenes in turn, then their sets C.
SceneFiles trainingFiles(int entry) {
  const int i = entry + 1;
  SceneFiles files = i <= 30 ? filesOf((i + 1) / 2, i % 2 == 1 ? 'A' : 'B') : filesOf(i - 30, 'C');
  files.pictureExtension = ".ean";
  return files;
}

bool inClassicFamily(GameMode mode) {
  return mode == GameMode::CLASSIC_MODE || mode == GameMode::NEGATIVE_MODE || mode == GameMode::HALFBAKED_MODE ||
         mode == GameMode::MYSTERY_MODE || mode == GameMode::NIGHT_MODE;
}

std::unique_ptr<HOClass> makeEngine(GameMode mode) {
  switch (mode) {
    case GameMode::MEMORY_MODE:
      return std::make_unique<HOClassMemory>();
    case GameMode::SURVIVAL_MODE:
      return std::make_unique<HOClassSurvival>();
    case GameMode::DEBUG_MODE:
      return std::make_unique<HOClassDebug>();
    case GameMode::MEMORYFLASH_MODE:
      return std::make_unique<HOClassMemoryFlash>();
    case GameMode::EXPRESS_MODE:
      return std::make_unique<HOClassExpress>();
    case GameMode::SPECIAL_MODE:
      return std::make_unique<HOClassSpecial>();
    default:
      return std::make_unique<HOClassClassic>();
  }
}

/// The saved game's own progress record, for the mode in play.
ModeProgress* savedProgress() {
  const auto mode = playContext().saveMode();
  return mode ? &currentPlayer().progress(*mode) : nullptr;
}

void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

platform::Texture hudPicture(std::string_view name) {
  return Screen::assets().getTextureAtlas("game").getTexture(name);
}

}  // namespace

const std::array<std::string_view, 30> kSceneNames = {
    "Gate",
    "Mansion Front",
    "Living Room",
    "Bedroom",
    "Basement",
    "Attic",
    "Child Bedroom",
    "Bathroom",
    "Cabin Front",
    "Cabin",
    "Graveyard",
    "Jungle",
    "Treehouse Front",
    "Treehouse Inside",
    "Treehouse Outside",
    "Farm House",
    "Pumpkin_Farm",
    "Windmill",
    "Ghost_House",
    "Inside_Ghost_House",
    "Town_Gate",
    "Ruins",
    "Tree",
    "Waterfall",
    "Gate",
    "Townsquare",
    "Treasure_Room",
    "Beach",
    "Ship",
    "Undersea",
};

GameScreen::GameScreen() = default;
GameScreen::~GameScreen() = default;

GameScreen& gameScreen() { return *global().gameScreen; }

// ---- Setting the level up

void GameScreen::Start() {
  platform::runtime().setFrameRate(kPlayFrameRate);
  Screen::Start();
  Global& registry = global();
  registry.paths.start(registry.graphicsPath, registry.soundsPath, registry.assetEncrypt);
  registry.currentSceneID = SceneId::GAMESCREEN_ID;
  try {
    while (!prepare()) {
    }
    const SceneFiles files = playContext().gameMode == GameMode::DEBUG_MODE
                                 ? trainingFiles(selectedPack)
                                 : filesOf(selectedPack + 1, "ABC"[gameSet - 1]);
    sceneKey_ = files.atlas;
    itemListKey_ = files.itemList;
    backgroundKey_ = files.background;
    setLoadingText();
    load({"game.png", "game.xml", files.atlas + files.pictureExtension, files.atlas + ".xml", files.itemList + ".xml",
          files.background + ".jpg"},
         [this] { initialize(); });
  } catch (const platform::Error& error) {
    registry._game->reportLoadFailure(error);
  }
}

void GameScreen::checkSceneFiles(int scene) const {
  const bool training = playContext().gameMode == GameMode::DEBUG_MODE;
  const int count = training ? kTrainingLists : kSceneCount;
  if (scene < 0 || scene >= count)
    throw platform::Error("scene " + std::to_string(scene + 1), "there is no such scene");
  const SceneFiles files = training ? trainingFiles(scene) : filesOf(scene + 1, "ABC"[gameSet - 1]);
  const std::string folder = global().graphicsPath;
  for (const std::string& file : {files.atlas + files.pictureExtension, files.atlas + ".xml", files.itemList + ".xml",
                                  files.background + ".jpg"}) {
    if (!global().assetSource->has(folder + file))
      throw platform::Error(folder + file, "this scene is not in the game");
  }
}

void GameScreen::resolveCampaignLevel() {
  TGlobalClass& context = playContext();
  platform::Xml& table = context.arcadeMode ? arcadeXML : storyXML;
  const int level = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
  const std::string source = context.arcadeMode ? "data/arcade.xml" : "data/story.xml";
  if (!table) table = platform::Xml::load(source);
  const auto rows = table.children("level");
  if (level < 1 || level > static_cast<int>(rows.size())) {
    throw platform::Error(source, "has no row for level " + std::to_string(level));
  }
  const platform::Xml& row = rows[static_cast<std::size_t>(level - 1)];
  const std::string pack = platform::trim(row.child("pack").text());
  int number = 0;
  try {
    number = std::stoi(pack);
  } catch (const std::exception&) {
    row.fail("the scene number \"" + pack + "\" is not a number");
  }
  if (number < 1 || number > kSceneCount) row.fail("the scene number " + pack + " is not one of the 30 scenes");
  const std::string code = platform::trim(row.child("HOmode").text());
  if (!context.applyLevelCode(code) || context.gameMode == GameMode::MATCH3_MODE) {
    row.fail("\"" + code + "\" is not the code of a hidden-object level");
  }
  selectedPack = number - 1;
  gameSet = platform::trim(row.child("sets").text()) == "A" ? 1 : 2;
  if (context.gameMode == GameMode::SPECIAL_MODE) gameSet = 3;
  context.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
}

bool GameScreen::prepare() {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  TSaveGame& saves = saveData();
  if (context.inCampaign() && !context.fromMainMenu) context.MirrorMode = context.MagicLensMode = false;
  context.fromMainMenu = false;
  const bool survival = context.gameMode == GameMode::SURVIVAL_MODE;
  if (context.newGame) {
    currentLevelSurvival = 1;
    if (context.arcadeMode) {
      context.currentLevelArcade = 1;
      player.match3Arcade.level = 0;
      player.match3Arcade.started = false;
      saveNewGame_ = true;
    }
    if (context.storyMode) {
      context.currentLevelStory = 1;
      player.match3Story.level = 0;
      player.match3Story.started = false;
      saveNewGame_ = true;
    }
    selectedPack = survival ? RandomRange(0, kSceneCount - 1) : 0;
    scoreManager().setScore(0);
    hasHint = true;
  }
  if (context.loadGame) {
    if (context.arcadeMode) context.currentLevelArcade = player.arcade.currentLevel;
    if (context.storyMode) context.currentLevelStory = player.story.currentLevel;
  }
  if (context.inCampaign()) {
    resolveCampaignLevel();
  } else {
    if (context.loadGame) context.gameDifficulty = saves.loadGameDifficulty();
    const bool hard = context.gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY;
    gameSet = context.gameMode == GameMode::SPECIAL_MODE ? 3 : hard ? 2 : 1;
  }
  if (!context.inCampaign() && context.loadGame) {
    context.HOMode = saves.loadHOMode();
    selectedPack = saves.loadSelectedPack();
    context.bonusLevel = saves.loadBonusLevel();
    context.setMaxItems();
    if (skipFinishedLevel()) return false;
    context.unusedItemAr = player.unusedItemAr;
    context.unusedItemArClassic = player.classic.unusedItemAr;
    context.unusedItemArMirror = player.mirror.unusedItemAr;
    context.unusedItemArMagicLens = player.magicLens.unusedItemAr;
    context.unusedItemArNegative = player.negative.unusedItemAr;
    context.unusedItemArHalfBaked = player.halfBaked.unusedItemAr;
    context.unusedItemArNight = player.night.unusedItemAr;
    context.unusedItemArMystery = player.mystery.unusedItemAr;
  }
  if (!context.loadGame && survival) context.HOMode = static_cast<FindMode>(RandomRange(30, 32));
  checkSceneFiles(selectedPack);
  context.setMaxItems();
  recoverTime = context.getHintRecoverTime();
  totalTime = context.getGameDuration();
  gameDuration = totalTime;
  hintTimer = recoverTime;
  if (context.loadGame) {
    scoreManager().setScore(saves.loadScore());
    const bool levelDone =
        (context.arcadeMode && player.forceNewGame) || (context.storyMode && player.forceNewGameStory);
    if (!levelDone) {
      gameDuration = saves.loadGameDuration();
      hintTimer = saves.loadHintTimer();
      context.bonusLevel = context.inCampaign() ? saves.loadBonusLevel() : context.bonusLevel;
    }
    hasHint = hintTimer >= recoverTime;
    currentLevelSurvival = player.survival.currentLevel;
  }
  if (context.gameMode == GameMode::EXPRESS_MODE) {
    hintTimer = 0;
    hasHint = false;
  }
  bonusLevel = context.bonusLevel;
  return true;
}

bool GameScreen::skipFinishedLevel() {
  TGlobalClass& context = playContext();
  const IntList listed = saveData().loadListedItems();
  const IntList found = saveData().loadFoundItems();
  const bool finished =
      !listed.empty() && std::ranges::all_of(*listed, [&](int id) { return std::ranges::count(*found, id) > 0; });
  if (!finished) return false;
  ModeProgress* progress = savedProgress();
  const bool survival = context.gameMode == GameMode::SURVIVAL_MODE;
  int next = selectedPack + 1;
  if (next >= kSceneCount) {
    // Past the last scene a finished game is over, as finishing that scene would have ended it; Survival goes on
    // elsewhere, as its level end does.
    if (!survival) return false;
    do next = RandomRange(0, kSceneCount - 1);
    while (next == selectedPack);
  }
  checkSceneFiles(next);
  if (!survival) progress->bonusLevel = false;
  progress->selectedPack = next;
  progress->itemFoundAr->clear();
  progress->listedItemAr->clear();
  freshLevel_ = true;
  return true;
}

void GameScreen::setLoadingText() const {
  const TGlobalClass& context = playContext();
  std::string first;
  int level = selectedPack + 1;
  if (context.arcadeMode) {
    first = "Level XX - Hidden Object ARCADE MODE";
    level = context.currentLevelArcade;
  } else if (context.storyMode) {
    first = "Level XX - Hidden Object STORY MODE";
    level = context.currentLevelStory;
  } else if (context.gameMode == GameMode::SURVIVAL_MODE) {
    first = "Level XX - Hidden Object GG MODE";
    level = currentLevelSurvival;
    replaceFirst(first, "GG", context.getGameModeName());
  } else if (selectedPack < kSceneCount) {
    first = "Level XX - Hidden Object GMC MODE";
    replaceFirst(first, "GMC", context.getGameModeName());
  } else {
    return;
  }
  replaceFirst(first, "XX", std::to_string(level));
  const int scene = context.gameMode == GameMode::DEBUG_MODE
                        ? (selectedPack < 30 ? selectedPack / 2 : selectedPack - 30)
                        : selectedPack;
  global()._game->setLoadingText(first + "\nNow Loading Scene: \"" + std::string(kSceneNames.at(scene)) + "\"");
}

// ---- Building the level

void GameScreen::initialize() {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  usingHint = false;
  if (saveNewGame_) {
    // A game continued from this save plays its first level from the start, as leaving it now would store it.
    ModeProgress& progress = player.progress(context.arcadeMode ? SaveMode::Arcade : SaveMode::Story);
    progress.currentLevel = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    progress.gameDuration = gameDuration;
    progress.hintTimer = hintTimer;
    saveData().save();
    saveNewGame_ = false;
  }
  buildScene();
  playMusic();
  if (!context.inCampaign() && (context.newGame || !inClassicFamily(context.gameMode))) context.bonusLevel = false;
  bonusLevel = context.bonusLevel;
  context.setMaxItems();
  context.difficultyMultiplier = context.getDifficultyMultiplier();
  MAX_ITEMS = context.maxItems;
  // Each game has its own mark that its saved level is finished; one game never uses up another's.
  bool& levelDone = context.arcadeMode ? player.forceNewGame : player.forceNewGameStory;
  if ((context.inCampaign() && std::exchange(levelDone, false)) || std::exchange(freshLevel_, false)) {
    context.loadGame = false;
  }
  _HOClass = makeEngine(context.gameMode);
  const auto& atlas = assets().getTextureAtlas(sceneKey_);
  _HOClass->buildPixelHitArea(*assets().getBitmapData(sceneKey_));
  _HOClass->init(assets().getXml(itemListKey_));
  if (context.gameMode == GameMode::DEBUG_MODE) context.maxItems = MAX_ITEMS = _HOClass->itemCounting;
  _HOClass->initHOItems(selectedPack, MAX_ITEMS, atlas);
  buildHud();
  openFirstWindow();
  promoPanel().initAds(362, 190);
  _HOClass->allowedMissClick = context.getAllowedMissClick();
  memory2ItemCount = 0;
  bonusScore = 0;
  achievements().levelBuilt();
  context.newGame = context.loadGame = false;
  gameOver = paused = false;
  global().ReportGameState(GameState::GAMESTATE_PLAYING);
  ready = true;
  languageChanged().emit();
}

void GameScreen::buildScene() {
  TGlobalClass& context = playContext();
  const platform::Texture background = assets().getTexture(backgroundKey_);
  if (context.MagicLensMode) {
    flashLightBG = add<platform::Image>(background);
    flashLightBG->alpha = 0.3;
    flashLightBG->x = kFullWidth - flashLightBG->width();
    flashLightBG->touchable = false;
  }
  zoomContainer = add<platform::Sprite>();
  camera_ = std::make_unique<SceneCamera>(*this);
  zoomContainer->touched.connect(level_, [this](platform::TouchEvent& event) { camera_->zoomEvent(event); });
  _background = zoomContainer->add<platform::Image>(background);
  _backgroundWidth = _background->width();
  _background->x = kFullWidth - _backgroundWidth;
  _background->blendMode = platform::BlendMode::None;
  if (context.MirrorMode) {
    _background->scaleX = -1;
    _background->x = kFullWidth;
  }
  _background->touched.connect(level_, [this](platform::TouchEvent& event) { touchBackground(event); });
  if (context.MagicLensMode) {
    const double side = context.MagicLensSize;
    zoomContainer->clipRect = platform::Rect(612 - side / 2, 300 - side / 2, side, side);
    lens = add<platform::Image>(hudPicture("bingkaiSenter"));
    lens->centerPivot();
    lens->setPosition(612, 300);
    lens->touchable = false;
  }
}

void GameScreen::playMusic() const {
  TGlobalClass& context = playContext();
  const GameMode mode = context.gameMode;
  const bool fast = (mode == GameMode::CLASSIC_MODE && context.bonusLevel) || mode == GameMode::EXPRESS_MODE ||
                    mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::SPECIAL_MODE;
  if (fast && context.MusicSlowPlaying) {
    sounds().playMusic("Minigame1");
    context.MusicSlowPlaying = false;
  } else if (!fast && !context.MusicSlowPlaying) {
    sounds().playMusic("hog1");
    context.MusicSlowPlaying = true;
  }
}

void GameScreen::buildHud() {
  TGlobalClass& context = playContext();
  penaltyQuad = add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  penaltyQuad->alpha = 0.8;
  penaltyQuad->visible = false;
  penaltyText = add<ExtendTextField>(550, 400, "", kMainFace, 40, 0xFFFFFF);
  penaltyText->setText(text("G_penalty_text"));
  penaltyText->pivotX = 250;
  penaltyText->pivotY = 200;
  penaltyText->setPosition(kFullWidth - _backgroundWidth / 1.5 + 200 / 2.0, 300);
  penaltyText->visible = false;
  whiteQuad = add<platform::Quad>(824, kStageHeight, platform::kWhite);
  whiteQuad->x = 200;
  whiteQuad->alpha = 0;
  whiteQuad->visible = false;
  BG_UI = add<platform::Image>(hudPicture("ui_bg"));
  BG_UI->scaleX = 1.01;
  BG_UI->touchable = false;
  _HOClass->initUIObjects(assets().getTextureAtlas(sceneKey_), context.HOMode, context.gameMode);

  hintPixelMask = add<platform::Sprite>();
  hintPixelMask->setPosition(18, 517);
  hintPixelMask->touchable = false;
  const auto hintFill = hintPixelMask->add<platform::Image>(hudPicture("hint_fill"));
  HINT_WIDTH = hintFill->width();
  hintButton = add<platform::Image>(hudPicture("hint_glass"));
  hintButton->centerPivot();
  hintButton->setPosition(102, 529);
  hintButton->name = "1";
  hintText = add<ExtendTextField>(hintButton->width(), hintButton->height(), text("G_hint_text"), kMainFace, 22);
  hintText->centerPivot();
  hintText->setPosition(102, 532);
  hintText->touchable = false;

  timerPixelMask = add<platform::Sprite>();
  timerPixelMask->setPosition(165, 110);
  timerPixelMask->touchable = false;
  const auto timerFill = timerPixelMask->add<platform::Image>(hudPicture("timer_fill"));
  TIMER_HEIGH = timerFill->height();
  const auto timerGlass = add<platform::Image>(hudPicture("timer_glass"));
  timerGlass->setPosition(157, 99);
  timerGlass->touchable = false;
  scoreManager().initScore(22, -4);

  pauseButton = add<platform::Image>(hudPicture("pauseBtn"));
  pauseButton->centerPivot();
  pauseButton->name = "2";
  diaryButton = add<platform::Image>(hudPicture("diaryIcon"));
  diaryButton->centerPivot();
  diaryButton->setScale(1.1);
  diaryButton->name = "4";
  for (const auto& [button, number] : {std::pair{hintButton, 1}, {pauseButton, 2}, {diaryButton, 4}}) {
    button->useHandCursor = true;
    button->touched.connect(level_, [this, role = number](platform::TouchEvent& event) {
      if (event.getTouch(platform::TouchPhase::Began)) touchButton(role);
    });
  }
  const bool story = context.storyMode;
  const int level = context.currentLevelStory;
  pauseButton->setPosition(story && level >= 11 ? 80 : 105, 578);
  diaryButton->setPosition(130, 578);
  diaryButton->visible = story && level >= 11;

  // The prompt stands on the middle slot of the strip, and its type shrinks to the slot's width.
  startText = add<ExtendTextField>(kSlotTextWidth, kSlotHeight - 14, "", kMainFace, 27, 0x381B0E);
  startText->style.autoScale = true;
  startText->setText(text("G_start_memorize_text"));
  startText->centerPivot();
  startText->setPosition(kSlotX, 270);
  startText->visible = context.gameMode == GameMode::MEMORYFLASH_MODE;
  startText->touched.connect(level_, [this](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) bonusTouch();
  });
  drawMeters();

  for (const auto& system : {global().ps, global().psFound}) {
    if (!system) continue;
    system->stop();
    screenLayer().addChild(system);
  }
  windows().initializeWindow(SceneId::GAMESCREEN_ID);
}

TWindowState GameScreen::helpPage() const {
  const TGlobalClass& context = playContext();
  const bool level11 = context.storyMode && context.currentLevelStory == 11;
  const GameMode mode = context.gameMode;
  if (mode == GameMode::CLASSIC_MODE && context.bonusLevel)
    return level11 ? TWindowState::NONE : TWindowState::BONUS_HELP;
  if (context.HOMode == FindMode::WORDANAGRAM_MODE) return TWindowState::WORDANAGRAM_HELP;
  if (mode == GameMode::MEMORY_MODE) return TWindowState::MEMORY_HELP;
  if (mode == GameMode::SPECIAL_MODE) return TWindowState::SPECIAL_HELP;
  if (mode == GameMode::EXPRESS_MODE) return TWindowState::EXPRESS_HELP;
  if (mode == GameMode::CLASSIC_MODE) {
    switch (context.HOMode) {
      case FindMode::PICTURE_MODE:
        return TWindowState::CLASSIC_HELP;
      case FindMode::SILHOUETTE_MODE:
        return TWindowState::SILHOUETTE_HELP;
      case FindMode::WORD_MODE:
        return TWindowState::WORD_HELP;
      case FindMode::NEGATIVE_MODE:
        return TWindowState::NEGATIVE_HELP;
      case FindMode::MIRROR_MODE:
        return level11 ? TWindowState::NONE : TWindowState::MIRRORED_HELP;
      case FindMode::MAGICLENS_MODE:
        return TWindowState::MAGICLENS_HELP;
      default:
        return TWindowState::NONE;
    }
  }
  if (mode == GameMode::MEMORYFLASH_MODE) return TWindowState::MEMORYFLASH_HELP;
  return TWindowState::NONE;
}

void GameScreen::openFirstWindow() {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  const auto startMemorizing = [this, &context] {
    onMemorize = true;
    memorizeDuration = 3.0 * context.maxItems;
    openWindow(TWindowState::SETUP_MEMORY_ITEM);
  };
  if (_HOClass->totalItems <= 0) {
    _HOClass->onLevelComplete();
  } else if (!context.inCampaign() && inClassicFamily(context.gameMode) && gameDuration > 0 && context.bonusLevel) {
    openWindow(TWindowState::BONUS_LEVEL);
  } else if (!context.inCampaign() && context.gameMode == GameMode::MEMORY_MODE) {
    startMemorizing();
  }
  if (player.showHelp.empty()) player.showHelp = std::vector<bool>(kHelpFlagCount);
  if (context.inCampaign() && _HOClass->totalItems > 0) {
    const int level = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    if (level == 2) {
      openWindow(TWindowState::ZOOM_HELP);
    } else if (level == 3) {
      openWindow(TWindowState::HINT_HELP);
    } else if (const TWindowState page = helpPage(); page != TWindowState::NONE) {
      const bool closedLast = page == lastHelpShown;
      if (page == TWindowState::MEMORY_HELP && closedLast) {
        startMemorizing();
      } else if (page == TWindowState::MEMORY_HELP) {
        memoryEngine()->moveDisplayItems();
        openWindow(page);
      } else if (!closedLast) {
        openWindow(page);
      }
    }
  }
  if (context.storyMode && context.currentLevelStory == 11) {
    tutoring = true;
    windows().startDialog();
  }
}

// ---- Play

void GameScreen::openWindow(TWindowState state) const { windows().showWindow(state); }

void GameScreen::fadeTo(Screen* next) const {
  Screen* target = next ? next : global().homeScreen;
  global()._game->fadeToScreen(*target);
}

HOClassMemory* GameScreen::memoryEngine() const { return dynamic_cast<HOClassMemory*>(_HOClass.get()); }

void GameScreen::setMemoryList(bool show) {
  if (HOClassMemory* memory = memoryEngine()) memory->setMemoryList(show);
}

std::vector<platform::Rect> GameScreen::memoryListBounds() const {
  if (const HOClassMemory* memory = memoryEngine()) return memory->memoryListBounds();
  return {};
}

bool tutorialOnEarlyLine() {
  const TutorialOverlay& tutorial = windows().tutorial();
  return tutorial.countText < static_cast<int>(tutorial.script.journal.size()) - 1;
}

void GameScreen::Update() {
  if (!ready) return;
  const TGlobalClass& context = playContext();
  const double dt = 1 / platform::runtime().frameRate();
  if (paused || tutoring) return;
  // Relax mode takes the time out of a level, but for bonus and Express levels: the clock, the hint meter, the
  // climbing score and the memorising countdown all stand, and the memorise window's start button ends the countdown
  // instead.
  const bool relaxed = context.relaxModeOn && !context.bonusLevel && context.gameMode != GameMode::EXPRESS_MODE;
  if (relaxed) return;
  ScoreManager& score = scoreManager();
  if (score.updatingScore) score.updateDisplayedScore();
  if (gameOver) return;
  if (windows().windowOpen() || startText->visible) return stepMemorize(dt);
  promoPanel().checkTimeOut();
  stepClock(dt);
  if (gameOver) return;
  if (context.gameMode != GameMode::EXPRESS_MODE) {
    if (hintTimer < recoverTime) hintTimer += dt;
    // A full meter is a hint ready, however it filled: by the clock, by a find that pushed it past full, or by a level
    // that began with it full.
    if (hintTimer >= recoverTime) {
      hintTimer = recoverTime;
      hasHint = true;
    }
  }
  hintText->visible = hasHint;
  drawMeters();
}

void GameScreen::stepMemorize(double dt) {
  if (!onMemorize) return;
  if (memorizeDuration >= 0) {
    memorizeDuration -= dt;
    windows().showMemorizeSeconds(std::max(memorizeDuration, 0.0));
    return;
  }
  onMemorize = false;
  windows().closeMemorizeWindow();
  setMemoryList(false);
}

void GameScreen::stepClock(double dt) {
  const TGlobalClass& context = playContext();
  const bool express = context.gameMode == GameMode::EXPRESS_MODE;
  if (gameDuration >= 0) {
    const bool noClock =
        context.gameDifficulty == Difficulty::CASUAL_DIFFICULTY && context.gameMode != GameMode::SURVIVAL_MODE;
    if ((express && _HOClass->itemTweening) || noClock) return;
    gameDuration -= context.bonusLevel && !context.arcadeMode ? 3 * dt : dt;
  } else if (!_HOClass->itemTweening) {
    timeUp();
  }
}

void GameScreen::timeUp() {
  const TGlobalClass& context = playContext();
  const bool bonusOrFlash = context.bonusLevel || context.gameMode == GameMode::MEMORYFLASH_MODE;
  if (context.gameMode == GameMode::EXPRESS_MODE) {
    auto& express = static_cast<HOClassExpress&>(*_HOClass);
    express.missCurrentItem();
    return;
  }
  gameOver = true;
  if (context.arcadeMode) {
    if (bonusOrFlash) return openWindow(TWindowState::ARCADE_LEVEL_COMPLETE);
    sounds().playSFX("level_fail");
    return openWindow(TWindowState::ARCADE_LEVEL_FAILED);
  }
  if (context.storyMode) {
    if (bonusOrFlash && context.currentLevelStory >= context.storyLevelCount()) return fadeTo(global().dialogScreen);
    if (bonusOrFlash) return openWindow(TWindowState::STORY_LEVEL_COMPLETE);
    sounds().playSFX("level_fail");
    return openWindow(TWindowState::STORY_LEVEL_FAILED);
  }
  if (context.bonusLevel) {
    sounds().playSFX("level_complete");
    return openWindow(selectedPack >= kSceneCount - 1 ? TWindowState::CONGRATULATIONS
                                                      : TWindowState::BONUS_LEVEL_COMPLETE);
  }
  sounds().playSFX("level_fail");
  openWindow(TWindowState::TIMES_UP);
}

void GameScreen::drawMeters() {
  if (!hintPixelMask) return;
  const double hintShare = recoverTime > 0 ? hintTimer / recoverTime : 1;
  hintPixelMask->clipRect = platform::Rect(hintShare * HINT_WIDTH - HINT_WIDTH, 0, HINT_WIDTH, kStageHeight);
  const double timeShare = totalTime > 0 ? std::clamp(gameDuration / totalTime, 0.0, 1.0) : 0;
  timerPixelMask->clipRect = platform::Rect(0, TIMER_HEIGH - timeShare * TIMER_HEIGH, kStageWidth, TIMER_HEIGH);
}

void GameScreen::touchButton(int role) {
  if (!ready) return;
  const TGlobalClass& context = playContext();
  if (role == 2) return openWindow(TWindowState::PAUSE_GAME);
  if (role == 4) return openWindow(TWindowState::DIARY_WINDOW);
  if (context.bonusLevel && _HOClass->itemTweening) return;
  if (!hasHint) return;
  usingHint = true;
  _HOClass->revealItem();
  if (context.MagicLensMode && !hasHint && _HOClass->revealedItem) {
    camera_->moveLensTo(_HOClass->revealedItem->display->position(), 0.5);
  }
}

void GameScreen::touchBackground(platform::TouchEvent& event) {
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (tutoring && tutorialOnEarlyLine()) return;
  if (_HOClass->itemFoundCount >= _HOClass->maxItems || touchDragged || startText->visible) return;
  sounds().playSFX("wrong_click");
  onMissClick();
  ++_HOClass->missClickCount;
}

void GameScreen::onMissClick() {
  const TGlobalClass& context = playContext();
  _HOClass->soundCombo = 0;
  if (_HOClass->missClickCount <= _HOClass->allowedMissClick) return;
  const bool survival = context.gameMode == GameMode::SURVIVAL_MODE;
  const Difficulty difficulty = context.gameDifficulty;
  if (survival || difficulty != Difficulty::CASUAL_DIFFICULTY) {
    const bool hard = difficulty == Difficulty::CHALLENGE_DIFFICULTY;
    showPenalty(survival ? 3 : (hard ? 4 : 3) - (context.bonusLevel ? 2 : 0));
  }
  _HOClass->missClickCount = 0;
}

void GameScreen::showPenalty(int /*duration*/) {
  penaltyQuad->visible = true;
  penaltyText->visible = true;
  // The overlay's time is its own, whatever the length the rule asks for: long enough to be read, short enough to
  // leave the clock its meaning.
  platform::tween(level_, *penaltyText, 0.75s).y(290).ease(platform::Ease::Rough);
  platform::tween(level_, *penaltyText, 0.75s).delay(0.1s).y(300).ease(platform::Ease::Rough).onComplete([this] {
    penaltyQuad->visible = false;
    penaltyText->visible = false;
    penaltyText->y = 300;
  });
}

void GameScreen::useHint() {
  hasHint = false;
  hintTimer = 0;
  hintText->visible = false;
  drawMeters();
}

void GameScreen::setBonusScore() {
  const TGlobalClass& context = playContext();
  if (context.gameMode == GameMode::EXPRESS_MODE || context.relaxModeOn) return;
  bonusScore = gameDuration > 1 ? static_cast<int>(20 * gameDuration) : 0;
  scoreManager().updateScore(bonusScore);
  saveData().save();
}

void GameScreen::pauseGame() {
  paused = true;
  memory2Tween.pause();
}

void GameScreen::resumeGame() {
  paused = false;
  memory2Tween.resume();
}

void GameScreen::Suspend() {
  pauseGame();
  if (!windows().windowOpen()) openWindow(TWindowState::PAUSE_GAME);
  saveOnExit();
}

void GameScreen::Resume() {
  if (!windows().pauseWindowOpen() || onMemorize) resumeGame();
}

void GameScreen::OnKeyDown(platform::Key key) {
  if (key == platform::Key::Escape && ++escPressed >= 3 && ready) {
    escPressed = 0;
    _HOClass->totalItems = 0;
    _HOClass->onLevelComplete();
    return;
  }
  const bool shortcut = global().settings.publisher == "Chrome";
  if (key != platform::Key::Space || !shortcut || !ready || _HOClass->wordList()) return;
  for (const int id : *_HOClass->listedItemAr) {
    if (_HOClass->itemHOAr[static_cast<std::size_t>(id)]->found) continue;
    for (std::size_t ui = 0; ui < _HOClass->itemUIAr.size(); ++ui) {
      const HOObjects& icon = *_HOClass->itemUIAr[ui];
      if (!icon.displayed || icon.itemIsFound) continue;
      return _HOClass->getCorrectItem(id, static_cast<int>(ui));
    }
    return;
  }
}

// ---- Memory Flash's flashes

void GameScreen::bonusTouch() {
  startText->visible = false;
  if (auto* flash = dynamic_cast<HOClassMemoryFlash*>(_HOClass.get())) flash->itemsFoundText->visible = true;
  bonusFlash();
}

void GameScreen::bonusFlash() {
  if (memory2ItemCount >= MAX_ITEMS) return;
  whiteQuad->visible = true;
  memory2Tween = platform::tween(level_, *whiteQuad, 0.4s).alpha(1).onComplete([this] {
    const int id = _HOClass->listedItemAr[static_cast<std::size_t>(memory2ItemCount)];
    _HOClass->itemHOAr[static_cast<std::size_t>(id)]->display->visible = true;
    ++memory2ItemCount;
    memory2Tween =
        platform::tween(level_, *whiteQuad, 0.4s).alpha(0).onComplete([this] { whiteQuad->visible = false; });
  });
}

// ---- Leaving the level

void GameScreen::onLevelComplete() {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  ++currentLevelSurvival;
  // A match-3 level has no level end here, and counts now, by the hint flag of the level before it.
  if (!std::exchange(levelCounted_, false) && context.arcadeMode && !usingHint)
    achievements().arcadeLevelCompletedWithoutHint();
  const GameMode mode = context.gameMode;
  if (!context.inCampaign() && inClassicFamily(mode) && context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY) {
    context.bonusLevel = !context.bonusLevel;
  } else if (!context.inCampaign() && mode == GameMode::MEMORY_MODE) {
    player.memory.score = scoreManager().totalScore;
  } else if (!context.inCampaign() && mode == GameMode::MEMORYFLASH_MODE) {
    player.memoryFlash.score = scoreManager().totalScore;
  } else if (context.arcadeMode) {
    player.arcade.score = scoreManager().totalScore;
  } else if (context.storyMode) {
    player.story.score = scoreManager().totalScore;
  }
  bonusLevel = context.bonusLevel;
  const int played = selectedPack;
  if (!context.bonusLevel) ++selectedPack;
  // Training starts over after the last scene of its list.
  if (mode == GameMode::DEBUG_MODE) selectedPack %= kTrainingLists;
  if (mode == GameMode::SURVIVAL_MODE) {
    do selectedPack = RandomRange(0, kSceneCount - 1);
    while (selectedPack == played);
  }
  // Every fifth campaign level is a match-3 board, on a screen of its own.
  if (context.arcadeMode && context.currentLevelArcade % 5 == 0) return fadeTo(global()._match3Arcade);
  if (context.storyMode) {
    const int level = context.currentLevelStory;
    if (Screen* scene = cutSceneBefore(level)) return fadeTo(scene);
    if (level % 5 == 0) {
      context.gameMode = GameMode::MATCH3_MODE;
      return fadeTo(global()._match3Screen);
    }
  }
  fadeTo(this);
}

void GameScreen::bookFreeLevelEnd() {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  if (context.inCampaign()) return;
  if (context.gameMode == GameMode::MEMORY_MODE) player.memory.score = scoreManager().totalScore;
  // The seventh level is the one that ends now: the counter goes on to the eighth as the player goes on.
  if (context.gameMode == GameMode::SURVIVAL_MODE && currentLevelSurvival + 1 == kFlashUnlockLevel &&
      !player.memoryFlashUnlock) {
    context.memoryFlashJustUnlocked = player.memoryFlashJustUnlocked = player.memoryFlashUnlock = true;
  }
}

void GameScreen::countLevelWithoutHint() {
  if (!playContext().arcadeMode || usingHint || std::exchange(levelCounted_, true)) return;
  achievements().arcadeLevelCompletedWithoutHint();
}

void GameScreen::saveOnExit() {
  if (!ready) return;
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  const auto mode = context.saveMode();
  if (!mode) return;
  ModeProgress& progress = player.progress(*mode);
  const GameMode gameMode = context.gameMode;
  const bool memoryLike = gameMode == GameMode::MEMORY_MODE || gameMode == GameMode::MEMORYFLASH_MODE;
  const bool done = _HOClass->totalItems <= 0;
  progress.selectedPack = selectedPack;
  if (context.inCampaign() || !memoryLike) {
    progress.itemFoundAr = _HOClass->itemFoundAr;
    progress.listedItemAr = _HOClass->listedItemAr;
  }
  if (context.inCampaign()) {
    progress.currentLevel = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    progress.bonusLevel = context.bonusLevel;
  } else if (memoryLike) {
    progress.selectedPack = selectedPack + (done ? 1 : 0);
    progress.gameDifficulty = context.gameDifficulty;
    if (gameMode == GameMode::MEMORY_MODE) progress.HOMode = context.HOMode;
  } else {
    progress.gameDifficulty = context.gameDifficulty;
    progress.HOMode = context.HOMode;
    if (gameMode == GameMode::SURVIVAL_MODE) {
      progress.currentLevel = currentLevelSurvival;
      player.unusedItemAr = context.unusedItemAr;
    } else {
      progress.bonusLevel = context.bonusLevel;
      progress.unusedItemAr = HOClassClassic::poolOf(*mode);
    }
  }
  if (!memoryLike) {
    progress.gameDuration = gameDuration;
    progress.hintTimer = hintTimer;
    progress.score = scoreManager().totalScore;
  }
  player.classicJustUnlocked = context.classicJustUnlocked;
  player.memoryJustUnlocked = context.memoryJustUnlocked;
  player.survivalJustUnlocked = context.survivalJustUnlocked;
  player.memoryFlashJustUnlocked = context.memoryFlashJustUnlocked;
  if (context.storyMode) storeStoryPosition(player);
  saveData().save();
}

void GameScreen::Kill() {
  for (const auto& system : {global().ps, global().psFound}) {
    if (!system) continue;
    platform::killTweensOf(*system);
    system->stop();
  }
  level_.clear();
  levelCounted_ = false;
  memory2Tween.cancel();
  if (_HOClass) {
    if (_HOClass->spotFx) _HOClass->spotFx->removeFromParent();
    _HOClass->spotFx.reset();
    _HOClass->Kill();
    _HOClass.reset();
  }
  camera_.reset();
  tutoring = false;
  windows().tutorial().countText = 0;
  scoreManager().Kill();
  promoPanel().kill();
  windows().hideAllWindow(SceneId::GAMESCREEN_ID);
  windows().Kill(SceneId::GAMESCREEN_ID);
  zoomContainer.reset();
  _background.reset();
  lens.reset();
  flashLightBG.reset();
  penaltyQuad.reset();
  whiteQuad.reset();
  penaltyText.reset();
  startText.reset();
  hintText.reset();
  BG_UI.reset();
  hintButton.reset();
  pauseButton.reset();
  diaryButton.reset();
  hintPixelMask.reset();
  timerPixelMask.reset();
  Screen::Kill();
}

}  // namespace game
