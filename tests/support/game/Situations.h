// The situations that a test sets up before it plays, in the player's terms: what is being played, where the profile
// stands, how a board was left and which of the game's switches are on. Each one sets what it names and nothing else;
// one that names a choice of two, as a new game rather than the saved one, sets both sides of it. Tests arrange the
// game only through here, so that a change in how the game keeps these changes this file and not the tests.
#pragma once

namespace game {
enum class Difficulty : int;
enum class FindMode : int;
enum class GameMode : int;
enum class SaveMode : int;
}  // namespace game

namespace support {

// What is being played.

/// The story is the campaign under way, and the arcade is not.
void inStory();
/// The arcade, or else the story, is the campaign under way.
void inCampaign(bool arcade);
/// A story level is under way, at `level` of the story, from 1.
void inStoryLevel(int level);
/// An arcade level of this kind is under way.
void inArcade(game::GameMode kind);
/// An arcade level is under way, at `level` of the arcade, from 1.
void inArcadeLevel(int level);
/// A game of a free mode is being played: neither campaign is on.
void inFreeMode(game::GameMode mode);
/// A level of a free mode is being played, its items found this way, at this difficulty.
void inFreeLevel(game::GameMode mode, game::FindMode find, game::Difficulty difficulty);
/// A new game of a free mode is due, entered from the extras as its windows enter it: its items found this way, at
/// this difficulty, the scene mirrored or as it is, and dark but for the magic lens or lit.
void newFreeGameFromTheExtras(game::GameMode mode, game::FindMode find, game::Difficulty difficulty, bool mirror,
                              bool lens);
/// The saved game of a free mode is due, entered from the extras in the same way; how its items are found, and at
/// which difficulty, are the saved game's.
void savedFreeGameFromTheExtras(game::GameMode mode, bool mirror, bool lens);
/// The arcade and the story stand at these levels, from 1, whichever campaign is on.
void campaignsAt(int arcadeLevel, int storyLevel);
/// The level is played at this difficulty.
void atDifficulty(game::Difficulty difficulty);
/// The level lists this many items to find.
void itemsListed(int items);
/// The scene is shown mirrored, or as it is.
void mirrored(bool on);
/// The scene is dark but for the magic lens, or lit.
void magicLens(bool on);
/// The level was entered from the extras menu, or from a campaign or the menu's own buttons.
void enteredFromTheExtras(bool fromExtras);
/// The relax mode holds the clock, the hint's meter and the score on show, or lets them run.
void relaxMode(bool on);
/// The next level that the play screen builds continues the saved game rather than starting one: the one is due and
/// the other is not.
void continuingTheSavedGame();
/// The next level that the play screen builds starts a new game rather than continuing the saved one.
void newGameDue();
/// The play screen is due neither a new game nor the saved one, as before the player has chosen.
void noGameDue();
/// No find mode is chosen yet, so the lists of a free mode are what choose it.
void findModeUnchosen();
/// The score stands at `points`, in the total and on screen alike.
void scoreAt(int points);

// Where the profile stands.

/// The profile has earned this many stars, to spend on the extras.
void starsEarned(int stars);
/// A mode that is won or bought, such as Memory or Half Baked, is still locked, or open.
void modeLocked(game::SaveMode mode);
void modeUnlocked(game::SaveMode mode);
/// The notice that Classic, Memory, Survival or Memory Flash is open waits to be shown on the menu.
void unlockNoticeWaiting(game::SaveMode mode);
/// The profile has a game of this mode under way, which CONTINUE goes on with.
void gameUnderWay(game::SaveMode mode);
/// The profile's arcade or story stands at `level`, leaving the rest of its record as it is.
void arcadeReached(int level);
void storyReached(int level);
/// The profile has its arcade or story under way at `level`, with `score`.
void arcadeSaved(int level, int score = 0);
void storySaved(int level, int score = 0);
/// The profile's story is not under way, but its record still holds a level and a score.
void storyOver(int level, int score);
/// The profile's next arcade level is built afresh instead of being resumed.
void freshArcadeLevelDue();
/// The profile's arcade still holds counts that earlier games left: the items found and a board's goal.
void arcadeCountsLeftOver();
/// The story level under way began with this score, which a retry goes back to.
void storyLevelBeganWith(int score);
/// The profile has seen the story to its end.
void storyFinished();

// How a board was left, as the profile keeps it for the next visit.

/// The story's boards that have been won or skipped.
void storyBoardsDone(int boards);
/// The story board's lesson stands at this step.
void storyBoardLessonAt(int step);
/// The board has this many moves left.
void storyBoardMovesLeft(int moves);
void arcadeBoardMovesLeft(int moves);
/// The story board's goal item is due, to come with the next run.
void storyGoalItemDue();
/// The arcade board's targets are met but for one tile of the first.
void arcadeTargetsOneTileShort();
/// Both boards are marked as started, but neither record holds what resuming it needs: the story board has no tiles,
/// and the arcade board has its tiles but no targets.
void boardsStartedWithoutTheirRecords();

// The game's switches.

/// The start screen shows its splash before the menu, or goes straight there.
void splashShown(bool shown);
/// The promotion panel advertises the publisher's other games, or only asks for a review.
void crossPromotion(bool on);

}  // namespace support
