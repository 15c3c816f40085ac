/*
 * Builds a second window with a log box above a row of command buttons. createConsole makes the
 * log box before it tries to open the window, so log keeps collecting lines even when no window
 * can be had. Until createConsole has run, log drops what it is given. Each line is a text field
 * stacked under the one before, and the sprite that holds the fields moves up once they outgrow
 * the box.
 */
#include "shell/TestHarness.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace shell {
namespace {

constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 800;
// The log box starts at 10 and is 570 high, so it ends at y 580, where the status line and buttons
// begin. Their area of 120 ends at 700, inside the window's 800.
constexpr double kTextSide = 570;
constexpr double kTextMargin = 10;
constexpr double kStatusWidth = 1024;
constexpr double kButtonAreaHeight = 120;
constexpr double kButtonPadding = 4;
constexpr double kBorder = 1;
constexpr double kLineGap = 2;

const platform::TextStyle kDefaultFormat{
    .fontName = "Arial", .fontSize = 10, .hAlign = platform::HAlign::Left, .vAlign = platform::VAlign::Top};
const platform::TextStyle kInformationFormat{.fontName = "Arial",
                                             .fontSize = 16,
                                             .bold = true,
                                             .hAlign = platform::HAlign::Left,
                                             .vAlign = platform::VAlign::Top,
                                             .wordWrap = false};
const platform::TextStyle kErrorFormat{.fontName = "Arial",
                                       .fontSize = 16,
                                       .color = 0xFF0000,
                                       .bold = true,
                                       .hAlign = platform::HAlign::Left,
                                       .vAlign = platform::VAlign::Top};

}  // namespace

// The white quad is inset by 1 on each side, which leaves the black one showing as a frame. The
// first append comes last because it needs lines_ to exist.
ConsoleText::ConsoleText(double width, double height) : width_(width), height_(height) {
  add<platform::Quad>(width, height, platform::kBlack);
  add<platform::Quad>(width - 2 * kBorder, height - 2 * kBorder, platform::kWhite)->setPosition(kBorder, kBorder);
  lines_ = add<platform::Sprite>();
  lines_->setPosition(kBorder + kLineGap, kBorder);
  // Lines that have moved above the box stay in the sprite, and this clip is what hides them.
  clipRect = platform::Rect(0, 0, width, height);
  append("[Sandbox Start]", false);
}

// With a box 570 high, the room inside the border is 568. A line that ends at 600 puts the sprite
// at 1 + (568 - 600) = -31; while the lines end at 568 or less it stays at 1.
void ConsoleText::append(std::string_view line, bool error) {
  const double top = lines_->numChildren() == 0 ? 0 : lines_->children().back()->bounds().bottom();
  auto field = std::make_shared<platform::TextField>(width_ - 2 * (kBorder + kLineGap), 1000, std::string(line),
                                                     error ? kErrorFormat : kDefaultFormat);
  // The height of 1000 is provisional: the box shrinks to the measured text, so that the next line
  // starts right below it.
  field->boxHeight = field->textBounds().height + kLineGap;
  field->y = top;
  lines_->addChild(field);
  // The latest line stays in view.
  lines_->y = kBorder + std::min(0.0, height_ - 2 * kBorder - (top + field->boxHeight));
}

std::vector<std::string> ConsoleText::lines() const {
  std::vector<std::string> texts;
  for (const platform::TextField* field : fields()) texts.push_back(field->text());
  return texts;
}

std::vector<platform::TextField*> ConsoleText::fields() const {
  std::vector<platform::TextField*> found;
  // The cast holds because append is the one place that fills lines_, and it adds text fields
  // only. The pointers are borrowed from the sprite.
  for (const auto& child : lines_->children()) found.push_back(static_cast<platform::TextField*>(child.get()));
  return found;
}

TestHarness::TestHarness() = default;

TestHarness::~TestHarness() = default;

void TestHarness::createConsole(const std::vector<std::shared_ptr<ICommand>>& commands) {
  txtConsole_ = std::make_shared<ConsoleText>(kTextSide, kTextSide);
  txtConsole_->setPosition(kTextMargin, kTextMargin);
  try {
    winConsole_ = std::make_unique<platform::Window>(platform::WindowOptions{
        .title = "Test Console", .width = kWindowWidth, .height = kWindowHeight, .resizable = false});
  } catch (const platform::Error& error) {
    platform::trace(std::string("no test console: ") + error.what());
    // The log box is already made, while the window and the button layout stay null.
    return;
  }
  platform::Stage& stage = winConsole_->stage();
  stage.setScaleMode(platform::ScaleMode::NoScale);
  stage.align = platform::StageAlign::TopLeft;
  stage.color = platform::kWhite;

  auto ui = std::make_shared<platform::Sprite>();
  auto status = std::make_shared<platform::TextField>(kStatusWidth, 100, "Ready", kInformationFormat);
  status->boxHeight = status->textBounds().height;
  ui->addChild(status);

  layout_ = std::make_unique<ButtonLayout>(
      platform::Rect(0, status->boxHeight, kStatusWidth, kButtonAreaHeight - status->boxHeight), kButtonPadding);
  for (const auto& command : commands) layout_->addButton(std::make_shared<SimpleButton>(command));
  layout_->attach(*ui);
  layout_->layout();
  ui->y = kTextMargin + kTextSide;

  stage.addChild(ui);
  stage.addChild(txtConsole_);
}

void TestHarness::log(std::string_view message, int level) {
  if (txtConsole_) txtConsole_->append(message, level != 0);
}

}  // namespace shell
