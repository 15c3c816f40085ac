// The classic family: by picture, silhouette, word, anagram or negative, mirrored, under the magic lens, half baked,
// at night, the mystery words, and bonus levels. Lists are drawn from a pool that carries over into the bonus level
// that follows a level, and slots show entries darkened, inverted or scrambled.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class TGlobalClass;

enum class SaveMode;

class HOClassClassic : public HOClass {
 public:
  using HOClass::HOClass;

  void initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) override;

  /// Whether a game mode is one of the family: classic, negative, half baked, mystery or night.
  [[nodiscard]] static bool inFamily(GameMode mode);

 protected:
  void setDisplayedItems() override;
  void addScore() override;

 private:
  /// Fills the pool with the scene's findables not listed yet, when it is empty.
  void setUnusedIfEmpty();
  /// The word entries of the whole list: a group counts once.
  [[nodiscard]] int entryCount() const;
  [[nodiscard]] IntList& pool() const;
};

}  // namespace game
