// The way to the play context, for a file that hands the context on without reading it.
#pragma once

namespace game {

class TGlobalClass;

[[nodiscard]] TGlobalClass& playContext();

}  // namespace game
