/*
 * Builds a button from a picture with a caption over it, and dims it and stops its touches while
 * disabled.
 */
#include "game/runtime/TNonStateButton.h"

namespace game {
namespace {

constexpr double kDisabledAlpha = 0.3;

}  // namespace

// The caption's box takes the picture's size, so `_image` must stay declared before `_text`.
TNonStateButton::TNonStateButton(platform::Texture texture, std::string text, std::string font, double size,
                                 platform::Color color)
    : _image(add<platform::Image>(std::move(texture))),
      _text(add<ExtendTextField>(_image->width(), _image->height(), std::move(text), std::move(font), size, color)) {}

void TNonStateButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  alpha = enabled ? 1 : kDisabledAlpha;
  touchable = enabled;
}

}  // namespace game
