/*
 * Acts on a headless stage with taps, drags, pinches and keys, and checks which display object
 * responds and at what position. The tests share a 1024 by 600 viewport and a list in which
 * listenTo collects the touch events an object hears. Hit tests ask the app for the object at a
 * point, while event tests connect a listener first and then act.
 */
#include <gtest/gtest.h>

#include "platform/display/PixelImage.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextInput.h"
#include "platform/display/Viewport.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

struct Input : testing::Test {
  support::HeadlessStage app;
  std::shared_ptr<Viewport> game = stage().add<Viewport>(1024, 600);
  std::vector<TouchEvent> heard;
  Scope scope;

  void listenTo(DisplayObject& object) {
    object.touched.connect(scope, [this](const TouchEvent& event) { heard.push_back(event); });
  }
};

TEST_F(Input, ATouchGoesToTheTopmostThingThatTakesIt) {
  const auto below = game->add<Quad>(100, 100);
  const auto group = game->add<Sprite>();
  const auto above = group->add<Quad>(100, 100);
  above->alpha = 0;
  EXPECT_EQ(app.objectAt({50, 50}), above.get());

  // Each change alone makes the group miss (50, 50): mirrored, its quad covers x from -100 to 0,
  // and the clip keeps only x up to 40.
  const std::function<void()> waysToLetItThrough[] = {
      [&] { group->visible = false; }, [&] { group->touchable = false; },          [&] { group->scaleX = -1; },
      [&] { group->scaleX = 0; },      [&] { group->clipRect = {0, 0, 40, 100}; },
  };
  for (const auto& change : waysToLetItThrough) {
    // The clip needs no such reset because it comes last.
    group->visible = group->touchable = true;
    group->scaleX = 1;
    change();
    EXPECT_EQ(app.objectAt({50, 50}), below.get());
  }
  game->stop();
  EXPECT_EQ(app.objectAt({50, 50}), &stage());
}

TEST_F(Input, PositionsAreLogicalWhateverTheWindow) {
  listenTo(*game->add<Quad>(1024, 600));
  const auto expectCentreAt = [&](Point pixel) {
    app.tap(pixel);
    EXPECT_NEAR((heard.back().touches[0].position - Point{512, 300}).length(), 0, 1e-6);
  };
  app.resize(2048, 1600);
  expectCentreAt({1024, 800});

  stage().setScaleMode(ScaleMode::NoScale);
  game->stretchOver(stage().area());
  expectCentreAt({1024, 800});

  stage().setScaleMode(ScaleMode::NoBorder);
  stage().align = StageAlign::Bottom;
  game->stretchOver(stage().area());
  app.resize(2048, 600);
  // Covering 2048 by 600 without borders doubles the game to 2048 by 1200. Bottom alignment cuts
  // off the upper 600 pixels, which puts the centre on the window's top edge.
  expectCentreAt({1024, 0});
}

TEST_F(Input, TwoFingersOnDifferentThingsReachTheirParentTogether) {
  const auto scene = game->add<Sprite>();
  scene->add<Quad>(500, 600);
  // The quads meet at x = 500, the pinch's centre, so one finger lands on each.
  scene->add<Quad>(500, 600)->x = 500;
  listenTo(*scene);
  app.pinch({500, 300}, 2);
  ASSERT_EQ(heard.size(), 3U);
  const auto moved = heard[1].getTouches(TouchPhase::Moved);
  ASSERT_EQ(moved.size(), 2U);
  EXPECT_EQ(moved[1].position.x - moved[0].position.x, 2 * (moved[1].previous.x - moved[0].previous.x));

  heard.clear();
  app.wheel({100, 100}, 1);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].getTouches(TouchPhase::Moved).size(), 2U) << "the wheel pinches and presses nothing";
}

TEST_F(Input, AClickMustEndWhereItBeganAndMayDestroyItsTarget) {
  auto button = game->add<Quad>(100, 100);
  int clicks = 0;
  button->clicked.connect(scope, [&] { ++clicks; });
  app.drag({50, 50}, {300, 50});
  app.drag({300, 50}, {50, 50});
  EXPECT_EQ(clicks, 0);
  app.tap(*button);
  EXPECT_EQ(clicks, 1);

  // The exchange empties the test's own pointer before the removal, so the test no longer keeps
  // the button alive while its press is handled.
  button->onPress(scope, [&] { std::exchange(button, nullptr)->removeFromParent(); });
  listenTo(*game);
  app.tap({50, 50});
  EXPECT_EQ(heard.size(), 1U) << "the press still bubbles, and the release has nowhere to go";
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, APixelImageIsTouchedOnlyWhereItIsSolid) {
  const auto atlas = Bitmap::create(40, 20);
  // Only columns 30 to 39 are opaque. The crop takes columns 20 to 39, and at 0.5 pixels a unit
  // the image is 40 units square and solid from x = 20.
  for (int y = 0; y < 20; ++y) std::fill_n(&atlas->edit()[y * 40 + 30], 10, 0xFF000000);
  const auto image = game->add<PixelImage>(Texture(atlas, 0.5).cropped({20, 0, 20, 20}));
  image->hitMap = std::make_shared<HitMap>(*atlas, 0.5);
  EXPECT_EQ(app.objectAt({30, 10}), image.get());
  EXPECT_NE(app.objectAt({10, 10}), image.get());

  image->hitMap = nullptr;
  image->touchMarginX = 5;
  EXPECT_EQ(app.objectAt({44, 10}), image.get());
  EXPECT_NE(app.objectAt({10, 44}), image.get());
}

TEST_F(Input, ATextInputKeepsToItsRules) {
  const auto input = game->add<TextInput>(200, 30);
  input->allowed = "A-Za-z é";
  input->maxChars = 5;
  app.type("lost");
  app.tap(*input);
  input->keyDown.connect(scope, [&](KeyEvent& event) { event.defaultPrevented = event.key == Key::Space; });
  app.type(" R3n-");
  app.type("é");
  app.key(Key::Left);
  app.key(Key::Left);
  app.type("eeee");
  // The space is prevented and "3" and "-" aren't allowed, which leaves "Rn", then "Rné". Two
  // steps left put the caret after "R", and only two of the four letters fit within 5 characters,
  // é counting as one.
  EXPECT_EQ(input->text(), "Reené");

  app.key(Key::End);
  app.key(Key::Backspace);
  app.key(Key::Home);
  app.key(Key::Delete);
  input->visible = false;
  app.type("x");
  EXPECT_EQ(input->text(), "een");
}

}  // namespace
}  // namespace platform
