// The five profiles: the list to choose one from, making one with a typed name, deleting one, and the notice that a
// name is taken.

#include <algorithm>

#include "game/model/SaveSlot.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"
#include "platform/display/Quad.h"
#include "platform/display/TextInput.h"

namespace game {
namespace {

MainMenuScreen& menu(TWindowDisplay& windows) { return windows.mainMenu(); }

// Slots count from 0; `at` throws on a number outside the list instead of reading past it.
bool used(const TWindowDisplay& windows, int slot) { return windows.saveData().slots.at(slot).usedSlot; }

// The stored `lastPlayer` counts from 1, with 0 for nobody, while slots count from 0. With
// `lastPlayer` 3 the third record is tested and 2 comes back; with 0, or when that record is not
// in use, there is no current slot.
std::optional<int> currentSlot(const TWindowDisplay& windows) {
  const TSaveGame& saves = windows.saveData();
  if (saves.lastPlayer < 1 || !saves.slots.at(saves.lastPlayer - 1).usedSlot) return std::nullopt;
  return saves.lastPlayer - 1;
}

// Cuts spaces at both ends and keeps those inside. For "  Al B " the first other character is at 2
// and the last at 5, so 5 - 2 + 1 = 4 characters remain: "Al B". A name of nothing but spaces
// returns early as empty, before the subtraction could work with npos.
std::string trimmed(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Anything other than a space counts, so "7" passes as well as "A".
bool hasLetter(const std::string& name) { return !trimmed(name).empty(); }

void closeList(TWindowDisplay& windows) {
  for (ListRow& row : windows.widgets().rows) row.name->selected = false;
  windows.closeAny();
}

// Loading comes first, because the greeting reads the name from the current player.
void makeCurrent(TWindowDisplay& windows, int slot) {
  windows.saveData().loadPlayer(slot);
  menu(windows).welcomeProfile(windows.currentPlayer().name);
  menu(windows).setExtrasEnabled(true);
  closeList(windows);
}

/// Draws the rows and the centre button for the row chosen, if it holds a profile.
void choose(TWindowDisplay& windows, std::optional<int> slot) {
  WindowWidgets& widgets = windows.widgets();
  // Every row loses its mark first, so at most one row is marked afterwards.
  for (ListRow& row : widgets.rows) {
    row.name->style.color = layout::kRowInk;
    row.name->selected = false;
  }
  Panel& panel = windows.large();
  // No slot and an unused slot are treated alike: there is nothing to delete or to select, so the
  // centre button closes the list instead.
  const bool profile = slot && used(windows, *slot);
  widgets.large.left->setEnabled(profile);
  if (!profile) {
    // Who is greeted is worked out at the press, not when the button is set up, so a profile
    // deleted meanwhile is not named; without a current profile the greeting gets an empty name.
    panel.centreButton(windows.text("W_close_button"), Role::CANCEL_BUTTON, [&windows] {
      closeList(windows);
      menu(windows).greet(currentSlot(windows) ? windows.currentPlayer().name : "");
    });
    return;
  }
  ListRow& row = widgets.rows.at(*slot);
  row.name->style.color = layout::kCaption;
  row.name->selected = true;
  // The slot number is copied into the action, since the argument is gone by the time of the
  // press.
  panel.centreButton(windows.text("W_select_button"), Role::SELECT_PLAYER,
                     [&windows, slot = *slot] { makeCurrent(windows, slot); });
}

// The order matters: `choose` switches the left button on or off and sets the centre one, so it
// runs after the panel is open and the Delete button is set up.
void showList(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.open(windows.text("W_select_profile_title"));
  const TSaveGame& saves = windows.saveData();
  for (int slot = 0; slot < kListRows; ++slot) {
    ListRow& row = widgets.rows.at(slot);
    placeRow(row, layout::kFirstRowTop + slot * layout::kRowStep);
    // A tap on the row hands this value to the row action set below, so it must be the slot
    // number.
    row.value = slot;
    row.name->setText(used(windows, slot) ? saves.slots.at(slot).player.name : windows.text("W_empty_text"));
    row.area->visible = row.name->visible = row.underline->visible = true;
  }
  panel.leftButton(windows.text("W_delete_button"), Role::DELETE_PLAYER_BUTTON,
                   [&windows] { windows.showWindow(TWindowState::DELETE_PLAYER); });
  // Creating needs an unused slot; when `firstFreeSlot` finds none, the button is disabled.
  panel
      .rightButton(windows.text("W_create_button"), Role::CREATE_PLAYER_BUTTON,
                   [&windows] { windows.showWindow(TWindowState::CREATE_NEW_PLAYER); })
      .setEnabled(saves.firstFreeSlot().has_value());
  const std::optional<int> current = currentSlot(windows);
  if (current) windows.choosenPlayerSlot = *current;
  choose(windows, current);
  windows.onRowChosen([&windows](int slot) {
    // The first tap on another row marks it, and a tap on the row already chosen loads it, as the
    // Select button does. An empty slot can be chosen too but is never marked, so the mark is
    // tested before loading.
    if (slot == windows.choosenPlayerSlot) {
      if (windows.widgets().rows.at(slot).name->selected) makeCurrent(windows, slot);
      return;
    }
    windows.choosenPlayerSlot = slot;
    choose(windows, slot);
  });
}

void showDelete(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.open(windows.text("W_delete_profile_title"));
  panel.info(windows.text("W_delete_profile_info"));
  // `hide` leaves the dimmer up, since the list opens at once in place of this panel.
  panel.leftButton(windows.text("W_no_button"), Role::NO_BUTTON, [&windows, &panel] {
    panel.hide();
    windows.showWindow(TWindowState::CHANGE_PLAYER);
  });
  panel.rightButton(windows.text("W_yes_button"), Role::YES_BUTTON, [&windows, &panel] {
    panel.hide();
    TSaveGame& saves = windows.saveData();
    const int slot = windows.choosenPlayerSlot;
    // Both values are taken before the slot is cleared, so the steps below go by who was current
    // until then. With nobody current, `current` is -1 and the save and the reload are skipped.
    const bool wasCurrent = slot == saves.lastPlayer - 1;
    const int current = saves.lastPlayer - 1;
    // Clearing a slot drops the record in memory, so the current profile keeps only what is saved.
    if (!wasCurrent && current >= 0) saves.save();
    saves.clear(slot);
    if (wasCurrent) {
      // The deleted profile was the current one: nobody is left to greet, and the extras stay off
      // until `makeCurrent` turns them on again.
      menu(windows).greet("");
      menu(windows).setExtrasEnabled(false);
    } else if (current >= 0) {
      // Brings the current profile back from what was saved just above, before the clearing.
      saves.loadPlayer(current);
    }
    windows.showWindow(TWindowState::CHANGE_PLAYER);
  });
}

/// Makes the profile in the first free slot and opens the list with it chosen. Done unlocks the four basic free modes
/// at once; the Enter key leaves that to play.
void create(TWindowDisplay& windows, bool byEnter) {
  WindowWidgets& widgets = windows.widgets();
  // The typed text is copied before the window goes; the field is a widget beside the panel and is
  // hidden separately.
  const std::string typed = widgets.inputName->text();
  windows.small().hide();
  widgets.inputName->visible = false;
  const std::string name = trimmed(typed);
  TSaveGame& saves = windows.saveData();
  // The trimmed name is compared exactly, capitals included, and only with slots in use: "Anna"
  // and "anna" can both exist, and the name of a deleted profile is free again.
  const bool taken = std::ranges::any_of(
      saves.slots, [&name](const SaveSlot& slot) { return slot.usedSlot && slot.player.name == name; });
  if (taken) return windows.showWindow(TWindowState::USED_NAME_WARNING);
  // When no profile could be made, the list simply opens again and the code below changes no
  // player.
  if (!saves.createProfile(name)) return windows.showWindow(TWindowState::CHANGE_PLAYER);
  if (byEnter) {
    TPlayer& player = windows.currentPlayer();
    // These flags belong to the current player, so they are changed after the profile is made, and
    // saved before the list opens.
    player.classicUnlock = player.memoryUnlock = player.survivalUnlock = player.memoryFlashUnlock = false;
    saves.save();
    windows.choosenPlayerSlot = player.playerIdx;
  }
  windows.showWindow(TWindowState::CHANGE_PLAYER);
}

void showCreate(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.small();
  panel.open(windows.text("W_create_profile_title"));
  panel.info(windows.text("W_create_profile_info"));
  // The text stands 60 higher than usual in this window, which also shows the name field.
  widgets.small.info->y = layout::kSmall.infoY - 60;
  platform::TextInput& input = *widgets.inputName;
  input.setText("");
  input.visible = true;
  input.focus();
  panel.leftButton(windows.text("W_cancel_button"), Role::NO_BUTTON, [&windows, &panel, &input] {
    panel.hide();
    input.visible = false;
    windows.showWindow(TWindowState::CHANGE_PLAYER);
  });
  // Opening a window enables the panel buttons before its layout runs, so switching Done off here
  // lasts until a name is typed.
  TNonStateButton& done =
      panel.rightButton(windows.text("W_done_button"), Role::YES_BUTTON, [&windows] { create(windows, false); });
  done.setEnabled(false);
  // The field is the same at each opening, and its handlers live as long as it does. Without this
  // clearing they would pile up, and one Enter would run `create` more than once.
  input.keyDown.disconnectAll();
  input.keyUp.disconnectAll();
  input.changed.disconnectAll();
  input.keyDown.connect(input.scope(), [&windows, &input](platform::KeyEvent& event) {
    // The handler stays connected after the window has gone, so keys are ignored unless this
    // window is the active one.
    if (windows.activeState != TWindowState::CREATE_NEW_PLAYER) return;
    if (event.key == platform::Key::Space && input.text().empty()) event.defaultPrevented = true;
    // Enter obeys the same rule as the Done button: a name of spaces alone does nothing.
    if (event.key == platform::Key::Enter && hasLetter(input.text())) {
      event.defaultPrevented = true;
      create(windows, true);
    }
  });
  // A name cannot begin with a typed space, however the space arrives.
  input.changed.connect(input.scope(), [&input, &done] {
    // Only a lone space is removed. Text that arrives at once as "  Bob" stays as it is in the
    // field and is trimmed in `create`.
    if (input.text() == " ") input.setText("");
    done.setEnabled(hasLetter(input.text()));
  });
  input.keyUp.connect(input.scope(),
                      [&input, &done](platform::KeyEvent&) { done.setEnabled(hasLetter(input.text())); });
}

void showNameTaken(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.open(windows.text("W_same_name_title"));
  panel.info(windows.text("W_same_name_info"));
  // Back to typing: the name window opens with an empty field, so the taken name is not kept.
  panel.centreButton(windows.text("W_ok_button"), Role::OK_BUTTON, [&windows, &panel] {
    panel.close();
    windows.showWindow(TWindowState::CREATE_NEW_PLAYER);
  });
}

constexpr WindowRow kWindows[] = {
    {TWindowState::CHANGE_PLAYER, showList},
    {TWindowState::CREATE_NEW_PLAYER, showCreate},
    {TWindowState::DELETE_PLAYER, showDelete},
    {TWindowState::USED_NAME_WARNING, showNameTaken},
};

}  // namespace

// The constructor of TWindowDisplay copies these rows into its table of layouts, keyed by state.
std::span<const WindowRow> profileWindows() { return kWindows; }

}  // namespace game
