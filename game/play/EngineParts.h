// What the rules engine of a level uses of the game, handed to it by the screen that makes it: the parts its rules read
// and change, and nothing else. What the engine only tells the rest of the game goes out through its signals, and
// what it shows, through the presenter.
#pragma once

namespace game {

class ScoreManager;
class SoundAsset;
class TGlobalClass;
class TSaveGame;

struct EngineParts {
  /// The level's rules: its modes and difficulty, whether it resumes, and the pools its lists are drawn from.
  TGlobalClass& context;
  /// The save a resumed level's lists come from, and the player's logos found and achievements unlocked.
  TSaveGame& saves;
  /// The sounds of taps and finds.
  SoundAsset& sounds;
  /// The score that finds and coins add to, and where coins fly.
  ScoreManager& score;
};

}  // namespace game
