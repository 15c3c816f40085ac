/*
 * Runs a network check and then reveals one of two panels built hidden by initAds, the promotion
 * or the review request. checkConnection sends the request, and its reply, or checkTimeOut when
 * none comes, passes through endCheck to ShowAds or ShowReview. displayingAds_ stands for both
 * panels, so the first one shown stays until RemoveAds. Before initAds and after kill a check may
 * still run, but its result shows nothing.
 */
#include "game/runtime/AdsClass.h"

#include "game/model/TGlobalClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/net/Http.h"

namespace game {
namespace {

constexpr platform::Color kTeal = 0x008080;
// The string holds a backslash and an n, not a line break; ExtendTextField::setText converts the
// pair.
constexpr const char* kMoreGamesText = "Like this game?\\nWe have more awesome game:";
constexpr const char* kMoreGamesShortText = "Like this game? Try out our other games!";
constexpr const char* kReviewText = "If you like this game,\\nplease consider to\\ngive us a REVIEW!";

}  // namespace

void AdsClass::initAds(platform::Sprite& layer, double posX, double posY) {
  box_ = layer.add<platform::Quad>(300, 250, kTeal);
  box_->setPosition(posX, posY);
  // The constructor would take the text as it stands, so the field starts empty and setText fills
  // it.
  adsInfo_ = layer.add<ExtendTextField>(500, 200, "", kMainFace, 20, platform::kWhite);
  adsInfo_->setText(kMoreGamesText);
  adsInfo_->setPosition(posX - 100, posY - 125);
  reviewText_ = layer.add<ExtendTextField>(300, 300, "", kMainFace, 30, platform::kWhite);
  reviewText_->setText(kReviewText);
  reviewText_->setPosition(posX, posY - 60);
  box_->visible = adsInfo_->visible = reviewText_->visible = false;
  displayingAds_ = false;
}

void AdsClass::kill() {
  // Must come before the resets, because it dereferences all three pointers when something shows.
  // displayingAds_ is set only after canShow has found box_, so without initAds this returns at
  // once.
  RemoveAds();
  for (platform::DisplayObject* object :
       {static_cast<platform::DisplayObject*>(box_.get()), static_cast<platform::DisplayObject*>(adsInfo_.get()),
        static_cast<platform::DisplayObject*>(reviewText_.get())}) {
    if (object) object->removeFromParent();
  }
  box_.reset();
  adsInfo_.reset();
  reviewText_.reset();
  endCheck();
}

void AdsClass::checkConnection() {
  if (!context_.EnableCrossPromo) return ShowReview();
  if (onCheckConnection_) return;
  // Stays set until endCheck, so repeated calls neither send a second request nor restart the
  // frame count.
  onCheckConnection_ = true;
  connectionProgressCount_ = 0;
  if (PING_WEBSITE_URL.empty()) {
    endCheck();
    return ShowReview();
  }
  platform::http().send(check_, {.url = PING_WEBSITE_URL}, [this](const platform::HttpResponse& reply) {
    endCheck();
    // Any answer at all shows that the device is online; what it says does not matter.
    if (reply.status != 0) return ShowAds();
    ShowReview();
  });
}

void AdsClass::checkTimeOut() {
  // Calls 1 to 240 of a check leave it running; the 241st ends it and falls back to the review.
  if (!onCheckConnection_ || ++connectionProgressCount_ <= PING_DURATION) return;
  endCheck();
  ShowReview();
}

void AdsClass::forceCancel() { endCheck(); }

void AdsClass::endCheck() {
  onCheckConnection_ = false;
  check_.clear();
}

void AdsClass::ShowAds() {
  if (!canShow()) return;
  box_->visible = adsInfo_->visible = true;
  displayingAds_ = true;
}

void AdsClass::ShowReview() {
  if (!canShow()) return;
  reviewText_->visible = true;
  displayingAds_ = true;
}

void AdsClass::RemoveAds() {
  if (!displayingAds_) return;
  box_->visible = adsInfo_->visible = reviewText_->visible = false;
  displayingAds_ = false;
}

void AdsClass::reloadTexts() {
  // initAds and kill set and reset the three pointers together, so testing box_ covers both
  // fields.
  if (!box_) return;
  for (const auto& [field, words] : {std::pair{adsInfo_, kMoreGamesShortText}, std::pair{reviewText_, kReviewText}}) {
    field->setText("");
    field->setText(words);
  }
}

}  // namespace game
