// The adverts of one list, one of them shown at a time; stepping past either end wraps round.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/Advert.h"

namespace shell::overlays {

class AdvertRotator : public platform::Sprite {
 public:
  /// The feed comes from a server, so it is bounded like a page's pictures: of its adverts, the first so many are
  /// taken, each with a picture of so many bytes at most.
  static constexpr std::size_t kMostAdverts = 20;
  static constexpr std::size_t kMostPictureBytes = 256 * 1024;

  /// Every advert starts loading its picture now, shown or not; the first is shown. `listAddress` is where the list
  /// came from: a picture on a server must be on that one.
  AdvertRotator(const std::vector<platform::Xml>& adverts, const std::shared_ptr<IURLHandler>& urlHandler,
                const std::string& gameId, const std::string& listAddress);

  void showAdvert(int index);
  void nextAdvert() { showAdvert(index_ + 1); }
  void previousAdvert() { showAdvert(index_ - 1); }
  void dispose();

  [[nodiscard]] int index() const { return index_; }
  /// Null once disposed.
  [[nodiscard]] Advert* current() { return current_.get(); }
  [[nodiscard]] const std::vector<std::shared_ptr<Advert>>& adverts() const { return adverts_; }

 private:
  std::vector<std::shared_ptr<Advert>> adverts_;
  int index_ = 0;
  std::shared_ptr<Advert> current_;
};

}  // namespace shell::overlays
