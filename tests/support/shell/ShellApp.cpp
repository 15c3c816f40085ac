/*
 * Runs the shell inside a test, from a throwaway app folder to a loaded game. The constructor lays
 * out the folder, loads the settings, brings up the stage and then the context with its hooks. The
 * root view comes only with start(), and startAndLoad() also waits until the splash is over. The
 * log is gathered from before the stage exists, and teardown goes from the root view back to the
 * stage.
 */
#include "tests/support/shell/ShellApp.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/display/Window.h"
#include "platform/native/Module.h"
#include "shell/adservices/InstallAds.h"
#include "shell/overlays/Overlays.h"
#include "shell/services/Services.h"

namespace support {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> texts(const platform::Value& list) {
  std::vector<std::string> found;
  for (const platform::Value& item : list.asList()) found.push_back(item.asText());
  return found;
}

}  // namespace

// Each setting becomes one text element: "spl" set to "false" gives <text lang="spl">false</text>.
// Keys and values go in unescaped, so they must already be valid XML text.
std::string descriptorWith(const std::map<std::string, std::string>& settings) {
  std::string xml =
      "<application xmlns=\"urn:hollowmere2:descriptor:1\"><id>com.quorvel.testapp</id><name>Test App</name>"
      "<versionNumber>1.0.0</versionNumber><initialWindow><renderMode>gpu</renderMode>"
      "<aspectRatio>landscape</aspectRatio></initialWindow><description>";
  for (const auto& [key, value] : settings) xml += "<text lang=\"" + key + "\">" + value + "</text>";
  return xml + "</description></application>";
}

ShellApp::ShellApp(ShellOptions options) {
  // What the app ships, beside its own game module.
  const fs::path shipped = platform::executableFolder() / "data";
  // A real folder with a link for each entry, so that single files can be left out or replaced for
  // one test.
  fs::create_directories(appFolder_.path() / "data");
  for (const auto& entry : fs::directory_iterator(shipped)) {
    const std::string name = entry.path().filename();
    // Without this skip, the write below would go through the link and overwrite the shipped file.
    if (name == "directLinks.xml" && options.directLinks) continue;
    if (name == "qvSplashAnim.dat" && !options.withSplash) continue;
    fs::create_symlink(entry.path(), appFolder_.path() / "data" / name);
  }
  if (options.directLinks) std::ofstream(appFolder_.path() / "data" / "directLinks.xml") << *options.directLinks;
  if (options.builtInGame) {
    platform::provideBuiltInModule(shell::GameWrapper::GAME_URL, *options.builtInGame);
    builtInGame_ = true;
  } else if (options.withGame) {
    fs::create_symlink(options.gameModule, appFolder_.path() / shell::GameWrapper::GAME_URL);
  }

  // Defaults go in before the "-" entries are dropped. A test that gives "spl" as "-" keeps it
  // here and loses it in the loop; in the other order the default would come back.
  options.settings.try_emplace("spl", "false");
  options.settings.try_emplace("dbg", "logcat");
  for (auto it = options.settings.begin(); it != options.settings.end();) {
    // "-" stands for a setting that the descriptor leaves out.
    it = it->second == "-" ? options.settings.erase(it) : std::next(it);
  }
  shell::ALSettings settings;
  settings.loadXML(descriptorWith(options.settings), "test descriptor");

  // Connected before the stage is made, so that the lines of its start are kept too.
  platform::logged().connect(scope_, [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
  platform::RuntimeOptions runtime;
  runtime.appFolder = appFolder_.path();
  runtime.storageFolder = options.storageFolder;
  runtime.seed = options.seed;
  runtime.width = options.width;
  runtime.height = options.height;
  runtime.config = options.config;
  // Set last, so it replaces a "testGame" entry in `config`.
  runtime.config.set("testGame", options.testGame);
  stage_.emplace(runtime);
  context_.emplace(std::move(settings));
  shell::adservices::installAds(context_->hooks);
  if (options.withServices) shell::services::installServices(context_->hooks);
  if (options.withOverlays) shell::overlays::installOverlays(context_->hooks);
}

// The view goes before the context, and the stage outlives both as a member. The built-in module
// is registered outside this object, so it has to be withdrawn by hand. `root_` is null when
// start() was never called.
ShellApp::~ShellApp() {
  if (root_) root_->removeFromParent();
  root_.reset();
  context_.reset();
  if (builtInGame_) platform::withdrawBuiltInModule(shell::GameWrapper::GAME_URL);
}

void ShellApp::start() {
  root_ = std::make_shared<shell::QVGameWrapper>();
  platform::stage().addChild(root_);
  root_->initialize(platform::stage());
}

void ShellApp::startAndLoad() {
  start();
  stage_->wait(shell::QVGameWrapper::kDelayedStartup);
  stage_->step();
  if (host().showingSplash) {
    ASSERT_TRUE(stage_->waitUntil([this] { return !host().showingSplash; }, 5s));
  }
}

// The controller is checked first because host() goes through it.
bool ShellApp::gameLoaded() {
  return shell::context().appController && host().gameLoader && host().gameLoader->module();
}

platform::ModuleClass& ShellApp::probe() {
  // A failed expectation does not end the test, so there must be a class to return a reference to.
  static platform::ModuleClass none;
  EXPECT_TRUE(gameLoaded()) << "no game is loaded";
  if (!gameLoaded()) return none;
  return *host().gameLoader->module()->findClass("hollowmere2.tests.Probe");
}

std::vector<std::string> ShellApp::heard() { return texts(probe().call("heard")); }

std::vector<std::string> ShellApp::sent() { return texts(probe().call("sent")); }

std::vector<std::string> ShellApp::lines() const {
  std::vector<std::string> all = lines_;
  // Console lines follow all the log lines, whatever their times: after 40 log lines the first
  // console line has index 40. Positions tell the order only within one of the two.
  if (shell::context().appController && shell::context().appController->harness()) {
    for (std::string& line : shell::context().appController->harness()->text().lines()) all.push_back(line);
  }
  return all;
}

bool ShellApp::logged(std::string_view line) const { return lineIndex(line) >= 0; }

int ShellApp::lineIndex(std::string_view line) const {
  const auto all = lines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Asking for "ready" also finds "QVGameWrapper: ready" and "[DEBUG] ready", whichever comes
    // first.
    if (all[i] == line || all[i] == "QVGameWrapper: " + std::string(line) || all[i] == "[DEBUG] " + std::string(line)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace support
