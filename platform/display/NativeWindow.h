// A window on the desktop. It shows a stage and passes the mouse, the fingers and the keyboard on to it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Window.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Sdl.h"

namespace platform {

class NativeWindow {
 public:
  /// Throws Error when there is no display.
  NativeWindow(Window& owner, const WindowOptions& options);
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  ~NativeWindow();

  [[nodiscard]] static const std::vector<NativeWindow*>& all();
  /// Null when it is closed.
  [[nodiscard]] static NativeWindow* withId(Uint32 id);

  void handle(const SDL_Event& event);
  /// Delivers the finger movements gathered so far as one event, which is what makes two of them a pinch.
  void flushFingers();
  /// Draws what has changed since the last call, and says whether anything had.
  bool present();

  void resize(int width, int height);
  void hide();
  [[nodiscard]] bool onScreen() const;
  [[nodiscard]] Renderer& renderer() { return *renderer_; }

 private:
  class Video {
   public:
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void handleWindow(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void pressKey(Key key);
  void updateCursor();

  Window& owner_;
  Video video_;
  SdlPtr<SDL_Window> window_;
  std::unique_ptr<Renderer> renderer_;
  SdlPtr<SDL_Cursor> hand_;
  DrawList shown_;
  Point mouse_;
  std::vector<FingerChange> movedFingers_;
};

}  // namespace platform
