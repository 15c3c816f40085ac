#include "game/runtime/Global.h"

#include <algorithm>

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

Global* running = nullptr;

constexpr double kSdScale = 0.8;

/// What a screen is to the start of the game.
enum class Entry {
  First,  ///< The game starts on it.
  Home,   ///< The main menu, where the player goes back to.
  Other,
};

struct ScreenRow {
  Screen* (*make)(Global& registry);
  Entry entry;
};

template <class T, T* Global::*field>
Screen* makeScreen(Global& registry) {
  return registry.*field = registry.make<T>();
}

// In the order of making.
constexpr ScreenRow kScreens[] = {
    {makeScreen<MainMenuScreen, &Global::_mainMenuScreen>, Entry::Home},
    {makeScreen<GameScreen, &Global::gameScreen>, Entry::Other},
    {makeScreen<Match3MiniGame, &Global::_match3Screen>, Entry::Other},
    {makeScreen<Match3MiniGameArcade, &Global::_match3Arcade>, Entry::Other},
    {makeScreen<DialogScreen, &Global::dialogScreen>, Entry::Other},
    {makeScreen<MCanvasDisplay, &Global::_canvasScreen>, Entry::Other},
    {makeScreen<SecretDoor, &Global::_secretDoorScreen>, Entry::Other},
    {makeScreen<dumLoading, &Global::_dumLoadingScreen>, Entry::First},
    {makeScreen<AchievementScreen, &Global::_achievementScreen>, Entry::Other},
    {makeScreen<EndingScreen, &Global::_endingScreen>, Entry::Other},
};

Screen* screenFor(const std::vector<Screen*>& screens, Entry entry) {
  for (std::size_t row = 0; row < screens.size(); ++row) {
    if (kScreens[row].entry == entry) return screens[row];
  }
  return nullptr;
}

}  // namespace

Global::Global(Settings builtIn, std::span<const EmbeddedAsset> embedded)
    : settings(std::move(builtIn)), embedded_(embedded) {
  running = this;
  _context = make<TGlobalClass>();
  _bridge = make<DODizaDez>(settings.publisherMode());
}

Global::~Global() {
  // The services go in the reverse of their making, while the registry can still be reached.
  while (!parts_.empty()) parts_.pop_back();
  running = nullptr;
}

void Global::init(bool hd, bool embed, bool encrypt) {
  if (std::exchange(firstInit_, true)) return;
  assetHD = hd;
  embedAsset = embed;
  assetEncrypt = encrypt;

  soundsPath = "data/sounds/";
  graphicsPath = hd ? "data/graphic/hd/" : "data/graphic/sd/";
  scale = hd ? 1 : kSdScale;
  paths.start(graphicsPath, soundsPath, encrypt);

  assetSource = make<AssetSource>(AssetMode{.embed = embed, .packedNames = encrypt}, settings.assetKey, embedded_);
  unPurgedAsset = make<platform::AssetStore>(scale, assetSource->hooks());
  assetManager = make<platform::AssetStore>(scale, assetSource->hooks());
  _soundAsset = make<SoundAsset>(platform::audio(), *assetSource, soundsPath);

  LanguageXMLList = make<TextTable>();
  _saveGame = make<TSaveGame>(*_context);
  _scoreManager = make<ScoreManager>();
  _achievement = make<Achievement>(*_saveGame, *_context);
  _starReward = make<StarReward>(*_saveGame, *_context, shellAdverts());
  _promoPanel = make<AdsClass>(settings.PING_WEBSITE_URL);
  _analytics = make<GALib>(settings);

  _creditsScreen = make<Credits>();
  createScreens();
  _onFade = false;
}

void Global::createScreens() {
  for (const ScreenRow& row : kScreens) screens.push_back(row.make(*this));
  homeScreen = screenFor(screens, Entry::Home);
  if (Screen* first = screenFor(screens, Entry::First)) first->PreStart();
}

void Global::ReportGameState(GameState state) const { _bridge->ReportGameState(state); }

void Global::SetMute(bool value, bool globalMute) {
  const double volume = value ? 0 : 1;
  _soundAsset->SetMusicVolume(volume);
  _soundAsset->SetSFXVolume(volume);
  if (globalMute) mute_ = value;
}

Global& global() { return *running; }

}  // namespace game
