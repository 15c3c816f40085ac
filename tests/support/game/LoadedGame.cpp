/*
 * Makes the game's registry from the settings and leaves its init to a second call.
 */
#include "tests/support/game/LoadedGame.h"

#include "game/runtime/Global.h"

namespace support {

LoadedGame::LoadedGame(const game::Settings& settings) : registry_(std::make_unique<game::Global>(settings)) {}
// Defined here because deleting the registry needs the complete Global, which the header only
// declares.
LoadedGame::~LoadedGame() = default;

void LoadedGame::makeTheRest() { registry_->init(); }

}  // namespace support
