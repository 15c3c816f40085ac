// What the story's talking screens have in common: a picture over the whole stage, and Emma and Greg in front of it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/runtime/Screen.h"
#include "game/screens/SpeechBox.h"

namespace game {

class CutScene : public Screen {
 public:
  explicit CutScene(Global& registry, std::optional<SceneId> scene = std::nullopt) : Screen(registry, scene) {}
  /// Puts away the dimmer that a window of the screen before may have left: a cut-scene opens on no window.
  void Start() override;
  void Kill() override;

  /// Null until the screen is built.
  [[nodiscard]] const SpeechBox* speech() const { return speech_.get(); }

 protected:
  void addBackground(std::string_view key);
  SpeechBox& addSpeech(const platform::TextureAtlas& atlas, std::vector<SpokenLine> lines, SpeechBox::Place place);
  /// The light that carries the heroes into a painting or out of it: in the middle of the stage, and hidden.
  platform::Image& addLight(const platform::TextureAtlas& atlas, double scale);

  /// The light's scale once it covers the stage.
  static constexpr double kFullLight = 6;

 private:
  std::shared_ptr<SpeechBox> speech_;
};

}  // namespace game
