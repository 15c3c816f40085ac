// How the store context opens a link for the player: house adverts, links followed on the more-games and reviews
// pages, other apps' store pages and links in notifications all come here.
#pragma once

#include <memory>

#include "shell/AppContext.h"
#include "shell/overlays/urlHandlers/SimpleURL.h"

namespace shell::overlays {

class IURLHandler {
 public:
  virtual ~IURLHandler() = default;

  /// Never fails: a link that can't be opened leaves the app as it was.
  virtual void handleURL(const SimpleURL& url) = 0;
};

/// The handler of the store context's kind.
[[nodiscard]] std::shared_ptr<IURLHandler> urlHandlerFor(UrlHandlerKind kind);

/// Whether a link that came from a server or a page may be handed to the system: web, mail and store links only.
[[nodiscard]] bool opensWithSystem(const SimpleURL& url);

}  // namespace shell::overlays
