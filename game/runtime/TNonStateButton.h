// A button made of one picture and a centred caption.
#pragma once

#include <memory>
#include <string>

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Role.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class TNonStateButton : public platform::Sprite {
 public:
  TNonStateButton(platform::Texture texture, std::string text, std::string font, double size,
                  platform::Color color = platform::kBlack);

  [[nodiscard]] bool enabled() const { return enabled_; }
  /// A disabled button is faint and takes no touches.
  void setEnabled(bool enabled);

  const std::shared_ptr<platform::Image> _image;
  const std::shared_ptr<ExtendTextField> _text;
  Role idx = Role::NONE;

 private:
  bool enabled_ = true;
};

}  // namespace game
