// Puts frames on a window: through the graphics card where there is one, and on the processor where there is none.
#pragma once

#include <memory>
#include <span>

#include "platform/display/Canvas.h"

struct SDL_Window;

namespace platform {

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// `damage` is where the frame differs from the one before.
  virtual void render(const DrawList& frame, std::span<const Rect> damage) = 0;
  /// Paints a whole frame without showing it, and gives its pixels.
  [[nodiscard]] virtual std::shared_ptr<Bitmap> capture(const DrawList& frame) = 0;
  /// The device has lost its textures; they are made again as they are needed.
  virtual void forgetTextures() {}
};

[[nodiscard]] std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Window& window);
/// Null when OpenGL can't be had.
[[nodiscard]] std::unique_ptr<Renderer> makeOpenGlRenderer(SDL_Window& window);

}  // namespace platform
