#pragma once
// The About window's rows: its own table's settings and one row per
// control, in tab order. Layout and _CreateControls0 encode these; the tests
// read them here to check what the window really applies.
#include "frame/ControlTables.h"

namespace winAboutRows {
extern const WindowRow Window;

extern const LabelRow lblProgramName;
extern const LabelRow lblVersionNumber;
extern const LabelRow lblCopywrite;
extern const PushButtonRow Button1;
extern const LabelRow lblLink;
extern const PlainControlRow imgDonate;
extern const PushButtonRow btnLicense;
}  // namespace winAboutRows
