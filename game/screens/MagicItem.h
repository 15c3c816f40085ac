// The keepsake that opens a painting. It waits above the stage, and floats in when its cue has been spoken.
#pragma once

#include <string>

#include "platform/display/Image.h"

namespace platform {
class TextureAtlas;
}

namespace game {

class MagicItem : public platform::Image {
 public:
  /// Hidden at a level that has no item.
  MagicItem(const platform::TextureAtlas& atlas, int level);

  /// Follows the talk from one line to the next.
  void hear(const std::string& spoken, const std::string& showing);

 private:
  void floatAndPulse();

  bool heldByEmma_;
  bool floating_ = false;
};

}  // namespace game
