#include "tests/support/game/Reads.h"

#include "game/model/PlayContext.h"
#include "game/model/SaveSlot.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/Global.h"
#include "game/runtime/RegistryView.h"
#include "game/runtime/TextTable.h"
#include "game/windows/TWindowDisplay.h"

namespace support {

bool windowOpen() { return game::windows().windowOpen(); }
game::TWindowState windowOnShow() { return game::windows().activeState; }
game::TWindowState windowUp() { return windowOpen() ? windowOnShow() : game::TWindowState::NONE; }
game::WindowWidgets& windowWidgets() { return game::windows().widgets(); }
game::TWindowDisplay& windowLayer() { return game::windows(); }

game::TPlayer& profile() { return game::currentPlayer(); }
int stars() { return game::currentPlayer().starEarned; }
const game::TPlayer& profileInSlot(int slot) { return game::saveData().slots.at(slot).player; }
bool slotUsed(int slot) { return game::saveData().slots.at(slot).usedSlot; }
int lastProfile() { return game::saveData().lastPlayer; }
bool hasProfile() { return game::saveData().hasProfile(); }
bool createProfile(const std::string& name) { return game::saveData().createProfile(name); }
void saveTheGame() { game::saveData().save(); }
const std::vector<std::string>& saveNoticesTold() { return game::saveData().toldSoFar(); }

const game::TGlobalClass& playState() { return game::playContext(); }
int storyLevel() { return game::playContext().currentLevelStory; }
int arcadeLevel() { return game::playContext().currentLevelArcade; }
int totalScore() { return game::scoreManager().totalScore; }
int scoreOnShow() { return game::scoreManager().score; }

std::string words(std::string_view key) { return game::RegistryView(game::global()).text(key); }
std::vector<std::string> wordList(std::string_view key) { return game::RegistryView(game::global()).textList(key); }
const game::TextTable& textTable() { return game::RegistryView(game::global()).textTable(); }
platform::Sprite& screenLayer() { return game::RegistryView(game::global()).screenLayer(); }

game::DODizaDez& shellBridge() { return game::shellBridge(); }
game::StarReward& starReward() { return game::starReward(); }
game::TGlobalClass& playContextPart() { return game::playContext(); }

}  // namespace support
