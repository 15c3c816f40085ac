// A frame of a background, 100 sprites and 20 texts, all of it repainted, beside a bare SDL loop that draws the same.
// Both need a display.
#include <cstdlib>
#include <vector>

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/TextField.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 600;
constexpr int kSprites = 100;
constexpr int kTexts = 20;
constexpr int kSpriteSize = 64;
constexpr int kTextSize = 24;
constexpr const char* kWords = "Magnifying glass";

// Colours step by 7 per pixel. Without `opaque`, alpha climbs across each row from 0 at the left:
// at a width of 64, the last column gets 63 * 255 / 64 = 251. Opacity is detected only after the
// pixels are filled, and upload() picks its format and blending by it.
std::shared_ptr<Bitmap> gradient(int width, int height, bool opaque) {
  auto bitmap = Bitmap::create(width, height);
  for (Color i = 0; Pixel & pixel : bitmap->edit()) {
    pixel = premultiplied(i * 7, opaque ? 255 : i % width * 255 / width);
    ++i;
  }
  bitmap->detectOpacity();
  return bitmap;
}

// Both loops place things by this, so they draw the same layout. Thing 10 stands at x = 970 % 824
// = 146, y = 530 in frame 0 and moves one pixel right each frame. The limits keep a text 200 wide
// and a sprite 64 high inside the window.
Point placeOf(int index, int frame) { return {(index * 97 + frame) % (kWidth - 200), index * 53 % (kHeight - 64)}; }

class PlatformScene {
 public:
  PlatformScene() {
    const Texture sprite(gradient(kSpriteSize, kSpriteSize, false));
    // Sprites take indices 0 to 99 and texts 100 to 119, the same split that BareSdlFrame makes by
    // index.
    for (int i = 0; i < kSprites; ++i) things_->add<Image>(sprite);
    for (int i = 0; i < kTexts; ++i) things_->add<TextField>(200, 30, kWords, TextStyle{.fontSize = kTextSize});
  }

  void show(int frame) {
    // Two backgrounds take turns, so that no pixel is spared.
    background_->texture = backgrounds_[frame % 2];
    for (int i = 0; i < things_->numChildren(); ++i) things_->children()[i]->setPosition(placeOf(i, frame));
    SDL_PumpEvents();
    // The step is a fixed sixtieth of a second, however long the frame really took.
    app_.step(Seconds(1 / 60.0));
    app_.window().native()->present();
  }

 private:
  support::TemporaryFolder saves_;
  // Member order matters: the runtime needs the folder's path, and the background joins the stage
  // before the things that are drawn over it.
  Runtime app_{{.storageFolder = saves_.path()}};
  Texture backgrounds_[2] = {Texture(gradient(kWidth, kHeight, true)), Texture(gradient(kWidth, kHeight, true))};
  std::shared_ptr<Image> background_ = stage().add<Image>();
  std::shared_ptr<Sprite> things_ = stage().add<Sprite>();
};

void PlatformFrame(benchmark::State& state) {
  // Set before the scene, whose construction starts the runtime.
  setenv("HOLLOWMERE2_RENDERER", "software", 1);
  PlatformScene scene;
  for (int frame = 0; state.KeepRunning(); ++frame) scene.show(frame);
}

// Frame 0 is shown over and over, so after the first pass neither the background nor a position
// changes.
void UnchangedFrame(benchmark::State& state) {
  setenv("HOLLOWMERE2_RENDERER", "software", 1);
  PlatformScene scene;
  while (state.KeepRunning()) scene.show(0);
}

SdlPtr<SDL_Texture> upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer,
                                                bitmap.opaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height()));
  // The pitch is four bytes a pixel, 4096 for a row of 1024.
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels().data(), bitmap.width() * 4);
  SDL_SetTextureBlendMode(texture.get(), bitmap.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

// The text is rendered once, so the loop only copies a finished texture. The surface owns its
// pixels and outlives the font.
SdlPtr<SDL_Texture> lettering(SDL_Renderer* renderer) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(appPath(Face().file).c_str(), kTextSize);
  const SdlPtr<SDL_Surface> letters(TTF_RenderUTF8_Blended(font, kWords, {0, 0, 0, 255}));
  TTF_CloseFont(font);
  TTF_Quit();
  return SdlPtr<SDL_Texture>(SDL_CreateTextureFromSurface(renderer, letters.get()));
}

void BareSdlFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0));
  const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  const auto background = upload(renderer.get(), *gradient(kWidth, kHeight, true));
  const auto sprite = upload(renderer.get(), *gradient(kSpriteSize, kSpriteSize, false));
  const auto text = lettering(renderer.get());

  for (int frame = 0; state.KeepRunning(); ++frame) {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer.get(), background.get(), nullptr, nullptr);
    for (int i = 0; i < kSprites + kTexts; ++i) {
      SDL_Texture* texture = i < kSprites ? sprite.get() : text.get();
      SDL_Rect place = toSdl({placeOf(i, frame).x, placeOf(i, frame).y, 0, 0});
      // Fills in the texture's own size, so the copy isn't scaled.
      SDL_QueryTexture(texture, nullptr, nullptr, &place.w, &place.h);
      SDL_RenderCopy(renderer.get(), texture, nullptr, &place);
    }
    SDL_RenderPresent(renderer.get());
  }
}

// Process CPU time also counts work done on other threads.
BENCHMARK(PlatformFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace platform
