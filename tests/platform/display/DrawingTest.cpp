/*
 * Checks the picture itself: blending and filters against fixed colours, partial repainting
 * against a whole frame, one renderer against the other, and the layout of text. buildTestPicture
 * fills a stage with samples of many looks, which three of the tests share. The test in a window
 * makes a Runtime of its own for each renderer, while the others step or resize a HeadlessStage or
 * read its picture.
 */
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Damage.h"
#include "platform/display/render/SoftwarePainter.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

/// A soft-edged disc that is redder to the right and greener to the bottom.
Texture disc() {
  constexpr int kSize = 64;
  const auto bitmap = Bitmap::create(kSize, kSize);
  auto pixel = bitmap->edit().begin();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The distance is taken from the middle of the 64 pixels, 31.5. The disc is opaque up to
      // about 26 pixels out, half clear at 28, where (30 - 28) * 64 is 128, and gone at 30, so
      // blends and filters meet partly covered pixels too.
      const double alpha = std::clamp((30 - std::hypot(x - 31.5, y - 31.5)) * 64, 0.0, 255.0);
      *pixel++ = premultiplied(x * 4 << 16 | y * 4 << 8 | 0x40, static_cast<std::uint8_t>(alpha));
    }
  }
  return Texture(bitmap);
}

/// Every blend mode, filter and transform.
void buildTestPicture(Sprite& root) {
  root.add<Quad>(1024, 600, 0x506070);
  const std::function<void(Image&)> looks[] = {
      [](Image&) {},
      [](Image& image) { image.blendMode = BlendMode::None; },
      [](Image& image) { image.blendMode = BlendMode::Add; },
      [](Image& image) { image.blendMode = BlendMode::Erase; },
      [](Image& image) { image.alpha = 0.4; },
      [](Image& image) { image.color = 0x2080FF; },
      [](Image& image) { image.setScale(1.7); },
      [](Image& image) { image.setScale(0.6); },
      [](Image& image) { image.scaleX = -1; },
      [](Image& image) { image.rotation = 1; },
      [](Image& image) { image.filters = {ColorMatrix().inverted().saturated(-0.5).hueTurned(1)}; },
      [](Image& image) { image.filters = {DropShadow{.distance = 8, .quality = 3}}; },
      [](Image& image) { image.filters = {DropShadow{.distance = 8, .inner = true}}; },
      [](Image& image) { image.filters = {DropShadow{.distance = 8, .knockout = true}}; },
      [](Image& image) {
        image.parent()->clipRect = {-20, -10, 60, 30};
      },
      [](Image& image) {
        // A black square with the disc erased from it, drawn off screen. The RenderTexture ends
        // with this look, but the image goes on using its texture.
        RenderTexture night(64, 64);
        night.draw(Quad(64, 64, kBlack));
        Image spot(image.texture);
        spot.blendMode = BlendMode::Erase;
        night.draw(spot);
        image.texture = night.texture();
      },
  };
  for (int i = 0; const auto& look : looks) {
    const auto cell = root.add<Sprite>();
    // Eight cells to a row: look 9, the rotated one, lands in the second cell of the second row,
    // at 195, 250.
    cell->setPosition(70 + i % 8 * 125, 100 + i / 8 * 150);
    const auto image = cell->add<Image>(disc());
    image->centerPivot();
    look(*image);
    ++i;
  }
  root.add<TextField>(1024, 100, "The quick brown fox",
                      TextStyle{.fontSize = 60, .color = kWhite, .outline = Outline{0, 2}})
      ->y = 400;
}

int differingPixels(const Bitmap& a, const Bitmap& b, int tolerance) {
  int count = 0;
  // Counts a pixel once however many of its three colour channels are off, and leaves alpha out.
  // Both bitmaps must be of one size, as b is read at a's positions.
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const auto differs = [&](int shift) {
      return std::abs(int(a.pixels()[i] >> shift & 0xFF) - int(b.pixels()[i] >> shift & 0xFF)) > tolerance;
    };
    count += differs(0) || differs(8) || differs(16);
  }
  return count;
}

TEST(Drawing, BlendsTintsAndFilters) {
  support::HeadlessStage app;
  const auto orange = Bitmap::create(8, 8);
  std::ranges::fill(orange->edit(), 0xFFC08020);
  // Expected over the stage colour 0x804000: at alpha 0.5, half of C0 and half of 80 make A0;
  // added in full they pass FF and stop there; and the knocked-out image lets the stage show
  // through. The last image stands 20 to the left, outside the view, so that just its shadow falls
  // on the pixel tested.
  const std::pair<std::function<void(Image&)>, Color> cases[] = {
      {[](Image&) {}, 0xC08020},
      {[](Image& image) { image.alpha = 0.5; }, 0xA06010},
      {[](Image& image) { image.color = 0x00FF00; }, 0x008000},
      {[](Image& image) { image.blendMode = BlendMode::Add; }, 0xFFC020},
      {[](Image& image) { image.blendMode = BlendMode::Erase; }, 0x000000},
      {[](Image& image) { image.filters = {ColorMatrix().inverted()}; }, 0x3F7FDF},
      {[](Image& image) { image.filters = {ColorMatrix().saturated(-1)}; }, 0x888888},
      {[](Image& image) { image.filters = {DropShadow{.distance = 0, .knockout = true}}; }, 0x804000},
      {[](Image& image) {
         image.x = -20;
         image.filters = {DropShadow{.distance = 20, .angleDegrees = 0, .color = 0x0000FF, .blurX = 0, .blurY = 0}};
       },
       0x0000FF},
  };
  stage().color = 0x804000;
  for (const auto& [look, expected] : cases) {
    stage().removeChildren();
    look(*stage().add<Image>(Texture(orange)));
    EXPECT_EQ(app.picture()->at(4, 4) & kWhite, expected) << std::hex << expected;
  }
}

TEST(Drawing, RepaintingTheDamageGivesTheWholeFrame) {
  support::HeadlessStage app;
  buildTestPicture(stage());
  const auto sparks = stage().add<ParticleSystem>(ParticleConfig{.speed = {200}, .angle = {0, 180}}, disc());
  sparks->start();
  app.resize(1301, 777);
  // Must be taken in the same state as the screen's picture below, as the first damage is worked
  // out from it.
  DrawList shown = drawListOf(stage());
  const auto screen = app.picture();
  EXPECT_TRUE(damageBetween(shown, drawListOf(stage())).empty()) << "nothing changed";

  for (int frame = 0; frame < 40; ++frame) {
    const auto child = random().pick(stage().children());
    if (frame % 4 == 0) stage().addChildAt(child, random().below(stage().numChildren()));
    if (frame % 4 == 1) child->x += random().real(-90, 90);
    if (frame % 4 == 2) child->rotation += 0.3;
    if (frame % 4 == 3) child->visible = !child->visible;
    app.step();
    const DrawList next = drawListOf(stage());
    // The exchange hands over the previous frame's list and keeps the new one for the next round.
    // Only the damaged areas are painted, over a screen that is not cleared, so a missed change
    // stays visible and fails the exact comparison below.
    for (const Rect& area : damageBetween(std::exchange(shown, next), next)) paint(next, *screen, area);
    const auto whole = Bitmap::create(screen->width(), screen->height());
    paint(next, *whole);
    ASSERT_TRUE(std::ranges::equal(screen->pixels(), whole->pixels())) << "frame " << frame;
  }
  EXPECT_GT(sparks->numParticles(), 0);
}

TEST(InAWindow, BothRenderersDrawAlikeAndOnlyWhatChanged) {
  const support::TemporaryFolder saves;
  const auto drawWith = [&](const char* renderer) {
    // Set before the Runtime is made, as this is what chooses its renderer.
    setenv("HOLLOWMERE2_RENDERER", renderer, 1);
    Runtime app({.storageFolder = saves.path()});
    NativeWindow& window = *app.window().native();
    EXPECT_EQ(SDL_GL_GetCurrentContext() != nullptr, renderer == std::string_view("opengl"));
    buildTestPicture(stage());
    EXPECT_TRUE(window.present());
    EXPECT_FALSE(window.present());
    window.handle({.type = SDL_RENDER_DEVICE_RESET});
    EXPECT_TRUE(window.present()) << "a lost device is drawn on again";
    return app.window().screenshot();
  };
  const auto software = drawWith("software");
  // A colour channel may be off by up to 4 between the two; not one pixel may differ by more.
  EXPECT_EQ(differingPixels(*software, *drawWith("opengl"), 4), 0);
}

TEST(Text, WrapsShrinksAndStaysSharpInALargerWindow) {
  support::HeadlessStage app;
  const auto field =
      stage().add<TextField>(150, 60, "Find every hidden object here", TextStyle{.fontSize = 30, .color = kWhite});
  EXPECT_EQ(field->numLines(), 3);
  EXPECT_FALSE(field->fits());
  // Smaller letters let the same words take two lines instead of three, and so fit the box of 150
  // by 60.
  field->style.autoScale = true;
  EXPECT_TRUE(field->fits());
  EXPECT_EQ(field->numLines(), 2);

  app.resize(2048, 1200);
  // The field is the one child, so the last command is its letters. In a window twice the size
  // they must come as larger letters; a stretch of 2 would mean that the small ones were blown up.
  const DrawCommand letters = drawListOf(stage()).back();
  EXPECT_EQ(letters.matrix.stretch(), Point(1, 1)) << "painted pixel for pixel";
  EXPECT_GT(letters.bounds.width, 2 * field->textBounds().width);

  stage().removeChildren();
  buildTestPicture(stage());
  app.screenshot("platform-test-picture");
}

}  // namespace
}  // namespace platform
