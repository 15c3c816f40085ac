// A window with its stage. The runtime makes the main one; another opens when it is made and closes when it is
// destroyed. In a headless run it has everything but a place on screen.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Pointer.h"
#include "platform/display/Stage.h"

namespace platform {

class NativeWindow;
class Runtime;

struct WindowOptions {
  std::string title;
  int width = 1024;
  int height = 600;
  bool resizable = true;
  /// A PNG for the title bar and the task switcher. Empty, or a file that can't be read, leaves the system's own.
  std::filesystem::path icon;
};

class Window {
 public:
  /// Throws Error when there is no display to open it on.
  explicit Window(const WindowOptions& options);
  Window(Runtime& app, const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  [[nodiscard]] Stage& stage() { return *stage_; }
  [[nodiscard]] Pointer& pointer() { return pointer_; }

  void resize(int width, int height);
  /// What the stage looks like now, at the window's size.
  [[nodiscard]] std::shared_ptr<Bitmap> screenshot() const;
  /// The window on screen; null in a headless run.
  [[nodiscard]] NativeWindow* native() { return native_.get(); }

 private:
  std::shared_ptr<Stage> stage_;
  Pointer pointer_;
  std::unique_ptr<NativeWindow> native_;
  Scope scope_;
};

[[nodiscard]] Window& mainWindow();

/// Whether the screen may dim while the player does nothing.
void setKeepAwake(bool keepAwake);

}  // namespace platform
