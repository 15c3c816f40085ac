/*
 * Draws menus from one XML text on a headless stage and checks what is shown, how it answers the
 * pointer and which actions run. The fixture first loads a picture pack and registers a recording
 * action, because menus find pictures by name in the asset library and run their actions through
 * the shared ActionManager. Rendering a menu replaces the one before it. An item or entry action
 * that fails must leave the rest of its menu working.
 */
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"
#include "shell/GameConfig.h"
#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/menu/CustomButton.h"
#include "shell/overlays/menu/MenuScreenManager.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using shell::overlays::ActionManager;
using shell::overlays::AssetLibrary;
using shell::overlays::CustomButton;
using shell::overlays::MenuScreenManager;
using support::HeadlessStage;
using testing::ElementsAre;

// Each menu serves particular tests: 101 has one item of each kind plus one of an unknown type,
// 102 is the target of the button, 103 has two items that can't be drawn, 104 has failing entry
// actions and 105 has texts to select. This is a raw string, so the \n in a text attribute reaches
// the menu as a backslash and a letter.
constexpr const char* kPromotion = R"(<promotion>
  <menu id="101">
    <enterAction action="showMenu,102"/>
    <item type="static" medium="rectFilled" color="0x224466" x="0" y="0" width="200" height="100"/>
    <item type="static" medium="bitmap" source="face.png" x="10" y="10" width="103" height="120"/>
    <item type="static" medium="text" text="Hello {who}\nagain" fontsize="15" align="center" x="0" y="0" width="200"
      height="60" color="16777215"/>
    <item type="static" medium="rect" x="0" y="0" width="200" height="100" mouseEnabled="false"/>
    <item type="mystery" medium="rectFilled" x="0" y="0" width="200" height="100"/>
    <item type="button" medium="rectFilled" name="lit" x="300" y="0" width="50" height="50"
      action="showMenu,102;record,{who}">
      <filter type="dropShadow" inner="True" knockout="yes"><rollover blurX="10" inner="true"/></filter>
    </item>
  </menu>
  <menu id="102"><item type="static" medium="text" text="Second" x="0" y="0" width="100" height="30"/></menu>
  <menu id="103">
    <item type="static" medium="bitmap" source="gone.png" x="0" y="0"/>
    <item type="static" medium="rectFilled" x="0" y="0" width="90000" height="40"/>
    <item type="static" medium="text" text="Still here" x="0" y="0" width="100" height="30"/>
  </menu>
  <menu id="105">
    <item type="static" medium="text" text="Code HOLLOW-2024" selectable="true" x="0" y="0" width="300" height="40"/>
    <item type="static" medium="text" text="Only to read" selectable="yes" x="0" y="100" width="300" height="40"/>
  </menu>
  <menu id="104">
    <enterAction action="record,first;explode;record,after"/>
    <enterAction action="record,second"/>
  </menu>
</promotion>)";

// The folder comes before the app, whose options read its path while the members are built.
struct Menus : testing::Test {
  support::TemporaryFolder folder;
  support::HeadlessStage app{options()};
  shell::ShellContext shell;
  std::shared_ptr<MenuScreenManager> layer;
  platform::Scope scope;
  std::vector<std::string> recorded;

  platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    given.appFolder = folder.path();
    return given;
  }
  Menus() {
    shell::variables().set("who", "Nell");
    fs::create_directories(folder.path() / "data/menu.pack");
    std::ofstream(folder.path() / "data/menu.pack/assets.xml") << R"(<assets><asset name="face.png"/></assets>)";
    std::ofstream(folder.path() / "data/menu.pack/face.png", std::ios::binary)
        << platform::Bitmap::create(64, 48)->encodePng();
    // The pack has to be loaded before a menu is drawn, as face.png is looked up by its name in
    // the library.
    AssetLibrary::loadAssetSWF("data/menu.pack", [] {});
    // An EXPECT, since the ASSERT macros return from the function and can't be used in a
    // constructor.
    EXPECT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
    ActionManager::registerAction(scope, "record", 1,
                                  [this](const ActionManager::Arguments& a) { recorded.push_back(a[0]); });
    // The layer is put on the stage empty; each test chooses the menu to render.
    layer = std::make_shared<MenuScreenManager>(platform::Xml::parse(kPromotion, "menu test"), "test");
    platform::stage().addChild(layer);
  }
  // Looks the button up anew at each call, as a rendered menu brings new objects. If no button is
  // showing, at() throws.
  CustomButton& button() { return *HeadlessStage::showing<CustomButton>().at(0); }
  // Returns a copy of the first filter as it is now, so it has to be called again after each move
  // of the pointer.
  platform::DropShadow shadow() { return std::get<platform::DropShadow>(button().filters().at(0)); }
};

TEST_F(Menus, DrawItemsAsTheirXmlSays) {
  layer->renderMenu("101");
  app.step();
  platform::TextField* text = HeadlessStage::findText("Hello Nell\nagain");
  ASSERT_NE(text, nullptr) << "Variables and line breaks are put in";
  EXPECT_EQ(text->style.fontSize, 15);
  // The text is centred in the item's height of 60 and moved up by one: with a text 20 high, y
  // would be 19.
  EXPECT_DOUBLE_EQ(text->y, (60 - text->textBounds().height) / 2 - 1);

  const auto pictures = HeadlessStage::showing<platform::Image>();
  // The item asks for 103 by 120, but the picture in the pack is 64 by 48, so the width of 64
  // finds it.
  const auto face = std::ranges::find_if(pictures, [](platform::Image* image) { return image->width() == 64; });
  ASSERT_NE(face, pictures.end()) << "A picture keeps its own size, whatever the item says";
  EXPECT_EQ((*face)->height(), 48);

  // The invisible rectangle lets the pointer through to the panel; the item of no known type shows nothing.
  EXPECT_EQ(HeadlessStage::objectAt({150, 90}), HeadlessStage::showing<platform::Image>().at(0));
  // Index 4 is the item of unknown type: it keeps its place in the list but has nothing to show.
  EXPECT_EQ(layer->currentMenu()->menuList().at(4)->myItem(), nullptr);
}

TEST_F(Menus, ShadowsCountTheirFlagsOnlyWhenTrueAndLightUpUnderThePointer) {
  layer->renderMenu("101");
  app.step();
  // The XML has inner="True" and knockout="yes"; neither is exactly "true", so both flags stay
  // off.
  EXPECT_FALSE(shadow().inner);
  EXPECT_FALSE(shadow().knockout);
  // The filter gives no blur, strength or quality, so these three are the defaults.
  EXPECT_EQ(shadow().blurX, 5);
  EXPECT_EQ(shadow().strength, 2);
  EXPECT_EQ(shadow().quality, 3);
  app.hover(HeadlessStage::centerOf(button()));
  // The rollover element changes only what it names, and moving the pointer off the button brings
  // the earlier values back.
  EXPECT_EQ(shadow().blurX, 10);
  EXPECT_TRUE(shadow().inner);
  app.hover({600, 500});
  EXPECT_EQ(shadow().blurX, 5);
}

TEST_F(Menus, AButtonRunsEveryPieceEvenAfterItsMenuIsReplaced) {
  layer->renderMenu("101");
  // Menu 101 has six items and menu 102 one, so the count shows which of them is current after the
  // entry action.
  EXPECT_EQ(layer->currentMenu()->menuList().size(), 6U) << "The entry action's showMenu names no overlay";
  app.tap(HeadlessStage::centerOf(button()));
  EXPECT_NE(HeadlessStage::findText("Second"), nullptr);
  EXPECT_EQ(HeadlessStage::findText("Hello Nell\nagain"), nullptr) << "The whole menu was replaced";
  // The first piece of the action replaces the menu that owns the button, and the second must
  // still run. Its {who} arrives as "Nell": the menu fills in variables, while doAction passes
  // braces on as written.
  EXPECT_THAT(recorded, ElementsAre("Nell"));
}

TEST_F(Menus, AMenuThatIsNotThereShowsNothingAndTheOldOneIsGone) {
  layer->renderMenu("101");
  layer->renderMenu("999");
  // An unknown id still makes a current menu, one without items, so the pointer can be followed
  // here.
  EXPECT_TRUE(layer->currentMenu()->menuList().empty());
  EXPECT_EQ(HeadlessStage::findText("Hello Nell\nagain"), nullptr);
  layer->renderMenu("101");
  EXPECT_NE(HeadlessStage::findText("Hello Nell\nagain"), nullptr) << "Built anew from the XML";
}

TEST_F(Menus, AnItemThatCantBeDrawnIsLoggedAndTheRestOfItsMenuShows) {
  std::vector<std::string> errors;
  platform::logged().connect(scope, [&errors](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::Error) errors.push_back(line);
  });
  layer->renderMenu("103");
  app.step();
  EXPECT_NE(HeadlessStage::findText("Still here"), nullptr);
  // All three items stay in the list, though two of them could not be drawn.
  EXPECT_EQ(layer->currentMenu()->menuList().size(), 3U);
  // The log names the cause in each case: the picture that is missing, and the width that is too
  // large.
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("gone.png")));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("90000")));
}

TEST_F(Menus, AFailingEntryActionEndsItsOwnTextButNotTheMenu) {
  // Registered here alone, so that the piece between "first" and "after" throws.
  ActionManager::registerAction(scope, "explode", 0,
                                [](const ActionManager::Arguments&) { throw std::runtime_error("no record"); });
  EXPECT_NO_THROW(layer->renderMenu("104"));
  // The exception ends the first entry action before "after", is held back from renderMenu's
  // caller, and lets the second entry action run.
  EXPECT_THAT(recorded, ElementsAre("first", "second"));
}

TEST_F(Menus, ASelectableTextIsSelectedByADragAndCopied) {
  // Selecting goes by the letters, so this test has the shipped type.
  fs::copy(platform::executableFolder() / "data/fonts", folder.path() / "data/fonts");
  layer->renderMenu("105");
  app.step();
  for (const char* shown : {"Code HOLLOW-2024", "Only to read"}) {
    SCOPED_TRACE(shown);
    platform::TextField* text = HeadlessStage::findText(shown);
    ASSERT_NE(text, nullptr);
    const double middle = text->textBounds().y + text->textBounds().height / 2;
    // The drag runs along the middle of the line, from the left edge of the letters to 4 beyond
    // their right edge, so the last letter is taken in too.
    const platform::Point from = HeadlessStage::windowPoint(*text, {text->textBounds().x, middle});
    const platform::Point to = HeadlessStage::windowPoint(*text, {text->textBounds().right() + 4, middle});
    EXPECT_EQ(HeadlessStage::objectAt(from), text) << "the item passes the pointer to its text";
    app.drag(from, to);
    const bool selectable = std::string_view(shown) == "Code HOLLOW-2024";
    // The second text has selectable="yes", which leaves it a plain text: the same drag selects
    // nothing.
    EXPECT_EQ(text->selectedText(), selectable ? shown : "") << "only \"true\" makes it selectable";
    EXPECT_EQ(platform::stage().copySelection(), selectable);
  }
  // The second round had nothing to copy and must leave the clipboard as the first round filled
  // it.
  EXPECT_EQ(platform::clipboardText(), "Code HOLLOW-2024");
}

}  // namespace
