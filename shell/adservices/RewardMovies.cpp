/*
 * Loads, keeps and shows the three overlay movies, and joins their named fields and buttons to the
 * manager's texts and commands. The first request for a movie passes through movie() to load(),
 * which opens the file, sizes it, binds its children and only then stores it; later requests reuse
 * the stored one. show() sizes the movie again and adds it to the stage, and remove() takes it off
 * but keeps it loaded. The current texts are held here too, so a movie loaded late starts with the
 * latest offer.
 */
#include "shell/adservices/RewardMovies.h"

#include <utility>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Pack.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/ICommand.h"
#include "shell/QVGameWrapper.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/StageButtonAdapter.h"
#include "shell/adservices/AdServices.h"
#include "shell/services/FileStorage.h"

namespace shell::adservices {
namespace {

// The size the movies are scaled from. In portrait size() swaps the two numbers.
constexpr double kLandscapeWidth = 1024;
constexpr double kLandscapeHeight = 600;

struct MovieRow {
  RewardMovies::Which which;
  std::string_view landscape;
  std::string_view portrait;
  std::string_view loaded;
};

// Each movie, its module in either orientation, and the line logged once it is loaded.
constexpr MovieRow kMovies[] = {
    {RewardMovies::Which::Failure, "rewardFailure-l", "rewardFailure-p", "reward failure Overlay load complete"},
    {RewardMovies::Which::Success, "rewardSuccess-l", "rewardSuccess-p", "reward successOverlay load complete"},
    {RewardMovies::Which::OptIn, "brandOptIn-l", "brandOptIn-p", "optIn Overlay load complete"},
};

constexpr std::string_view kButtons[][2] = {
    {"btn_claimReward", "userOptIn"},
    {"btn_cancel", "userCancel"},
    {"btn_closeConfirmation", "closeConfirmation"},
    {"btn_closeFailure", "closeFailure"},
};

// Searches by value because the table's order differs from the enum's: Failure is the first row
// but has the value 2, so indexing with the enum would pick the wrong movie.
const MovieRow& rowOf(RewardMovies::Which which) {
  for (const MovieRow& row : kMovies) {
    if (row.which == which) return row;
  }
  return kMovies[0];
}

// Any orientation other than exactly "landscape" counts as portrait.
bool landscape() { return shell::context().ORIENTATION == "landscape"; }

}  // namespace

RewardMovies::RewardMovies(Commands commands, const Texts& texts) : commands_(std::move(commands)), texts_(texts) {}

std::string RewardMovies::fileName(Which which) {
  const MovieRow& row = rowOf(which);
  return "data/" + std::string(landscape() ? row.landscape : row.portrait);
}

platform::Movie* RewardMovies::movie(Which which) {
  // The flag is set before the load runs, so a load that fails is not tried again and later
  // requests get null at once.
  if (!std::exchange(tried_[static_cast<int>(which)], true)) load(which);
  return loadedMovie(which);
}

void RewardMovies::load(Which which) {
  try {
    // A downloaded copy that can't be used makes way for the shipped one.
    std::string from;
    // `from` ends up with the path of the last attempt, for the log line below.
    auto loaded = services::FileStorage::useFile(fileName(which), [&](const std::string& path) {
      from = path;
      return platform::Movie::load(platform::Pack::open(path));
    });
    if (!landscape() && which == Which::Failure) textDebug("Loading:" + from);
    textDebug(std::string(rowOf(which).loaded));
    size(*loaded);
    textDebug(fmt::format("children in optInOverlay: {}", loaded->numChildren()));
    bind(*loaded);
    // Stored as the last step: if anything above throws a platform::Error, the slot stays null and
    // the movie counts as absent.
    movies_[static_cast<int>(which)] = std::move(loaded);
  } catch (const platform::Error& error) {
    textDebug("Error loading overlay");
    textDebug(error.what());
  }
}

// Goes down only into the first child, and from there into its first child, and so on. The other
// children are bound by name at their own level, without a look inside them.
void RewardMovies::bind(platform::Sprite& container) {
  for (std::size_t i = 0; i < container.children().size(); ++i) {
    platform::DisplayObject& child = *container.children()[i];
    if (i == 0) {
      if (auto* inner = dynamic_cast<platform::Sprite*>(&child)) bind(*inner);
    }
    textDebug("child name: " + child.name);
    bindChild(child);
  }
}

void RewardMovies::bindChild(platform::DisplayObject& child) {
  if (auto* field = dynamic_cast<platform::TextField*>(&child)) {
    // Shared ownership lets setTexts() reach the field later without searching the movie again.
    const auto shared = std::static_pointer_cast<platform::TextField>(field->shared_from_this());
    if (child.name == "achievementText") {
      titleTextField_ = shared;
      field->setText(texts_.title);
    } else if (child.name == "rewardText") {
      rewardTextField_ = shared;
      field->setText(texts_.offer);
    } else if (child.name == "finalRewardText") {
      finalRewardText_ = shared;
      field->setText(texts_.confirmation);
    }
    return;
  }
  if (dynamic_cast<platform::Sprite*>(&child) == nullptr) return;
  for (const auto& [name, label] : kButtons) {
    if (child.name != name) continue;
    const auto command = commands_.find(label);
    // A button whose label has no command is left without a handler. Otherwise the function is
    // copied into the handler, which then doesn't depend on the map.
    if (command == commands_.end()) return;
    StageButtonAdapter(
        child, std::make_shared<InlineCommand>(std::string(label), [run = command->second](const auto&) { run(); }));
  }
}

void RewardMovies::setTexts(const Texts& texts) {
  // Kept first for movies not loaded yet, whose fields are still null here; bindChild() fills
  // those from texts_.
  texts_ = texts;
  if (titleTextField_) titleTextField_->setText(texts.title);
  if (rewardTextField_) rewardTextField_->setText(texts.offer);
  if (finalRewardText_) finalRewardText_->setText(texts.confirmation);
}

void RewardMovies::size(platform::Movie& movie) const {
  if (!shellScaledToWindow(settings())) return;
  platform::Stage& on = stage();
  const double width = landscape() ? kLandscapeWidth : kLandscapeHeight;
  const double height = landscape() ? kLandscapeHeight : kLandscapeWidth;
  // Each axis is scaled by itself, so the movie fills the stage even if that stretches it. A
  // landscape stage of 2048 by 900 gives scaleX 2 and scaleY 1.5.
  movie.scaleX = on.stageWidth() / width;
  movie.scaleY = on.stageHeight() / height;
  textDebug(fmt::format("RewardAdManager: Scaling overlay.  Scale:{}", movie.scaleX));
}

bool RewardMovies::onStage(Which which) const {
  // Asks for the stored movie and not movie(), so that a mere question doesn't start a load.
  const platform::Movie* shown = loadedMovie(which);
  return shown && shown->parent() != nullptr;
}

bool RewardMovies::show(Which which) {
  platform::Movie* shown = movie(which);
  if (!shown) return false;
  // The stage may have changed size since the movie was loaded or last shown.
  size(*shown);
  if (which == Which::OptIn) shown->gotoAndStop(1);
  stage().addChild(movies_[static_cast<int>(which)]);
  return true;
}

void RewardMovies::remove(Which which) {
  if (platform::Movie* shown = loadedMovie(which)) shown->removeFromParent();
}

}  // namespace shell::adservices
