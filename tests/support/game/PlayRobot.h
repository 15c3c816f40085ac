// A player for the hidden-object scenes. It reads the find list off the screen, looks for each entry's picture or word
// in the scene, and taps it where it shows, through the same touches as a finger. It knows the scenes' item lists, as
// a player knows the names of things, and nothing of the rules.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace support {

/// What the robot plays with: a finger on the headless stage, or the mouse in a real window.
class Hand {
 public:
  virtual ~Hand() = default;
  virtual void tap(platform::Point at) = 0;
  virtual void drag(platform::Point from, platform::Point to, int steps) = 0;
  /// Lets the game run for so long.
  virtual void wait(platform::Seconds time) = 0;
  /// Lets the game run until `done`, and says whether that came in time.
  virtual bool waitUntil(const std::function<bool()>& done, platform::Seconds limit) = 0;
};

class PlayRobot {
 public:
  explicit PlayRobot(HeadlessStage& stage);
  explicit PlayRobot(Hand& hand) : hand_(hand) {}

  /// What the list shows now, top first: the words, or "picture" for each picture.
  [[nodiscard]] std::vector<std::string> findList() const;
  /// Remembers what the list shows, for the modes that hide it later.
  void lookAtList();
  /// Taps one item that the list asks for. False when none can be found on screen.
  bool findOne();
  /// Taps the studio logo when the scene shows it. False when it does not.
  bool findLogo();
  /// Finds until a window opens or nothing more can be found, and says how many it found.
  int findAll(int atMost = 100);
  /// Taps the bare scene where no item lies.
  void tapBackground();
  /// Taps an item of the scene that the list does not ask for.
  bool tapUnlisted();
  /// Presses the showing button with this caption. False when there is none.
  bool press(std::string_view caption);
  /// Waits until a window opens.
  bool waitForWindow(platform::Seconds limit = 30s);

  /// Where a tap reaches the scene item, if anywhere: a point inside its picture that nothing covers.
  [[nodiscard]] static std::optional<platform::Point> tapPoint(const platform::Sprite& item);

 private:
  struct Wanted;
  [[nodiscard]] std::vector<Wanted> wanted() const;
  [[nodiscard]] std::vector<platform::Sprite*> sceneItems() const;
  [[nodiscard]] std::vector<std::string> words() const;
  bool tapItem(platform::Sprite& item);
  bool bringLensTo(const platform::Sprite& item);

  std::unique_ptr<Hand> finger_;
  Hand& hand_;
  std::vector<platform::Texture> remembered_;  ///< Pictures seen in the list, for the modes that hide it.
  std::vector<std::string> rememberedWords_;
  std::set<int> tapped_;
  std::set<std::pair<std::string, int>> wrong_;
  std::vector<std::string> listAtMisses_;
  std::set<int> decoys_;
  bool flashStarted_ = false;
};

}  // namespace support
