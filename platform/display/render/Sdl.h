// Owning pointers to SDL's resources, and its rectangles. Only the platform's sources include this.
#pragma once

#include <memory>

#include <SDL.h>

#include "platform/display/Geometry.h"

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// For a rectangle of whole pixels.
inline SDL_Rect toSdl(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

}  // namespace platform
