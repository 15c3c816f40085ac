/*
 * Joins a stage, its pointer and, unless the run is headless, a native window, and advances the
 * stage whenever the runtime starts a frame. Screenshots come from the native renderer if there is
 * one and are otherwise painted in software.
 */
#include "platform/display/Window.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/render/SoftwarePainter.h"

namespace platform {

Window::Window(const WindowOptions& options) : Window(runtime(), options) {}

Window::Window(Runtime& app, const WindowOptions& options)
    : stage_(std::make_shared<Stage>(options.width, options.height)), pointer_(*stage_) {
  if (!app.options().headless) native_ = std::make_unique<NativeWindow>(*this, options);
  app.frameStarted.connect(scope_, [this](Seconds elapsed) { stage_->advance(elapsed); });
}

// Runs before the members are destroyed, so the children leave while the native window and the
// pointer still exist.
Window::~Window() { stage_->removeChildren(); }

void Window::resize(int width, int height) {
  // Keeps both sides within what a bitmap can hold, as a headless screenshot takes this size.
  width = std::clamp(width, 1, Bitmap::kLongestSide);
  height = std::clamp(height, 1, Bitmap::kLongestSide);
  if (native_) native_->resize(width, height);
  stage_->setWindowSize(width, height);
}

std::shared_ptr<Bitmap> Window::screenshot() const {
  if (native_) return native_->renderer().capture(drawListOf(*stage_));
  auto picture = Bitmap::create(stage_->windowWidth(), stage_->windowHeight());
  paint(drawListOf(*stage_), *picture);
  return picture;
}

Stage& stage() { return mainWindow().stage(); }

void setKeepAwake(bool keepAwake) {
  if (mainWindow().native()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
