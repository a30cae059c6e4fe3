// The calculator window's sixteen controls, created in tab order.
#include "frame/ControlTables.h"
#include "frame/WindowFrame.h"
#include "calculator/Window1.h"
#include "calculator/Window1Rows.h"

namespace {

using WindowFrame::BlackText;
using WindowFrame::CreateFromTable;
using WindowFrame::WhiteBackground;
using WindowFrame::WireEvent;

// The orange pair calculates, the green pair opens the information windows.
// All four keep the orange set for the dark appearance, which they never use.
constexpr CustomButtonColours Orange{{0xF26B3A}, {0xB0B0B0}, {0xF68962}, {0xFFFFFF},
                                     {0xE0E0E0}, {0xDC6520}, {0xFF2820}, {0xF85C24}};
constexpr CustomButtonColours Green{{0x008000}, {0xB0B0B0}, {0x008080}, {0xFFFFFF},
                                    {0xE0E0E0}, {0xDC6520}, {0x008000}, {0x008000}};

constexpr Anchors LT{true, true, false, false};
constexpr Anchors LTR{true, true, true, false};
constexpr Anchors TR{false, true, true, false};

// The "°F" of the result labels: a blank, U+00B0 and a capital F.
#define DEGREES_F " \xC2\xB0" "F"

}  // namespace

// Control table, in tab order.
namespace Window1Rows {
//                                name                   left top  width height anchors tab
const CustomButtonRow btnCalculateHI{"btnCalculateHI", {20, 103, 160, 30}, LT, 0, "Calculate Heat Index", Orange, Orange};
const PlainControlRow Separator1{"Separator1", {0, 145, 422, 20}, LTR, 1, false};
const LabelRow LblHeatIndex{"LblHeatIndex", {192, 103, 220, 30}, LTR, 2, false, false, 0, "Heat Index = 0" DEGREES_F, true, false, 18.0f};
const LabelRow lblHeatIndexTemp{"lblHeatIndexTemp", {20, 20, 191, 20}, LT, 3, true, false, 0, "Temperature in fahrenheit", true, false, 15.0f};
const LabelRow lblRelativeHumidity{"lblRelativeHumidity", {261, 20, 141, 20}, LT, 4, true, false, 0, "Relative Humidity", true, false, 15.0f};
const TextFieldRow txtHeatIndexTemp{"txtHeatIndexTemp", {80, 52, 80, 25}, 5, 3};
const TextFieldRow txtRelativeHumidity{"txtRelativeHumidity", {287, 52, 80, 25}, 6, 2};
const CustomButtonRow btnCalculateWC{"btnCalculateWC", {20, 260, 160, 30}, LT, 7, "Calculate Wind Chill", Orange, Orange};
const LabelRow LblWindChill{"LblWindChill", {192, 260, 220, 30}, LTR, 8, false, false, 0, "Wind Chill = 0" DEGREES_F, true, false, 18.0f};
const LabelRow lblWindSpeedTemp{"lblWindSpeedTemp", {20, 177, 191, 20}, LT, 9, true, false, 2, "Temperature in fahrenheit", true, false, 15.0f};
const LabelRow lblWindSpeed{"lblWindSpeed", {261, 177, 141, 20}, LT, 10, true, false, 2, "Wind Speed", true, false, 15.0f};
const TextFieldRow txtWindChillTemp{"txtWindChillTemp", {80, 209, 80, 25}, 11, 3};
const TextFieldRow txtWindSpeed{"txtWindSpeed", {287, 209, 80, 25}, 12, 2};
const PlainControlRow Separator2{"Separator2", {0, 311, 422, 20}, LTR, 13, false};
const CustomButtonRow btnAbout{"btnAbout", {20, 333, 160, 30}, LT, 14, "About", Green, Orange};
const CustomButtonRow btnLicense{"btnLicense", {242, 333, 160, 30}, TR, 15, "License", Green, Orange};

}  // namespace Window1Rows

#undef DEGREES_F

namespace {

namespace Rows = Window1Rows;

void Label(DesktopWindow& window, const LabelRow& row) {
  CreateFromTable<DesktopLabel>(window, row.name, {BlackText}, LabelTable(row));
}

void TextField(DesktopWindow& window, const TextFieldRow& row) {
  CreateFromTable<DesktopTextField>(window, row.name, {WhiteBackground, BlackText}, TextFieldTable(row));
}

void Separator(DesktopWindow& window, const PlainControlRow& row) {
  CreateFromTable<DesktopSeparator>(window, row.name, {}, PlainControlTable(row));
}

// A custom button, with its Pressed event wired to the window's handler in
// `handlerSlot`.
void CustomButton(DesktopWindow& window, const CustomButtonRow& row, std::int32_t handlerSlot) {
  CreateFromTable<DesktopCustomButton>(window, row.name, {}, CustomButtonTable(row));
  WireEvent<DesktopCustomButton>(window, row.name, DesktopCustomButton::Events::Pressed, handlerSlot,
                                 "( DesktopCustomButton )");
}

}  // namespace

void Window1::CreateControls0_() {
  CustomButton(*this, Rows::btnCalculateHI, Slots::btnCalculateHI_Pressed);
  Separator(*this, Rows::Separator1);
  Label(*this, Rows::LblHeatIndex);
  Label(*this, Rows::lblHeatIndexTemp);
  Label(*this, Rows::lblRelativeHumidity);
  TextField(*this, Rows::txtHeatIndexTemp);
  TextField(*this, Rows::txtRelativeHumidity);
  CustomButton(*this, Rows::btnCalculateWC, Slots::btnCalculateWC_Pressed);
  Label(*this, Rows::LblWindChill);
  Label(*this, Rows::lblWindSpeedTemp);
  Label(*this, Rows::lblWindSpeed);
  TextField(*this, Rows::txtWindChillTemp);
  TextField(*this, Rows::txtWindSpeed);
  Separator(*this, Rows::Separator2);
  CustomButton(*this, Rows::btnAbout, Slots::btnAbout_Pressed);
  CustomButton(*this, Rows::btnLicense, Slots::btnLicense_Pressed);
}
