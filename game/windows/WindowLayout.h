// Where the windows' parts lie on the 1024 x 600 stage, and how they are lettered. The panels' pictures are 680 x 540
// (large) and 560 x 380 (small), framed by boards about 30 wide; everything is placed inside the frames.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Geometry.h"

namespace game::layout {

constexpr platform::Color kInk = 0x381B0E;      ///< Titles and texts.
constexpr platform::Color kRowInk = 0x743410;   ///< List rows and their lines.
constexpr platform::Color kCaption = 0xFFFFFF;  ///< Button captions, and the chosen row.
constexpr platform::Color kWarning = 0xA60000;  ///< The line that says a game is under way.
constexpr platform::Color kLocked = 0xFF0000;   ///< An extra not bought yet.
constexpr platform::Outline kLockedEdge{0xFFF0D8, 2.5};

// Type sizes as asked for; each is drawn 4 points smaller.
constexpr double kTitleSize = 38;
constexpr double kButtonTextSize = 28;
constexpr double kRowTextSize = 30;
constexpr double kSwitchTextSize = 28;
constexpr double kStarTextSize = 40;
constexpr double kListInfoSize = 24;
constexpr double kDifficultyInfoSize = 23;
constexpr double kScoreLineSize = 28;
constexpr double kLargeScoreSize = 40;

struct PanelGeometry {
  platform::Point centre;
  double textWidth;
  double titleY, titleHeight;
  double infoY, infoHeight, infoSize;
  double buttonsY, buttonSpread;
  platform::Point close;
};

constexpr PanelGeometry kLarge{
    .centre = {512, 300},
    .textWidth = 580,
    .titleY = 92,
    .titleHeight = 56,
    .infoY = 300,
    .infoHeight = 300,
    .infoSize = 28,
    .buttonsY = 506,
    .buttonSpread = 200,
    .close = {832, 52},
};

constexpr PanelGeometry kSmall{
    .centre = {512, 300},
    .textWidth = 470,
    .titleY = 160,
    .titleHeight = 50,
    .infoY = 282,
    .infoHeight = 170,
    .infoSize = 30,
    .buttonsY = 418,
    .buttonSpread = 126,
    .close = {772, 132},
};

// Lists on the large panel.
constexpr double kFirstRowTop = 116;
constexpr double kRowStep = 70;
/// Three buttons side by side fit the large panel only a little smaller.
constexpr double kLargeButtonScale = 0.85;
constexpr double kListInfoY = 128;
constexpr double kListInfoHeight = 40;
constexpr double kSampleSide = 90;
constexpr double kModeTextWidth = 300;
constexpr double kDifficultyWidth = 220;
constexpr double kDifficultyInfoWidth = 300;

// The pause window's switches.
constexpr double kSwitchTextWidth = 260;
constexpr double kSwitchHeight = 56;
constexpr double kSwitchTextX = 420;
constexpr double kSwitchButtonX = 640;
constexpr double kSoundRowY = 170;
constexpr double kRelaxRowY = 240;

constexpr double kStarScale = 0.6;

}  // namespace game::layout
