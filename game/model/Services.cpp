// Where the rest of the game finds the rules, the save data and the achievements: in the registry. Only this file of
// the folder reaches the registry; everything else is handed what it uses.
#include "game/model/Achievement.h"
#include "game/model/PlayContext.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/Global.h"
#include "game/runtime/RegistryView.h"

namespace game {

TGlobalClass& playContext() { return RegistryView(global()).playContext(); }
TSaveGame& saveData() { return RegistryView(global()).saveData(); }
TPlayer& currentPlayer() { return saveData().currentPlayer; }
ScoreManager& scoreManager() { return RegistryView(global()).scoreManager(); }
Achievement& achievements() { return RegistryView(global()).achievements(); }
StarReward& starReward() { return RegistryView(global()).starReward(); }

RewardAdverts shellAdverts() {
  return {
      [] { return shellBridge().IsRewardedVideoAvailable(); },
      [] { shellBridge().RequestRewardedVideo(); },
      [](const std::string& location) { shellBridge().Show3rdPartyAd(location); },
  };
}

}  // namespace game
