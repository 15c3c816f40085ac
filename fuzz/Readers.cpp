#include "fuzz/Readers.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "game/model/ConstClass.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/runtime/BuiltIn.h"
#include "game/runtime/Global.h"
#include "game/runtime/PackedPicture.h"
#include "platform/core/Disk.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/net/HtmlPage.h"
#include "platform/net/Http.h"
#include "shell/ALSettings.h"
#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/menu/MenuScreenManager.h"
#include "shell/services/DeviceSharedObject.h"
#include "shell/services/QVCoinsAPI.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/daily/DailyLevelUpdater.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using namespace std::chrono_literals;

/// Whatever is saved goes nowhere: an input is read, never kept.
class NoDisk : public platform::Disk {
 public:
  Started start(const fs::path& file, platform::BytesView) override { return {file, std::nullopt}; }
  void finish(std::vector<Started>&) override {}
  void rename(const fs::path&, const fs::path&) override {}
  void remove(const fs::path&) override {}
  void syncFolder(const fs::path&) override {}
};

/// Where the readers put what they read from files, for as long as the program runs.
class Scratch {
 public:
  Scratch() { fs::create_directories(path_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_ = fs::temp_directory_path() / ("hollowmere2-fuzz-" + std::to_string(std::random_device()()));
};

const fs::path& scratch() {
  static const Scratch folder;
  return folder.path();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A headless app over the scratch folder's saves, which start empty but for `stores`.
struct App {
  explicit App(std::initializer_list<std::pair<std::string_view, std::string_view>> stores = {}, Value config = {}) {
    fs::remove_all(scratch() / "saves");
    for (const auto& [name, bytes] : stores) writeFile(scratch() / "saves" / "stores" / name, bytes);
    runtime.emplace(platform::RuntimeOptions{.headless = true,
                                             .storageFolder = scratch() / "saves",
                                             .seed = 1,
                                             .config = std::move(config),
                                             .disk = std::make_shared<NoDisk>()});
    shell.emplace();
  }
  void step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime->step(platform::Seconds(1.0 / 30));
  }

  std::optional<platform::Runtime> runtime;
  /// A run of the shell's own for each input, gone before the runtime.
  std::optional<shell::ShellContext> shell;
};

void readProfiles(std::string_view bytes) {
  // Both stores, and the list of a save that was cut short between them.
  App app({{"Hollowmere2.json", bytes}, {"Hollowmere2NewFeature.json", bytes}, {"together.flushing", bytes}});
  game::TGlobalClass context;
  game::TSaveGame saves(context);
  saves.init();
  saves.loadAll();
  if (!saves.hasProfile()) return;
  saves.loadPlayer(saves.lastPlayer - 1);
  // As the campaign and two free modes resume a saved game.
  for (const game::GameMode mode : {game::GameMode::SURVIVAL_MODE, game::GameMode::MYSTERY_MODE}) {
    context.storyMode = mode == game::GameMode::SURVIVAL_MODE;
    context.gameMode = mode;
    std::ignore = saves.loadScore();
    std::ignore = saves.loadListedItems();
    std::ignore = saves.loadFoundItems();
    std::ignore = saves.loadGameDuration();
    std::ignore = saves.loadHOMode();
  }
}

void readSettings(std::string_view bytes) {
  App app({{"dso-fuzz.json", bytes}});
  auto& record = shell::services::DeviceSharedObject::prefetch("fuzz", "com.example.fuzz", "desktop");
  for (const auto& [key, value] : record.data()) std::ignore = record.get(key);
  std::ignore = record.getServerSetting("ovr");
  std::ignore = record.getPackageNames();
  record.dump();
  record.flush();
}

void readPicture(std::string_view bytes) {
  std::ignore = game::readByteArrayToBitmap(bytes, game::builtIn::assetKey(), "fuzz.ean");
}

/// The game on a scene made of plain shapes, kept for the whole run, with a profile to play it. Each input replaces
/// the scene's item list, and a level of it is played.
class Level {
 public:
  Level() {
    scenes_.addPlainScene(1);
    game_.emplace(support::aloneSettings(), platform::RuntimeOptions{.appFolder = scenes_.appFolder()});
    if (!support::hasProfile()) std::ignore = support::createProfile("Robin");
  }

  void play(std::string_view items) {
    for (const char set : {'A', 'B', 'C'}) {
      scenes_.write(std::string("data/graphic/hd/HO1_data_") + set + ".xml", std::string(items));
    }
    game::TGlobalClass& context = support::playContextPart();
    context.arcadeMode = context.storyMode = false;
    context.gameMode = game::GameMode::CLASSIC_MODE;
    context.HOMode = game::FindMode::PICTURE_MODE;
    context.MirrorMode = context.MagicLensMode = false;
    context.fromMainMenu = context.newGame = true;
    context.loadGame = false;
    game_->goTo(support::playScreen());
    // A list that can't be played sends the player home with a message.
    game_->wait(300ms);
    game_->settle();
    game_->goTo(support::homeScreen());
  }

 private:
  support::FixtureScenes scenes_;
  std::optional<support::RunningGame> game_;
};

void readItems(std::string_view bytes) {
  static Level level;
  level.play(bytes);
}

void readDescriptor(std::string_view bytes) {
  shell::ALSettings settings;
  settings.loadXML(bytes, "fuzz-app.xml");
  for (const std::string_view key : {"ovr", "var", "adc", "ctx"}) {
    std::ignore = settings.getSetting(key);
    std::ignore = settings.getSubSetting(key, "appID");
  }
}

void readPromotion(std::string_view bytes) {
  App app;
  const platform::Xml promotion = platform::Xml::parse(bytes, "fuzz.xml");
  std::ignore = promotion.requiredChild("config");
  auto menus = std::make_shared<shell::overlays::MenuScreenManager>(promotion, "fuzz");
  platform::stage().addChild(menus);
  for (const platform::Xml& menu : promotion.children("menu")) menus->renderMenu(menu.attribute("id").value_or(""));
  menus->update();
  app.step(2);
  menus->hide();
  menus->removeFromParent();
}

void readActions(std::string_view bytes) {
  shell::ShellContext shell;
  platform::Scope scope;
  using shell::overlays::ActionManager;
  for (int count = 0; count < 4; ++count) {
    ActionManager::registerAction(scope, "take" + std::to_string(count), count, [](const ActionManager::Arguments&) {});
  }
  ActionManager::doAction(bytes);
}

void readPack(std::string_view bytes) {
  App app;
  const fs::path file = scratch() / "fuzz.zip";
  writeFile(file, bytes);
  const platform::Pack pack = platform::Pack::open(file);
  auto movie = platform::Movie::load(pack);
  platform::stage().addChild(movie);
  app.step(3);
  movie->removeFromParent();
}

/// A page as a server's news or more-games page sends it, measured, laid out, painted and tapped. It may fetch nothing,
/// so a page that names a style sheet or picture is refused after its first layout.
void readPage(std::string_view bytes) {
  App app;
  platform::HtmlPage page;
  page.bounds.mostResources = 0;
  page.load(
      std::string(bytes), "http://127.0.0.1:9/news.html", 400, 300, [] {}, [](const std::string&) {});
  app.step(2);
  std::ignore = page.paint(0, 300, 1);
  std::ignore = page.click({20, 20});
  std::ignore = page.paint(std::max(0, page.height() - 300), 300, 2);
}

/// The bytes are replies separated by lines of "--". The servers answer the requests in turn with the replies in turn,
/// going round them again when there are more requests.
void readReplies(std::string_view bytes) {
  // The server answers on a thread of its own, perhaps still to a request of the input before.
  static std::mutex guard;
  static std::vector<std::string> replies;
  static std::size_t answered = 0;
  static support::LoopbackServer server;
  static const bool answering = [] {
    const auto answer = [](const support::Received&) {
      const std::scoped_lock locked(guard);
      return support::LoopbackServer::Reply{replies[answered++ % replies.size()]};
    };
    server.answer("GET", ".*", answer);
    server.answer("POST", ".*", answer);
    return true;
  }();
  std::ignore = answering;
  {
    const std::scoped_lock locked(guard);
    replies.clear();
    answered = 0;
    constexpr std::string_view kBetween = "\n--\n";
    for (std::size_t start = 0;;) {
      const std::size_t end = bytes.find(kBetween, start);
      replies.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + kBetween.size();
    }
  }
  const std::string address = server.url("");
  App app({},
          Value::Map{{"servers", Value::Map{{"gameData", address}, {"coins", address}, {"deviceRecord", address}}}});

  using namespace shell::services;
  QVCoinsAPI::loginFromDevice("fuzz", 12);
  QVCoinsAPI::requestBalance();
  QVCoinsAPI::getInstalledApps();
  QVCoinsAPI::getCurrencySchemas();
  QVCoinsAPI::grantAppInstall("com.example.other");
  QVGameDataAPI::init("12", "fuzz", "desktop");
  QVGameDataAPI::logStat(QVGameDataAPI::STAT_APP_STARTED);
  QVGameDataAPI::subscribe("player@example.com");
  DeviceSharedObject::prefetch("fuzz", "com.example.fuzz", "device");
  bool ended = false;
  std::optional<DailyLevelUpdater> daily;
  daily.emplace(platform::stage(), "fuzz", [&ended] { ended = true; });
  for (int frame = 0; frame < 300 && (platform::http().busy() || !daily->ended()); ++frame) app.step(1);
  std::ignore = QVCoinsAPI::formatCurrency("gold", 12.5);
  daily.reset();
}

constexpr Reader kReaders[] = {
    {"profiles", readProfiles},     {"settings", readSettings},   {"picture", readPicture}, {"items", readItems},
    {"descriptor", readDescriptor}, {"promotion", readPromotion}, {"actions", readActions}, {"pack", readPack},
    {"replies", readReplies},       {"page", readPage},
};

}  // namespace

std::span<const Reader> readers() { return kReaders; }

const Reader* findReader(std::string_view name) {
  const auto found = std::ranges::find(kReaders, name, &Reader::name);
  return found == std::end(kReaders) ? nullptr : found;
}

}  // namespace fuzz
