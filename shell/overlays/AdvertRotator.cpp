/*
 * Creates the adverts up front and keeps them all in adverts_, while only current_ is a child on
 * display. Stepping swaps that child, so an advert keeps its loaded picture while it is hidden.
 */
#include "shell/overlays/AdvertRotator.h"

#include <algorithm>

#include "shell/DebugLog.h"

namespace shell::overlays {

AdvertRotator::AdvertRotator(const std::vector<platform::Xml>& adverts, const std::shared_ptr<IURLHandler>& urlHandler,
                             const std::string& gameId, const std::string& listAddress) {
  const std::size_t count = std::min(adverts.size(), kMostAdverts);
  if (count < adverts.size()) {
    textDebug("The advert feed lists " + std::to_string(adverts.size()) + " adverts; the first " +
              std::to_string(count) + " are shown");
  }
  for (std::size_t index = 0; index < count; ++index) {
    adverts_.push_back(std::make_shared<Advert>(adverts[index], urlHandler, gameId, kMostPictureBytes, listAddress));
  }
  showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
  // With no adverts, or after dispose, current_ stays null and stepping does nothing.
  if (adverts_.empty()) return;
  const int count = static_cast<int>(adverts_.size());
  // Of three adverts, -1 shows index 2 and 3 shows index 0. This is no modulo: any negative index
  // means the last advert and any index too large the first.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  if (current_) removeChild(*current_);
  index_ = index;
  current_ = adverts_[static_cast<std::size_t>(index)];
  addChild(current_);
}

void AdvertRotator::dispose() {
  textDebug("disposing ad rotator");
  removeFromParent();
  removeChildren();
  current_.reset();
  adverts_.clear();
  index_ = 0;
}

}  // namespace shell::overlays
