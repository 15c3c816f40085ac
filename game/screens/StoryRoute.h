// Where the story goes between two levels, and where it stands when it is stored.
#pragma once

namespace game {

class RegistryView;
class Screen;
struct TPlayer;

/// The game's painting or conversation that comes before a story level. Null when the level begins at once.
[[nodiscard]] Screen* cutSceneBefore(const RegistryView& game, int level);

/// Writes into the profile the conversation and the painting that the story has reached by its stored level. The
/// screens find their place from the level alone, so these only tell where the story stands.
void storeStoryPosition(TPlayer& player);

}  // namespace game
