// The guided tutorials' speech box: a hero's portrait, a line, an OK button and a bouncing arrow that points at what
// to tap. The lines come from data/tutor.xml: numbered sets of lines for the match-3 tutorial, and the journal lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
class Image;
class Sprite;
class Xml;
}  // namespace platform

namespace game {

class cSprite;
class ExtendTextField;
class TNonStateButton;

/// One line of a tutorial.
struct TutorLine {
  std::string text;
  std::string caption;  ///< Of the OK button.
  bool waitsForOk = true;
  bool emma = true;  ///< Emma speaks it, else Greg.
};

/// The lines of data/tutor.xml.
struct TutorScript {
  TutorScript() = default;
  explicit TutorScript(const platform::Xml& document);

  std::vector<std::vector<TutorLine>> dialogSets;
  std::vector<TutorLine> journal;
};

class TutorialOverlay {
 public:
  /// The first time it makes the widgets; later it raises them to the top of `layer`.
  void build(platform::Sprite& layer, const platform::TextureAtlas& atlas, bool first);
  [[nodiscard]] TNonStateButton& okButton() { return *okBtn; }

  void show(const TutorLine& line, double x, double y, bool portraitBelow);
  void showArrow(double x, double y, bool reverse);
  void hideArrow();
  void hide();
  /// After the first OK, the box keeps taps from what lies below it.
  void blockTouches();

  TutorScript script;
  int countText = 0;  ///< The journal tutorial's line.
  int currentTutState = 0;

  std::shared_ptr<cSprite> window, ava;
  std::shared_ptr<ExtendTextField> tutText;
  std::shared_ptr<cSprite> arrow;
  std::shared_ptr<TNonStateButton> okBtn;

 private:
  void bounce(bool reverse);

  platform::TextureAtlas atlas_;
  double arrowX_ = 0;
  platform::Scope arrowTween_;
};

}  // namespace game
