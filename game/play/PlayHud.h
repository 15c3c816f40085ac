// The play screen's HUD: the list strip, the hint meter and the timer bar, the score, the penalty overlay, the white
// flash of Memory Flash and its start prompt, and the three buttons, each known by its `Role`. It draws what it is told
// and reports its buttons through `pressed`; the rules and the meters' values are the play screen's.
#pragma once

#include <memory>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"

namespace platform {
class AssetStore;
class DisplayObject;
class Image;
class Quad;
class Sprite;
}  // namespace platform

namespace game {

class ExtendTextField;
class PlayTable;
class ScoreManager;
class Screen;
class TGlobalClass;
class TextTable;

class PlayHud {
 public:
  /// What a HUD button does. Its picture carries the number as its name.
  enum class Role { HINTBUTTON_ID = 1, PAUSEBUTTON_ID = 2, DIARYICON_ID = 4 };

  /// What the HUD uses of the game besides the screen it is built on.
  struct Parts {
    /// The level's mode and difficulty, which choose the buttons and meters that show.
    const TGlobalClass& context;
    /// The score, whose display goes onto the table's screen layer.
    ScoreManager& score;
    /// The screen's pictures, the HUD's among them.
    platform::AssetStore& screenAssets;
    const TextTable& texts;
  };

  /// A HUD over `table`, of the pictures and the texts of `parts`.
  PlayHud(const PlayTable& table, Parts parts) : table_(table), parts_(parts) {}

  /// What lies under the list: the penalty overlay, the white flash and the strip, over a scene `sceneWidth` wide.
  void buildBack(Screen& screen, double sceneWidth);
  /// What lies over the list: the meters, the score, the buttons and the start prompt.
  void buildFront(Screen& screen);
  void kill();

  /// Fills the hint meter and the timer bar to these shares, from 0 to 1.
  void drawMeters(double hintShare, double timeShare);
  /// The hint button's label shows while a hint is ready.
  void showHintReady(bool ready);
  /// The penalty overlay shows for a moment, whatever the length the rule asks for.
  void showPenalty();

  [[nodiscard]] platform::Image& button(Role role) const;
  /// Memory Flash's prompt, over the middle slot until the player taps it.
  [[nodiscard]] ExtendTextField& startText() const { return *startText_; }
  [[nodiscard]] bool built() const { return startText_ != nullptr; }
  [[nodiscard]] platform::Quad& whiteQuad() const { return *whiteQuad_; }
  /// The penalty overlay shows.
  [[nodiscard]] bool penaltyShows() const;

  /// A button was pressed; the touch began on it.
  platform::Signal<Role> pressed;
  /// The start prompt was tapped.
  platform::Signal<> startTapped;

 private:
  const PlayTable& table_;
  Parts parts_;
  std::shared_ptr<platform::Quad> penaltyQuad_, whiteQuad_;
  std::shared_ptr<ExtendTextField> penaltyText_, startText_, hintText_;
  std::shared_ptr<platform::Image> BG_UI_, hintButton_, pauseButton_, diaryButton_;
  std::shared_ptr<platform::Sprite> hintPixelMask_, timerPixelMask_;
  double TIMER_HEIGH = 0, HINT_WIDTH = 0;
  platform::Scope scope_;
};

}  // namespace game
