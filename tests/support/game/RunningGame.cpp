/*
 * Runs the whole game on a headless stage over a disk wrapper that can refuse every change, so
 * that a run can end either cleanly or as in a power cut. The wrapper is made before the stage,
 * reaches it through the runtime options and is also kept here, so both hold the same switch. Each
 * start builds a new Main from the kept settings, puts its root on the stage and waits for the
 * fade; each end destroys Main before the stage restarts.
 */
#include "tests/support/game/RunningGame.h"

#include <stdexcept>

#include "game/runtime/Game.h"
#include "game/runtime/Main.h"
#include "platform/core/Disk.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "tests/support/game/Screens.h"

namespace support {

/// Passes every change on to the disk below, except while the power is off.
class RunningGame::PowerCutDisk : public platform::Disk {
 public:
  // Without a disk in the options a plain one is made, so the forwarding calls have one to go to.
  explicit PowerCutDisk(std::shared_ptr<platform::Disk> below)
      : below_(below ? std::move(below) : std::make_shared<platform::Disk>()) {}

  Started start(const std::filesystem::path& file, platform::BytesView contents) override {
    check(file);
    return below_->start(file, contents);
  }
  // An empty list still fails while the power is off; the error then names an empty path.
  void finish(std::vector<Started>& files) override {
    check(files.empty() ? std::filesystem::path() : files.front().file);
    below_->finish(files);
  }
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    check(to);
    below_->rename(from, to);
  }
  void remove(const std::filesystem::path& file) override {
    check(file);
    below_->remove(file);
  }
  void syncFolder(const std::filesystem::path& folder) override {
    check(folder);
    below_->syncFolder(folder);
  }

  bool powerOff = false;

 private:
  void check(const std::filesystem::path& file) const {
    if (powerOff) throw platform::Error(file, "the power is off");
  }

  std::shared_ptr<platform::Disk> below_;
};

game::Settings aloneSettings() { return game::Settings::alone(); }

RunningGame::RunningGame(game::Settings settings, const platform::RuntimeOptions& options)
    : RunningGame(std::move(settings), options, std::make_shared<PowerCutDisk>(options.disk)) {}

// The base is built before the members, so the lambda copies the pointer and `disk` is moved only
// afterwards, into `disk_`.
RunningGame::RunningGame(game::Settings settings, platform::RuntimeOptions options, std::shared_ptr<PowerCutDisk> disk)
    : HeadlessStage([&] {
        options.disk = disk;
        return std::move(options);
      }()),
      settings_(std::move(settings)),
      disk_(std::move(disk)) {
  start();
}

RunningGame::~RunningGame() { main_.reset(); }

void RunningGame::start() {
  main_ = std::make_unique<game::Main>(settings_);
  platform::stage().addChild(main_->root());
  settle();
}

void RunningGame::restart() {
  // Going inactive has to come while Main still exists, or no screen would be left to save.
  platform::runtime().setActive(false);
  main_.reset();
  HeadlessStage::restart();
  start();
}

void RunningGame::crashAndRestart() {
  // Nothing of the old run may reach the disk on its way out.
  disk_->powerOff = true;
  main_.reset();
  HeadlessStage::restart();
  disk_->powerOff = false;
  start();
}

void RunningGame::settle() {
  if (!waitUntil([] { return !support::fading(); })) throw std::runtime_error("a fade is still running");
}

void RunningGame::goTo(game::Screen& screen) {
  fadeTo(screen);
  settle();
}

}  // namespace support
