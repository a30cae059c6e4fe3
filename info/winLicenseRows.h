#pragma once
// The licence window's rows: its own table's settings and its two controls,
// in tab order. Layout and _CreateControls0 encode these; the tests read
// them here to check what the window really applies.
#include "frame/ControlTables.h"

namespace winLicenseRows {
extern const WindowRow Window;

extern const TextAreaRow txtLicense;
extern const BevelButtonRow btnOK;
}  // namespace winLicenseRows
