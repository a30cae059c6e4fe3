#pragma once
// Opening a URL in the application the desktop chose for its scheme (the
// user's browser for http and https).
#include "platform/runtime/Text.h"

// Asks the desktop to open `url`. The desktop's handler is started directly,
// never through a shell, so nothing in the URL is ever read as a command.
// When the URL is malformed, no handler is set for its scheme or the handler
// cannot be started, one line on standard error says so and the program goes
// on: nothing is raised.
void ShowURL(const Text& url);
