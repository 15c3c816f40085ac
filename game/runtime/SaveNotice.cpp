/*
 * Shows news of the saves in a band across the top of the stage. The constructor builds the band
 * and its text hidden, and `show` reveals both and starts their delayed fade.
 */
#include "game/runtime/SaveNotice.h"

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kBandHeight = 92;
constexpr double kMargin = 24;
constexpr double kBandAlpha = 0.85;
constexpr platform::Seconds kShown = 12s;
constexpr platform::Seconds kFade = 1s;

}  // namespace

SaveNotice::SaveNotice(platform::Sprite& layer)
    : band(layer.add<platform::Quad>(kStageWidth, kBandHeight, 0x2A1408)),
      text(layer.add<ExtendTextField>(kStageWidth - 2 * kMargin, kBandHeight - 8, std::string(), kMainFace, 22,
                                      platform::kWhite)) {
  // Neither part takes touches, so play beneath goes on even while they show.
  for (platform::DisplayObject* part :
       {static_cast<platform::DisplayObject*>(band.get()), static_cast<platform::DisplayObject*>(text.get())}) {
    part->touchable = false;
    part->visible = false;
  }
  text->setPosition(kMargin, 4);
}

SaveNotice::~SaveNotice() = default;

void SaveNotice::show(const std::string& news) {
  // News that comes while the text still shows, even mid-fade, goes on a new line below it.
  text->setText(text->visible ? text->text() + "\n" + news : news);
  band->visible = text->visible = true;
  band->alpha = kBandAlpha;
  text->alpha = 1;
  // Cancels the earlier fade, so news at 10 s keeps everything until 22 s and gone at 23 s.
  scope_.clear();
  platform::tween(scope_, *band, kFade).delay(kShown).alpha(0);
  platform::tween(scope_, *text, kFade).delay(kShown).alpha(0).onComplete([this] {
    band->visible = text->visible = false;
  });
}

}  // namespace game
