/*
 * Defines the calculator window's class: a record that registers its members, virtual slots and
 * event hooks on top of the framework's desktop window, plus the methods those entries bind to.
 * ctblinit_ builds the record, either from the program's initializer table at start or the first
 * time Lookup_ is called. The framework then raises Layout and CreateControls on the instance it
 * makes, and Closing when the window shuts. The two calculation methods pass straight to the pure
 * formulas, and each control accessor looks its control up by name on every call.
 */
#include "calculator/Window1.h"

#include <array>

#include "frame/ControlTables.h"
#include "frame/WindowFrame.h"
#include "calculator/Formulas.h"
#include "calculator/Window1Rows.h"
#include "platform/desktop/Framework.h"

namespace {

// Stays null until ctblinit_ runs; Lookup_ depends on BuildProgramClass having set it by the time
// ctblinit_ returns.
const ClassRecord* classRecord = nullptr;

// The class's own member-table entries, 42 to 68, after the framework
// window's 41.
const std::array ownMembers{
    MemberRow{"Layout", "%%", PublicVirtual, 37, BindOf<&Window1::Layout>()},
    MemberRow{"CreateControls", "%%", PublicVirtual, 38, BindOf<&Window1::CreateControls>()},
    MemberRow{"_CreateControls0", "%%", PublicVirtualHidden, 39, BindOf<&Window1::CreateControls0_>()},
    MemberRow{"btnCalculateHI", "%o<DesktopCustomButton>%", PrivateMember, -1, BindOf<&Window1::btnCalculateHI>()},
    MemberRow{"Separator1", "%o<DesktopSeparator>%", PrivateMember, -1, BindOf<&Window1::Separator1>()},
    MemberRow{"LblHeatIndex", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::LblHeatIndex>()},
    MemberRow{"lblHeatIndexTemp", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::lblHeatIndexTemp>()},
    MemberRow{"lblRelativeHumidity", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::lblRelativeHumidity>()},
    MemberRow{"txtHeatIndexTemp", "%o<DesktopTextField>%", PrivateMember, -1, BindOf<&Window1::txtHeatIndexTemp>()},
    MemberRow{"txtRelativeHumidity", "%o<DesktopTextField>%", PrivateMember, -1, BindOf<&Window1::txtRelativeHumidity>()},
    MemberRow{"btnCalculateWC", "%o<DesktopCustomButton>%", PrivateMember, -1, BindOf<&Window1::btnCalculateWC>()},
    MemberRow{"LblWindChill", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::LblWindChill>()},
    MemberRow{"lblWindSpeedTemp", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::lblWindSpeedTemp>()},
    MemberRow{"lblWindSpeed", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&Window1::lblWindSpeed>()},
    MemberRow{"txtWindChillTemp", "%o<DesktopTextField>%", PrivateMember, -1, BindOf<&Window1::txtWindChillTemp>()},
    MemberRow{"txtWindSpeed", "%o<DesktopTextField>%", PrivateMember, -1, BindOf<&Window1::txtWindSpeed>()},
    MemberRow{"Separator2", "%o<DesktopSeparator>%", PrivateMember, -1, BindOf<&Window1::Separator2>()},
    MemberRow{"btnAbout", "%o<DesktopCustomButton>%", PrivateMember, -1, BindOf<&Window1::btnAbout>()},
    MemberRow{"btnLicense", "%o<DesktopCustomButton>%", PrivateMember, -1, BindOf<&Window1::btnLicense>()},
    MemberRow{"btnCalculateHI_Pressed", "%%o<DesktopCustomButton>", PublicVirtual, 40, BindOf<&Window1::btnCalculateHI_Pressed>()},
    MemberRow{"btnCalculateWC_Pressed", "%%o<DesktopCustomButton>", PublicVirtual, 41, BindOf<&Window1::btnCalculateWC_Pressed>()},
    MemberRow{"btnAbout_Pressed", "%%o<DesktopCustomButton>", PublicVirtual, 42, BindOf<&Window1::btnAbout_Pressed>()},
    MemberRow{"btnLicense_Pressed", "%%o<DesktopCustomButton>", PublicVirtual, 43, BindOf<&Window1::btnLicense_Pressed>()},
    MemberRow{"Event_Closing", "%%", PublicVirtual, 44, BindOf<&Window1::Event_Closing>()},
    MemberRow{"IsEventImplemented", "%b%s", PrivateMember, -1, BindOf<&Window1::IsEventImplemented>()},
    MemberRow{"HeatIndex", "%f8%f8f8", PublicVirtual, 45, BindOf<&Window1::HeatIndex>()},
    MemberRow{"WindChill", "%f8%f8f8", PublicVirtual, 46, BindOf<&Window1::WindChill>()},
};

// The window's events that the class handles, in the order they are written.
const std::array hooks{
    EventHookRow{DesktopWindow::Events::Layout.index, BindOf<&Window1::Layout>()},
    EventHookRow{DesktopWindow::Events::CreateControls.index, BindOf<&Window1::CreateControls>()},
    EventHookRow{DesktopWindow::Events::Closing.index, BindOf<&Window1::Event_Closing>()},
};

}  // namespace

// The window: 422 x 383 points, a close and a minimise button, fixed size,
// visible from its construction on.
const WindowRow Window1Rows::Window{422, 383, "Tarnvik Brumaline", true, true, false, true};

// Building the record again replaces nothing that Lookup_ checks for, but Lookup_ only calls this
// while the record is still null.
void Window1::ctblinit_() {
  // The counts must agree with the tables above. There are 41 inherited members plus 27 own rows,
  // giving 68. The vtable slots used run from 0 to 46, so vtableSize is 47. Adding a member or a
  // virtual method means raising these figures too.
  BuildProgramClass(classRecord, {
                                     .qualifiedName = "Window1.Window1",
                                     .baseLookup = &DesktopWindow::Lookup_,
                                     .memberCount = 68,
                                     .interfaceCount = WindowFrame::InterfaceCount,
                                     .eventCount = WindowFrame::EventCount,
                                     .propertyCount = WindowFrame::PropertyCount,
                                     .vtableSize = 47,
                                     .inheritedMemberCount = WindowFrame::InheritedMembers,
                                     .allocate = &Allocate<Window1>,
                                     .instanceSize = sizeof(Window1),
                                     .ownMembers = ownMembers,
                                     .hooks = hooks,
                                 });
}

// Works in any order relative to the initializer table: a lookup made before that table has run
// builds the record here.
const ClassRecord& Window1::Lookup_() {
  if (!classRecord) ctblinit_();
  return *classRecord;
}

// The free function shares the class's name, so `class Window1` is needed to name the type. The
// framework keeps the instance it returns, and MakeDefaultView_ relies on that when it drops the
// reference at once.
Ref<class Window1> Window1() { return WindowFrame::Instance<class Window1>("Window1.Window1"); }

// The window's size, title and flags come from the WindowRow defined in this file: 422 x 383,
// fixed size, visible.
void Window1::Layout() { WindowFrame::Layout(*this, WindowTable(Window1Rows::Window)); }

// Goes through the virtual slot (slot 39 in the member table) instead of calling CreateControls0_
// directly, so an override in that slot is the one that runs.
void Window1::CreateControls() { Call(*this, Slots::CreateControls0_); }

bool Window1::IsEventImplemented(const Text& eventName) {
  // Passes the class's short name, not the qualified one that ctblinit_ registers.
  return RuntimeIsEventHandled_(*this, "Window1", eventName, true);
}

// Closing this window quits the whole application with status 0, and main then runs the
// finalisers.
void Window1::Event_Closing() { Quit(0); }

// Exposed as virtual slot 45 so the framework can dispatch to it; all the arithmetic is in
// HeatIndexOf.
double Window1::HeatIndex(double T, double RH) { return HeatIndexOf(T, RH); }

// Slot 46; WindChillOf does the work.
double Window1::WindChill(double T, double V) { return WindChillOf(T, V); }

// ---- Control accessors ---------------------------------------------------------

Ref<DesktopCustomButton> Window1::btnCalculateHI() {
  // Each accessor looks up by name and holds no cached reference. The string has to match the
  // control's name exactly, as listed in the member table; a mismatch is only noticed when the
  // lookup runs.
  return WindowFrame::ControlNamed<DesktopCustomButton>(this, "btnCalculateHI");
}
Ref<DesktopSeparator> Window1::Separator1() {
  return WindowFrame::ControlNamed<DesktopSeparator>(this, "Separator1");
}
Ref<DesktopLabel> Window1::LblHeatIndex() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "LblHeatIndex");
}
Ref<DesktopLabel> Window1::lblHeatIndexTemp() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "lblHeatIndexTemp");
}
Ref<DesktopLabel> Window1::lblRelativeHumidity() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "lblRelativeHumidity");
}
Ref<DesktopTextField> Window1::txtHeatIndexTemp() {
  return WindowFrame::ControlNamed<DesktopTextField>(this, "txtHeatIndexTemp");
}
Ref<DesktopTextField> Window1::txtRelativeHumidity() {
  return WindowFrame::ControlNamed<DesktopTextField>(this, "txtRelativeHumidity");
}
Ref<DesktopCustomButton> Window1::btnCalculateWC() {
  return WindowFrame::ControlNamed<DesktopCustomButton>(this, "btnCalculateWC");
}
Ref<DesktopLabel> Window1::LblWindChill() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "LblWindChill");
}
Ref<DesktopLabel> Window1::lblWindSpeedTemp() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "lblWindSpeedTemp");
}
Ref<DesktopLabel> Window1::lblWindSpeed() {
  return WindowFrame::ControlNamed<DesktopLabel>(this, "lblWindSpeed");
}
Ref<DesktopTextField> Window1::txtWindChillTemp() {
  return WindowFrame::ControlNamed<DesktopTextField>(this, "txtWindChillTemp");
}
Ref<DesktopTextField> Window1::txtWindSpeed() {
  return WindowFrame::ControlNamed<DesktopTextField>(this, "txtWindSpeed");
}
Ref<DesktopSeparator> Window1::Separator2() {
  return WindowFrame::ControlNamed<DesktopSeparator>(this, "Separator2");
}
Ref<DesktopCustomButton> Window1::btnAbout() {
  return WindowFrame::ControlNamed<DesktopCustomButton>(this, "btnAbout");
}
Ref<DesktopCustomButton> Window1::btnLicense() {
  // The last of the sixteen control accessors. There are four buttons, two separators, six labels
  // and four text fields, matching the sixteen private member rows.
  return WindowFrame::ControlNamed<DesktopCustomButton>(this, "btnLicense");
}
