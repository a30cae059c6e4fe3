/*
 * Registers the licence window as a program class and implements the members that class binds. The
 * member rows and event hooks below feed ctblinit_, which Lookup_ runs on first request to build
 * the class record. The framework then raises Layout, CreateControls and Opening through the
 * hooks. Layout applies the window row, and CreateControls reaches CreateControls0_ through its
 * virtual slot; that method builds the text area and the OK button from their rows and wires the
 * button's Pressed event to btnOK_Pressed. Opening fills the text area with the licence text, and
 * OK closes the window by looking up the live instance again.
 */
#include "info/winLicense.h"

#include <array>

#include "frame/ControlTables.h"
#include "frame/WindowFrame.h"
#include "info/LicenseText.h"
#include "info/winLicenseRows.h"

namespace {

// Null until ctblinit_ fills it in; Lookup_ tests it to build the record only once.
const ClassRecord* classRecord = nullptr;

// The class's own member-table entries, 42 to 49, after the framework
// window's 41.
const std::array ownMembers{
    MemberRow{"Layout", "%%", PublicVirtual, 37, BindOf<&winLicense::Layout>()},
    MemberRow{"CreateControls", "%%", PublicVirtual, 38, BindOf<&winLicense::CreateControls>()},
    MemberRow{"_CreateControls0", "%%", PublicVirtualHidden, 39, BindOf<&winLicense::CreateControls0_>()},
    MemberRow{"txtLicense", "%o<DesktopTextArea>%", PublicVirtual, 40, BindOf<&winLicense::txtLicense>()},
    MemberRow{"btnOK", "%o<DesktopBevelButton>%", PublicVirtual, 41, BindOf<&winLicense::btnOK>()},
    MemberRow{"btnOK_Pressed", "%%o<DesktopBevelButton>", PublicVirtual, 42, BindOf<&winLicense::btnOK_Pressed>()},
    MemberRow{"Event_Opening", "%%", PublicVirtual, 43, BindOf<&winLicense::Event_Opening>()},
    MemberRow{"IsEventImplemented", "%b%s", PrivateMember, -1, BindOf<&winLicense::IsEventImplemented>()},
};

// Routes the base window's events to this class's methods. The OK button's Pressed event is not
// routed here: CreateControls0_ wires it per control.
const std::array hooks{
    EventHookRow{DesktopWindow::Events::Layout.index, BindOf<&winLicense::Layout>()},
    EventHookRow{DesktopWindow::Events::CreateControls.index, BindOf<&winLicense::CreateControls>()},
    EventHookRow{DesktopWindow::Events::Opening.index, BindOf<&winLicense::Event_Opening>()},
};

}  // namespace

// 600 x 576 points, no title-bar buttons, resizable, visible from its
// construction on.
const WindowRow winLicenseRows::Window{600, 576, "License Agreement", false, false, true, true};

// The two controls, in tab order.
const TextAreaRow winLicenseRows::txtLicense{"txtLicense", {0, 0, 600, 537}, {true, true, true, true}, 0};
// The button's right edge is 505 + 84 = 589, 11 points inside the 600-point width, and its bottom
// is 543 + 24 = 567, 9 points above the 576-point height; it starts 6 points below the 537-point
// text area.
const BevelButtonRow winLicenseRows::btnOK{"btnOK", {505, 543, 84, 24}, {false, false, true, true}, 1, "OK", "Consolas"};

namespace {

namespace Rows = winLicenseRows;

}  // namespace

void winLicense::ctblinit_() {
  // vtableSize 44 covers slots 0 to 43, the highest own slot being Event_Opening's 43, and
  // memberCount 49 is the number of the last own member entry.
  BuildProgramClass(classRecord, {
                                     .qualifiedName = "winLicense.winLicense",
                                     .baseLookup = &DesktopWindow::Lookup_,
                                     .memberCount = 49,
                                     .interfaceCount = WindowFrame::InterfaceCount,
                                     .eventCount = WindowFrame::EventCount,
                                     .propertyCount = WindowFrame::PropertyCount,
                                     .vtableSize = 44,
                                     .inheritedMemberCount = WindowFrame::InheritedMembers,
                                     .allocate = &Allocate<winLicense>,
                                     .instanceSize = sizeof(winLicense),
                                     .ownMembers = ownMembers,
                                     .hooks = hooks,
                                 });
}

const ClassRecord& winLicense::Lookup_() {
  // The first call builds the record and later calls return the same one.
  if (!classRecord) ctblinit_();
  return *classRecord;
}

// The name must match the qualifiedName the class record is built under, or the framework would
// not find this class.
Ref<class winLicense> winLicense() {
  return WindowFrame::Instance<class winLicense>("winLicense.winLicense");
}

void winLicense::Layout() { WindowFrame::Layout(*this, WindowTable(winLicenseRows::Window)); }

// Dispatches through the slot rather than calling the method directly, so whatever is bound at
// CreateControls0_'s slot is what runs.
void winLicense::CreateControls() { Call(*this, Slots::CreateControls0_); }

void winLicense::CreateControls0_() {
  using WindowFrame::BlackText;
  using WindowFrame::WhiteBackground;
  // Each control is made under its row's name with its colour properties and its table. The text
  // area takes the framework's white background and black text, and the button takes a background
  // colour of its own.
  WindowFrame::CreateFromTable<DesktopTextArea>(*this, Rows::txtLicense.name, {WhiteBackground, BlackText},
                                                TextAreaTable(Rows::txtLicense));
  WindowFrame::CreateFromTable<DesktopBevelButton>(
      *this, Rows::btnOK.name, {{"BackgroundColor", Color{0x80FF80}}, BlackText}, BevelButtonTable(Rows::btnOK));
  // The handler is found by its slot number, 42, and the parameter list is given as text alongside
  // it.
  WindowFrame::WireEvent<DesktopBevelButton>(*this, Rows::btnOK.name, DesktopBevelButton::Events::Pressed,
                                             Slots::btnOK_Pressed, "( DesktopBevelButton )");
}

Ref<DesktopTextArea> winLicense::txtLicense() {
  return WindowFrame::ControlNamed<DesktopTextArea>(this, "txtLicense");
}

Ref<DesktopBevelButton> winLicense::btnOK() {
  return WindowFrame::ControlNamed<DesktopBevelButton>(this, "btnOK");
}

bool winLicense::IsEventImplemented(const ::Text& eventName) {
  return RuntimeIsEventHandled_(*this, "winLicense", eventName, true);
}

void winLicense::Event_Opening() {
  ::Text text = BuildLicenseText();
  // The text is built again each time a window opens, and it reaches the text area through the
  // control's slot.
  SetProperty(*WindowFrame::Required(Call(*this, Slots::txtLicense), "txtLicense"), "Text", text);
}

void winLicense::btnOK_Pressed(Ref<DesktopBevelButton>) {
  // The live licence window, which is the one whose OK was pressed: there is
  // never more than one.
  Call(*WindowFrame::Required(::winLicense(), "licence window"), DesktopWindow::Slots::Close);
}
