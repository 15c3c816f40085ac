/*
 * Shows the item that belongs to a level and makes it float in on a spoken cue. The constructor
 * looks the level up in a table and parks the picture above the stage. hear compares the talk with
 * fixed sentences, and the first cue starts a loop of tweens that restarts itself and picks its
 * goal anew each time.
 */
#include "game/screens/MagicItem.h"

#include <algorithm>
#include <string_view>

#include "game/runtime/Global.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Ease;

struct ItemRow {
  int level;
  std::string_view picture;
  // Compared as a whole string, so a change to the sentence in the talk needs the same change
  // here.
  std::string_view cue;  ///< A line of paintingDialog.xml, word for word.
};

constexpr int kPendantLevel = 6;
constexpr ItemRow kItems[] = {
    {kPendantLevel, "pendant", "Let me take a look at the pendant once again, Greg."},
    {21, "lantern", "Ready to get into the painting, Greg?"},
    {36, "hourglass", "Here, Greg! We’re about to enter the painting!"},
    {51, "bloodring", "Just kidding. Ready to go now?"},
    {66, "seashell", "That sounds more like you, Greg!"},
};
constexpr std::string_view kEmmaLetsGo =
    "No I don’t think so. Let’s step closer to see if there’s any clue in the painting.";

constexpr platform::Point kAboveStage{kStageWidth / 2.0, -50};
constexpr platform::Point kCenter{kStageWidth / 2.0, kStageHeight / 2.0};
constexpr platform::Point kBeforeEmma{130, 450};

}  // namespace

MagicItem::MagicItem(const platform::TextureAtlas& atlas, int level) : heldByEmma_(level == kPendantLevel) {
  const auto* row = std::ranges::find(kItems, level, &ItemRow::level);
  visible = row != std::end(kItems);
  if (visible) texture = atlas.getTexture(row->picture);
  centerPivot();
  setPosition(kAboveStage);
  touchable = false;
}

void MagicItem::hear(const std::string& spoken, const std::string& showing) {
  // Checked before the early return, because the item is usually floating by then. The loop
  // notices the change in its next round.
  if (showing == kEmmaLetsGo) heldByEmma_ = false;
  // Once afloat, a repeated cue must not start a second loop on the same properties.
  if (floating_ || std::ranges::find(kItems, spoken, &ItemRow::cue) == std::end(kItems)) return;
  floating_ = true;
  floatAndPulse();
}

void MagicItem::floatAndPulse() {
  const platform::Point goal = heldByEmma_ ? kBeforeEmma : kCenter;
  // A round takes 1.6 s: 0.8 s to the goal, 0.4 s up to 1.2 and 0.4 s back. From the second round
  // on the first part is a rest, unless the pendant has just left Emma for the centre.
  platform::tween(*this, 0.8s).x(goal.x).y(goal.y).ease(Ease::Linear);
  platform::tween(*this, 0.4s).delay(0.8s).scale(1.2).ease(Ease::Linear).onComplete([this] {
    platform::tween(*this, 0.4s).scale(1).ease(Ease::Linear).onComplete([this] { floatAndPulse(); });
  });
}

}  // namespace game
