// Where the story goes between two levels.
#pragma once

namespace game {

class Screen;

/// The painting or the conversation that comes before a story level. Null when the level begins at once.
[[nodiscard]] Screen* cutSceneBefore(int level);

}  // namespace game
