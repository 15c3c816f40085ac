// One house advert: its picture, loaded from the advert's address, and the link that a tap on it opens through the
// store's link handler.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {

class Advert : public platform::Sprite {
 public:
  /// A picture of more than `mostPictureBytes` from a server is not shown, nor one on another server than the list's
  /// at `listAddress`: a shipped list's pictures are the app's own files.
  Advert(const platform::Xml& advert, std::shared_ptr<IURLHandler> urlHandler, std::string gameId,
         std::size_t mostPictureBytes, const std::string& listAddress);

  /// What a tap does.
  void follow();

  const std::string id;
  const std::string imageUrl;
  const std::string link;
  const std::string gameId;
  /// Empty until the picture has loaded.
  [[nodiscard]] const platform::Image& picture() const { return *picture_; }

 private:
  std::shared_ptr<IURLHandler> urlHandler_;
  std::shared_ptr<platform::Image> picture_;
};

}  // namespace shell::overlays
