#pragma once
// The start-up switches that the application class's shared members set and
// the framework's SupportsHiDPI/DarkModeSupportEnabled read back.

void SetHiDPISwitch(bool supported);
void SetDarkModeSwitch();
