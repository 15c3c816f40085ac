/*
 * Loads the game as a module, the way a host does, and talks to it through named values, calls and
 * callbacks. Nothing is made until the host reports itself ready; then the game appears in the
 * given frame, obeys pause, resume and quit messages, and can be disposed of, unloaded and loaded
 * again. The last test loads the module without its data and expects one clear error.
 */
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/display/Viewport.h"
#include "platform/native/Module.h"
#include "platform/native/Protocol.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

namespace protocol = platform::protocol;

using platform::Value;
using testing::ElementsAre;

/// The game module as a shell hosts it: found by its class's name, and told everything in plain values.
struct GameModule : testing::Test {
  // The order of these members matters: load() shows the module in the frame, and the class
  // pointer is looked up in the loaded module.
  support::HeadlessStage app;
  platform::Scope scope;
  std::shared_ptr<platform::Sprite> frame = std::make_shared<platform::Sprite>();
  std::unique_ptr<platform::Module> module = load();
  // This pointer belongs to the module and must be looked up again after each load.
  platform::ModuleClass* api = module->findClass("com.quorvel.qvgameapi.QVGameAPI");
  std::vector<std::string> commands;
  std::vector<std::string> states;

  std::unique_ptr<platform::Module> load() {
    auto loaded = std::make_unique<platform::Module>(GAME_MODULE);
    loaded->showIn(*frame);
    return loaded;
  }

  // Sets every value before it calls __containerReady, because that call starts the handshake in
  // which the module answers with commands.
  void connect() {
    api->set("platform", "desktop");
    api->set("playerName", "Guest");
    api->set("wrapperAPI",
             Value::Map{{protocol::calls::reportGameState, Value::callback(scope, [this](const Value::List& args) {
                           states.push_back(args[0].asText());
                           return Value();
                         })}});
    api->set("config.showQuitButtons", true);
    api->call("__containerReady", {Value::callback(scope, [this](const Value::List& command) {
                // A command carries its name first and its argument list third. The two are joined
                // by a blank, so a command whose first argument has no text is noted with a blank
                // at its end.
                commands.push_back(command[0].asText() + " " + command[2][0].asText());
                return Value();
              })});
  }
  void send(const char* message) { api->call("__onContainerMessage", {message, Value::List{0}}); }
  // A child in the frame is not enough: it must also have some width, which it lacks until the
  // game has drawn into it.
  [[nodiscard]] bool started() const { return frame->numChildren() == 1 && frame->children()[0]->bounds().width > 0; }
};

TEST_F(GameModule, ExportsOnlyItsEntryAndTheProtocolsClass) {
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(module->findClass("QVGameAPI"), nullptr);
  EXPECT_EQ(module->frameRate(), 30);
}

TEST_F(GameModule, WaitsForTheShellBeforeItMakesAnything) {
  // Ten frames without the handshake must leave the frame without a visible game.
  app.step(10);
  EXPECT_FALSE(started());
  EXPECT_FALSE(api->get("gameHandlesBackButton").asBool());
  connect();
  EXPECT_THAT(commands, ElementsAre("qvLog API ready", "qvGameReady "));
  app.step(2);
  EXPECT_TRUE(started());
}

TEST_F(GameModule, QuitsAndUnloadsLeavingNothingBehind) {
  connect();
  app.step(2);
  auto& root = dynamic_cast<platform::Sprite&>(*frame->children()[0]);
  // Nothing that the module made may be held past its unloading, which takes its code away.
  const auto* display = dynamic_cast<const platform::Viewport*>(root.children()[0].get());
  // Pause and resume are checked before quitting, because the display behind this plain pointer
  // goes away with the quit.
  send(protocol::CONTAINER_GAME_PAUSING);
  EXPECT_FALSE(display->started());
  send(protocol::CONTAINER_GAME_RESUMED);
  EXPECT_TRUE(display->started());
  send(protocol::CONTAINER_GAME_QUITTING);
  EXPECT_EQ(root.numChildren(), 0) << "the display is gone";
  // Disposal comes while the module is still loaded, as the call runs in the module's own code.
  // The message sent afterwards must raise an error instead of reaching a listener.
  api->call("__dispose");
  EXPECT_THROW(send(protocol::CONTAINER_GAME_PAUSING), platform::Error)
      << "the protocol's side is gone, with its listeners";
  app.step();
  module.reset();
  EXPECT_EQ(frame->numChildren(), 0);

  // A second load starts clean: its handshake runs as the first did.
  module = load();
  // The earlier class pointer went with the unloaded module.
  api = module->findClass("com.quorvel.qvgameapi.QVGameAPI");
  // Clears what the first handshake left, so the comparison sees the second one alone.
  commands.clear();
  connect();
  EXPECT_THAT(commands, ElementsAre("qvLog API ready", "qvGameReady "));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameModuleWithoutItsData, SaysOnceWhyItCannotStart) {
  support::TemporaryFolder empty;
  // The module alone in the app's folder, without the data that lies beside it in the build.
  std::filesystem::copy_file(GAME_MODULE, empty.path() / "game.so");
  // The bare file name given to the module below is looked up in this folder.
  support::HeadlessStage app({.appFolder = empty.path()});
  platform::Scope scope;
  const auto frame = std::make_shared<platform::Sprite>();
  platform::Module module("game.so");
  module.showIn(*frame);
  module.findClass("com.quorvel.qvgameapi.QVGameAPI")
      ->call("__containerReady", {Value::callback(scope, [](const Value::List&) { return Value(); })});

  // The handshake itself passes; the missing text file comes to light in the first frame after it,
  // and the error names that file.
  EXPECT_THAT([&] { app.step(); }, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("English.xml")));
  EXPECT_NO_THROW(app.step(5)) << "it does not try again on every frame";
  const auto& root = dynamic_cast<platform::Sprite&>(*frame->children()[0]);
  EXPECT_LE(root.numChildren(), 1U);
}

}  // namespace
}  // namespace game
