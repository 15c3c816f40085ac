// A monkey plays the whole app, the real shell hosting the real game module, alone or from the game picker: it taps,
// drags, pinches, turns the wheel, presses keys, types, takes the focus away and gives it back, and now and then closes
// the app or pulls the plug and starts it again. Everything it does is drawn from one seed. The run fails when the app
// crashes or stays on one screen for longer than a player would wait; the seed is printed first, and
// HOLLOWMERE2_MONKEY_SEED replays it.
#include <cstdlib>
#include <iostream>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using platform::Point;
using support::HeadlessStage;
using namespace std::chrono_literals;

constexpr double kFrameRate = 30;
/// Nine hours of play, which takes about a minute headless.
constexpr long kMarathonFrames = 1'000'000;
/// The stretch that the sanitizers can afford.
constexpr long kStretchFrames = 150'000;
/// Longer than any screen of the game keeps a player without a change they can see.
constexpr platform::Seconds kStuckAfter = 3min;
constexpr int kWidth = 1024;
constexpr int kHeight = 600;

std::uint64_t seedOfThisRun() {
  if (const char* given = std::getenv("HOLLOWMERE2_MONKEY_SEED")) return std::strtoull(given, nullptr, 10);
  return std::random_device{}();
}

class Monkey {
 public:
  /// `withGame` false leaves the game module out, so that the app can only say that it has none.
  explicit Monkey(std::uint64_t seed, bool withGame = true) : seed_(seed), withGame_(withGame), random_(seed) {}

  /// Plays until so many frames have passed, and says what went wrong, if anything did.
  std::optional<std::string> play(long frames) {
    launch();
    while (frames_ < frames) {
      if (platform::runtime().exitRequested()) {
        // The player left through the game's exit window: the app ends as it does, and the player comes back.
        ++exits_;
        unload();
        launch();
      }
      act();
      if (auto stuck = stuckOnAScreen()) return stuck;
    }
    return std::nullopt;
  }

  [[nodiscard]] std::string account() const {
    return fmt::format("{} frames, {} actions, {} restarts, {} times the player quit", frames_, actions_, restarts_,
                       exits_);
  }

 private:
  void launch() {
    app_.reset();
    support::ShellOptions options;
    options.gameModule = GAME_MODULE;
    options.withGame = withGame_;
    options.settings = {{"ctx", "ark"}, {"dso", "skip"}};
    // Now and then the app is the collection, whose picker loads the game and takes it back.
    if (chance(0.3)) options.settings["mod"] = "multi";
    options.withServices = true;
    options.withOverlays = true;
    options.storageFolder = saves_.path();
    // A restart draws anew, yet the whole run still follows from the one seed.
    options.seed = seed_ + launches_++;
    app_.emplace(options);
    app_->startAndLoad();
    screen_ = screen();
    since_ = platform::clock().now();
  }

  [[nodiscard]] double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  [[nodiscard]] int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  [[nodiscard]] bool chance(double p) { return uniform(0, 1) < p; }
  [[nodiscard]] Point anywhere() { return {uniform(0, kWidth), uniform(0, kHeight)}; }

  /// Most taps go where something shows, as a player's do; the rest anywhere.
  Point target() {
    const double pick = uniform(0, 1);
    std::vector<platform::DisplayObject*> things;
    if (pick < 0.45) {
      for (auto* text : HeadlessStage::showing<platform::TextField>()) things.push_back(text);
    } else if (pick < 0.7) {
      for (auto* picture : HeadlessStage::showing<platform::Image>()) things.push_back(picture);
    }
    if (things.empty()) return anywhere();
    const Point centre = HeadlessStage::centerOf(*things[between(0, static_cast<int>(things.size()) - 1)]);
    return {std::clamp(centre.x, 0.0, kWidth - 1.0), std::clamp(centre.y, 0.0, kHeight - 1.0)};
  }

  void act() {
    HeadlessStage& hand = app_->stage();
    const platform::Seconds before = platform::clock().now();
    const double pick = uniform(0, 1);
    if (pick < 0.62) {
      hand.tap(target());
    } else if (pick < 0.74) {
      hand.drag(target(), anywhere(), between(1, 8));
    } else if (pick < 0.78) {
      hand.pinch(anywhere(), uniform(0.5, 2));
    } else if (pick < 0.81) {
      hand.wheel(anywhere(), uniform(-3, 3));
    } else if (pick < 0.84) {
      std::string word;
      for (int letter = between(1, 10); letter > 0; --letter) word += static_cast<char>(between('a', 'z'));
      hand.type(word);
    } else if (pick < 0.89) {
      constexpr platform::Key kKeys[] = {platform::Key::Back,  platform::Key::Escape, platform::Key::Enter,
                                         platform::Key::Space, platform::Key::Left,   platform::Key::Right,
                                         platform::Key::Up,    platform::Key::Down,   platform::Key::Backspace};
      hand.key(chance(0.8) ? kKeys[between(0, std::size(kKeys) - 1)] : static_cast<platform::Key>(between('A', 'Z')));
    } else if (pick < 0.91) {
      platform::runtime().setActive(false);
      hand.wait(platform::Seconds(uniform(0, 8)));
      platform::runtime().setActive(true);
    } else if (pick < 0.9102) {
      ++actions_;
      return restart();
    } else {
      hand.wait(platform::Seconds(uniform(0.05, 4)));
    }
    ++actions_;
    frames_ += std::lround((platform::clock().now() - before).count() * kFrameRate);
  }

  /// Closes the app as a player would, or cuts it off, and starts it again over the same saves.
  void restart() {
    ++restarts_;
    if (chance(0.5)) {
      // Closing the window puts the app in the background first, so that the game saves.
      platform::runtime().setActive(false);
      app_->stage().step();
      unload();
    }
    launch();
  }

  /// As the app does once its frame loop has ended.
  void unload() {
    if (shell::context().appController) app_->controller().quitGame();
    app_->stage().step();
  }

  /// What the player sees: every text that shows, and the pictures' count.
  static std::string screen() {
    std::string seen;
    for (const auto* text : HeadlessStage::showing<platform::TextField>()) seen += text->text() + '|';
    return seen + std::to_string(HeadlessStage::showing<platform::Image>().size());
  }

  std::optional<std::string> stuckOnAScreen() {
    const platform::Seconds now = platform::clock().now();
    if (std::string shown = screen(); shown != screen_) {
      screen_ = std::move(shown);
      since_ = now;
      return std::nullopt;
    }
    if (now - since_ < kStuckAfter) return std::nullopt;
    return fmt::format("the app has stayed on one screen for {:.0f} s, showing: {}", (now - since_).count(), screen_);
  }

  std::uint64_t seed_;
  bool withGame_;
  std::mt19937_64 random_;
  support::TemporaryFolder saves_;
  std::optional<support::ShellApp> app_;
  std::uint64_t launches_ = 0;
  long frames_ = 0;
  long actions_ = 0;
  int restarts_ = 0;
  int exits_ = 0;
  std::string screen_;
  platform::Seconds since_{};
};

void runTheMonkey(long frames) {
  const std::uint64_t seed = seedOfThisRun();
  // First, so that a crash still leaves it on record.
  std::cerr << "The monkey's seed: " << seed << " (HOLLOWMERE2_MONKEY_SEED=" << seed << " plays it again)" << std::endl;
  SCOPED_TRACE(fmt::format("HOLLOWMERE2_MONKEY_SEED={}", seed));
  Monkey monkey(seed);
  const auto fault = monkey.play(frames);
  EXPECT_EQ(fault, std::nullopt) << "after " << monkey.account();
  std::cerr << "The monkey played " << monkey.account() << std::endl;
}

TEST(AppMonkey, ShortStretch) { runTheMonkey(kStretchFrames); }

// An app that can't leave its screen is what the monkey is there to find, so it has to notice one.
TEST(AppMonkey, NoticesAnAppThatStaysOnOneScreen) {
  Monkey monkey(1, false);
  const auto fault = monkey.play(kStretchFrames);
  ASSERT_NE(fault, std::nullopt);
  EXPECT_THAT(*fault, testing::HasSubstr("stayed on one screen"));
  EXPECT_THAT(*fault, testing::HasSubstr("The game could not be started")) << "and says what it shows";
}

TEST(AppMonkeyMarathon, AMillionFrames) { runTheMonkey(kMarathonFrames); }

}  // namespace
