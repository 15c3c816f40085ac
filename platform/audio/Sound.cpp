/*
 * Loads mp3 data and finds its length by walking from frame header to frame header, after skipping
 * a leading ID3 tag. Data that yields no frame, or ends inside one, makes the constructor throw.
 */
#include "platform/audio/Sound.h"

#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace platform {
namespace {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kTagHeaderSize = 10;

struct MpegVersion {
  int samplesPerFrame;
  int sampleRates[4];
  int kilobitRates[16];
};

// Layer III, by the version bits of a frame's header. A rate of 0 marks what is reserved.
constexpr MpegVersion kVersions[] = {
    {576, {11025, 12000, 8000}, {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    {},
    {576, {22050, 24000, 16000}, {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    {1152, {44100, 48000, 32000}, {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
};

struct Frame {
  std::size_t size;
  Seconds length;
};

std::optional<Frame> frameAt(BytesView data) {
  // A plain char may be signed, and 0xFF would then compare as -1.
  const auto byte = [data](std::size_t index) { return static_cast<unsigned char>(data[index]); };
  // Accepts eleven set sync bits followed by the layer bits 01, which mean Layer III.
  if (data.size() < kFrameHeaderSize || byte(0) != 0xFF || (byte(1) & 0xE6) != 0xE2) return std::nullopt;
  const MpegVersion& version = kVersions[byte(1) >> 3 & 3];
  const int bitRate = 1000 * version.kilobitRates[byte(2) >> 4];
  const int sampleRate = version.sampleRates[byte(2) >> 2 & 3];
  if (bitRate == 0 || sampleRate == 0) return std::nullopt;
  const int padding = byte(2) >> 1 & 1;
  // At 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, plus any padding, lasting
  // about 26 ms.
  return Frame{static_cast<std::size_t>(version.samplesPerFrame / 8 * bitRate / sampleRate + padding),
               Seconds(version.samplesPerFrame) / sampleRate};
}

BytesView withoutTitleTag(BytesView data) {
  if (!data.starts_with("ID3") || data.size() < kTagHeaderSize) return data;
  std::size_t size = 0;
  // Each byte carries seven bits, so 0, 0, 2, 1 means 2 * 128 + 1 = 257.
  for (const char sevenBits : data.substr(kTagHeaderSize - 4, 4)) size = size << 7 | (sevenBits & 0x7F);
  return data.substr(std::min(kTagHeaderSize + size, data.size()));
}

/// Adds up the frames' headers, which needs neither a decoder nor a sound device.
Seconds lengthOf(BytesView mp3, const std::string& source) {
  Seconds length{};
  BytesView rest = withoutTitleTag(mp3);
  // The first bytes that aren't a frame header end the count, so trailing data adds no length.
  while (const auto frame = frameAt(rest)) {
    if (frame->size > rest.size()) throw Error(source, "the sound is cut short");
    rest.remove_prefix(frame->size);
    length += frame->length;
  }
  if (length == Seconds::zero()) throw Error(source, "not an mp3 sound");
  return length;
}

}  // namespace

Sound Sound::load(const std::filesystem::path& file) { return {readFile(file), file.string()}; }

// Members are initialised in the order they are declared, and length_ reads the other two, so it
// must stay last.
Sound::Sound(Bytes mp3, std::string source)
    : bytes_(std::make_shared<const Bytes>(std::move(mp3))),
      source_(std::move(source)),
      length_(lengthOf(*bytes_, source_)) {}

}  // namespace platform
