#pragma once
// The framework's list of live windows: a window joins it when it is
// constructed and leaves it when it is closed. The list holds a reference to
// each, so a live window stays alive while nothing else names it.
// (GetImplicitDesktopWindow_ and LiveWindows, declared with the window,
// read it.)
#include <vector>

#include "platform/runtime/Object.h"

class DesktopWindow;

void RegisterLiveWindow(DesktopWindow& window);
void UnregisterLiveWindow(DesktopWindow& window);

// The window came to the front (it was shown or activated).
void NoteWindowRaised(DesktopWindow& window);

// Live windows, the one most recently brought to the front first.
std::vector<Ref<DesktopWindow>> LiveWindowsFrontToBack();
