/*
 * Builds the page's address and background first, then opens in one of two modes: a web page or a
 * shipped picture. Taps and close addresses alike end in close, which only runs the command given
 * at construction; taking the page down is the work of dispose. The web view is added to the stage
 * beside this sprite, not inside it, so it has to be removed separately. Listeners tied to scope_
 * end when dispose clears it.
 */
#include "shell/overlays/MoreGamesShim.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/overlays/AppFiles.h"
#include "shell/overlays/DesignSpace.h"
#include "shell/services/QVGameDataAPI.h"

namespace shell::overlays {
namespace {

constexpr platform::Color kPageColor = 0xF3F3F3;
constexpr double kStatusSize = 14;
constexpr double kStatusHeight = 60;
// These are compared with a lower-cased address, so each entry must be in lower case.
constexpr std::string_view kCloseAddresses[] = {"http://wrapper.close", "http://wrapper.close/", "wrapper://close/"};

}  // namespace

// urlHandler_ is made from the member context_, because the parameter has been moved from by then.
// context_ must therefore stay declared before urlHandler_.
MoreGamesShim::MoreGamesShim(platform::Rect rectangle, std::shared_ptr<ICommand> closeCommand,
                             std::shared_ptr<AppContext> context, std::string gameId, std::string newBase)
    : closeCommand_(std::move(closeCommand)),
      context_(std::move(context)),
      urlHandler_(urlHandlerFor(context_->urlHandler)),
      gameId_(std::move(gameId)),
      newBase_(std::move(newBase)) {
  name = "moreGames";
  const double offset = shell::context().renderMode == "gpu" ? context_->yOffset : 0;
  // The offset comes off both the top and the bottom: a rectangle at y 0 with height 600 and an
  // offset of 20 gives a page at y 20 with height 560.
  pageRect_ = platform::Rect(rectangle.x, rectangle.y + offset, rectangle.width, rectangle.height - 2 * offset);
  add<platform::Quad>(pageRect_.width, pageRect_.height, kPageColor)->setPosition(pageRect_.x, pageRect_.y);

  // Base "B", platform "P", game "G" and developer "D" give "B/v/2/P/G/D/". A developer that is
  // empty or "default" leaves out the last part.
  const std::string base = newBase_.empty() ? context_->moreGamesBaseURL : newBase_;
  remoteURL_ = base + "/v/" + std::to_string(VERSION) + "/" + context_->getPlatformName() + "/" + gameId_ + "/";
  if (!context_->developer.empty() && context_->developer != "default") remoteURL_ += context_->developer + "/";
  textDebug("MoreGames URL: " + remoteURL_);

  webView_ = std::make_shared<platform::WebView>(pageRect_.width, pageRect_.height);
  webView_->setPosition(pageRect_.x, pageRect_.y);

  platform::TextStyle style{.fontName = "Arial", .fontSize = kStatusSize, .color = platform::kBlack, .bold = true};
  status_ = add<platform::TextField>(pageRect_.width, kStatusHeight, "", style);
  status_->setPosition(pageRect_.x, pageRect_.y + (pageRect_.height - kStatusHeight) / 2);
  status_->touchable = false;
}

MoreGamesShim::~MoreGamesShim() { dispose(); }

// The object must already be owned by a shared_ptr, which shared_from_this relies on.
void MoreGamesShim::open(platform::Sprite& stage) {
  stage.addChild(shared_from_this());
  // An empty base address means the more-games server is offline: no connection is tried.
  pictureMode_ = !context_->useMoreGames || settings().is(keys::kLocal, "true") ||
                 (newBase_.empty() && context_->moreGamesBaseURL.empty());
  if (pictureMode_) {
    openPicture(stage);
  } else {
    openPage();
  }
  if (hooks().logStat) hooks().logStat(services::QVGameDataAPI::STAT_MOREGAMES_OPEN, "");
}

void MoreGamesShim::openPicture(platform::Sprite& stage) {
  if (shellScaledToWindow(settings())) {
    const DesignSpace space = designSpace();
    // The scale needs the size of a Stage; under another kind of sprite the page keeps its own
    // scale.
    auto* shown = dynamic_cast<platform::Stage*>(&stage);
    if (shown) {
      scaleX = shown->stageWidth() / space.width;
      scaleY = shown->stageHeight() / space.height;
    }
  }
  const std::string file = shell::context().ORIENTATION == "landscape" ? "moregamesL.jpg" : "moregamesP.jpg";
  picture_ = add<platform::Image>();
  picture_->setPosition(pageRect_.x, pageRect_.y);
  picture_->useHandCursor = true;
  picture_->clicked.connect(picture_->scope(), [this] { close(); });
  loadAppFile(
      scope_, file,
      [this, file](const std::string& bytes) {
        try {
          picture_->texture = platform::Texture(platform::Bitmap::decode(bytes, file));
        } catch (const platform::Error& error) {
          textDebug(error.what());
        }
      },
      [](const std::string& error) { textDebug("The more-games picture did not load: " + error); });
}

// The listeners are connected before loadURL, so that they are in place for whatever it reports.
// Until the load completes the web view stays off the stage and the status text shows.
void MoreGamesShim::openPage() {
  webView_->error.connect(scope_, [this](const std::string& why) {
    error_ = true;
    textDebug("load error on more games page.");
    textDebug(why);
    status_->setText(kOffline);
    // The page may fail on a later visit to its own address, when its last picture would cover the message.
    webView_->removeFromParent();
    // Offline, a tap anywhere on the page goes back.
    clicked.connect(scope_, [this] { close(); });
  });
  webView_->complete.connect(scope_, [this] {
    textDebug(webView_->title() + " " + webView_->location());
    // A completion after an error must not put the web view over the offline message, and a page
    // that is off the stage has nowhere to add it.
    if (!stage() || error_) return;
    stage()->addChild(webView_);
  });
  webView_->locationChanging.connect(scope_,
                                     [this](platform::WebView::LocationChange& change) { onLocationChanging(change); });
  status_->setText(kLoading);
  error_ = false;
  webView_->loadURL(remoteURL_);
}

void MoreGamesShim::onLocationChanging(platform::WebView::LocationChange& change) {
  const std::string lower = platform::toLower(change.location);
  if (std::ranges::count(kCloseAddresses, lower) > 0) {
    change.cancelled = true;
    close();
    return;
  }
  // The page's own address must match exactly, letter case included; a different one is cancelled
  // and handed to the link handler.
  if (change.location == remoteURL_) return;
  change.cancelled = true;
  urlHandler_->handleURL(SimpleURL::parseString(change.location));
}

void MoreGamesShim::close() {
  // The command takes the page away; it is held until it has returned.
  const auto keep = closeCommand_;
  if (keep) keep->execute();
}

// This can run twice, once for the owner and again from the destructor. The scope is cleared
// before the web view stops, so that stopping it doesn't reach the listeners.
void MoreGamesShim::dispose() {
  scope_.clear();
  if (webView_) {
    webView_->stop();
    webView_->removeFromParent();
    webView_.reset();
  }
  // The tap is tied to the picture's own scope, which clearing scope_ leaves alone.
  if (picture_) picture_->clicked.disconnectAll();
  removeFromParent();
}

}  // namespace shell::overlays
