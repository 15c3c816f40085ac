// The way to the play context. A file that reads or changes it includes TGlobalClass.h as well.
#pragma once

namespace game {

class TGlobalClass;

[[nodiscard]] TGlobalClass& playContext();

}  // namespace game
