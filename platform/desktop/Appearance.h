#pragma once
// Following the desktop's light or dark appearance, once the program turned
// dark-mode support on: the framework's dark appearance is the desktop's,
// and every control and window is restyled when it changes.

// Starts following (once); the appearance is read at once.
void FollowDesktopAppearance();

// Whether the desktop asks for dark: GTK's prefer-dark setting, a theme
// whose name ends in "-dark" or ":dark", or a theme, whatever its name,
// that paints its windows darker than their text.
bool DesktopPrefersDark();
