/*
 * Repeats one round until exit is requested: wait until the frame is due, pass SDL's events to
 * their windows, step the runtime by the time gone by, and present the windows. Events, steps and
 * windows are guarded one by one, so an exception from one doesn't keep the others from their
 * turn.
 */
#include "platform/display/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/NativeWindow.h"

namespace platform {
namespace {

using RealTime = std::chrono::steady_clock;

// A stall, such as the computer's sleep, must not run out the player's clock.
constexpr Seconds kLongestFrame = 500ms;
constexpr Seconds kMinimisedFrame = 250ms;

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    logError(std::string("uncaught error: ") + error.what());
    runtime().uncaughtError.emit(error.what());
  }
}

NativeWindow* windowOf(const SDL_Event& event) {
  const bool finger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
  // Every other event that has a window keeps its id in the same place.
  return NativeWindow::withId(finger ? event.tfinger.windowID : event.window.windowID);
}

void handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return runtime().exit();
  // This event names no window, so all of them get it.
  if (event.type == SDL_RENDER_DEVICE_RESET) {
    for (NativeWindow* window : NativeWindow::all()) window->handle(event);
    return;
  }
  NativeWindow* window = windowOf(event);
  if (!window) return;
  if (event.type != SDL_WINDOWEVENT) return window->handle(event);

  const Uint8 change = event.window.event;
  if (change == SDL_WINDOWEVENT_CLOSE) return window == mainWindow().native() ? runtime().exit() : window->hide();
  window->handle(event);
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED) runtime().setActive(true);
  // The focus may only have moved to another of the app's windows.
  if (change == SDL_WINDOWEVENT_FOCUS_LOST && !SDL_GetKeyboardFocus()) runtime().setActive(false);
}

void takeInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) guarded([&] { handle(event); });
  // Indexes and asks for the size afresh each time, so the list may change during the loop.
  for (std::size_t i = 0; i < NativeWindow::all().size(); ++i) guarded([i] { NativeWindow::all()[i]->flushFingers(); });
}

}  // namespace

void runFrameLoop() {
  Runtime& app = runtime();
  auto lastFrame = RealTime::now();
  auto nextFrame = lastFrame;
  while (!app.exitRequested()) {
    std::this_thread::sleep_until(nextFrame);
    const auto now = RealTime::now();
    takeInput();
    guarded([&] { app.step(std::min<Seconds>(now - lastFrame, kLongestFrame)); });
    for (NativeWindow* window : NativeWindow::all()) guarded([window] { window->present(); });

    const bool seen = std::ranges::any_of(NativeWindow::all(), &NativeWindow::onScreen);
    const Seconds period = seen ? Seconds(1 / app.frameRate()) : kMinimisedFrame;
    // Counting from the due time keeps the rate even: at 50 frames a second, a frame due at 100 ms
    // that starts at 105 is followed by one at 120. If that has passed too, the next starts at
    // once, and missed frames are not made up.
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<RealTime::duration>(period), now);
    lastFrame = now;
  }
  guarded([&] { app.setActive(false); });
}

}  // namespace platform
