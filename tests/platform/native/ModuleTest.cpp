/*
 * Loads native modules, starts and unloads them, and checks what outlives an unload and how a
 * failed load is reported. The test library's counter class tells how often it was started, and
 * that number shows whether its code and statics really left memory between two loads. Failed
 * loads are told apart by the reason in the ModuleError they throw.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/native/Module.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

using testing::HasSubstr;

const std::filesystem::path kCounting = "test-modules/CountingModule.so";

struct Modules : testing::Test {
  // Has to stay above folder, which is initialised from it.
  support::HeadlessStage app;
  /// Inside the app's data folder, as every file the app reads must be.
  const std::filesystem::path folder = app.storageFolder();

  std::string write(const std::string& name, const std::string& contents) const {
    std::ofstream(folder / name, std::ios::binary) << contents;
    return folder / name;
  }

  static int starts(Module& module) { return module.findClass("tests.Counter")->get("starts").asInt(); }
};

TEST_F(Modules, StartWithFreshStaticsAfterAnUnload) {
  for (int load = 0; load < 3; ++load) {
    Module module(kCounting);
    // Had the library stayed in memory, the second round would read 2.
    EXPECT_EQ(starts(module), 1) << "load " << load;
    EXPECT_EQ(module.frameRate(), 24);
    EXPECT_EQ(module.findClass("tests.Elsewhere"), nullptr);
  }

  // A copy is a library of its own, so the statics it keeps can't reach the other tests.
  const std::filesystem::path shared = folder / "shared.so";
  std::filesystem::copy_file(appPath(kCounting), shared);
  { Module first(shared, CodeDomain::Shared); }
  Module second(shared, CodeDomain::Shared);
  EXPECT_EQ(starts(second), 2) << "the app's own code stays";
}

TEST_F(Modules, OneThatAsksFromInsideItsOwnCallGoesWithEverythingItLeftPending) {
  // With no delay and with half a second, so the request comes both at once and from a later
  // frame.
  for (const double delay : {0.0, 0.5}) {
    Scope host;
    auto module = std::make_unique<Module>(kCounting);
    module->showIn(stage());
    bool asked = false;
    const Value unload = Value::callback(host, [&](const Value::List&) {
      asked = true;
      // The request arrives from the module's own code, still on the call stack. Destroying the
      // module here would unload that code before the call returned, so ownership moves out until
      // the frame is over.
      unloadAfterFrame(host, std::move(module));
      return Value();
    });
    module->findClass("tests.Counter")->call("leave", {unload, delay});
    app.wait(Seconds(delay) + 0.1s);
    ASSERT_TRUE(asked);
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(stage().numChildren(), 0);

    const double alpha = stage().alpha;
    // Gives a listener or timer left behind by the module the chance to run, which would call code
    // that is no longer loaded.
    app.resize(800, 500);
    app.tap({10, 10});
    app.wait(2s);
    EXPECT_EQ(stage().alpha, alpha) << "its tween of the stage went with it";
    // The stage is shared by both rounds, so its size and alpha go back to their starting values.
    app.resize(1024, 600);
    stage().alpha = 1;
    EXPECT_EQ(starts(*std::make_unique<Module>(kCounting)), 1);
  }
}

TEST_F(Modules, EachWayALoadFailsHasItsOwnReason) {
  using Reason = ModuleError::Reason;
  const std::string module = readFile(appPath(kCounting));
  // Text without the ELF mark is no module at all, while the bare mark or half of a real library
  // counts as cut short.
  const std::pair<std::filesystem::path, Reason> cases[] = {
      {folder / "missing.so", Reason::Unreadable},
      {folder, Reason::Unreadable},
      {write("notes.so", "just some notes, and long enough to fill the header of a library of code"),
       Reason::NotAModule},
      {write("short.so",
             "\x7F"
             "ELF"),
       Reason::CutShort},
      {write("cut.so", module.substr(0, module.size() / 2)), Reason::CutShort},
      {"test-modules/Unlinkable.so", Reason::Unlinkable},
      {"test-modules/Entryless.so", Reason::NoEntry},
      {"test-modules/WrongVersion.so", Reason::WrongVersion},
      {"test-modules/FailsToStart.so", Reason::FailedToStart},
  };
  for (const auto& [file, reason] : cases) {
    try {
      Module loaded(file);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << file << " loaded";
    } catch (const ModuleError& error) {
      EXPECT_EQ(error.reason, reason) << error.what();
      EXPECT_THAT(error.what(), HasSubstr(file.filename().string()));
    }
  }
}

struct BuiltIn : ModuleInstance {
  std::shared_ptr<Sprite> root() override { return root_; }
  ModuleClass* findClass(std::string_view) override { return nullptr; }
  std::shared_ptr<Sprite> root_ = std::make_shared<Sprite>();
};

const ModuleEntry kBuiltIn{.frameRate = 12,
                           .start = []() -> std::unique_ptr<ModuleInstance> { return std::make_unique<BuiltIn>(); }};

TEST_F(Modules, CanBeBuiltInUnderAFileName) {
  provideBuiltInModule("built-in.so", kBuiltIn);
  {
    // The inner block ends this module before its entry is withdrawn.
    Module module("built-in.so");
    EXPECT_EQ(module.frameRate(), 12) << "no such file is needed";
  }
  withdrawBuiltInModule("built-in.so");
  try {
    // With the entry withdrawn the name stands for a file again, and there is none.
    Module module("built-in.so");
    ADD_FAILURE() << "loaded a module that is gone";
  } catch (const ModuleError& error) {
    EXPECT_EQ(error.reason, ModuleError::Reason::Unreadable);
  }
}

}  // namespace
}  // namespace platform
