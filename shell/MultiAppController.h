// The controller of an app that is a collection of games: it shows the picker, a movie of pages whose children get
// their meaning from their names, loads the game that the player picks, and brings the picker back when that game
// quits. The picker also keeps a player name, and can show a house-advert slot and a news page.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Movie.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "shell/AppController.h"
#include "shell/ICommand.h"
#include "shell/overlays/InGameAd.h"
#include "shell/overlays/WebViewReviews.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell {

class MultiAppController : public AppController {
 public:
  static constexpr platform::Seconds kStartDelay = std::chrono::milliseconds(500);
  /// The picker movie, as shipped; a downloaded copy takes its place.
  static constexpr std::string_view kPickerFile = "data/combopicker.movie";
  /// The game name that the daily content is fetched for.
  static constexpr std::string_view kUpdateName = "skh";
  static constexpr std::string_view kHiddenName = "kix.obs73";

  MultiAppController(platform::Stage& stage, platform::Rect screenRect, std::shared_ptr<AppContext> context);
  ~MultiAppController() override;

  void start() override;
  void hidePicker();
  void showPicker();
  void shutDownAd();
  void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) override;
  void showMoreGamesCategory(const std::string& catName);
  void closeMoreGames() override;
  void showPageNumber(const std::string& number);
  void onOpenAppPurchasePage(const std::string& packageName);

  /// Null until the picker has loaded.
  [[nodiscard]] platform::Movie* comboPicker() { return comboPicker_.get(); }
  [[nodiscard]] platform::Sprite* comboPickerLoader() { return comboPickerLoader_.get(); }
  [[nodiscard]] platform::Sprite* currentPage() { return currentPage_.get(); }
  [[nodiscard]] bool pickerShowing() const { return comboPickerLoader_ && comboPickerLoader_->parent(); }
  [[nodiscard]] overlays::InGameAd* inGameAd() { return inGameAd_.get(); }
  [[nodiscard]] overlays::WebViewReviews* webViewReview() { return webViewReview_.get(); }
  [[nodiscard]] bool showingAd() const { return showingAd_; }
  [[nodiscard]] bool showingReview() const { return showingReview_; }
  [[nodiscard]] const std::string& playerName() const { return playerName_; }

 protected:
  void onMainKeyDown(platform::KeyEvent& event) override;
  void onGameQuit() override;

 private:
  void loadPicker();
  void placePicker();
  void failPicker(const std::string& problem);
  void walk(platform::Sprite& container);
  void meet(platform::Sprite& container, const std::shared_ptr<platform::DisplayObject>& child);
  void meetContent(platform::Sprite& container, platform::DisplayObject& child, const std::vector<std::string>& parts);
  void meetButton(platform::DisplayObject& child, const std::vector<std::string>& parts);
  void bind(platform::DisplayObject& button, std::shared_ptr<ICommand> command);
  void openAdvert(platform::DisplayObject& child, const std::string& gameId);
  void openNews(platform::DisplayObject& child, const std::string& name);
  void setUpPlayerName(const std::shared_ptr<platform::TextInput>& field);
  void leavePlayerName();
  void showDeviceIdFor(const std::string& name);

  std::shared_ptr<platform::Sprite> comboPickerLoader_;
  std::shared_ptr<platform::Movie> comboPicker_;
  std::shared_ptr<platform::Sprite> currentPage_;
  std::shared_ptr<platform::TextField> failure_;
  std::unique_ptr<overlays::InGameAd> inGameAd_;
  std::unique_ptr<overlays::WebViewReviews> webViewReview_;
  bool showingAd_ = false;
  bool showingReview_ = false;
  std::optional<platform::ScaleMode> combiPickerStageState_;
  std::shared_ptr<overlays::IURLHandler> urlHandler_;
  std::string playerName_;
  std::shared_ptr<platform::TextInput> playerNameField_;
  std::shared_ptr<platform::DisplayObject> deviceIdField_;
  platform::Handle focusWatch_;
  platform::Scope scope_;
};

/// The command of a game button: it loads that game and hides the picker.
class StartGameCommand : public ICommand {
 public:
  StartGameCommand(std::string gameURL, MultiAppController& controller)
      : gameURL_(std::move(gameURL)), controller_(controller) {}

  [[nodiscard]] std::string getLabel() const override { return "StartGameCommand: " + gameURL_; }
  void execute() override;

 private:
  std::string gameURL_;
  MultiAppController& controller_;
};

}  // namespace shell
