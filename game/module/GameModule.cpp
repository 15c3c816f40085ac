// The game as a module that a host loads: its root, and its side of the shell protocol under the protocol's class name.
#include "game/runtime/DODizaDez.h"
#include "game/runtime/Main.h"
#include "game/runtime/RegistryView.h"
#include "game/runtime/qvgameapi/QVGameAPI.h"
#include "platform/native/ModuleInterface.h"

namespace game {
namespace {

class GameModule : public platform::ModuleInstance {
 public:
  GameModule() : main_(Settings::builtIn()) { RegistryView(main_.registry()).shellBridge().api().exposeTo(api_); }

  [[nodiscard]] std::shared_ptr<platform::Sprite> root() override { return main_.root(); }
  [[nodiscard]] platform::ModuleClass* findClass(std::string_view name) override {
    return name == QVGameAPI::kClassName ? &api_ : nullptr;
  }

 private:
  Main main_;
  platform::ModuleClass api_;
};

constexpr double kFrameRate = 30;

const platform::ModuleEntry kEntry{
    .version = platform::kModuleInterfaceVersion,
    .frameRate = kFrameRate,
    .start = []() -> std::unique_ptr<platform::ModuleInstance> { return std::make_unique<GameModule>(); },
};

}  // namespace
}  // namespace game

const platform::ModuleEntry* hollowmere2ModuleEntry() { return &game::kEntry; }
