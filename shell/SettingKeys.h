// The keys of the shell's settings, each named once. An ad network's switch is the key of its row in `kAdNetworks`;
// every other setting is here, and the shell reads it by this name only.
#pragma once

#include <string_view>

namespace shell {

class ALSettings;

/// The stage is set to the forced form of no scaling, so that the shell scales its own overlays, panels and movies to
/// the window.
[[nodiscard]] bool shellScaledToWindow(const ALSettings& settings);

}  // namespace shell

namespace shell::keys {

// The run and the window.
/// The store the app is built for, which picks its context.
inline constexpr std::string_view kContext = "ctx";
/// "true" shows the debug panel; "logcat" sends its lines to the platform log alone.
inline constexpr std::string_view kDebug = "dbg";
/// "multi": the app is a picker of several games.
inline constexpr std::string_view kAppMode = "mod";
/// The desktop window's first width and height.
inline constexpr std::string_view kWindowWidth = "wid";
inline constexpr std::string_view kWindowHeight = "hei";
/// How the stage is scaled: one of the values below, or anything else for the stage's own scaling.
inline constexpr std::string_view kStageScaling = "stg";
/// The stage is not scaled, and lies against its top left. The forced form also has the shell scale its own overlays,
/// panels and movies to the window.
inline constexpr std::string_view kNoScale = "noScale";
inline constexpr std::string_view kNoScaleForced = "noScaleForced";
/// The stage fills the window without borders, laid against its bottom.
inline constexpr std::string_view kNoScaleBottomAlign = "noScaleBottomAlign";
/// The stage is stretched to the window.
inline constexpr std::string_view kExact = "exact";
inline constexpr std::string_view kExactFit = "exactFit";
/// "top" lays an unscaled game against the top of the stage rather than centring it.
inline constexpr std::string_view kAlignment = "aln";
/// The colour behind the splash and the game.
inline constexpr std::string_view kBackgroundColour = "bgc";
/// "false" skips the splash screen.
inline constexpr std::string_view kSplash = "spl";
/// "true": a tap resumes the game after it loses focus.
inline constexpr std::string_view kTapToResume = "tap";
/// The developer's name that the context shows.
inline constexpr std::string_view kDeveloper = "dev";
/// The free configuration variables, as pairs.
inline constexpr std::string_view kVariables = "var";
/// The overlays to load when no message names them.
inline constexpr std::string_view kOverlays = "ovr";
/// The local notification channels.
inline constexpr std::string_view kNotifications = "not";
/// "true": a run on its own, whose more-games panel shows its picture without asking the server, and which schedules
/// a local notification to try them.
inline constexpr std::string_view kLocal = "loc";
/// The events that may bring up the rating prompt.
inline constexpr std::string_view kRatingEvents = "rat";

// The device record.
/// Defaults for the device record as pairs; "skip" leaves the record alone.
inline constexpr std::string_view kDeviceDefaults = "dso";
/// "true" resets the app's message in the device record once it is read.
inline constexpr std::string_view kClearMessage = "clr";

// The picker of several games.
/// The picker's scale across and down.
inline constexpr std::string_view kPickerScaleX = "cox";
inline constexpr std::string_view kPickerScaleY = "coy";
/// "true" stretches the picker over an unscaled stage.
inline constexpr std::string_view kPickerStretched = "csc";
/// Present: the picker's daily content is updated before it loads.
inline constexpr std::string_view kDailyUpdate = "dup";

// Adverts.
/// The connector that mediates the adverts, with the kinds it serves as pairs.
inline constexpr std::string_view kConnector = "vyk";
/// How many chances to show an interstitial pass before the first is taken.
inline constexpr std::string_view kAdSkips = "ask";
/// The game states, comma-separated, that bring an interstitial of their own.
inline constexpr std::string_view kAutoAdStates = "gta";
/// "true" shows an interstitial as the game starts.
inline constexpr std::string_view kGameStartAd = "gsa";
/// "true" shows the other networks' interstitials along with the house ones.
inline constexpr std::string_view kThirdPartyWithHouse = "gas";
/// The scale of the house advert's picture.
inline constexpr std::string_view kAdvertScale = "ads";
/// The second credential the interstitial network of key "cbi" starts with.
inline constexpr std::string_view kInterstitialSignature = "cbs";
/// "true" switches on the lock-screen quick launch, and makes the first interstitial wait a turn at least.
inline constexpr std::string_view kQuickLaunch = "qui";

// Services.
/// The mailing list's sign-up, as pairs.
inline constexpr std::string_view kMailingList = "eml";
/// The rewards service, as pairs.
inline constexpr std::string_view kRewards = "lts";
/// The sessions service's key.
inline constexpr std::string_view kSessions = "sem";
/// The achievements and leaderboards of the two game services, the first as pairs.
inline constexpr std::string_view kGooglePlayGames = "goo";
inline constexpr std::string_view kGameCircle = "agc";
/// The analytics tracker's id, and the second tracker's key.
inline constexpr std::string_view kAnalytics = "ana";
inline constexpr std::string_view kSecondTracker = "flr";

}  // namespace shell::keys
