// What the simulated SDK shows for an advert: a card over the whole stage that says plainly that it is a simulated
// advert of a named network, counts down a video's seconds, and has a Close button. It ends by itself when the time is
// up, or early when the player closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}  // namespace platform

namespace shell::adservices {

class SimulatedAdvertCard : public platform::Sprite {
 public:
  /// `ended` is told whether the card was closed before its time was up.
  SimulatedAdvertCard(const std::string& network, bool video, platform::Seconds length,
                      std::function<void(bool early)> ended);

  void close(bool early);
  [[nodiscard]] bool closed() const { return closed_; }
  [[nodiscard]] platform::DisplayObject& closeButton() { return *closeButton_; }
  [[nodiscard]] const std::string& countdown() const;

 private:
  void tick();

  bool video_;
  platform::Seconds endsAt_;
  bool closed_ = false;
  std::function<void(bool)> ended_;
  std::shared_ptr<platform::TextField> countdown_;
  std::shared_ptr<platform::Sprite> closeButton_;
  platform::Scope scope_;
};

}  // namespace shell::adservices
