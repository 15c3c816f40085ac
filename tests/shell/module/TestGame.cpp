// A small game module that plays the game's side of the shell protocol, so that the host is tested without the real
// game. The configuration's "testGame" member says how it behaves:
//   "api": false         no API class at all
//   "create": "late"     the API instance is made only when the probe says so, after loading
//   "ready": "late"      the game declares itself ready only when the probe says so
//   "wrapperAPI": false  an older API class without that member
//   "handlesBack": true  the game takes the back key itself
//   "quitOnReady": true  asks to quit from inside its ready handler
//   "quitOn": NOTICE     asks to quit from inside its handler of that container notice
//   "failStart": true    the module fails to start
//   "failOnNotices": true  every container notice throws once the game is ready
// A second class, "hollowmere2.tests.Probe", lets a test see and steer the game.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/display/Window.h"
#include "platform/native/ModuleInterface.h"
#include "platform/native/Protocol.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;

class TestGame : public platform::ModuleInstance {
 public:
  TestGame() {
    const Value& options = platform::config()["testGame"];
    if (options["failStart"].asBool()) throw std::runtime_error("the test game refuses to start");
    withApi_ = options["api"].asBool(true);
    handlesBack_ = options["handlesBack"].asBool();
    quitOnReady_ = options["quitOnReady"].asBool();
    quitOn_ = options["quitOn"].asText();
    failOnNotices_ = options["failOnNotices"].asBool();
    buildDisplay();
    defineApi(options["wrapperAPI"].asBool(true));
    defineProbe();
    // As the game does while it initialises: make the API and declare itself ready.
    if (options["create"].asText() != "late") create();
    if (options["ready"].asText() != "late" && options["create"].asText() != "late") gameReady();
  }

  std::shared_ptr<platform::Sprite> root() override { return root_; }

  platform::ModuleClass* findClass(std::string_view name) override {
    if (name == "com.quorvel.qvgameapi.QVGameAPI" && withApi_) return &api_;
    if (name == "hollowmere2.tests.Probe") return &probe_;
    return nullptr;
  }

 private:
  void buildDisplay() {
    platform::Stage& stage = platform::stage();
    stage.setScaleMode(platform::ScaleMode::NoScale);
    stage.align = platform::StageAlign::TopLeft;
    root_ = std::make_shared<platform::Sprite>();
    display_ = root_->add<platform::Viewport>(1024, 600);
    display_->add<platform::Quad>(1024, 600, 0x203040);
    button_ = display_->add<platform::Quad>(100, 100, 0xE0C060);
    button_->name = "play";
    button_->setPosition(462, 250);
    button_->clicked.connect(scope_, [this] { ++taps_; });
    const auto fit = [this] {
      platform::Stage& shown = platform::stage();
      display_->stretchOver(platform::Rect(0, 0, shown.stageWidth(), shown.stageHeight()));
    };
    fit();
    stage.resized.connect(scope_, fit);
  }

  void defineApi(bool withWrapperField) {
    api_.addField("platform", platform_);
    api_.addField("playerName", playerName_);
    if (withWrapperField) api_.addField("wrapperAPI", wrapperApi_);
    api_.addField("gameHandlesBackButton", handlesBack_);
    for (const char* flag : {"showQuitButtons", "showMoreGamesButtons", "showLeaderboardButtons"}) {
      api_.addField(
          std::string("config.") + flag, [this, flag] { return config_[flag]; },
          [this, flag](const Value& value) {
            if (!created_) throw std::runtime_error("QVGameAPI Not initialized; call create(Stage,gameId).");
            config_.set(flag, value);
          });
    }
    api_.addFunction("__containerReady", [this](const Value::List& args) {
      callback_ = args.empty() ? Value() : args[0];
      containerReady_ = true;
      if (gameReady_) connect();
      return Value();
    });
    api_.addFunction("__onContainerMessage", [this](const Value::List& args) {
      const std::string type = args.empty() ? "" : args[0].asText();
      if (!gameReady_) return Value();
      if (failOnNotices_) throw std::runtime_error("the test game fails on " + type);
      heard_.append(type == protocol::CMD_SET_PLATFORM ? protocol::EVENT_SETTING_PLATFORM : type);
      if (type == protocol::CONTAINER_GAME_PAUSING) paused_ = true;
      if (type == protocol::CONTAINER_GAME_RESUMED) paused_ = false;
      if (type == quitOn_) send(protocol::CMD_QUIT_GAME, {});
      return Value();
    });
    api_.addFunction("__dispose", [this](const Value::List&) {
      disposed_ = true;
      created_ = false;
      return Value();
    });
  }

  void defineProbe() {
    probe_.addFunction("heard", [this](const Value::List&) { return heard_; });
    probe_.addFunction("sent", [this](const Value::List&) { return sent_; });
    probe_.addFunction("config", [this](const Value::List&) { return config_; });
    probe_.addFunction("taps", [this](const Value::List&) { return Value(taps_); });
    probe_.addFunction("paused", [this](const Value::List&) { return Value(paused_); });
    probe_.addFunction("disposed", [this](const Value::List&) { return Value(disposed_); });
    probe_.addFunction("fields", [this](const Value::List&) {
      return Value(Value::Map{{"platform", platform_}, {"playerName", playerName_}});
    });
    // The names of the functions the host gave the game to call.
    probe_.addFunction("calls", [this](const Value::List&) {
      Value::List names;
      if (wrapperApi_.isMap()) {
        for (const auto& [name, function] : wrapperApi_.asMap()) names.emplace_back(name);
      }
      return Value(std::move(names));
    });
    probe_.addFunction("create", [this](const Value::List&) {
      create();
      return Value();
    });
    probe_.addFunction("gameReady", [this](const Value::List&) {
      gameReady();
      return Value();
    });
    probe_.addFunction("send", [this](const Value::List& args) {
      send(args[0].asText(), args.size() > 1 ? args[1].asList() : Value::List{});
      return Value();
    });
    // As the game's API calls the host by name: a missing function gives null.
    probe_.addFunction("call", [this](const Value::List& args) {
      const Value& function = wrapperApi_[args[0].asText()];
      return function.call(args.size() > 1 ? args[1].asList() : Value::List{});
    });
    probe_.addFunction("setHandlesBack", [this](const Value::List& args) {
      handlesBack_ = args[0].asBool();
      return Value();
    });
  }

  void create() {
    created_ = true;
    platform_ = "willBeSetAfterAPIReadyEvent";
  }

  void gameReady() {
    if (gameReady_) return;
    gameReady_ = true;
    if (containerReady_) connect();
  }

  void connect() {
    heard_.append(protocol::EVENT_CONTAINER_READY);
    send(protocol::CMD_LOG, {"API ready"});
    if (quitOnReady_) send(protocol::CMD_QUIT_GAME, {});
    send(protocol::CMD_GAME_READY, {});
  }

  void send(const std::string& command, const Value::List& args) {
    sent_.append(command);
    callback_.call({command, "com.quorvel.testgame", args});
  }

  bool withApi_ = true;
  bool handlesBack_ = false;
  bool quitOnReady_ = false;
  std::string quitOn_;
  bool failOnNotices_ = false;
  bool created_ = false;
  bool gameReady_ = false;
  bool containerReady_ = false;
  bool disposed_ = false;
  bool paused_ = false;
  int taps_ = 0;
  std::string platform_ = "NotSet";
  std::string playerName_ = "NotSet";
  Value wrapperApi_;
  Value config_ = Value::Map{};
  Value callback_;
  Value heard_ = Value::List{};
  Value sent_ = Value::List{};
  platform::ModuleClass api_;
  platform::ModuleClass probe_;
  std::shared_ptr<platform::Sprite> root_;
  std::shared_ptr<platform::Viewport> display_;
  std::shared_ptr<platform::Quad> button_;
  platform::Scope scope_;
};

const platform::ModuleEntry kEntry{.frameRate = 30, .start = []() -> std::unique_ptr<platform::ModuleInstance> {
                                     return std::make_unique<TestGame>();
                                   }};

}  // namespace

extern "C" const platform::ModuleEntry* hollowmere2ModuleEntry() { return &kEntry; }
