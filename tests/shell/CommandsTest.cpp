/*
 * Covers commands that wrap a callback, adapters that bind such a command to an object on the
 * stage, and the row layout for labelled buttons. The fixture nests a button in a parent that
 * counts the touches reaching it, so a tap shows both whether the command ran and whether the
 * touch went on past the button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/ICommand.h"
#include "shell/SimpleButton.h"
#include "shell/StageButtonAdapter.h"
#include "tests/support/HeadlessStage.h"

namespace {

using platform::Value;
using shell::InlineCommand;
using testing::ElementsAre;

TEST(InlineCommands, CallTheirCallbackWithTheirArguments) {
  std::vector<Value::List> calls;
  const auto record = [&](const Value::List& args) { calls.push_back(args); };
  InlineCommand none("None", record);
  InlineCommand one("One", record, {7});
  none.execute();
  one.execute();
  one.execute();
  EXPECT_THAT(calls, ElementsAre(Value::List{}, Value::List{7}, Value::List{7}));
  EXPECT_EQ(one.getLabel(), "One");
}

class Buttons : public testing::Test {
 protected:
  Buttons() {
    movie = platform::stage().add<platform::Sprite>();
    movie->touched.connect(scope, [this](platform::TouchEvent&) { ++movieTouched; });
    button = movie->add<platform::Quad>(100, 40);
    // The button covers x 50 to 150 and y 50 to 90: the tests tap its middle at (100, 70), and
    // (10, 10) misses it.
    button->setPosition(50, 50);
    command = std::make_shared<InlineCommand>("Go", [this](const Value::List&) { ++runs; });
  }

  support::HeadlessStage stage;
  std::shared_ptr<platform::Sprite> movie;
  std::shared_ptr<platform::Quad> button;
  std::shared_ptr<InlineCommand> command;
  int runs = 0;
  int movieTouched = 0;
  platform::Scope scope;
};

TEST_F(Buttons, RunTheirCommandOncePerTapHoweverOftenTheyAreBound) {
  shell::StageButtonAdapter first(*button, command);
  // An object that already reacts to clicks is not bound again, so the second adapter declines and
  // one tap cannot run the command twice.
  shell::StageButtonAdapter second(*button, command);
  EXPECT_TRUE(first.bound());
  EXPECT_FALSE(second.bound());
  stage.tap({100, 70});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(movieTouched, 0) << "the tap stops at the button";
  stage.tap({10, 10});
  EXPECT_EQ(runs, 1);
}

TEST_F(Buttons, ThatReactOfTheirOwnAreLeftAlone) {
  int own = 0;
  button->clicked.connect(scope, [&] { ++own; });
  shell::StageButtonAdapter adapter(*button, command);
  EXPECT_FALSE(adapter.bound());
  stage.tap({100, 70});
  EXPECT_EQ(own, 1);
  EXPECT_EQ(runs, 0);
  // Disposing of a bound adapter takes the button off the stage, as the next test shows. This one
  // never bound, so the button must stay where it is.
  adapter.dispose();
  EXPECT_EQ(button->parent(), movie.get()) << "an adapter that did not bind changes nothing";
}

TEST_F(Buttons, GoWhenTheirAdapterIsDisposed) {
  shell::StageButtonAdapter adapter(*button, command);
  adapter.dispose();
  EXPECT_EQ(button->parent(), nullptr);
  stage.tap({100, 70});
  EXPECT_EQ(runs, 0);
}

TEST(ButtonRows, PlaceEachButtonFourPointsAfterTheOneBefore) {
  support::HeadlessStage stage;
  shell::ButtonLayout layout(platform::Rect(0, 20, 1024, 100), 4);
  for (const char* label : {"One", "Two", "Three", "Four", "Five"}) {
    // The callback can be null because no button in this test is pressed.
    layout.addButton(std::make_shared<shell::SimpleButton>(std::make_shared<InlineCommand>(label, nullptr)));
  }
  layout.attach(platform::stage());
  layout.layout();
  // Starting from 0 applies the same rule to the first button, which lands at x 4. The y of 24 is
  // the area's top, 20, plus the same gap of 4.
  double right = 0;
  for (const auto& button : layout.buttons()) {
    EXPECT_EQ(button->x, right + 4);
    EXPECT_EQ(button->y, 24);
    EXPECT_GT(button->width(), 0);
    right = button->x + button->width();
  }
  EXPECT_EQ(layout.buttons().front()->x, 4);
}

}  // namespace
