/*
 * Runs the finale as a chain of callbacks: assets load, the scene is built, the lines are tapped
 * through, the door opens part of the way in, and the last journal page follows the last line.
 * Closing that page calls `endStory`, which resets the story's progress, saves it and fades to the
 * main menu.
 */
#include "game/screens/SecretDoor.h"

#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/DoubleDoor.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/JournalPage.h"
#include "game/windows/JournalText.h"
#include "platform/display/AssetStore.h"

namespace game {
namespace {

/// The line that is kept back until the door has opened.
constexpr int kDoorOpenedLine = 6;

// `kDoorOpenedLine` is an index into this list, counted from 0, so 6 is "...and there you are!". A
// line added or removed before it means changing that constant too. Lines without a caption of
// their own get `kNextCaption`.
std::vector<SpokenLine> script() {
  using enum Speaker;
  return {
      {Greg, "Ladies and gentlemen, and Emma: the door from the end of the story."},
      {Emma, "Oak and brass, and not a joint you could get a hair into. This took him years."},
      {Greg, "I’ve wondered what was behind it since I was nine. I used to think dragons. Lately, damp."},
      {Emma, "So have I, though only since Monday. Open it, Greg. It’s Friday."},
      {Greg, "One, two, three, and the pegs all fit. Sun, moon and star..."},
      {Greg, "Stand well back. With Grandpa there were sometimes doves."},
      {Emma, "...and there you are!", "OK"},
      {Emma, "A laboratory. So this is where he made the blue. He’s left the lamp on for you."},
      {Greg, "Careful what you touch. There’s bound to be something in a jar that used to be a rabbit."},
      {Emma,
       "Forty notebooks on memory, and what helps it. Doctors would give a great deal for these, and he’s left them "
       "all "
       "to you."},
      {Greg, "And here’s the whole act, written out! So that’s where the hen went."},
      {Emma, "And here is what you hired me to find. One will, under a jar. You can sell now, if you want to."},
      {Greg,
       "Never mind that. Look at the jar. It’s the last of the paint, and he’s left it to the boy who spilled it."},
      {Emma, "There’s enough there for one more world. Keep it safe. Both hands, and elbows in."},
      {Greg,
       "I will. And the house, and the roses. I asked you for a piece of paper, and you found my family. Thank you."},
      {Emma, "Thank you for having me. I’ve never been sorry to finish before. Which brings me to my bill."},
      {Greg, "Ah. That may take me years. You’d have to keep coming back for it. Shall we start with dinner?"},
      {Greg, "I mean it, Emma. Five worlds, and I wouldn’t have got through the first with anyone else."},
      {Emma, "I believe I’ve missed my train. There’s one page left, Greg. Move over, and we’ll read it together.",
       "OK"},
  };
}

}  // namespace

// Resets both the live screens and the stored profile, since each keeps its own idea of where the
// story stands. The profile's fields have to be set before `save`, or the stored game would still
// hold the old progress.
void SecretDoor::endStory() {
  MainMenuScreen::setStarted(_global, false);
  dialogScreen()->lastScene = 0;
  painting().scene = painting().lastPaintScene = 0;
  TPlayer& player = currentPlayer();
  player.story.score = 0;
  player.story.currentLevel = 1;
  player.story.bonusLevel = false;
  player.forceNewGameStory = true;
  player.tamat = true;
  saveData().save();
  TGlobalClass& context = playContext();
  context.newGame = context.loadGame = false;
  fadeToScreen(mainMenu());
}

void SecretDoor::Start() {
  CutScene::Start();
  // `initialize` looks up the atlas and the background by name, so it has to wait for this load to
  // complete.
  load({"secret_door.png", "secret_door.xml", "laboratory_BG.jpg"}, [this] { initialize(); });
}

void SecretDoor::initialize() {
  const platform::TextureAtlas& atlas = assets().getTextureAtlas("secret_door");
  addBackground("laboratory_BG");
  DoubleDoor& door = *add<DoubleDoor>(atlas);
  SpeechBox& speech = addSpeech(atlas, script(), SpeechBox::Place::Top);

  // `advanced` fires after the index has moved, so at index 6 the box already holds the new line
  // when it is hidden here. It comes back, button included, from the door's callback, and the
  // player first reads that line with the door open.
  speech.advanced.connect(scope(), [&door, &speech](const SpokenLine&) {
    if (speech.lineIndex() != kDoorOpenedLine) return;
    speech.visible = false;
    door.open([&speech] { speech.visible = true; });
  });
  speech.finished.connect(scope(), [this, &speech] {
    speech.visible = false;
    showLastPage();
  });
  // Comes last, when the door, the speech and both handlers are in place.
  setReady(true);
}

void SecretDoor::showLastPage() {
  const auto page = add<JournalPage>(journalPagePicture(lastingAssets()), textTable());
  // Connected before the page flies in, so that its closing can't be missed. Nothing else here
  // leads to `endStory`.
  page->closed.connect(scope(), [this] { endStory(); });
  // Pages count from 0, which makes this the last one.
  page->flyIn(kJournalPageCount - 1);
}

}  // namespace game
