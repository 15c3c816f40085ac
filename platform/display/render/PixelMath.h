// Arithmetic on premultiplied pixels, two channels at a time, in a form that compilers turn into vector code.
#pragma once

#include "platform/display/Bitmap.h"

namespace platform::pixel {

constexpr Pixel kEvenChannels = 0x00FF00FF;

/// Every channel times `factor` / 255, rounded.
constexpr Pixel scaled(Pixel value, Pixel factor) {
  constexpr Pixel kHalf = 0x00800080;
  const Pixel even = (value & kEvenChannels) * factor + kHalf;
  const Pixel odd = (value >> 8 & kEvenChannels) * factor + kHalf;
  return ((even + (even >> 8 & kEvenChannels)) >> 8 & kEvenChannels) |
         ((odd + (odd >> 8 & kEvenChannels)) & ~kEvenChannels);
}

/// `weight` / 256 of the way from one to the other.
constexpr Pixel mixed(Pixel from, Pixel to, Pixel weight) {
  const Pixel even = (from & kEvenChannels) * (256 - weight) + (to & kEvenChannels) * weight;
  const Pixel odd = (from >> 8 & kEvenChannels) * (256 - weight) + (to >> 8 & kEvenChannels) * weight;
  return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

/// Channel by channel.
constexpr Pixel multiplied(Pixel value, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((value >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1)) >> 8 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

/// Channel by channel, stopping at 255.
constexpr Pixel added(Pixel a, Pixel b) {
  const auto pair = [](Pixel sum) { return (sum | (sum >> 8 & 0x00010001) * 0xFF) & kEvenChannels; };
  return pair((a & kEvenChannels) + (b & kEvenChannels)) | pair((a >> 8 & kEvenChannels) + (b >> 8 & kEvenChannels))
                                                               << 8;
}

constexpr Pixel erased(Pixel below, Pixel eraser) { return scaled(below, 255 - (eraser >> 24)); }
constexpr Pixel over(Pixel above, Pixel below) { return above + erased(below, above); }

}  // namespace platform::pixel
