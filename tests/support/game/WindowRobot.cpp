/*
 * Turns captions, roles and row numbers into taps on the headless stage, and reads back the texts
 * that show. Captions go through one lookup, which both the check for a free tap and the tap
 * itself use. A tap has a frame before it, so that it meets a drawn window, and one after it, so
 * that its effect is there on return. No state is kept between calls except the stage itself.
 */
#include "tests/support/game/WindowRobot.h"

#include <stdexcept>

#include "game/runtime/Screen.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/screens/CutScene.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

// A window button wins over a plain text with the same caption, so the tap lands on the button as
// a whole. Null when neither shows.
platform::DisplayObject* target(std::string_view caption) {
  if (game::TNonStateButton* button = WindowRobot::button(caption)) return button;
  return HeadlessStage::findText(caption);
}

}  // namespace

game::TNonStateButton* WindowRobot::button(std::string_view caption) {
  game::TNonStateButton* found = nullptr;
  for (game::TNonStateButton* button : HeadlessStage::showing<game::TNonStateButton>()) {
    // The loop runs on after a match: the list goes from the bottom of the display up, so the last
    // match is the topmost one.
    if (button->_text->text() == caption) found = button;
  }
  return found;
}

bool WindowRobot::canPress(std::string_view caption) const {
  platform::DisplayObject* object = target(caption);
  if (!object) return false;
  const platform::Point centre = HeadlessStage::centerOf(*object);
  platform::DisplayObject* hit = HeadlessStage::objectAt(centre);
  if (!hit) return false;
  if (hit == object) return true;
  // A hit on something inside the sprite, such as a button's own picture, still counts as a hit on
  // it.
  if (const auto* sprite = dynamic_cast<const platform::Sprite*>(object); sprite && sprite->contains(*hit)) return true;
  // A menu's caption takes no touch: the button picture under it does.
  return !object->touchable && dynamic_cast<game::cSprite*>(hit) && hit->globalBounds().contains(centre);
}

bool WindowRobot::pressAny(std::span<const std::string_view> captions) {
  for (const std::string_view caption : captions) {
    if (canPress(caption)) {
      press(caption);
      return true;
    }
  }
  return false;
}

void WindowRobot::press(std::string_view caption) {
  // A player presses a window only once it has been drawn.
  stage_.step();
  // Looked up after the step, since that frame may change what shows.
  platform::DisplayObject* object = target(caption);
  if (!object) throw std::runtime_error("nothing shows \"" + std::string(caption) + "\"");
  stage_.tap(*object);
  stage_.step();
}

void WindowRobot::press(game::Role role) {
  stage_.step();
  for (game::TNonStateButton* button : HeadlessStage::showing<game::TNonStateButton>()) {
    if (button->idx != role) continue;
    stage_.tap(*button);
    stage_.step();
    return;
  }
  throw std::runtime_error("no button of role " + std::to_string(int(role)) + " shows");
}

void WindowRobot::pickRow(int index) {
  stage_.step();
  const game::ListRow& row = windowWidgets().rows.at(index);
  stage_.tap(*row.area);
  stage_.step();
}

void WindowRobot::type(std::string_view text) {
  stage_.type(text);
  stage_.step();
}

void WindowRobot::pressEnter() {
  stage_.key(platform::Key::Enter);
  stage_.step();
}

std::vector<std::string> WindowRobot::texts() const {
  std::vector<std::string> found;
  for (platform::TextField* field : HeadlessStage::showing<platform::TextField>()) {
    if (!field->text().empty()) found.push_back(field->text());
  }
  return found;
}

bool WindowRobot::shows(std::string_view text) const { return HeadlessStage::findText(text) != nullptr; }

void WindowRobot::settle() {
  // The end of a fade alone is not enough: there must also be a current screen, and it must be
  // ready.
  const bool done = stage_.waitUntil([] {
    const game::Screen* current = currentScreen();
    return !fading() && current && current->ready();
  });
  if (!done) throw std::runtime_error("the screen did not settle");
}

std::vector<std::string> WindowRobot::talkThrough(const std::function<void()>& atEachLine) {
  const auto* scene = dynamic_cast<const game::CutScene*>(support::currentScreen());
  if (!scene || !scene->speech()) throw std::runtime_error("no one is talking");
  const game::SpeechBox& speech = *scene->speech();
  std::vector<std::string> read;
  while (true) {
    if (!stage_.waitUntil([&speech] { return speech.button().showing(); }, 20s)) {
      throw std::runtime_error("the talk stalled after \"" + (read.empty() ? "" : read.back()) + "\"");
    }
    read.push_back(speech.line().text);
    if (atEachLine) atEachLine();
    // Worked out before the press, which may move the talk on or end it. With three lines, index 2
    // gives 2 + 1 == 3, so the third press is the last and `speech` is not read again.
    const bool last = speech.lineIndex() + 1 == speech.lineCount();
    press(speech.button()._text->text());
    if (last) return read;
  }
}

void WindowRobot::createProfile(std::string_view name) {
  press("STORY");
  type(name);
  press("DONE");
}

}  // namespace support
