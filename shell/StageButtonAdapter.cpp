#include "shell/StageButtonAdapter.h"

namespace shell {

using platform::TouchPhase;

StageButtonAdapter::StageButtonAdapter(platform::DisplayObject& button, std::shared_ptr<ICommand> command) {
  if (button.clicked.hasListeners() || button.touched.hasListeners()) return;
  button_ = button.weak_from_this();
  // A tap is heard through the touch, which can be kept from the containers around the button.
  binding_ =
      button.touched.connect(button.scope(), [&button, command = std::move(command)](platform::TouchEvent& event) {
        event.stopped = true;
        const auto ended = event.getTouch(TouchPhase::Ended);
        if (ended && button.globalBounds().contains(ended->position)) command->execute();
      });
}

void StageButtonAdapter::dispose() {
  if (!binding_.active()) return;
  binding_.cancel();
  if (const auto button = button_.lock()) button->removeFromParent();
  button_.reset();
}

}  // namespace shell
