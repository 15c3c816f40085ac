/*
 * Loads and assembles the main menu, then turns taps into windows, changes of screen or settings.
 * Start requests the files, and initialize runs once they are in and the windows are loaded too.
 * Buttons carry a numeric role that comes back through onButton, behind a flag that initialize
 * raises and Kill lowers. Story and arcade share one way in, which sets the mode and then picks a
 * window by the state of the player's save. Kill releases the handles before the base class takes
 * the screen down.
 */
#include "game/screens/MainMenuScreen.h"

#include <algorithm>

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/SaveSlot.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Game.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/runtime/cSprite.h"
#include "game/screens/AchievementScreen.h"
#include "game/screens/Credits.h"
#include "game/screens/DialogScreen.h"
#include "game/windows/ModeWindows.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kDimmedAlpha = 0.5;
constexpr platform::Color kGold = 0xD8B71E;
constexpr platform::Point kTitle{330, 120};
constexpr double kColumnX = 840;
/// Low enough that the notification toggle, 135 high in the top right corner, leaves STORY whole below it.
constexpr double kColumnTop = 190;
constexpr platform::Point kToolsTopLeft{80, 350};
constexpr double kToolStep = 86;
constexpr double kGreetingX = 40;
constexpr double kGreetingWidth = 460;
constexpr double kGreetingAreaGrowth = 60;

/// The menu's own ids for its buttons.
enum class MenuRole {
  // Stands in neither table below. The greeting area opens the same window directly.
  CHANGE_PLAYER = 1,
  PLAY_BUTTON = 2,
  EXTRAS_BUTTON = 3,
  MOREGAMES_BUTTON = 4,
  EXIT_BUTTON = 5,
  ACHIEVEMENT_BUTTON = 6,
  SOUND_BUTTON = 7,
  HELP_BUTTON = 8,
  CREDITS_BUTTON = 9,
  STORY_BUTTON = 10,
};

struct ColumnButton {
  MenuRole role;
  const char* picture;
  const char* caption;
  double captionSize;
  // Points to the flag instead of copying it, so its value is read each time the column is built.
  bool TGlobalClass::*shownWhen;  ///< Null: always.
};

constexpr ColumnButton kColumn[] = {
    // role                      picture        caption       size  shown while the shell allows it
    {MenuRole::STORY_BUTTON, "play_button", "STORY", 44, nullptr},
    {MenuRole::PLAY_BUTTON, "game_button", "ARCADE", 38, nullptr},
    {MenuRole::EXTRAS_BUTTON, "game_button", "EXTRAS", 38, nullptr},
    {MenuRole::MOREGAMES_BUTTON, "game_button", "MORE GAMES", 32, &TGlobalClass::EnableMoregamesBtn},
    {MenuRole::EXIT_BUTTON, "game_button", "EXIT", 34, &TGlobalClass::EnableQuitBtn},
};

constexpr std::pair<MenuRole, const char*> kTools[] = {
    {MenuRole::SOUND_BUTTON, "sound"},
    {MenuRole::HELP_BUTTON, "help"},
    {MenuRole::ACHIEVEMENT_BUTTON, "achievement"},
    {MenuRole::CREDITS_BUTTON, "credits"},
};

}  // namespace

void MainMenuScreen::Start() {
  Screen::Start();
  std::vector<std::string> files{"title.png", "title.xml", "title_BG.jpg"};
  PlayScreenLink* play = playScreenLink(_global);
  // The fire particles belong to the play screen but are loaded here, and just until it has them.
  if (play && !play->hasParticles()) files.insert(files.end(), {"FireParticle.png", "FireConfig.pex"});
  load(files, [this] {
    // The flag outlives a visit, so coming back to the menu does not load the sounds again.
    if (!std::exchange(soundsLoaded_, true)) sounds().loadGameSounds();
    // The first visit waits for the windows, whose pictures it shows.
    if (_global.windowLoaded()) return initialize();
    // Asks ten times a second. The test of ready() keeps a late tick from building the menu twice.
    platform::clock().every(scope(), 100ms, [this] {
      if (_global.windowLoaded() && !ready()) initialize();
    });
  });
}

void MainMenuScreen::initialize() {
  // Ends the poll from Start. It has to come before the buttons and the greeting, which connect
  // their handlers to this same scope.
  scope().clear();
  TGlobalClass& context = playContext();
  context.relaxModeOn = currentPlayer().relaxMode;
  // Coming back from a screen that left the music alone, the track plays on. The ending clears the
  // flag, and then it starts afresh.
  if (!context.MusicSlowPlaying) {
    sounds().playMusic("hog1");
    context.MusicSlowPlaying = true;
  }
  // The same test as in Start, so the two files are asked for when they were part of the load.
  if (PlayScreenLink* play = playScreenLink(_global); play && !play->hasParticles())
    play->makeParticles(assets().getXml("FireConfig"), assets().getTexture("FireParticle"));
  titleAtlas = assets().getTextureAtlas("title");

  add<cSprite>(assets().getTexture("title_BG"))->touchable = true;
  auto title = add<cSprite>(titleAtlas.getTexture("title"));
  title->centerPivot();
  title->setPosition(kTitle);
  addButtons();
  addGreeting();

  credits().init(screenLayer(), titleAtlas);
  TWindowDisplay& layer = windowLayer();
  layer.initializeWindow(SceneId::MAINMENU_ID);
  achievements().menuShown();
  // Taps count from here on, when buttons, credits and windows are in place.
  bolehKlik_ = true;
  _global.ReportGameState(GameState::GAMESTATE_MAIN_MENU);
  if (!analytics().initGALib()) analytics().Init();
  // The first menu after the start shows no ad. The exchange clears the flag, so later visits do.
  if (!std::exchange(context.firstRun, false)) shellBridge().Show3rdPartyAd("Main Menu");
  context.MirrorMode = context.MagicLensMode = false;
  // Notices of modes that play unlocked wait for the menu, in their order.
  openPendingNotice(layer);
  setReady(true);
  textTable().textsShown().emit();
}

// Builds the column and the block of tools, and then connects both in one loop over buttonAr. The
// list is emptied first so that no button of an earlier visit stays in it.
void MainMenuScreen::addButtons() {
  buttonAr.clear();
  double y = kColumnTop;
  for (const ColumnButton& entry : kColumn) {
    auto button = add<cSprite>(titleAtlas.getTexture(entry.picture));
    button->centerPivot();
    button->setPosition(kColumnX, y);
    button->idx = int(entry.role);
    button->useHandCursor = true;
    auto caption = add<ExtendTextField>(button->width(), button->height(), entry.caption, kMainFace, entry.captionSize,
                                        platform::kWhite);
    caption->centerPivot();
    caption->setPosition(kColumnX, y - 2);
    // The caption lies over its button and would otherwise catch the tap.
    caption->touchable = false;
    const bool shown = !entry.shownWhen || playContext().*entry.shownWhen;
    button->visible = caption->visible = shown;
    if (entry.role == MenuRole::EXTRAS_BUTTON) extrasButton = button;
    buttonAr.push_back(button);
    // STORY is larger and takes 86, the others 70, which gives 190, 276, 346, 416 and 486. A
    // hidden button keeps its place, so EXIT does not move up when MORE GAMES is off.
    y += entry.role == MenuRole::STORY_BUTTON ? 86 : 70;
  }
  for (int at = 0; at < 4; ++at) {
    const auto [role, picture] = kTools[at];
    auto button =
        add<cSprite>(titleAtlas.getTexture(role == MenuRole::SOUND_BUTTON && _global.Mute() ? "mute" : picture));
    button->centerPivot();
    // Two to a row: the remainder gives the column and the quotient the row. The fourth tool, at
    // 3, lands at 80 + 86 = 166 and 350 + 86 = 436.
    button->setPosition(kToolsTopLeft.x + (at % 2) * kToolStep, kToolsTopLeft.y + (at / 2) * kToolStep);
    button->idx = int(role);
    button->useHandCursor = true;
    if (role == MenuRole::SOUND_BUTTON) soundButton = button;
    buttonAr.push_back(button);
  }
  for (const auto& button : buttonAr) {
    // Copies the role, so the handler does not hold on to the button it is attached to.
    button->touched.connect(scope(), [this, role = button->idx](platform::TouchEvent& event) {
      if (event.getTouch(platform::TouchPhase::Began) && bolehKlik_) onButton(role);
    });
  }
  // Extras need a player; a lastPlayer below 1 means that none is chosen.
  setExtrasEnabled(saveData().lastPlayer > 0);
}

void MainMenuScreen::addGreeting() {
  const auto line = [this](double y, double size, platform::Color colour) {
    auto field = add<ExtendTextField>(kGreetingWidth, size + 8, "", kMainFace, size, colour);
    field->style.hAlign = platform::HAlign::Left;
    field->setPosition(kGreetingX, y);
    field->touchable = false;
    return field;
  };
  currentPlayerText = line(478, 32, platform::kWhite);
  playerNameTxt = line(510, 40, platform::kWhite);
  changePlayerText = line(556, 26, kGold);
  greet(saveData().lastPlayer > 0 ? currentPlayer().name : "");
  changePlayerText->setText(text(currentPlayer().name.empty() ? "T_change_player2_text" : "T_change_player1_text"));
  // One tap area for the greeting, centred on the name. With a name box of 48 it is 108 high and
  // runs from 480 to 588, which takes in the line about changing the player at 556.
  const double height = playerNameTxt->boxHeight + kGreetingAreaGrowth;
  greetingArea_ = add<platform::Quad>(kGreetingWidth, height, platform::kWhite);
  // Practically invisible, yet still an object on the stage that takes the taps.
  greetingArea_->alpha = 0.01;
  greetingArea_->setPosition(kGreetingX, playerNameTxt->y + playerNameTxt->boxHeight / 2 - height / 2);
  greetingArea_->useHandCursor = true;
  greetingArea_->touched.connect(scope(), [this](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) windowLayer().showWindow(TWindowState::CHANGE_PLAYER);
  });
}

void MainMenuScreen::greet(const std::string& name) {
  currentPlayerText->setText(text("T_welcome1_text"));
  // Without a name a general welcome takes its place, and the closing mark is left off.
  playerNameTxt->setText(name.empty() ? text("T_welcome2_text") : name + text("T_tanda_seru"));
}

void MainMenuScreen::welcomeProfile(const std::string& name) {
  // Brings the greeting up to date while the menu is open. There is a name now, so the last line
  // changes from its first wording to the one for an existing player.
  greet(name);
  changePlayerText->setText(text("T_change_player1_text"));
}

void MainMenuScreen::setExtrasEnabled(bool enabled) {
  // The button exists just between initialize and Kill, so a call at another time does nothing.
  if (!extrasButton) return;
  extrasButton->alpha = enabled ? 1 : kDimmedAlpha;
  // Also serves as the state that extrasEnabled reads back, so no separate flag can drift from it.
  extrasButton->touchable = enabled;
}

bool MainMenuScreen::extrasEnabled() const { return extrasButton && extrasButton->touchable; }

void MainMenuScreen::onButton(int id) {
  TWindowDisplay& layer = windowLayer();
  switch (MenuRole(id)) {
    case MenuRole::PLAY_BUTTON:
      return enterCampaign(true);
    case MenuRole::STORY_BUTTON:
      return enterCampaign(false);
    case MenuRole::EXTRAS_BUTTON:
      return layer.showWindow(TWindowState::EXTRAS_WINDOW);
    case MenuRole::MOREGAMES_BUTTON:
      return shellBridge().ShowMoreGames();
    case MenuRole::EXIT_BUTTON:
      return layer.showWindow(TWindowState::EXIT_WINDOW);
    case MenuRole::SOUND_BUTTON:
      return toggleSound();
    case MenuRole::HELP_BUTTON:
      return layer.showWindow(TWindowState::HOWTOPLAY);
    case MenuRole::ACHIEVEMENT_BUTTON:
      if (!ready()) return;
      // Stops further taps while the screen fades, so a second button cannot start something else.
      bolehKlik_ = false;
      fadeToScreen(achievementScreen());
      return;
    case MenuRole::CREDITS_BUTTON:
      analytics().TrackEvent(DesignEvent::EVENT_CHECK_CREDITS);
      credits().show();
      return;
    case MenuRole::CHANGE_PLAYER:
      return layer.showWindow(TWindowState::CHANGE_PLAYER);
  }
}

void MainMenuScreen::enterCampaign(bool arcade) {
  TGlobalClass& context = playContext();
  // Set before any window opens, and left set when a player has to be chosen first. The two flags
  // are kept opposite.
  context.arcadeMode = arcade;
  context.storyMode = !arcade;
  if (arcade) {
    if (PlayScreenLink* play = playScreenLink(_global)) play->useArcadeTable();
  } else if (DialogScreen* dialog = dialogScreen()) {
    dialog->lastScene = 0;
  }
  TWindowDisplay& layer = windowLayer();
  const TSaveGame& saves = saveData();
  // Nobody is chosen yet. The list of players opens, and if no slot is in use, the window for a
  // new player opens after it.
  if (saves.lastPlayer < 1) {
    layer.showWindow(TWindowState::CHANGE_PLAYER);
    if (std::ranges::none_of(saves.slots, &SaveSlot::usedSlot)) {
      layer.showWindow(TWindowState::CREATE_NEW_PLAYER);
    }
    return;
  }
  // Each mode keeps its own started mark, so a player can have a saved story and still be offered
  // a new arcade game.
  const bool started = arcade ? currentPlayer().arcade.started : currentPlayer().story.started;
  if (arcade) return layer.showWindow(started ? TWindowState::SHOWARCADE_SAVED : TWindowState::SHOWARCADE_NO_SAVE);
  layer.showWindow(started ? TWindowState::SHOWSTORY_SAVED : TWindowState::SHOWSTORY_NO_SAVE);
}

void MainMenuScreen::toggleSound() {
  _global.SetMute(!_global.Mute());
  // Read after the switch, so the picture shows the new state. addButtons picks it by the same
  // rule on the next visit.
  soundButton->texture = titleAtlas.getTexture(_global.Mute() ? "mute" : "sound");
}

void MainMenuScreen::Kill() {
  // Comes first, so a tap that arrives during the teardown is ignored.
  bolehKlik_ = false;
  buttonAr.clear();
  credits().Kill();
  // The screen can be left before the windows were loaded, and then there is nothing to hide or
  // take down.
  if (windowLayer().widgets()._blackScreen || _global.windowLoaded()) {
    windowLayer().hideAllWindow(SceneId::MAINMENU_ID);
    windowLayer().Kill(SceneId::MAINMENU_ID);
  }
  // These handles share ownership with the display tree, and holding them would keep the old
  // objects alive after the screen is gone.
  currentPlayerText.reset();
  playerNameTxt.reset();
  changePlayerText.reset();
  extrasButton.reset();
  soundButton.reset();
  greetingArea_.reset();
  titleAtlas = {};
  Screen::Kill();
}

// Works on the registry alone, without a menu instance, and marks the current player's game in the
// active mode as started or not.
void MainMenuScreen::setStarted(Global& registry, bool val) {
  const RegistryView view(registry);
  const TGlobalClass& context = view.playContext();
  TPlayer& player = view.currentPlayer();
  const std::optional<SaveMode> mode = context.saveMode();
  // With no mode chosen, nothing is changed or saved.
  if (!mode) return;
  player.progress(*mode).started = val;
  // The story goes back to its beginning whichever value is passed: level 1, no score, and the
  // scene marks at 0. In the other mode just the started mark changes.
  if (*mode == SaveMode::Story) {
    player.story.currentLevel = 1;
    player.story.score = 0;
    player.lastScene = player.lastPaintScene = player.scenePainting = 0;
  }
  // Comes last, so the save holds the reset story together with its mark.
  view.saveData().saveStarted();
}

}  // namespace game
