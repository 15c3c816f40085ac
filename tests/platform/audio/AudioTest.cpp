/*
 * Checks that channels keep time by the app's clock and that a sound reaches the right side of a
 * device. The channel tests advance that clock themselves, so seconds of sound pass without real
 * waiting. The speaker tests choose SDL's driver through the environment, which must be set before
 * the device opens and is cleared afterwards.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

/// 40 silent frames of 1152 samples at 44.1 kHz: 1.045 s. Nothing decodes it in a headless run.
Sound second() {
  constexpr int kFrames = 40;
  constexpr int kFrameBytes = 417;
  std::string mp3;
  // The header ends in a zero byte, so its length is given; a plain literal would lose that byte.
  // With 413 zeros after it, the frame has its 417 bytes.
  for (int i = 0; i < kFrames; ++i) mp3 += std::string("\xFF\xFB\x90\x00", 4) + std::string(kFrameBytes - 4, '\0');
  return {mp3, "second.mp3"};
}

struct Channels : testing::Test {
  support::HeadlessStage app;
  Scope scope;
  std::string heard;

  void listenTo(Channel& channel, const std::string& name) {
    // The name is copied into the callback, which runs long after this call has returned.
    channel.ended.connect(scope, [this, name] { heard += name; });
  }
};

TEST_F(Channels, ReportTheEndOfASoundOnTheAppsClock) {
  Channel& click = audio().channel(0);
  Channel& loop = audio().channel(31);
  listenTo(click, "click ");
  listenTo(loop, "loop ");
  std::vector<int> started;
  audio().started.connect(scope, [&](int number, const Sound&) { started.push_back(number); });

  click.play(second());
  loop.play(second(), Repeat::Forever);
  app.wait(0.5s);
  click.pause();
  app.wait(5s);
  EXPECT_EQ(click.state(), Channel::State::Paused);
  // The five paused seconds do not count.
  EXPECT_NEAR(click.position().count(), 0.5, 0.05);
  click.resume();
  // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the 1.045 s of the sound.
  app.wait(0.6s);
  EXPECT_EQ(heard, "click ");
  EXPECT_EQ(click.state(), Channel::State::Idle);
  EXPECT_EQ(loop.state(), Channel::State::Playing) << "a loop has no end";
  // After 6.1 s the loop is in its sixth round, and its position counts within the round.
  EXPECT_LT(loop.position(), second().length());

  click.play(second());
  click.play(second());
  click.stop();
  loop.stop();
  app.wait(2s);
  EXPECT_EQ(heard, "click ") << "stopping or replacing a sound is no end";
  // Each play is reported, even one that is replaced at once; resuming is not.
  EXPECT_EQ(started, (std::vector{0, 31, 0, 0}));
}

/// A real sound device, as SDL's "disk" driver gives one: what is played goes into a file of raw samples.
TEST(Speaker, PlaysASoundOnTheSideItIsPannedTo) {
  support::TemporaryFolder folder;
  const std::filesystem::path heard = folder.path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  {
    // The block ends the Audio before the file is read, so that the device is closed by then.
    Clock clock(Clock::Date{});
    Audio audio(clock, true);
    audio.channel(3).setPan(-1);
    const Sound click = Sound::load("data/sounds/02_SFX_gameplay_click_01.mp3");
    audio.channel(3).play(click);
    // The driver writes as a device would play, in real time, and a busy machine may be slower still.
    constexpr double kBytesPerSecond = 44100 * 2 * 2;
    // Two channels of two bytes at 44100 samples a second make 176400 bytes a second, so half a
    // second of sound would be 88200 bytes.
    const auto whole = static_cast<std::uintmax_t>(click.length().count() * kBytesPerSecond);
    const auto end = std::chrono::steady_clock::now() + 10s;
    std::error_code ignored;
    while (std::filesystem::file_size(heard, ignored) <= whole && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  const std::string raw = readFile(heard);
  std::int64_t loudness[2] = {};
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    // The low byte comes first and must be unsigned, or its sign would overwrite the high byte.
    // The bytes FE FF give 254 | -256, which is -2.
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(raw[i]) | raw[i + 1] << 8);
    // Samples alternate between left and right: byte 0 is left, byte 2 right, byte 4 left again.
    loudness[i / 2 % 2] += std::abs(sample);
  }
  EXPECT_GT(loudness[0], 0) << "left";
  EXPECT_EQ(loudness[1], 0) << "right";
}

TEST(Speaker, IsNotNeededToPlay) {
  Scope scope;
  std::string lines;
  // Connected before the Audio exists, so that a message logged as it starts is heard too.
  logged().connect(scope, [&](LogLevel, const std::string& line) { lines += line; });
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Clock clock(Clock::Date{});
  Audio audio(clock, true);
  bool ended = false;
  audio.channel(0).ended.connect(scope, [&] { ended = true; });
  audio.channel(0).play(second());
  unsetenv("SDL_AUDIODRIVER");
  // The sound lasts 1.045 s, and the clock alone brings it to its end.
  clock.advance(1.1s);
  EXPECT_TRUE(ended);
  EXPECT_THAT(lines, testing::HasSubstr("Playing without sound"));
}

}  // namespace
}  // namespace platform
