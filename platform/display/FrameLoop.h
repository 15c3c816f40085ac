// Runs the app in real time.
#pragma once

namespace platform {

/// Takes input, steps the runtime at its frame rate and draws what changed, until the app exits. Losing the focus
/// deactivates the app. Closing the main window, SIGTERM and SIGINT deactivate it, so that it saves, and then end it.
/// An exception that escapes a listener goes to `Runtime::uncaughtError`, and the app carries on.
void runFrameLoop();

}  // namespace platform
