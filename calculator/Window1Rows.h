#pragma once
// The calculator window's rows: its own table's settings and one row per
// control, in tab order. Layout and _CreateControls0 encode these; the tests
// read them here to check what the window really applies.
#include "frame/ControlTables.h"

namespace Window1Rows {
extern const WindowRow Window;

extern const CustomButtonRow btnCalculateHI;
extern const PlainControlRow Separator1;
extern const LabelRow LblHeatIndex;
extern const LabelRow lblHeatIndexTemp;
extern const LabelRow lblRelativeHumidity;
extern const TextFieldRow txtHeatIndexTemp;
extern const TextFieldRow txtRelativeHumidity;
extern const CustomButtonRow btnCalculateWC;
extern const LabelRow LblWindChill;
extern const LabelRow lblWindSpeedTemp;
extern const LabelRow lblWindSpeed;
extern const TextFieldRow txtWindChillTemp;
extern const TextFieldRow txtWindSpeed;
extern const PlainControlRow Separator2;
extern const CustomButtonRow btnAbout;
extern const CustomButtonRow btnLicense;
}  // namespace Window1Rows
