// The names of the game-module protocol, one list for the shell and the game: it names each name once, the host
// offers the game only calls of it, and the real game, hosted, speaks only names of it.
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/native/Protocol.h"
#include "shell/Protocol.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using testing::Contains;
using namespace std::chrono_literals;

TEST(ProtocolNames, TheListNamesEachNameOnce) {
  std::set<std::string_view> seen;
  for (const auto& list : {std::span<const std::string_view>(platform::protocol::kNotices),
                           std::span<const std::string_view>(platform::protocol::kEvents),
                           std::span<const std::string_view>(platform::protocol::kCommands),
                           std::span<const std::string_view>(platform::protocol::kCalls)}) {
    for (const std::string_view name : list) EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
  }
}

TEST(ProtocolNames, TheHostOffersTheGameOnlyCallsOfTheList) {
  support::ShellApp app;
  app.startAndLoad();
  const platform::Value offered = app.probe().call("calls");
  ASSERT_FALSE(offered.asList().empty());
  for (const platform::Value& name : offered.asList()) {
    EXPECT_THAT(shell::protocol::kCalls, Contains(name.asText()));
  }
}

TEST(ProtocolNames, TheHostedGameSpeaksOnlyNamesOfTheList) {
  support::ShellOptions options;
  options.builtInGame = hollowmere2ModuleEntry();
  // The splash holds the game back until the test listens.
  options.settings = {{"spl", "-"}};
  support::ShellApp app(std::move(options));
  std::vector<std::string> commands;
  app.start();
  app.stage().wait(shell::QVGameWrapper::kDelayedStartup);
  app.stage().step();
  ASSERT_TRUE(app.host().showingSplash);
  app.host().signaller.bind([&commands](const std::string& name) { commands.push_back(name); });
  app.stage().wait(8s);
  ASSERT_THAT(commands, Contains(std::string(shell::protocol::CMD_GAME_READY)));
  platform::runtime().setActive(false);
  app.stage().wait(1s);
  platform::runtime().setActive(true);
  app.stage().wait(1s);
  for (const std::string& command : commands) EXPECT_THAT(shell::protocol::kCommands, Contains(command));
  for (const std::string& line : app.lines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("called an unknown function"))) << line;
  }
}

}  // namespace
