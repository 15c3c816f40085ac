/*
 * Connects one SDL window to its owner's stage and pointer. SDL events arrive in handle(), which
 * turns mouse, touch and key input into calls on them; finger movements wait in a list until
 * flushFingers() or the next finger press or release. In the other direction, present() lists what
 * the stage draws, compares it with what was last shown and renders only the differences. Clearing
 * that last list is how other code here forces a full redraw. Open windows register themselves in
 * a shared list, through which an event's window id can be resolved.
 */
#include "platform/display/NativeWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <SDL_image.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/render/Damage.h"

namespace platform {
namespace {

// The mouse shares the touch path as finger 0; handleFinger numbers real fingers from 1.
constexpr int kMouseFinger = 0;
// A busy X server turns a connection away now and then, so a display that is named gets a few tries.
constexpr int kDisplayTries = 5;
constexpr auto kBetweenDisplayTries = std::chrono::milliseconds(100);
constexpr int kSmallestSide = 240;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},      {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_SPACE, Key::Space},  {SDLK_END, Key::End},      {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},           {SDLK_UP, Key::Up},        {SDLK_RIGHT, Key::Right},  {SDLK_DOWN, Key::Down},
    {SDLK_DELETE, Key::Delete},       {SDLK_AC_BACK, Key::Back},
};

Key keyOf(SDL_Keycode code) {
  // SDL's letter codes are lower-case ASCII, while Key uses capitals: 'a', 97, becomes 65. Digits
  // pass through unchanged.
  if ((code >= SDLK_0 && code <= SDLK_9) || (code >= SDLK_a && code <= SDLK_z))
    return static_cast<Key>(SDL_toupper(code));
  const auto known = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
  return known == std::end(kKeys) ? Key::Other : known->second;
}

// Asking OpenGL itself would load its emulation, which costs more time and memory than all the rest of the app.
bool wantsOpenGl() {
  // The variable overrides detection, and any value other than "opengl" selects the software
  // renderer.
  if (const char* choice = std::getenv("HOLLOWMERE2_RENDERER")) return std::string_view(choice) == "opengl";
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri/renderD128", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
}

// The constructor adds a window as its last step and the destructor removes it, so a window whose
// construction throws is never listed.
std::vector<NativeWindow*>& openWindows() {
  static std::vector<NativeWindow*> windows;
  return windows;
}

bool displayNamed() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

/// Absent when SDL has a display to show windows on; otherwise why not.
std::optional<std::string> startVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  // With no desktop SDL falls back on drawing nowhere, and the app would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that the user has named in SDL_VIDEODRIVER is accepted even if it draws nowhere.
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    // Balances the successful start above, so that another try begins afresh.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "there is no display";
  }
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::nullopt;
}

void showIcon(SDL_Window& window, const std::filesystem::path& file) {
  const SdlPtr<SDL_Surface> icon(IMG_Load(file.c_str()));
  // A missing icon is only logged; the window opens without it.
  if (!icon) return logError("The window has no icon: " + file.string() + ": " + IMG_GetError());
  SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace

NativeWindow::Video::Video() {
  // Keeps SDL from inventing mouse events for touches, which would arrive a second time as finger
  // 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Closing the last window must not make SDL send a quit event by itself.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  for (int attempt = 1;; ++attempt) {
    const std::optional<std::string> problem = startVideo();
    if (!problem) return;
    // Only a named display is worth retrying. Five tries have four pauses between them, so the
    // waiting adds at most 400 ms before the error.
    if (attempt == kDisplayTries || !displayNamed()) throw Error("cannot open a window", *problem);
    std::this_thread::sleep_for(kBetweenDisplayTries);
  }
}

NativeWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The header declares video_ before window_, and window_ before renderer_ and hand_. Members are
// built in that order and destroyed in reverse, so video runs before the window is created and
// ends after everything that uses it. Keep that order.
NativeWindow::NativeWindow(Window& owner, const WindowOptions& options)
    : owner_(owner),
      window_(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, options.width,
                               options.height, options.resizable ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_UTILITY)) {
  if (!window_) throw Error("cannot open a window", SDL_GetError());
  if (!options.icon.empty()) showIcon(*window_, options.icon);
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
  if (wantsOpenGl()) renderer_ = makeOpenGlRenderer(*window_);
  // Also the fallback when OpenGL was wanted but gave no renderer.
  if (!renderer_) renderer_ = makeSoftwareRenderer(*window_);
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  openWindows().push_back(this);
}

NativeWindow::~NativeWindow() { std::erase(openWindows(), this); }

const std::vector<NativeWindow*>& NativeWindow::all() { return openWindows(); }

NativeWindow* NativeWindow::withId(Uint32 id) {
  const auto found =
      std::ranges::find(all(), id, [](const NativeWindow* open) { return SDL_GetWindowID(open->window_.get()); });
  return found == all().end() ? nullptr : *found;
}

void NativeWindow::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handleButton(event.button);
    case SDL_MOUSEMOTION:
      mouse_ = {event.motion.x, event.motion.y};
      // The pointer must learn the position before updateCursor asks it whether to show the hand.
      owner_.pointer().hover(mouse_);
      updateCursor();
      return owner_.pointer().touch({{{kMouseFinger, TouchPhase::Moved, mouse_}}});
    case SDL_MOUSEWHEEL:
      return owner_.pointer().wheel(mouse_, event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
      // The copy shortcut takes the selected text, when there is some; otherwise the key goes on as a C.
      if (event.key.keysym.sym == SDLK_c && (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 &&
          owner_.stage().copySelection()) {
        return;
      }
      // A held key repeats only for typing: elsewhere each repeat would count as another press.
      if (!event.key.repeat || owner_.stage().focus()) pressKey(keyOf(event.key.keysym.sym));
      return;
    case SDL_KEYUP:
      return owner_.stage().releaseKey(keyOf(event.key.keysym.sym));
    case SDL_TEXTINPUT:
      return owner_.stage().typeText(event.text.text);
    case SDL_RENDER_DEVICE_RESET:
      // The textures died with the device. Forgetting them and clearing the shown list makes the
      // next present() draw everything again.
      renderer_->forgetTextures();
      return shown_.clear();
    default:
      return;
  }
}

void NativeWindow::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) owner_.stage().setWindowSize(event.data1, event.data2);
  // What is on the screen no longer matches the list, so the next frame is compared with nothing.
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED) shown_.clear();
  // The release may go to another window, so touches in progress are cancelled instead of being
  // left held.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) owner_.pointer().cancel();
  // A point outside the stage, so that nothing stays hovered.
  if (event.event == SDL_WINDOWEVENT_LEAVE) owner_.pointer().hover({-1, -1});
}

void NativeWindow::handleButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  mouse_ = {event.x, event.y};
  if (event.button == SDL_BUTTON_LEFT) {
    owner_.pointer().touch({{{kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, mouse_}}});
  } else if (event.button == SDL_BUTTON_X1) {
    down ? pressKey(Key::Back) : owner_.stage().releaseKey(Key::Back);
  }
}

void NativeWindow::handleFinger(const SDL_TouchFingerEvent& event) {
  const Stage& stage = owner_.stage();
  // The low 24 bits plus 1 fit an int and stay clear of the mouse's 0: a fingerId of 0 becomes 1.
  const int id = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
  // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
  const Point position{event.x * static_cast<float>(stage.windowWidth()),
                       event.y * static_cast<float>(stage.windowHeight())};
  if (event.type == SDL_FINGERMOTION) {
    // Only the latest position of each finger is kept until the flush.
    std::erase_if(movedFingers_, [id](const FingerChange& earlier) { return earlier.id == id; });
    movedFingers_.push_back({id, TouchPhase::Moved, position});
    return;
  }
  // Earlier movements go out first, so that a press or release does not overtake them.
  flushFingers();
  owner_.pointer().touch({{{id, event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended, position}}});
}

// The list is emptied before touch() runs, so movements gathered during that call are not lost.
void NativeWindow::flushFingers() { owner_.pointer().touch(std::exchange(movedFingers_, {})); }

void NativeWindow::pressKey(Key key) {
  // Left alone, the back key puts an app away without ending it.
  if (owner_.stage().pressKey(key) && key == Key::Back) SDL_MinimizeWindow(window_.get());
}

void NativeWindow::updateCursor() {
  // Falls back on the default cursor when the system could not supply a hand.
  SDL_Cursor* wanted = hand_ && owner_.pointer().showsHand() ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

bool NativeWindow::present() {
  // Returns before touching shown_, so changes made while hidden or minimized are found once the
  // window is back.
  if (!onScreen()) return false;
  DrawList frame = drawListOf(owner_.stage());
  const std::vector<Rect> damage = damageBetween(shown_, frame);
  if (damage.empty()) return false;
  shown_ = std::move(frame);
  renderer_->render(shown_, damage);
  return true;
}

void NativeWindow::resize(int width, int height) { SDL_SetWindowSize(window_.get(), width, height); }

void NativeWindow::hide() { SDL_HideWindow(window_.get()); }

bool NativeWindow::onScreen() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace platform
