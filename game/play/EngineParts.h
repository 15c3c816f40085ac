// What the rules engine of a level uses of the game, handed to it by the screen that makes it: the parts its rules read
// and change, and nothing else. What the engine only tells the rest of the game goes out through its signals.
#pragma once

namespace platform {
class Sprite;
}  // namespace platform

namespace game {

class ScoreManager;
class SoundAsset;
class TextTable;
class TGlobalClass;
class TSaveGame;

struct EngineParts {
  /// The level's rules: its modes and difficulty, whether it resumes, and the pools its lists are drawn from.
  TGlobalClass& context;
  /// The save a resumed level's lists come from, and the player's logos found and achievements unlocked.
  TSaveGame& saves;
  /// The screen layer that the list and its counters stand on.
  platform::Sprite& layer;
  /// The words of the counters.
  const TextTable& texts;
  /// The sounds of taps and finds.
  SoundAsset& sounds;
  /// The score that finds and coins add to, and where coins fly.
  ScoreManager& score;
};

}  // namespace game
