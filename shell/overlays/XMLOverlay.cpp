/*
 * Construction starts an asynchronous pack load, and everything else waits for its outcome.
 * Success parses the XML, builds the menu layer, draws the background and aligns the panel, in
 * that order; failure leaves the overlay permanently unloaded. Each location report goes through
 * checkOverlay(), which shows the overlay, closes it or, while the pack is still loading,
 * remembers the location for later. Showing renders the chosen menu first, then puts the container
 * on the stage and sets its scale.
 */
#include "shell/overlays/XMLOverlay.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/GameConfig.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/DesignSpace.h"

namespace shell::overlays {
namespace {

constexpr int kDefaultLayer = 1;

std::string packFile(const std::string& name) {
  return std::string(XMLOverlay::kPackFolder) + name + std::string(AssetLibrary::kPackExtension);
}

// False when the hook isn't installed, and for any record other than exactly "true".
bool deviceRecordSays(const std::string& name) {
  return hooks().readDeviceRecord && hooks().readDeviceRecord(name).asText("") == "true";
}

}  // namespace

XMLOverlay::XMLOverlay(std::string name, platform::Stage& stage)
    : overlayName(std::move(name)), stage_(stage), container_(std::make_shared<platform::Sprite>()) {
  container_->name = overlayName;
  background_ = container_->add<platform::Sprite>();
  textDebug("Loading:" + packFile(overlayName));
  // The callbacks capture a weak pointer beside this: the load may end after the overlay is
  // destroyed, and the expired pointer then keeps them from touching it.
  const std::weak_ptr<bool> alive = alive_;
  AssetLibrary::loadAssetSWF(
      packFile(overlayName),
      [this, alive] {
        if (!alive.expired()) onPackReady();
      },
      [this, alive] {
        if (!alive.expired()) onPackFailed();
      });
}

XMLOverlay::~XMLOverlay() { container_->removeFromParent(); }

// The values are read once, by align() when the pack is ready, so they must be set before that.
void XMLOverlay::setAlign(std::string xA, std::string yA) {
  xAlign_ = std::move(xA);
  yAlign_ = std::move(yA);
}

void XMLOverlay::onPackReady() {
  const std::string xmlName = overlayName + ".xml";
  const auto document = AssetLibrary::getInstance(xmlName);
  try {
    if (!document || !std::holds_alternative<std::string>(*document)) {
      throw platform::Error(packFile(overlayName), "holds no " + xmlName);
    }
    promotion_ = platform::Xml::parse(std::get<std::string>(*document), packFile(overlayName) + "/" + xmlName);
    config_ = promotion_.requiredChild("config");
  } catch (const platform::Error& error) {
    failed_ = true;
    textDebug(std::string("Overlay ") + overlayName + " skipped: " + error.what());
    platform::logError(error.what());
    return;
  }
  // The manager gets the whole promotion, not config_, because the `menu` elements are children of
  // its root. It is added after background_ and so lies above it.
  menuLayer_ = container_->add<MenuScreenManager>(promotion_, overlayName);
  // Must be set before the postponed check below, which would otherwise only be postponed again.
  loaded_ = true;
  drawBackground();
  align();
  if (checkAfterLoading_) checkOverlay(currentLocation_);
}

void XMLOverlay::onPackFailed() {
  failed_ = true;
  textDebug("The pack of the overlay " + overlayName + " failed to load.");
}

void XMLOverlay::drawBackground() {
  const platform::Xml background = config_.child("background");
  const std::string type = background.textAttribute("type");
  if (type != "black" && type != "white") return;
  const DesignSpace space = designSpace();
  auto fill = background_->add<platform::Quad>(space.width, space.height,
                                               type == "black" ? platform::kBlack : platform::kWhite);
  // Without an alpha attribute the fill is fully transparent.
  fill->alpha = background.numberAttribute("alpha", 0);
}

void XMLOverlay::align() {
  const DesignSpace space = designSpace();
  const double width = config_.numberAttribute("width");
  const double height = config_.numberAttribute("height");
  const std::string vertical = yAlign_ == "useDefault" ? config_.textAttribute("alignY") : yAlign_;
  const std::string horizontal = xAlign_ == "useDefault" ? config_.textAttribute("alignX") : xAlign_;
  // Turns an alignment word into an offset within the free room. With a space 800 wide and a panel
  // 300 wide the room is 500: "center" gives 250, "right" 500, and any other word 0, which is left
  // or top.
  const auto offset = [](const std::string& how, std::string_view centre, std::string_view far, double room) {
    if (how == centre) return room / 2;
    if (how == far) return room;
    return 0.0;
  };
  menuLayer_->setPosition(offset(horizontal, "center", "right", space.width - width),
                          offset(vertical, "center", "bottom", space.height - height));
}

void XMLOverlay::checkOverlay(const std::string& location) {
  currentLocation_ = location;
  if (!loaded_) {
    // Only the latest location is kept, so several reports during loading end in one check. After
    // a failure nothing is postponed.
    checkAfterLoading_ = !failed_;
    return;
  }
  const auto places = platform::split(config_.textAttribute("visibleOn"), ",");
  if (std::ranges::count(places, location) > 0) {
    // A location that isn't listed closes the overlay, unless autoHide is "false", which leaves it
    // as it is.
    setMenuLocationAndDisplay();
  } else if (config_.textAttribute("autoHide") != "false") {
    close();
  }
}

// Later sources win: defaultMenu, then a config attribute named after the current location, then
// an initialMenu decided by a device record. With defaultMenu "root" and an attribute
// lobby="offer", the location "lobby" gives "offer".
std::string XMLOverlay::chosenMenu() const {
  std::string menu = config_.textAttribute("defaultMenu", "root");
  if (const auto here = config_.attribute(currentLocation_)) menu = *here;
  const platform::Xml initial = config_.child("initialMenu");
  if (initial.textAttribute("type") == "determinedByVariable") {
    const bool yes = deviceRecordSays(variables().replaceText(initial.textAttribute("varName")));
    menu = initial.textAttribute(yes ? "ifTrue" : "ifFalse");
  }
  return menu;
}

void XMLOverlay::setMenuLocationAndDisplay() {
  if (!loaded_) return;
  // A close by the user lasts for these two overlays only; others come back at their next
  // location.
  if (closedByUser && (overlayName == "notifyDynamic" || overlayName == "notifyHiddenObject")) return;
  const std::string menu = chosenMenu();
  textDebug(overlayName + " Showing Menu " + menu);
  showMenu(menu);

  const int wanted = config_.intAttribute("layerPosition", kDefaultLayer);
  const bool onStage = container_->parent() == &stage_;
  // The highest valid index is one lower when the container is already among the children. With
  // three children, a wanted layer of 10 becomes 2 if the container is one of them, otherwise 3.
  const int most = onStage ? stage_.numChildren() - 1 : stage_.numChildren();
  stage_.addChildAt(container_, std::clamp(wanted, 0, std::max(0, most)));

  if (shellScaledToWindow(settings())) {
    const DesignSpace space = designSpace();
    // Each axis has its own factor, so the proportions may change: a stage 1600 wide over a design
    // width of 800 gives 2, whatever the height gives.
    container_->scaleX = stage_.stageWidth() / space.width;
    container_->scaleY = stage_.stageHeight() / space.height;
    textDebug("Scaling Overlay. x:" + std::to_string(container_->scaleX) + " y:" + std::to_string(container_->scaleY));
  } else {
    // Undoes the scaling of an earlier showing.
    container_->setScale(1);
  }
}

void XMLOverlay::showMenu(const std::string& menuName) {
  // There is no menu layer until the pack is ready; a request before that is dropped.
  if (menuLayer_) menuLayer_->renderMenu(menuName);
}

void XMLOverlay::close() { container_->removeFromParent(); }

}  // namespace shell::overlays
