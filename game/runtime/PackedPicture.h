// The game's packed pictures: the pixels of one picture, deflated and then enciphered. Inflated, they are the width as
// a big-endian 32-bit number followed by rows of pixels, each as alpha, red, green and blue.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Bytes.h"

namespace platform {
class Bitmap;
}

namespace game {

/// Throws `platform::Error`, naming `source`, for a width of 0, a damaged stream, or a picture of no whole row or of
/// more than the largest side. Bytes past the last whole row are ignored.
[[nodiscard]] std::shared_ptr<platform::Bitmap> readByteArrayToBitmap(platform::BytesView bytes,
                                                                      platform::BytesView key,
                                                                      const std::string& source);

}  // namespace game
