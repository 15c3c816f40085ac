// An image with a few marks that its owner is free to use.
#pragma once

#include "platform/display/Image.h"

namespace game {

class cSprite : public platform::Image {
 public:
  using Image::Image;

  bool aktif = false;
  bool selected = false;
  int idx = 0;
};

}  // namespace game
