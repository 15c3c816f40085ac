// The app: reads its command line, opens its window and runs the game module that lies beside it.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/display/FrameLoop.h"
#include "shell/ModuleHost.h"
#include "shell/Version.h"

namespace {

constexpr int kBadStart = 2;
constexpr const char* kGameModule = "game.so";

int failure(const std::string& line) {
  std::fprintf(stderr, "hollowmere2: %s\n", line.c_str());
  return kBadStart;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Hollowmere 2, a game of hidden objects.", "hollowmere2");
  command.set_version_flag("--version", std::string("hollowmere2 ").append(shell::kVersion));
  std::string configFile;
  command.add_option("--config", configFile, "A JSON file of server addresses, keys and simulated extensions")
      ->type_name("FILE");
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version arrive here too, as successes.
    if (error.get_exit_code() == 0) return command.exit(error);
    return failure(std::string(error.what()) + " (see --help)");
  }

  try {
    platform::RuntimeOptions options{.title = "Hollowmere 2"};
    if (!configFile.empty()) {
      const std::string file = std::filesystem::absolute(configFile);
      options.config = platform::parseJson(platform::readFile(file), file);
    }
    platform::Runtime app(std::move(options));
    shell::ModuleHost game(kGameModule);
    platform::runFrameLoop();
  } catch (const std::exception& error) {
    return failure(error.what());
  }
  return 0;
}
