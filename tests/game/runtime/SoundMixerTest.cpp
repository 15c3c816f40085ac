/*
 * Checks the game's sound by what comes out of the device as well as by the state of the channels.
 * SDL's disk driver writes the mixed output to a file, and Listener measures the loudness and
 * pitch of a stretch of it. The music tone lies near 220 Hz and the effect near 880 Hz, so the
 * pitch tells which one is heard. The later tests need no listening and check channel order,
 * unknown names and loading from packed files.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "game/runtime/AssetSource.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/SoundLib.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// What the sound device played over a stretch of time, as SDL's disk driver writes it: 16-bit stereo at 44.1 kHz.
struct Heard {
  double loudness;  ///< The root mean square, from 0 to 1.
  double pitch;     ///< In hertz, by the zero crossings of the left channel.
};

/// Listens in real time: the disk driver writes as fast as a device would play.
class Listener {
 public:
  explicit Listener(std::filesystem::path file) : file_(std::move(file)) {}

  /// Lets a change reach the device, then listens for a while.
  Heard listen() {
    std::this_thread::sleep_for(150ms);
    // The file's size serves as the playing position, so the samples between two sizes are what
    // was played in between. Reading left and right correctly relies on this falling on a whole
    // frame.
    const auto start = size();
    std::this_thread::sleep_for(300ms);
    const auto end = size();
    std::ifstream input(file_, std::ios::binary);
    input.seekg(static_cast<std::streamoff>(start));
    // About 300 ms at 44100 frames of 4 bytes is 52920 bytes, or 26460 samples in 13230 frames.
    std::vector<std::int16_t> samples((end - start) / sizeof(std::int16_t));
    input.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    double sum = 0;
    int crossings = 0;
    // Steps by frame, left sample then right. The bound leaves room to look at the next left
    // sample, and adding to the index instead of subtracting from the size keeps an empty
    // recording from wrapping round.
    for (std::size_t i = 0; i + 2 < samples.size(); i += 2) {
      sum += std::pow(samples[i] / 32768.0, 2) + std::pow(samples[i + 1] / 32768.0, 2);
      crossings += (samples[i] < 0) != (samples[i + 2] < 0);
    }
    const double frames = static_cast<double>(samples.size() / 2);
    // A wave crosses zero twice. At 220 Hz, 0.3 seconds hold 132 crossings, so 66 waves over 13230
    // / 44100 seconds give 220 again. With no frames both values are 0 instead of a division by
    // zero.
    return {frames == 0 ? 0 : std::sqrt(sum / (2 * frames)), frames == 0 ? 0 : crossings / 2 / (frames / 44100)};
  }

 private:
  std::uintmax_t size() const { return std::filesystem::file_size(file_); }

  std::filesystem::path file_;
};

struct SoundMixer : testing::Test {
  SoundMixer() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    sounds.addSound("hog1", platform::Sound::load(std::string(TEST_TONES) + "/music.mp3"));
    sounds.addSound("click1", platform::Sound::load(std::string(TEST_TONES) + "/effect.mp3"));
  }

  support::HeadlessStage app;
  support::TemporaryFolder folder;
  // The order of these members matters: the path needs the folder, the sound library needs the
  // audio and the source, and the listener needs the path.
  const std::filesystem::path output = folder.path() / "heard.raw";
  platform::Audio audio{platform::clock(), true};
  AssetSource source{{}, ""};
  SoundAsset sounds{audio, source, "data/sounds/"};
  Listener ear{output};
};

TEST_F(SoundMixer, PlaysMusicAndEffectsAtTheirVolumesAndNothingWhenSilenced) {
  // Registered as "hog1": names are found whatever their case.
  sounds.playMusic("HOG1");
  const Heard music = ear.listen();
  EXPECT_GT(music.loudness, 0.2);
  EXPECT_NEAR(music.pitch, 220, 20);

  sounds.SetMusicVolume(0.5);
  EXPECT_NEAR(ear.listen().loudness, music.loudness / 2, music.loudness / 10) << "half way through a fade";

  // With the music at 0, only the effect's pitch is left to measure.
  sounds.SetMusicVolume(0);
  sounds.playSFX("click1");
  const Heard effect = ear.listen();
  EXPECT_GT(effect.loudness, 0.2);
  EXPECT_NEAR(effect.pitch, 880, 60) << "the effect alone";

  sounds.SetSFXVolume(0);
  sounds.playSFX("click1");
  EXPECT_LT(ear.listen().loudness, 0.001) << "muted";

  // Volume 0 doesn't stop the music, so raising it brings the tone back without another playMusic.
  sounds.SetMusicVolume(1);
  EXPECT_NEAR(ear.listen().pitch, 220, 20) << "the music played on, unheard";
}

TEST_F(SoundMixer, KeepsTheMusicsPlaceThroughAPause) {
  sounds.playMusic("hog1");
  // Gives the music time to reach the device, so that the silence after the pause means something.
  static_cast<void>(ear.listen());
  sounds.PauseMusic();
  EXPECT_LT(ear.listen().loudness, 0.001);
  sounds.ResumeMusic();
  EXPECT_NEAR(ear.listen().pitch, 220, 20);
}

TEST_F(SoundMixer, HandsOutEffectChannelsInTurn) {
  std::vector<int> channels;
  platform::Scope scope;
  audio.started.connect(scope, [&](int channel, const platform::Sound&) { channels.push_back(channel); });
  // The channel is the effect's number modulo 32: the first takes 1, the 31st takes 31, the 32nd
  // takes 0 and the 33rd takes 1 again. Both spellings of the name share the one count.
  for (int effect = 1; effect <= 33; ++effect) sounds.playSFX(effect % 2 ? "CLICK1" : "click1");
  ASSERT_EQ(channels.size(), 33U);
  EXPECT_EQ(channels[0], 1);
  EXPECT_EQ(channels[30], 31);
  EXPECT_EQ(channels[31], 0);
  EXPECT_EQ(channels[32], 1);
}

TEST_F(SoundMixer, LeavesTheMusicAsItIsForANameNeverRegistered) {
  sounds.playMusic("hog1");
  // An unknown name neither stops nor replaces the current music, and an unknown effect leaves
  // channel 1, the first in turn, without a sound name.
  sounds.playMusic("ending");
  sounds.playSFX("right_click");
  EXPECT_EQ(audio.music().state(), platform::Channel::State::Playing);
  EXPECT_EQ(audio.music().sound()->source(), std::string(TEST_TONES) + "/music.mp3");
  EXPECT_EQ(sounds.channels().soundName(1), "");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameSounds, LoadUnderPackedNamesAndSkipWhatIsMissing) {
  support::TemporaryFolder app;
  std::filesystem::create_directories(app.path() / "data/sounds");
  // Only these three files exist, so loading must pass over the rest without failing. They are
  // ordinary MP3 tones under the packed extension.
  for (const char* file : {"HO1", "Paper_turn", "02_SFX_gameplay_click_01"}) {
    std::filesystem::copy_file(std::string(TEST_TONES) + "/effect.mp3",
                               app.path() / "data/sounds" / (std::string(file) + ".CorrandelS"));
  }
  support::HeadlessStage stage({.appFolder = app.path()});
  platform::Audio audio(platform::clock(), false);
  const AssetSource source({.packedNames = true}, "");
  SoundAsset sounds(audio, source, "data/sounds/");
  sounds.loadGameSounds();

  sounds.playMusic("HOG1");
  ASSERT_TRUE(audio.music().sound());
  // The name the game plays and the file's name differ: HOG1 comes from the file HO1.
  EXPECT_EQ(audio.music().sound()->source(), "data/sounds/HO1.CorrandelS");
  sounds.playSFX("Click1");
  EXPECT_EQ(audio.channel(1).state(), platform::Channel::State::Playing);
  sounds.playSFX("level_complete");
  // Channel 2 would be next after the click on channel 1, and it stays idle.
  EXPECT_EQ(audio.channel(2).state(), platform::Channel::State::Idle) << "its file is missing";
}

}  // namespace
}  // namespace game
