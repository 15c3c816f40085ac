/*
 * Paints a draw list through SDL's renderer, turning each command into a tinted quad that is
 * clipped to the command's bounds. Bitmaps are uploaded to textures that stay from frame to frame,
 * and are sent again when their version changes. `render` and `capture` share the same painting;
 * one presents the result, the other reads it back into a bitmap.
 */
#include <array>
#include <map>

#include "platform/display/render/Renderer.h"
#include "platform/display/render/Sdl.h"

namespace platform {
namespace {

/// For premultiplied colours, which SDL's own modes are not.
SDL_BlendMode toSdl(BlendMode mode) {
  // Colour and alpha take the same factors, since premultiplied colour already contains its alpha.
  const auto sum = [](SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
  };
  switch (mode) {
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Add:
      return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case BlendMode::Erase:
      return sum(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    default:
      return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  }
}

std::array<SDL_Vertex, 4> cornersOf(const DrawCommand& command) {
  // The cast keeps the lowest eight bits: a tint of 0x80FF4020 gives red FF, green 40, blue 20 and
  // alpha 80.
  const auto channel = [&](int shift) { return static_cast<Uint8>(command.tint >> shift); };
  const auto corner = [&](double across, double down) {
    const Point local{across * command.source.width, down * command.source.height};
    const Point at = command.matrix.apply(local);
    SDL_Vertex vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                      {channel(16), channel(8), channel(0), channel(24)}};
    if (command.bitmap) {
      // SDL wants shares of the whole bitmap: a source at 64 and 32 wide, in a bitmap of 256, runs
      // from 0.25 to 0.375.
      vertex.tex_coord = {static_cast<float>((command.source.x + local.x) / command.bitmap->width()),
                          static_cast<float>((command.source.y + local.y) / command.bitmap->height())};
    }
    return vertex;
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

class OpenGlRenderer : public Renderer {
 public:
  explicit OpenGlRenderer(SdlPtr<SDL_Renderer> device) : device_(std::move(device)) {}

  void render(const DrawList& frame, std::span<const Rect> /*damage*/) override {
    // The whole list is painted whatever the damage, because SDL doesn't promise that the back
    // buffer survives a present.
    paint(frame);
    SDL_RenderPresent(device_.get());
  }

  std::shared_ptr<Bitmap> capture(const DrawList& frame) override {
    paint(frame);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    auto picture = Bitmap::create(width, height);
    SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->edit().data(), width * 4);
    return picture;
  }

  void forgetTextures() override { uploads_.clear(); }

 private:
  struct Upload {
    SdlPtr<SDL_Texture> texture;
    std::uint64_t version = 0;
  };

  void paint(const DrawList& frame) {
    // Drops the textures of bitmaps that nobody holds any more; the weak keys don't keep a bitmap
    // alive.
    std::erase_if(uploads_, [](const auto& upload) { return upload.first.expired(); });
    for (const DrawCommand& command : frame) draw(command);
    SDL_RenderSetClipRect(device_.get(), nullptr);
  }

  void draw(const DrawCommand& command) {
    // Two triangles that share the diagonal from corner 0 to corner 2, in the order in which
    // `cornersOf` lists them.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_Texture* texture = nullptr;
    if (command.bitmap) {
      texture = uploaded(command.bitmap);
      if (!texture) return;
      SDL_SetTextureBlendMode(texture, toSdl(command.blendMode));
    } else {
      SDL_SetRenderDrawBlendMode(device_.get(), toSdl(command.blendMode));
    }
    // Qualified because the `toSdl` for blend modes above hides the one for rectangles.
    const SDL_Rect clip = platform::toSdl(command.bounds);
    SDL_RenderSetClipRect(device_.get(), &clip);
    const auto corners = cornersOf(command);
    SDL_RenderGeometry(device_.get(), texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
  }

  SDL_Texture* uploaded(const std::shared_ptr<const Bitmap>& bitmap) {
    Upload& upload = uploads_[bitmap];
    if (!upload.texture) {
      upload.texture.reset(SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap->width(), bitmap->height()));
      SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    }
    // Stores the new version and compares the old one in a single step, so an unchanged bitmap
    // costs no upload.
    if (std::exchange(upload.version, bitmap->version()) != bitmap->version()) {
      SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap->pixels().data(), bitmap->width() * 4);
    }
    return upload.texture.get();
  }

  // Declared before the uploads so that it is destroyed after them: SDL's textures must not be
  // destroyed once their renderer is gone.
  SdlPtr<SDL_Renderer> device_;
  // Ordered by owner, which stays the same when a bitmap expires, so the map remains sorted.
  std::map<std::weak_ptr<const Bitmap>, Upload, std::owner_less<>> uploads_;
};

}  // namespace

std::unique_ptr<Renderer> makeOpenGlRenderer(SDL_Window& window) {
  SdlPtr<SDL_Renderer> device(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
  // Null when SDL can't make an accelerated renderer, which the caller has to handle.
  return device ? std::make_unique<OpenGlRenderer>(std::move(device)) : nullptr;
}

}  // namespace platform
