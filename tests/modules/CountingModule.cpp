// A module for the tests of loading. It counts its starts in a static, which a fresh load sets back to nothing, and it
// can ask its host to unload it from inside its own call while tweens, timers and listeners of its own are pending.
#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/native/ModuleInterface.h"
#include "platform/tween/Tween.h"

namespace {

using namespace platform;

int starts = 0;

class Counting : public ModuleInstance {
 public:
  Counting() {
    ++starts;
    counter_.addField("starts", starts);
    counter_.addFunction("leave", [this](const Value::List& arguments) {
      leave(arguments.at(0), Seconds(arguments.at(1).asNumber()));
      return Value();
    });
  }

  std::shared_ptr<Sprite> root() override { return root_; }
  ModuleClass* findClass(std::string_view name) override { return name == "tests.Counter" ? &counter_ : nullptr; }

 private:
  /// Calls `unload` after `delay`, from one of its own timers, or at once when there is none.
  void leave(const Value& unload, Seconds delay) {
    keepBusy();
    if (delay == Seconds::zero()) return askToLeave(unload);
    platform::clock().after(scope_, delay, [this, unload] { askToLeave(unload); });
  }

  void askToLeave(const Value& unload) {
    unload.call();
    // Whatever it starts after asking must go with it too.
    keepBusy();
  }

  /// Work that would run this module's code in the next frames, on its own objects and on the host's.
  void keepBusy() {
    Quad& box = *root_->add<Quad>(10, 10);
    // A tween that held its own target would keep both, and this code, beyond the unload.
    tween(box, 1s).x(100).onComplete([&box] { box.y = 1; });
    tween(scope_, stage(), 1s).alpha(0.5).onUpdate([this] { ++busy_; });
    delayedCall(scope_, 0.5s, [this] { ++busy_; });
    platform::clock().after(scope_, 1s, [this] { ++busy_; });
    platform::clock().every(scope_, 0.1s, [this] { ++busy_; });
    runtime().enterFrame.connect(scope_, [this] { ++busy_; });
    stage().resized.connect(scope_, [this] { ++busy_; });
    root_->touched.connect(scope_, [this](const TouchEvent&) { ++busy_; });
  }

  std::shared_ptr<Sprite> root_ = std::make_shared<Sprite>();
  ModuleClass counter_;
  int busy_ = 0;
  Scope scope_;
};

}  // namespace

const platform::ModuleEntry* hollowmere2ModuleEntry() {
  static constexpr platform::ModuleEntry kEntry{
      .frameRate = 24, .start = []() -> std::unique_ptr<ModuleInstance> { return std::make_unique<Counting>(); }};
  return &kEntry;
}
