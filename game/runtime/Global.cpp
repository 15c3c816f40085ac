/*
 * Makes the game's parts in a fixed order, keeps them alive in one list and takes them down
 * backwards. The constructor makes the play context and the bridge, and `init` makes the rest and
 * ends with the screens; later parts are handed references to earlier ones, so the order matters.
 * `make` fills a part's slot and adds it to `parts_` together, and the destructor empties both.
 * The root and the windows are not owned here: `Game` attaches and detaches them.
 */
#include "game/runtime/Global.h"

#include <algorithm>
#include <optional>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Achievement.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Screen.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/screens/AchievementScreen.h"
#include "game/screens/Credits.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/SecretDoor.h"
#include "game/screens/dumLoading.h"
#include "platform/audio/Audio.h"
#include "platform/display/AssetStore.h"

namespace game {
namespace {

// Set by the constructor and cleared by the destructor, so it is null or the one living registry.
Global* running = nullptr;

constexpr double kSdScale = 0.8;

/// What a screen is to the start of the game.
enum class Entry {
  First,  ///< The game starts on it.
  Home,   ///< The main menu, where the player goes back to.
  Other,
};

struct ScreenRow {
  // A pointer to one instance of `makeScreen`; all share this signature, so screens of different
  // types fit in one table.
  Screen* (Global::*make)();
  Entry entry;
};

/// The shell's rewarded videos and adverts, asked of the bridge at the moment of each call.
RewardAdverts advertsOf(DODizaDez& bridge) {
  // The functions hold the bridge by reference, so it must outlive whoever keeps them. It does:
  // the constructor makes it before `init` makes the star reward, and parts go in reverse.
  return {
      [&bridge] { return bridge.IsRewardedVideoAvailable(); },
      [&bridge] { bridge.RequestRewardedVideo(); },
      [&bridge](const std::string& location) { bridge.Show3rdPartyAd(location); },
  };
}

}  // namespace

template <class T, Part<T> Global::*field>
Screen* Global::makeScreen() {
  return &make(this->*field, *this);
}

Global::Global(Settings builtIn, std::span<const EmbeddedAsset> embedded)
    : settings(std::move(builtIn)), embedded_(embedded) {
  // Checked before `running` is set. A constructor that throws runs no destructor, so the first
  // registry stays in place.
  if (running) throw RegistryError("a second game is started while one runs");
  running = this;
  make(_context);
  make(_bridge, *this, settings.publisherMode());
}

Global::~Global() {
  // The parts go in the reverse of their making, while the registry can still be reached; one that is gone can no
  // longer be reached through it.
  while (!parts_.empty()) {
    // Taken off the list before it is destroyed, and its slot is emptied only afterwards, so a
    // part can still be found while its own destructor runs.
    Made last = std::move(parts_.back());
    parts_.pop_back();
    last.part.reset();
    last.forget();
  }
  running = nullptr;
}

void Global::init(bool hd, bool embed, bool encrypt) {
  // The flag is set before the work, so an `init` that throws halfway still counts and is not run
  // again.
  if (std::exchange(firstInit_, true)) return;
  assetEncrypt_ = encrypt;

  soundsPath_ = "data/sounds/";
  graphicsPath_ = hd ? "data/graphic/hd/" : "data/graphic/sd/";
  // At 0.8 pixels to the point, a picture 80 pixels wide covers 100 points.
  scale_ = hd ? 1 : kSdScale;

  // Made first because the asset stores and the sound library are built on it; being older, it is
  // also destroyed after them.
  const AssetSource& source =
      make(assetSource, AssetMode{.embed = embed, .packedNames = encrypt}, settings.assetKey, embedded_);
  make(unPurgedAsset, scale_, source.hooks());
  make(assetManager, scale_, source.hooks());
  make(_soundAsset, platform::audio(), source, soundsPath_);

  make(LanguageXMLList);
  TSaveGame& saves = make(_saveGame, *_context);
  make(_scoreManager);
  make(_achievement, saves, *_context);
  make(_starReward, saves, *_context, advertsOf(*_bridge));
  make(_promoPanel, *_context, settings.PING_WEBSITE_URL);
  make(_analytics, settings);

  // Made outside the table below, so it is not listed in `screens_`.
  make(_creditsScreen, settings);
  createScreens();
}

void Global::createScreens() {
  // In the order of making.
  static constexpr ScreenRow kScreens[] = {
      {&Global::makeScreen<MainMenuScreen, &Global::_mainMenuScreen>, Entry::Home},
      {&Global::makeScreen<GameScreen, &Global::gameScreen>, Entry::Other},
      {&Global::makeScreen<Match3MiniGame, &Global::_match3Screen>, Entry::Other},
      {&Global::makeScreen<Match3MiniGameArcade, &Global::_match3Arcade>, Entry::Other},
      {&Global::makeScreen<DialogScreen, &Global::dialogScreen>, Entry::Other},
      {&Global::makeScreen<MCanvasDisplay, &Global::_canvasScreen>, Entry::Other},
      {&Global::makeScreen<SecretDoor, &Global::_secretDoorScreen>, Entry::Other},
      {&Global::makeScreen<dumLoading, &Global::_dumLoadingScreen>, Entry::First},
      {&Global::makeScreen<AchievementScreen, &Global::_achievementScreen>, Entry::Other},
      {&Global::makeScreen<EndingScreen, &Global::_endingScreen>, Entry::Other},
  };
  // Pairs the table with `screens_` by index, so row 7, `dumLoading`, is `screens_[7]`. That holds
  // only while the list has the table's screens alone; a screen from `putFirst` would shift them
  // all by one.
  const auto screenFor = [this](Entry entry) -> Screen* {
    for (std::size_t row = 0; row < screens_.size(); ++row) {
      if (kScreens[row].entry == entry) return screens_[row];
    }
    return nullptr;
  };
  for (const ScreenRow& row : kScreens) screens_.push_back((this->*row.make)());
  homeScreen.set(screenFor(Entry::Home));
  // Comes last, when every screen exists and the home screen is set.
  if (Screen* first = screenFor(Entry::First)) first->PreStart();
}

void Global::putFirst(Screen& screen) { screens_.insert(screens_.begin(), &screen); }
// Removes only the pointer, and does nothing if the screen is not listed.
void Global::takeOut(Screen& screen) { std::erase(screens_, &screen); }

void Global::ReportGameState(GameState state) const { _bridge->ReportGameState(state); }

void Global::SetMute(bool value, bool globalMute) {
  const double volume = value ? 0 : 1;
  _soundAsset->SetMusicVolume(volume);
  _soundAsset->SetSFXVolume(volume);
  // Without `globalMute` an unmuted game stays unmuted in `Mute()`, so the next step of a fade
  // sets the volumes again.
  if (globalMute) mute_ = value;
}

void Global::attachRoot(Game& root, platform::Sprite& layer) {
  _game.set(&root);
  _gameS.set(&layer);
}

void Global::attachWindows(TWindowDisplay& windows) { _windowDisplay.set(&windows); }

void Global::detachWindows() {
  _windowDisplay.set(nullptr);
  // Reset with the layer, so a later one has to report its own loading.
  windowLoaded_ = false;
}

void Global::enter(Screen& screen) {
  // `switchScreen` calls this before `Start`, so the starting screen already finds itself current.
  currentScreen_ = &screen;
  if (const std::optional<SceneId> scene = screen.scene()) currentSceneID_ = *scene;
}

void Global::detachRoot() {
  _game.set(nullptr);
  _gameS.set(nullptr);
}

Global& global() {
  if (!running) throw RegistryError("the game's registry is reached while no game runs");
  return *running;
}

}  // namespace game
