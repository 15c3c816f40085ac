/*
 * Chooses the class of rules engine for a game mode and builds it with the same table, parts,
 * presenter and random source whichever it is; the caller owns the result.
 */
#include "game/play/ModeEngine.h"

#include "game/play/HOClassClassic.h"
#include "game/play/HOClassDebug.h"
#include "game/play/HOClassExpress.h"
#include "game/play/HOClassMemory.h"
#include "game/play/HOClassMemoryFlash.h"
#include "game/play/HOClassSpecial.h"
#include "game/play/HOClassSurvival.h"

namespace game {

std::unique_ptr<HOClass> makeEngine(GameMode mode, PlayTable& table, const EngineParts& parts, FindPresenter& presenter,
                                    platform::Random& random) {
  switch (mode) {
    case GameMode::MEMORY_MODE:
      return std::make_unique<HOClassMemory>(table, parts, presenter, random);
    case GameMode::SURVIVAL_MODE:
      return std::make_unique<HOClassSurvival>(table, parts, presenter, random);
    case GameMode::DEBUG_MODE:
      return std::make_unique<HOClassDebug>(table, parts, presenter, random);
    case GameMode::MEMORYFLASH_MODE:
      return std::make_unique<HOClassMemoryFlash>(table, parts, presenter, random);
    case GameMode::EXPRESS_MODE:
      return std::make_unique<HOClassExpress>(table, parts, presenter, random);
    case GameMode::SPECIAL_MODE:
      return std::make_unique<HOClassSpecial>(table, parts, presenter, random);
    // Every mode without a case above plays by the classic rules, so the result is never null. A
    // new mode that needs its own rules has to be given a case here, or it plays as classic
    // without any error.
    default:
      return std::make_unique<HOClassClassic>(table, parts, presenter, random);
  }
}

}  // namespace game
