#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/Audio.h"
#include "platform/core/UserData.h"
#include "platform/display/Fonts.h"
#include "platform/display/Window.h"
#include "platform/native/Extension.h"
#include "platform/net/Http.h"
#include "platform/tween/Tweener.h"

namespace platform {
namespace {

constexpr double kLowestFrameRate = 1;
constexpr double kHighestFrameRate = 240;

// A headless run replays exactly, so it always starts on the same day.
constexpr std::chrono::sys_days kHeadlessStart{std::chrono::year{2026} / 1 / 15};

Runtime* current = nullptr;

/// Pictures are decoded on threads of their own and freed on the main one. Left to itself, the allocator raises the
/// size it maps on its own each time such a block is freed, and then serves the next pictures from the threads'
/// heaps, which never shrink: the app grew by some 20 MB over the arcade's 300 levels. Blocks this large and up are
/// always mapped on their own and handed back to the system when freed.
constexpr int kLargestHeapBlock = 256 * 1024;

void handLargeBlocksBack() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      clock_(options_.headless ? Clock::Date(kHeadlessStart) : std::chrono::system_clock::now()),
      random_(options_.seed ? *options_.seed : std::random_device()()),
      fonts_(std::make_unique<Fonts>()),
      tweener_(std::make_unique<Tweener>()),
      audio_(std::make_unique<Audio>(clock_, !options_.headless)),
      http_(std::make_unique<Http>(clock_, options_.headless)),
      extensions_(std::make_unique<Extensions>(options_.config["extensions"])) {
  assert(!current && "only one runtime at a time");
  handLargeBlocksBack();
  if (options_.appFolder.empty()) options_.appFolder = executableFolder();
  if (!options_.disk) options_.disk = std::make_shared<Disk>();
  // A second copy of the app has to find out now, before it shows anything.
  if (!options_.headless) static_cast<void>(userData());
  window_ = std::make_unique<Window>(*this, WindowOptions{.title = options_.title,
                                                          .width = options_.width,
                                                          .height = options_.height,
                                                          .icon = options_.appFolder / "data/icon.png"});
  current = this;
}

Runtime::~Runtime() {
  // What is still on the stage may use any service as it goes.
  stage().removeChildren();
  current = nullptr;
}

UserData& Runtime::userData() {
  if (!userData_) {
    const std::filesystem::path& folder = options_.storageFolder;
    userData_ = std::make_unique<UserData>(folder.empty() ? userDataFolder() : absolute(folder), options_.disk);
  }
  return *userData_;
}

void Runtime::step(Seconds elapsed) {
  clock_.advance(elapsed);
  tweener_->advance(elapsed);
  http_->poll();
  frameStarted.emit(elapsed);
  enterFrame.emit();
  for (const Handle& handle : std::exchange(afterFrame_, {})) {
    const auto action = handle.lock<std::function<void()>>();
    handle.cancel();
    if (action) (*action)();
  }
}

void Runtime::setFrameRate(double framesPerSecond) {
  frameRate_ = std::clamp(framesPerSecond, kLowestFrameRate, kHighestFrameRate);
}

Handle Runtime::afterFrame(Scope& owner, std::function<void()> action) {
  return afterFrame_.emplace_back(owner.keep(std::move(action)));
}

void Runtime::setActive(bool active) {
  if (std::exchange(active_, active) != active) (active ? activated : deactivated).emit();
}

Runtime& runtime() {
  assert(current && "no runtime is running");
  return *current;
}

bool hasRuntime() { return current != nullptr; }

Clock& clock() { return runtime().clock(); }

const Value& config() { return runtime().options().config; }

Random& random() { return runtime().random(); }

Audio& audio() { return runtime().audio(); }

Http& http() { return runtime().http(); }

Extensions& extensions() { return runtime().extensions(); }

Fonts& fonts() { return runtime().fonts(); }

Tweener& tweener() { return runtime().tweener(); }

Window& mainWindow() { return runtime().window(); }

Folder& storage() { return runtime().userData().files(); }

Store& store(std::string_view name) { return runtime().userData().store(name); }

}  // namespace platform
