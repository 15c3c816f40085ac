// The more-games page: the studio's page for this store and game, shown in a web view over the whole app. Every link
// it follows goes to the store's link handler instead, and the page closes when it goes to one of its close addresses.
// When more games are off for the store, offline, or with the setting "loc", it shows the shipped picture of the
// game's ways to play instead, which closes at a tap.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/net/WebView.h"
#include "shell/AppContext.h"
#include "shell/ICommand.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {

class MoreGamesShim : public platform::Sprite {
 public:
  static constexpr int VERSION = 2;
  static constexpr const char* kLoading = "Loading...";
  static constexpr const char* kOffline =
      "This feature requires an internet connection.\nPlease use your back button to return to the game.";

  /// Nothing loads before `open`.
  MoreGamesShim(platform::Rect rectangle, std::shared_ptr<ICommand> closeCommand, std::shared_ptr<AppContext> context,
                std::string gameId, std::string newBase);
  ~MoreGamesShim() override;

  /// Puts the page on the stage and starts it.
  void open(platform::Sprite& stage);
  /// Takes it off the stage and lets the web view go.
  void dispose();

  [[nodiscard]] const std::string& remoteURL() const { return remoteURL_; }
  [[nodiscard]] const platform::Rect& pageRect() const { return pageRect_; }
  [[nodiscard]] bool pictureMode() const { return pictureMode_; }
  /// Null once disposed.
  [[nodiscard]] platform::WebView* webView() { return webView_.get(); }
  [[nodiscard]] platform::TextField& statusText() { return *status_; }

 private:
  void openPicture(platform::Sprite& stage);
  void openPage();
  void onLocationChanging(platform::WebView::LocationChange& change);
  void close();

  platform::Rect pageRect_;
  std::shared_ptr<ICommand> closeCommand_;
  std::shared_ptr<AppContext> context_;
  std::shared_ptr<IURLHandler> urlHandler_;
  std::string gameId_;
  std::string newBase_;
  std::string remoteURL_;
  bool pictureMode_ = false;
  bool error_ = false;
  std::shared_ptr<platform::WebView> webView_;
  std::shared_ptr<platform::TextField> status_;
  std::shared_ptr<platform::Image> picture_;
  platform::Scope scope_;
};

}  // namespace shell::overlays
