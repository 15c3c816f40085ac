// The app: reads its command line, its descriptor and its configuration, opens the window and runs the shell, which
// loads the game module beside it.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/display/FrameLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/Window.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/QVGameWrapper.h"
#include "shell/ShellContext.h"
#include "shell/Version.h"
#include "shell/adservices/InstallAds.h"
#include "shell/overlays/Overlays.h"
#include "shell/services/Services.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kCannotRun = 1;
constexpr const char* kDefaultDescriptor = "data/descriptors/default.xml";

/// A file named on the command line: from the working folder, or else from the app's, where the shipped ones are.
std::filesystem::path given(const std::string& file) {
  std::filesystem::path path = std::filesystem::absolute(file);
  // A name the system can't look up, such as one too long for it, is left for the reading to report.
  std::error_code unknown;
  if (std::filesystem::exists(path, unknown) || !platform::fileExists(file)) return path;
  return platform::appPath(file);
}

int fail(const std::string& line, int code) {
  std::fprintf(stderr, "hollowmere2: %s\n", line.c_str());
  return code;
}

int run(int argc, char** argv) {
  CLI::App cli("Hollowmere 2, a hidden-object game.", "hollowmere2");
  std::string descriptor;
  std::string configFile;
  cli.add_option("--descriptor", descriptor, "The app descriptor (default: the one for players)")->type_name("FILE");
  cli.add_option("--config", configFile, "A JSON file of server addresses, keys and simulated extensions")
      ->type_name("FILE");
  cli.set_version_flag("--version", std::string("hollowmere2 ").append(shell::kVersion));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return cli.exit(version);
  } catch (const CLI::ParseError& error) {
    return fail(std::string(error.what()) + " (see --help)", kBadInput);
  }

  platform::RuntimeOptions options;
  shell::ALSettings settings;
  try {
    settings.loadFile(descriptor.empty() ? platform::appPath(kDefaultDescriptor) : given(descriptor));
    if (!configFile.empty()) options.config = platform::parseJson(platform::readFile(given(configFile)), configFile);
  } catch (const platform::Error& error) {
    return fail(error.what(), kBadInput);
  }
  if (!configFile.empty() && !options.config.isMap()) return fail(configFile + ": not a JSON object", kBadInput);
  if (options.config.has("servers")) {
    const platform::Value& servers = options.config["servers"];
    bool addresses = servers.isMap();
    if (addresses) {
      for (const auto& [name, address] : servers.asMap()) addresses = addresses && address.isText();
    }
    if (!addresses) return fail(configFile + ": \"servers\" is not an object of addresses", kBadInput);
  }
  options.title = settings.applicationName;

  std::optional<platform::Runtime> runtime;
  try {
    runtime.emplace(options);
  } catch (const platform::Error& error) {
    return fail(error.what(), kCannotRun);
  }
  // The run's shared state goes before the runtime does.
  shell::ShellContext context(std::move(settings));
  shell::services::installServices(context.hooks);
  shell::adservices::installAds(context.hooks);
  shell::overlays::installOverlays(context.hooks);
  auto root = std::make_shared<shell::QVGameWrapper>();
  platform::stage().addChild(root);
  root->initialize(platform::stage());
  platform::runFrameLoop();

  // The game has been told to pause and save; now it is told it quits, and unloaded before the runtime goes.
  if (context.appController) context.appController->quitGame();
  runtime->step(platform::Seconds(0));
  root->removeFromParent();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // What no screen or service caught still ends the run with one line, after the run's objects have been destroyed.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    return fail(error.what(), kCannotRun);
  }
}
