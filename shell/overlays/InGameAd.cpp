/*
 * Fetches an advert list, builds a rotator from it and keeps that rotator in one container sprite
 * that goes on and off the stage. Placing the slot starts a load, whose answer comes back through
 * onLoaded or onFailed, and either can turn to the shipped list. visible_ records whether the slot
 * is wanted on the stage, apart from whether its adverts have come. Shutting a placed slot down is
 * final: disposed_ is set, and later loads and answers return at once.
 */
#include "shell/overlays/InGameAd.h"

#include "platform/core/Error.h"
#include "shell/ALSettings.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/overlays/DesignSpace.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"
#include "shell/services/QVGameDataAPI.h"

namespace shell::overlays {
namespace {

constexpr int kAboveTheGame = 1;

}  // namespace

InGameAd::InGameAd(platform::Stage& stage, std::shared_ptr<AppContext> context, std::string gameId)
    : stage_(&stage), context_(std::move(context)), gameId_(std::move(gameId)) {}

InGameAd::~InGameAd() {
  if (container_) container_->removeFromParent();
}

// The base address must already carry a query, since "&g=" is appended to it. Once shutdownAd has
// let the context go, the result is empty.
std::string InGameAd::feedAddress() const { return context_ ? context_->inGameAdURL + "&g=" + gameId_ : ""; }

void InGameAd::loadAndShowAd(int xPos, int yPos) {
  if (disposed_) return;
  double scaleX = 1;
  double scaleY = 1;
  // Turns design pixels into window pixels. On a 2048 x 1200 landscape stage both factors are 2,
  // so a slot at (100, 50) is placed at (200, 100) and its contents are drawn twice as large.
  if (shellScaledToWindow(settings())) {
    const DesignSpace space = designSpace();
    scaleX = stage_->stageWidth() / space.width;
    scaleY = stage_->stageHeight() / space.height;
  }
  if (container_) container_->removeFromParent();
  container_ = std::make_shared<platform::Sprite>();
  container_->name = "inGameAd";
  container_->setPosition(xPos * scaleX, yPos * scaleY);
  container_->scaleX = scaleX;
  container_->scaleY = scaleY;
  // Offline, the feed has no address: the shipped list stands in for it.
  if (!context_->useMoreGames || context_->inGameAdURL.empty()) {
    textDebug("loading:" + context_->localAdURL);
    log("loading:" + context_->localAdURL, 0);
    load(context_->localAdURL, true);
  } else {
    textDebug("Loading Ad InGameAd: " + feedAddress());
    load(feedAddress(), false);
  }
  visible_ = true;
}

void InGameAd::load(const std::string& address, bool local) {
  loadAppFile(
      scope_, address, [this, local](const std::string& text) { onLoaded(text, local); },
      [this](const std::string& error) { onFailed(error); });
}

void InGameAd::onLoaded(const std::string& text, bool local) {
  if (disposed_) return;
  log("Ad Loaded successfully.", 0);
  try {
    adverts_ = platform::Xml::parse(text, local ? context_->localAdURL : "the advert feed").children("advert");
  } catch (const platform::Error& error) {
    log(error.what(), 2);
    adverts_.clear();
  }
  // A list that didn't parse counts as empty too. An empty feed falls back to the shipped list,
  // while an empty shipped list ends here, or it would be asked for again and again.
  if (adverts_.empty()) {
    if (!local) load(context_->localAdURL, true);
    return;
  }
  log("Creating ad rotator..", 0);
  if (adRotator_) adRotator_->dispose();
  adRotator_ = std::make_shared<AdvertRotator>(adverts_, urlHandlerFor(context_->urlHandler), gameId_,
                                               local ? context_->localAdURL : feedAddress());
  if (visible_) container_->addChild(adRotator_);
  if (hooks().logStat) hooks().logStat(services::QVGameDataAPI::STAT_ADVERT_VIEW, "");
  // A slot hidden while its list was on the way (the picker hides it under a game) stays hidden until it is shown.
  if (visible_) showAd();
}

// usingLocal_ allows this fallback once: a later failure returns at once instead of asking for the
// shipped list again.
void InGameAd::onFailed(const std::string& error) {
  if (usingLocal_ || disposed_) return;
  log("[ERROR] could not load ad from server. We will load local version.:" + error, 2);
  load(context_->localAdURL, true);
  usingLocal_ = true;
}

void InGameAd::showAd() {
  visible_ = true;
  if (!container_) return;
  log("showingAd", 0);
  // Adverts that came while the slot was hidden appear with it.
  if (adRotator_ && !adRotator_->parent()) container_->addChild(adRotator_);
  stage_->addChildAt(container_, kAboveTheGame);
}

void InGameAd::hideAd() {
  visible_ = false;
  if (!container_) return;
  log("hidingAd", 0);
  container_->removeFromParent();
}

void InGameAd::showNextAd() {
  if (adRotator_) adRotator_->nextAdvert();
}

// A second call finds no stage and returns. The scope is cleared while the members its callbacks
// use are still there.
void InGameAd::shutdownAd() {
  textDebug("shutting down ad");
  if (!stage_ || !container_) return;
  container_->removeFromParent();
  scope_.clear();
  context_.reset();
  container_.reset();
  stage_ = nullptr;
  disposed_ = true;
  visible_ = false;
  if (adRotator_) adRotator_->dispose();
  adRotator_.reset();
}

}  // namespace shell::overlays
