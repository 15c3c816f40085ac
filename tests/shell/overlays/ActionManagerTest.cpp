/*
 * Checks how a text of actions is taken apart and run: semicolons part the pieces, and commas part
 * a piece's name from its arguments. The fixture's handlers add one line per call to a shared
 * list, so a single comparison shows which handlers ran, in what order and with which arguments.
 * Each registration is tied to a scope and ends with it, or earlier through unregisterAction or
 * clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"
#include "tests/support/HeadlessStage.h"

namespace {

using shell::overlays::ActionManager;
using Arguments = ActionManager::Arguments;
using testing::ElementsAre;

struct Actions : testing::Test {
  support::HeadlessStage app;
  shell::ShellContext shell;
  platform::Scope scope;
  std::vector<std::string> ran;

  /// Records "name:arguments|joined".
  void record(const std::string& name, int arguments) {
    // The handler keeps its own copy of the name, as the caller's string may be gone by the time
    // an action runs.
    ActionManager::registerAction(scope, name, arguments, [this, name](const Arguments& given) {
      std::string line = name + ":";
      // The bar follows each argument, even an empty one, so a trailing empty argument shows up as
      // a second bar.
      for (const std::string& argument : given) line += argument + "|";
      ran.push_back(line);
    });
  }
};

TEST_F(Actions, RunsEachPieceInOrderAndSkipsWhatNothingHandles) {
  record("showMenu", 1);
  record("setVar", 2);
  ActionManager::doAction("showMenu,102;;nothing,1;setVar,{notifyChannel},false");
  EXPECT_THAT(ran, ElementsAre("showMenu:102|", "setVar:{notifyChannel}|false|"));
}

TEST_F(Actions, KeepsBlanksAndEmptyArgumentsAsWritten) {
  record("setVar", 2);
  // The last comma opens a second, empty argument, so this piece has the two that setVar wants: "
  // sound " and "".
  ActionManager::doAction("setVar, sound ,");
  EXPECT_THAT(ran, ElementsAre("setVar: sound ||"));
}

TEST_F(Actions, SkipsAnActionGivenTheWrongNumberOfArgumentsAndGoesOn) {
  record("closeOverlay", 1);
  record("setVar", 2);
  // The pieces give closeOverlay none, then two, and setVar one of its two; only the last piece
  // has the right count.
  ActionManager::doAction("closeOverlay;closeOverlay,notifyDynamic,extra;setVar,a;closeOverlay,quickLaunch");
  EXPECT_THAT(ran, ElementsAre("closeOverlay:quickLaunch|"));
}

TEST_F(Actions, AHandlerRegisteredTwiceRunsTwiceUntilOneRegistrationGoes) {
  int runs = 0;
  const auto count = [&](const Arguments&) { ++runs; };
  const auto first = ActionManager::registerAction(scope, "ring", 0, count);
  ActionManager::registerAction(scope, "ring", 0, count);
  ActionManager::doAction("ring");
  EXPECT_EQ(runs, 2);

  ActionManager::unregisterAction("ring", first);
  // Removing the same registration again, or under an unknown name, must not touch the other one:
  // runs goes from 2 to 3.
  ActionManager::unregisterAction("ring", first);
  ActionManager::unregisterAction("unknown", first);
  ActionManager::doAction("ring");
  EXPECT_EQ(runs, 3);
}

TEST_F(Actions, AHandlerGoesWithItsOwner) {
  int runs = 0;
  {
    // The inner scope ends before the action is run, and its registration with it.
    platform::Scope owner;
    ActionManager::registerAction(owner, "ring", 0, [&](const Arguments&) { ++runs; });
  }
  ActionManager::doAction("ring");
  EXPECT_EQ(runs, 0);
}

TEST_F(Actions, TheDefaultHandlerGetsEveryUnhandledActionWhole) {
  record("DEFAULT", 1);
  record("known", 0);
  // The unhandled piece arrives as one argument with its comma still in it, which is why DEFAULT
  // is registered for one.
  ActionManager::doAction("known;openApp,com.quorvel.hollowmere2");
  EXPECT_THAT(ran, ElementsAre("known:", "DEFAULT:openApp,com.quorvel.hollowmere2|"));

  ActionManager::clear();
  ran.clear();
  ActionManager::doAction("known");
  EXPECT_TRUE(ran.empty()) << "After clear nothing is handled";
}

TEST_F(Actions, AFailingHandlerStopsTheRestOfItsText) {
  record("after", 0);
  ActionManager::registerAction(scope, "fail", 0, [](const Arguments&) { throw std::runtime_error("broken"); });
  // The exception leaves doAction itself, so the second piece is never reached.
  EXPECT_THROW(ActionManager::doAction("fail;after"), std::runtime_error);
  EXPECT_TRUE(ran.empty());
}

}  // namespace
