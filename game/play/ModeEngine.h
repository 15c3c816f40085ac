// The one place that knows which rules engine each game mode plays by; everyone else speaks to `HOClass`.
#pragma once

#include <memory>

#include "game/play/HOClass.h"

namespace game {

/// The engine of `mode`'s rules for the level that `table` shows; the classic family's for a mode without its own.
[[nodiscard]] std::unique_ptr<HOClass> makeEngine(GameMode mode, PlayTable& table, const EngineParts& parts,
                                                  FindPresenter& presenter, platform::Random& random);

}  // namespace game
