/*
 * Shows frames without a graphics card. A picture kept between frames is repainted only where the
 * frame changed, and those rectangles are converted into the window's surface and then shown. A
 * capture paints a bitmap of its own and leaves the kept picture alone.
 */
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Sdl.h"
#include "platform/display/render/SoftwarePainter.h"

namespace platform {
namespace {

class SoftwareRenderer : public Renderer {
 public:
  explicit SoftwareRenderer(SDL_Window& window) : window_(window) {}

  void render(const DrawList& frame, std::span<const Rect> damage) override {
    // Fetched for each frame, since SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (!surface || std::max(surface->w, surface->h) > Bitmap::kLongestSide) return;
    const Rect whole{0, 0, surface->w, surface->h};
    if (!picture_ || picture_->width() != surface->w || picture_->height() != surface->h) {
      picture_ = Bitmap::create(surface->w, surface->h);
      // A new picture holds nothing of earlier frames, so the caller's damage is not enough.
      // `whole` must outlive this span.
      damage = {&whole, 1};
    }

    std::vector<SDL_Rect> painted;
    for (const Rect& changed : damage) {
      const Rect area = changed.intersection(whole);
      if (area.empty()) continue;
      paint(frame, *picture_, area);
      copy(painted.emplace_back(toSdl(area)), *surface);
    }
    SDL_UpdateWindowSurfaceRects(&window_, painted.data(), static_cast<int>(painted.size()));
  }

  std::shared_ptr<Bitmap> capture(const DrawList& frame) override {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    auto picture = Bitmap::create(width, height);
    paint(frame, *picture);
    return picture;
  }

 private:
  void copy(const SDL_Rect& area, SDL_Surface& surface) const {
    auto* corner = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(area.y) * surface.pitch +
                   static_cast<std::ptrdiff_t>(area.x) * surface.format->BytesPerPixel;
    // SDL's RGB888 has four bytes to a pixel and ignores the top one, where the alpha is. The
    // source pitch is therefore the width times 4.
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, picture_->row(area.y) + area.x, picture_->width() * 4,
                      surface.format->format, corner, surface.pitch);
  }

  SDL_Window& window_;
  std::shared_ptr<Bitmap> picture_;
};

}  // namespace

std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Window& window) {
  return std::make_unique<SoftwareRenderer>(window);
}

}  // namespace platform
