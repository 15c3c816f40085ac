/*
 * Runs a game picker whose behaviour is written in the names of a movie's children. After a delay
 * and an optional content update the movie is loaded and fitted to the stage, then its children
 * are walked, and each name is split at "_" to bind a button, open an advert or news view, or set
 * up a text field. Starting a game takes the picker off the stage, and quitting the game brings it
 * back. Flags for the advert and the news view outlast the hiding, so that both can return with
 * the picker.
 */
#include "shell/MultiAppController.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/core/Store.h"
#include "platform/core/Text.h"
#include "platform/core/UserData.h"
#include "platform/native/Module.h"
#include "shell/ALSettings.h"
#include "shell/Protocol.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/StageButtonAdapter.h"
#include "shell/services/FileStorage.h"
#include "shell/services/QVGameDataAPI.h"

namespace shell {
namespace {

using services::FileStorage;
using services::QVGameDataAPI;

constexpr const char* kNameStore = "sel_name";
constexpr const char* kNameKey = "name";
constexpr const char* kDefaultName = "Player";
constexpr const char* kWelcome = "Welcome ";
constexpr const char* kDefaultAdGame = "multiappcontroller";
constexpr platform::Seconds kFocusCheck = std::chrono::milliseconds(100);

// Text that doesn't parse as a number counts as 1, which leaves the scale unchanged. An absent
// setting is parsed as empty text.
double settingNumber(std::string_view key) {
  return platform::parseNumber(settings().getSetting(key).value_or("")).value_or(1);
}

/// The picker is centred only on a stage a little smaller than it, as a phone's bars leave it.
bool centres(const platform::Stage& stage) {
  // Both ways of holding the device are covered, with the long side's limits inclusive of their
  // ends. 1024 by 590 is centred; 1024 by 620 is not, and neither is 1000 by 590, as the other
  // side must match exactly.
  const int width = stage.stageWidth();
  const int height = stage.stageHeight();
  return (width == 1024 && height >= 580 && height <= 600) || (width == 600 && height >= 1004 && height <= 1024);
}

platform::Store& nameStore() { return platform::runtime().userData().store(kNameStore); }

}  // namespace

// The URL handler is made from `this->context`, the base's member, because the parameter of the
// same name has already been handed over with std::move.
MultiAppController::MultiAppController(platform::Stage& stage, platform::Rect screenRect,
                                       std::shared_ptr<AppContext> context)
    : AppController(stage, screenRect, std::move(context)),
      urlHandler_(overlays::urlHandlerFor(this->context->urlHandler)) {}

// Both were put on the stage directly, and the stage isn't this object's own, so they have to be
// taken off it here.
MultiAppController::~MultiAppController() {
  if (comboPickerLoader_) comboPickerLoader_->removeFromParent();
  if (failure_) failure_->removeFromParent();
}

void MultiAppController::start() {
  log("starting wait timer", 0);
  platform::clock().after(scope_, kStartDelay, [this] {
    // With a daily update configured, the picker loads only from the update's callback. The hook
    // therefore has to call back even when it fetched nothing, or no picker appears.
    if (settings().has(keys::kDailyUpdate) && hooks().updateDailyContent) {
      hooks().updateDailyContent(std::string(kUpdateName), [this] { loadPicker(); });
    } else {
      loadPicker();
    }
  });
}

// Puts an empty, scaled container on the stage now and fills it later. A load that fails leaves
// the container empty and shows a message instead.
void MultiAppController::loadPicker() {
  comboPickerLoader_ = std::make_shared<platform::Sprite>();
  comboPickerLoader_->name = "comboPickerLoader";
  comboPickerLoader_->scaleX = settingNumber(keys::kPickerScaleX);
  comboPickerLoader_->scaleY = settingNumber(keys::kPickerScaleY);
  // Index 0 puts the picker beneath whatever else is on the stage; showPicker() returns it to the
  // same place.
  stage.addChildAt(comboPickerLoader_, 0);
  log("Loading combo picker; the stage's scale mode is " + std::to_string(static_cast<int>(stage.scaleMode())), 0);
  // Like any module, it arrives on a later frame.
  platform::clock().after(scope_, platform::Seconds(0), [this] {
    try {
      comboPicker_ = FileStorage::useFile(
          kPickerFile, [](const std::string& file) { return platform::Movie::load(platform::Pack::open(file)); });
    } catch (const platform::Error& error) {
      // Leaving here skips the placing and the walk, both of which need a loaded movie.
      return failPicker(error.what());
    }
    comboPickerLoader_->addChild(comboPicker_);
    placePicker();
  });
}

void MultiAppController::failPicker(const std::string& problem) {
  log("[ERROR] could not load the game picker: " + problem, 2);
  platform::logError("The game picker could not be loaded: " + problem);
  // The window says so too, rather than staying black.
  platform::TextStyle style{.fontSize = 20, .color = platform::kWhite};
  // The field is 80 smaller than the stage each way and sits at 40, 40, so the margin is 40 on
  // every side: 944 by 520 on a stage of 1024 by 600.
  failure_ = std::make_shared<platform::TextField>(stage.stageWidth() - 80, stage.stageHeight() - 80,
                                                   "The game picker could not be loaded.\n" + problem, style);
  failure_->setPosition(40, 40);
  stage.addChild(failure_);
}

// Chooses one of three fits: the shell's own scaling to the window, centring at the design size,
// or stretching by the stage's scale mode. The children are walked only after that, because
// opening the news view reads the offset set here.
void MultiAppController::placePicker() {
  if (shellScaledToWindow(settings())) {
    log("Combo Picker has loaded. Scale mode " + std::to_string(static_cast<int>(stage.scaleMode())), 0);
    if (settings().is(keys::kPickerStretched, "true")) {
      // These replace the scales taken from the settings in loadPicker(). A stage of 1280 by 720
      // gives 1.25 across and 1.2 down.
      comboPickerLoader_->scaleX = stage.stageWidth() / 1024.0;
      comboPickerLoader_->scaleY = stage.stageHeight() / 600.0;
    }
  } else if (centres(stage)) {
    const platform::Rect design = shell::context().originalScreenRect;
    // A stage smaller than the design gives a negative position, which cuts the same amount from
    // both edges.
    comboPickerLoader_->x = (stage.stageWidth() - design.width) / 2;
    comboPickerLoader_->y = (stage.stageHeight() - design.height) / 2;
    // Truncation goes towards zero: a design 600 high on a stage of 585 gives -7. openNews() adds
    // this, since its view lies on the stage and doesn't move with the picker.
    context->yOffset = static_cast<int>(std::trunc(comboPickerLoader_->y));
    log("Y offset to center content:" + platform::numberToText(comboPickerLoader_->y), 0);
  } else {
    stage.setScaleMode(platform::ScaleMode::ExactFit);
  }
  // Taken after the mode may have been changed above, so that onGameQuit() restores the mode the
  // picker was laid out for.
  combiPickerStageState_ = stage.scaleMode();
  walk(*comboPicker_);
}

void MultiAppController::walk(platform::Sprite& container) {
  const auto children = container.children();
  textDebug("children in combo picker: " + std::to_string(children.size()));
  for (std::size_t index = 0; index < children.size(); ++index) {
    const std::shared_ptr<platform::DisplayObject>& child = children[index];
    textDebug("child name: " + child->name);
    // Only the first child is entered whatever its name, to get through wrapping containers. Other
    // containers are entered by meet(), and only when they are visible pages.
    if (index == 0) {
      if (auto* inner = dynamic_cast<platform::Sprite*>(child.get())) {
        textDebug("We look deeper into initial levels, in case something is buried." + child->name);
        walk(*inner);
      }
    }
    meet(container, child);
  }
}

// Acts on a child by its name: two exact names for the text fields first, then the part before the
// first "_". A name that matches nothing is passed over without a message.
void MultiAppController::meet(platform::Sprite& container, const std::shared_ptr<platform::DisplayObject>& child) {
  if (child->name == "txt_playerName") {
    if (auto field = std::dynamic_pointer_cast<platform::TextInput>(child)) setUpPlayerName(field);
    return;
  }
  if (child->name == "txt_deviceId") {
    deviceIdField_ = child;
    if (auto* text = dynamic_cast<platform::TextField*>(child.get())) {
      text->setText(hooks().deviceId ? hooks().deviceId() : std::string());
    }
    child->visible = false;
    // The field has just been hidden; this shows it again at once if the name known so far is the
    // one that reveals it.
    showDeviceIdFor(playerName_);
    return;
  }
  // "btn_loadgame_chess" gives "btn", "loadgame" and "chess". A further "_" would start a fourth
  // part, so a value that is read from parts[2] can't contain one.
  const std::vector<std::string> parts = platform::split(child->name, "_");
  const std::string& kind = parts[0];
  if (kind == "page") {
    auto* page = dynamic_cast<platform::Sprite*>(child.get());
    // A hidden page isn't entered, so its buttons stay unbound and its adverts unopened until
    // showPageNumber() makes it visible and walks it.
    if (page && child->visible) {
      currentPage_ = std::static_pointer_cast<platform::Sprite>(child);
      walk(*page);
    }
  } else if (kind == "event") {
    if (parts.size() > 2 && parts[1] == protocol::calls::reportGameState) {
      // Only mainMenu is renamed, to main_menu; other locations go to the overlay check as written
      // in the movie.
      const std::string location = parts[2] == "mainMenu" ? "main_menu" : parts[2];
      if (hooks().checkOverlays) hooks().checkOverlays(location);
    }
  } else if (kind == "content") {
    meetContent(container, *child, parts);
  } else if (kind == "btn") {
    meetButton(*child, parts);
  }
}

void MultiAppController::meetContent(platform::Sprite& container, platform::DisplayObject& child,
                                     const std::vector<std::string>& parts) {
  const auto missing = [&](const std::string& line) { log("Error: " + child.name + line, 2); };
  if (parts.size() < 2) return missing(" is a content type but does not have additional parameters");
  if (parts[1] == "ad300x250") {
    if (parts.size() < 3) {
      return missing(
          " is an game ad but does not have all the needed information.  Format should be content_ad300x250_{type}");
    }
    // The container's visibility decides, not the child's: the child only marks the place where
    // the advert goes.
    if (container.visible) openAdvert(child, parts[2]);
  } else if (parts[1] == "webview") {
    if (parts.size() > 2 && !parts[2].empty() && container.visible) openNews(child, parts[2]);
  }
}

// Turns a button's name into a command. The type is parts[1] and its value parts[2]; a type that
// needs a value and has none is logged and left unbound. The commands' callbacks hold `this`, so
// they must not run after the controller is gone.
void MultiAppController::meetButton(platform::DisplayObject& child, const std::vector<std::string>& parts) {
  const auto missing = [&](const std::string& line) { log("Error: " + child.name + line, 2); };
  if (parts.size() < 2) return missing(" is a btn type but does not have additional parameters");
  const std::string& type = parts[1];
  const std::string value = parts.size() > 2 ? parts[2] : std::string();
  using Arguments = platform::Value::List;
  if (type == "showpage") {
    if (value.empty()) {
      return missing(
          " is btn of type showpage but does not have a page number.  Format should be btn_showpage_[pageNum]");
    }
    // The value travels in the command's own argument list, because the local `value` is gone by
    // the time the button is pressed.
    bind(child, std::make_shared<InlineCommand>(
                    "showPageNumber", [this](const Arguments& a) { showPageNumber(a[0].asText()); }, Arguments{value}));
  } else if (type == "showNextAd") {
    // The advert is looked up at the press, not now: it may be opened, or replaced by another,
    // after this button was bound.
    bind(child, std::make_shared<InlineCommand>("showNextAd", [this](const Arguments&) {
           if (inGameAd_) inGameAd_->showNextAd();
         }));
  } else if (type == "moregamescategory") {
    if (value.empty()) {
      return missing(
          " is btn of type moregamescategory but does not have the category name.  Format should be "
          "btn_moregamescategory_[categoryname]");
    }
    bind(child, std::make_shared<InlineCommand>(
                    "showMoreGamesCategory", [this](const Arguments& a) { showMoreGamesCategory(a[0].asText()); },
                    Arguments{value}));
  } else if (type == "moregames") {
    bind(child, std::make_shared<InlineCommand>("showMoreGames", [this](const Arguments&) { showMoreGames(); }));
  } else if (type == "quit") {
    bind(child, std::make_shared<InlineCommand>("onGameQuit", [this](const Arguments&) { quitApp(); }));
  } else if (type == "openapppurchasepage") {
    if (value.empty()) {
      return missing(
          " is btn of type openAppPurchasePage but does not have the app name.  Format should be "
          "btn_openapppurchasepage_[appname]");
    }
    bind(child, std::make_shared<InlineCommand>(
                    protocol::CMD_OPEN_APP_PURCHASE_PAGE,
                    [this](const Arguments& a) { onOpenAppPurchasePage(a[0].asText()); }, Arguments{value}));
  } else if (type == "loadgame") {
    if (value.empty()) {
      return missing(" is btn of type loadgame but does not name its game.  Format should be btn_loadgame_[gamename]");
    }
    // The movie may be a download: its buttons name games, never places to load code from.
    if (!platform::isSafeFileName(value) || platform::contains(value, "/") || platform::contains(value, "..")) {
      // A name such as "sub/chess" ends here: the button stays in the picture but gets no command.
      return log("Error: " + child.name + " does not name a game: a game's name has no \"/\" and no \"..\"", 2);
    }
    const std::string module = value + std::string(platform::kModuleExtension);
    // The path is worked out while the page is walked, not at the press, so the command keeps the
    // file found at that moment.
    bind(child, std::make_shared<StartGameCommand>(FileStorage::getFilePath(module), *this));
  }
}

void MultiAppController::bind(platform::DisplayObject& button, std::shared_ptr<ICommand> command) {
  // The adapter is a temporary and is gone at the end of this statement, so all its work has to be
  // done by its constructor, and the button's binding has to hold without it.
  static_cast<void>(StageButtonAdapter(button, std::move(command)));
}

void MultiAppController::openAdvert(platform::DisplayObject& child, const std::string& gameId) {
  showingAd_ = true;
  // An empty type, as opposed to a missing one, falls back to the default id. An earlier advert
  // object is destroyed when the new one takes its place.
  inGameAd_ = std::make_unique<overlays::InGameAd>(stage, context, gameId.empty() ? kDefaultAdGame : gameId);
  // Set before loading, so that messages from the load reach the same log.
  inGameAd_->log = log;
  inGameAd_->loadAndShowAd(static_cast<int>(std::lround(child.x)), static_cast<int>(std::lround(child.y)));
}

void MultiAppController::openNews(platform::DisplayObject& child, const std::string& name) {
  const platform::Rect area(std::lround(child.x), std::lround(child.y + context->yOffset), std::lround(child.width()),
                            std::lround(child.height()));
  log("showing web view:" + platform::numberToText(area.x) + "," + platform::numberToText(area.y) + "," +
          platform::numberToText(area.width) + "," + platform::numberToText(area.height),
      0);
  // Set on both ways out below, as the flag is what hiding and showing the picker go by.
  showingReview_ = true;
  // The view is made once and reused. A later call shows the existing one, with the address and
  // area it was first given.
  if (webViewReview_) return webViewReview_->show();
  const std::string address = QVGameDataAPI::serverAddress() + "/newsfeed/" + context->getPlatformName() + "/" + name;
  log("Opening newsfeed to " + address, 0);
  webViewReview_ = std::make_unique<overlays::WebViewReviews>(stage, area, urlHandler_, address);
}

// Switches pages in a fixed order: find the new page, close what belongs to the old one, swap the
// visibility, then walk the new page. Finding it first means a wrong number changes nothing.
void MultiAppController::showPageNumber(const std::string& number) {
  const auto found = comboPicker_ ? comboPicker_->getChildByName("page_" + number) : nullptr;
  auto page = std::dynamic_pointer_cast<platform::Sprite>(found);
  // A button that names no page leaves the player where they are.
  if (!page) return log("Error: the picker has no page_" + number, 2);
  shutDownAd();
  if (showingReview_ && webViewReview_) webViewReview_->hide();
  // Cleared so that the news view doesn't come back with a page that has none; the walk below sets
  // it again if this page has one.
  showingReview_ = false;
  if (currentPage_) currentPage_->visible = false;
  currentPage_ = page;
  // Has to precede the walk, which opens adverts and news only in a visible container.
  page->visible = true;
  walk(*page);
}

// The flags are left set on purpose of showPicker(), which reads them to decide what to bring
// back. The container is only detached: the member still holds it with all its bindings.
void MultiAppController::hidePicker() {
  log("hiding picker", 0);
  if (comboPickerLoader_) comboPickerLoader_->removeFromParent();
  if (showingAd_ && inGameAd_) inGameAd_->hideAd();
  if (showingReview_ && webViewReview_) webViewReview_->hide();
}

void MultiAppController::showPicker() {
  log("showing picker", 0);
  if (comboPickerLoader_) stage.addChildAt(comboPickerLoader_, 0);
  if (showingAd_ && inGameAd_) {
    // Moves on to another advert before showing it, so the player returning from a game doesn't
    // start with the previous one.
    inGameAd_->showNextAd();
    inGameAd_->showAd();
  }
  if (showingReview_ && webViewReview_) webViewReview_->show();
}

void MultiAppController::shutDownAd() {
  if (inGameAd_) inGameAd_->shutdownAd();
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl) {
  // Only hidden, with showingReview_ kept, so that closeMoreGames() can show it again.
  if (showingReview_ && webViewReview_) webViewReview_->hide();
  AppController::showMoreGames(catName, newBaseUrl);
}

void MultiAppController::showMoreGamesCategory(const std::string& catName) {
  if (showingReview_ && webViewReview_) webViewReview_->hide();
  AppController::showMoreGames(catName);
}

void MultiAppController::closeMoreGames() {
  // The news view belongs to the picker, so it returns only when the picker is on show and not
  // over a running game.
  if (pickerShowing() && showingReview_ && webViewReview_) webViewReview_->show();
  AppController::closeMoreGames();
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName) {
  log("open app purchase:" + packageName, 0);
  for (const AppPurchasePageLinks& link : context->directLinks) {
    // The first link for the package wins. The statistic is recorded before the address is opened,
    // and a package without a link is only logged.
    if (link.packageName != packageName) continue;
    if (hooks().logStat) hooks().logStat(QVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    return urlHandler_->handleURL(overlays::SimpleURL::parseString(link.url));
  }
  log("Unable to determine link URL when trying to open app purchase page for: " + packageName, 0);
}

void MultiAppController::onGameQuit() {
  log("Scale mode " + std::to_string(static_cast<int>(stage.scaleMode())), 0);
  quitGame();
  // Restored after the game has quit, in case the mode changed while it ran. It is unset until a
  // picker has been placed, and then the stage is left alone.
  if (combiPickerStageState_) stage.setScaleMode(*combiPickerStageState_);
  showPicker();
}

// The Back key goes to whatever is uppermost: the list of more games, then a wired game, then a
// game still loading. When none of these uses the key the event passes on untouched, for the
// platform's default.
void MultiAppController::onMainKeyDown(platform::KeyEvent& event) {
  if (event.key != platform::Key::Back) return;
  textDebug("Back Button Pressed:" + std::to_string(static_cast<int>(event.key)));
  const auto consume = [&event] {
    event.defaultPrevented = true;
    event.stopped = true;
  };
  if (showingMoreGames()) {
    closeMoreGames();
    return consume();
  }
  if (gameWrapper->apiProxy) {
    platform::ModuleClass& api = gameWrapper->apiProxy->apiClass;
    // A game that doesn't declare the variable leaves the event unconsumed, so the default
    // handling applies.
    if (!api.has("gameHandlesBackButton")) return;
    textDebug("API has game handles back button variable");
    if (api.get("gameHandlesBackButton").asBool()) {
      textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
      gameWrapper->apiProxy->notifyGame(protocol::CONTAINER_BACK_BUTTON_PRESSED);
      return consume();
    }
    textDebug("Game is not handling handling back button so we default to normal behaviour.");
    // The game has declined the key, so Back quits it and returns to the picker. With the picker
    // already showing, the event is left alone.
    if (!pickerShowing()) {
      onGameQuit();
      consume();
    }
    return;
  }
  // A game that is loading, or showing its splash, is left for the picker.
  if (comboPickerLoader_ && !pickerShowing()) {
    onGameQuit();
    consume();
  }
}

// Shows a greeting until the field is touched, then the bare name for editing. A repeating check
// notices when the field has lost the focus and ends the edit. The handlers belong to the field's
// scope, the stage's touch handler included, so they go when the field does.
void MultiAppController::setUpPlayerName(const std::shared_ptr<platform::TextInput>& field) {
  playerNameField_ = field;
  platform::Store& store = nameStore();
  if (!store.has(kNameKey)) {
    store.set(kNameKey, kDefaultName);
    static_cast<void>(store.flush());
  }
  playerName_ = store.get(kNameKey).asText(kDefaultName);
  field->setText(kWelcome + playerName_);
  field->touched.connect(field->scope(), [this](platform::TouchEvent& event) {
    // An active watch means an edit is under way. Without this test a second touch in the field
    // would put the stored name back over what the player has typed.
    if (!event.getTouch(platform::TouchPhase::Began) || focusWatch_.active()) return;
    // Takes the greeting out of the field, so that "Welcome " doesn't become part of the name.
    playerNameField_->setText(playerName_);
    focusWatch_ = platform::clock().every(playerNameField_->scope(), kFocusCheck, [this] {
      if (stage.focus() != playerNameField_) leavePlayerName();
    });
  });
  // The field lets go of the keyboard at Enter, or at a touch anywhere else.
  field->keyDown.connect(field->scope(), [this](platform::KeyEvent& event) {
    // Only the focus is dropped here. The watch sees that within about 100 ms and does the saving,
    // so every way of leaving the field ends in leavePlayerName().
    if (event.key == platform::Key::Enter) stage.setFocus(nullptr);
  });
  stage.touched.connect(field->scope(), [this](platform::TouchEvent& event) {
    const auto began = event.getTouch(platform::TouchPhase::Began);
    // A touch on the field itself must not end the edit; one elsewhere, or on no target, does.
    if (!began || !focusWatch_.active() || (began->target && playerNameField_.get() == began->target)) return;
    stage.setFocus(nullptr);
  });
  // Follows each change, so the device id appears or vanishes while the player is still typing.
  field->changed.connect(field->scope(), [this] { showDeviceIdFor(playerNameField_->text()); });
}

void MultiAppController::leavePlayerName() {
  // Cancelled first: while the watch counts as active, a touch can't start another edit, and the
  // check would run this again.
  focusWatch_.cancel();
  const std::string typed = playerNameField_->text();
  // An emptied field is stored as "Player", so the greeting always has a name.
  playerName_ = typed.empty() ? kDefaultName : typed;
  platform::Store& store = nameStore();
  store.set(kNameKey, playerName_);
  static_cast<void>(store.flush());
  playerNameField_->setText(kWelcome + playerName_);
  showDeviceIdFor(playerName_);
}

void MultiAppController::showDeviceIdFor(const std::string& name) {
  // Only `name` is lowered, so kHiddenName has to be lower case to match. Nothing happens until
  // the walk has met the device id field.
  if (deviceIdField_) deviceIdField_->visible = platform::toLower(name) == kHiddenName;
}

void StartGameCommand::execute() {
  // Loading comes first, so if it throws, the picker is still there.
  controller_.loadGame(gameURL_);
  controller_.hidePicker();
}

}  // namespace shell
