// Emma and Greg talking: the two of them, the box that points at whoever speaks, and the button that moves them on.
#pragma once

#include <memory>
#include <vector>

#include "game/screens/SpokenLine.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
class Texture;
class TextureAtlas;
}  // namespace platform

namespace game {

class ExtendTextField;
class TNonStateButton;

class SpeechBox : public platform::Sprite {
 public:
  enum class Place { Top, Bottom };

  /// `atlas` holds "emma", "gary" and "dialog_box"; `buttonFace` is the window atlas's button. The first of `lines`
  /// shows at once.
  SpeechBox(const platform::TextureAtlas& atlas, const platform::Texture& buttonFace, std::vector<SpokenLine> lines,
            Place place);

  /// A tap brought up the next line. It carries the line that went away.
  platform::Signal<const SpokenLine&> advanced;
  /// The last line was tapped. It stays in the box, and the button is gone.
  platform::Signal<> finished;

  [[nodiscard]] int lineIndex() const { return lineIndex_; }
  [[nodiscard]] int lineCount() const { return static_cast<int>(lines_.size()); }
  [[nodiscard]] const SpokenLine& line() const { return lines_[lineIndex_]; }
  [[nodiscard]] const ExtendTextField& words() const { return *words_; }
  [[nodiscard]] const TNonStateButton& button() const { return *button_; }

 private:
  void addHeroes(const platform::TextureAtlas& atlas);
  void showLine();
  void tapNext();

  std::vector<SpokenLine> lines_;
  int lineIndex_ = 0;
  Speaker unmirroredSpeaker_;
  std::shared_ptr<platform::Image> box_;
  std::shared_ptr<ExtendTextField> words_;
  std::shared_ptr<TNonStateButton> button_;
};

}  // namespace game
