/*
 * Runs the real frame loop until a termination signal raised by one of its listeners ends it, and
 * checks that the app was deactivated once on the way.
 */
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/FrameLoop.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(InAWindow, ATerminationDeactivatesTheAppSoThatItSavesAndThenEndsIt) {
  const support::TemporaryFolder saves;
  Runtime app({.storageFolder = saves.path()});
  Scope scope;
  std::string heard;
  app.deactivated.connect(scope, [&] { heard += "deactivated "; });
  int frames = 0;
  app.enterFrame.connect(scope, [&] {
    if (++frames == 3) std::raise(SIGTERM);
  });
  app.enterFrame.connect(scope, [&] {
    // Thrown while the count stands at 2, so a count of 3 shows the loop outlived it.
    if (frames == 2) throw std::runtime_error("a listener's own fault");
  });
  runFrameLoop();
  EXPECT_EQ(heard, "deactivated ");
  EXPECT_GE(frames, 3) << "an uncaught error ends nothing";
}

}  // namespace
}  // namespace platform
