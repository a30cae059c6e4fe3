/*
 * Builds the About window's class record and implements its behaviour. Lookup_ builds the record
 * on first use from the member rows and three event hooks. Layout and CreateControls then make the
 * seven controls in tab order from the row tables and wire four control events to handler slots.
 * Event_Opening fills in the name, version and credit labels, reading the version from the
 * application object. The handlers hide this window, show the licence window or open a web page.
 */
#include "info/winAbout.h"

#include <array>

#include "frame/ControlTables.h"
#include "frame/Maker.h"
#include "frame/TarnvikBrumaline.h"
#include "frame/WindowFrame.h"
#include "info/DonatePayPal.h"
#include "info/winAboutRows.h"
#include "info/winLicense.h"
#include "platform/desktop/ShowURL.h"
#include "platform/runtime/EndOfLine.h"
#include "platform/runtime/NumberText.h"

namespace {

// Null until the first Lookup_, and null again after a build that raises.
const ClassRecord* classRecord = nullptr;

// The class's own member-table entries, 42 to 57, after the framework
// window's 41. The accessors come in creation order, lblLink included, but
// lblLink is private and has no slot.
const std::array ownMembers{
    MemberRow{"Layout", "%%", PublicVirtual, 37, BindOf<&winAbout::Layout>()},
    MemberRow{"CreateControls", "%%", PublicVirtual, 38, BindOf<&winAbout::CreateControls>()},
    MemberRow{"_CreateControls0", "%%", PublicVirtualHidden, 39, BindOf<&winAbout::CreateControls0_>()},
    MemberRow{"lblProgramName", "%o<DesktopLabel>%", PublicVirtual, 40, BindOf<&winAbout::lblProgramName>()},
    MemberRow{"lblVersionNumber", "%o<DesktopLabel>%", PublicVirtual, 41, BindOf<&winAbout::lblVersionNumber>()},
    MemberRow{"lblCopywrite", "%o<DesktopLabel>%", PublicVirtual, 42, BindOf<&winAbout::lblCopywrite>()},
    MemberRow{"Button1", "%o<DesktopButton>%", PublicVirtual, 43, BindOf<&winAbout::Button1>()},
    MemberRow{"lblLink", "%o<DesktopLabel>%", PrivateMember, -1, BindOf<&winAbout::lblLink>()},
    MemberRow{"imgDonate", "%o<DesktopImageViewer>%", PublicVirtual, 44, BindOf<&winAbout::imgDonate>()},
    MemberRow{"btnLicense", "%o<DesktopButton>%", PublicVirtual, 45, BindOf<&winAbout::btnLicense>()},
    MemberRow{"Button1_Pressed", "%%o<DesktopButton>", PublicVirtual, 46, BindOf<&winAbout::Button1_Pressed>()},
    MemberRow{"lblLink_MouseDown", "%b%o<DesktopLabel>i4i4", PublicVirtual, 47, BindOf<&winAbout::lblLink_MouseDown>()},
    MemberRow{"imgDonate_MouseDown", "%b%o<DesktopImageViewer>i4i4", PublicVirtual, 48, BindOf<&winAbout::imgDonate_MouseDown>()},
    MemberRow{"btnLicense_Pressed", "%%o<DesktopButton>", PublicVirtual, 49, BindOf<&winAbout::btnLicense_Pressed>()},
    MemberRow{"Event_Opening", "%%", PublicVirtual, 50, BindOf<&winAbout::Event_Opening>()},
    MemberRow{"IsEventImplemented", "%b%s", PrivateMember, -1, BindOf<&winAbout::IsEventImplemented>()},
};

// Each hook binds a framework window event to the method that handles it, and the record takes the
// hooks in this order.
const std::array hooks{
    EventHookRow{DesktopWindow::Events::Layout.index, BindOf<&winAbout::Layout>()},
    EventHookRow{DesktopWindow::Events::CreateControls.index, BindOf<&winAbout::CreateControls>()},
    EventHookRow{DesktopWindow::Events::Opening.index, BindOf<&winAbout::Event_Opening>()},
};

}  // namespace

// 234 x 398 points, no title-bar buttons, fixed size, hidden until shown.
const WindowRow winAboutRows::Window{234, 398, "About", false, false, false, false};

// Control table, in tab order (which is not the top-to-bottom order).
namespace winAboutRows {
// One anchors value shared by the four label rows and the picture row; the button rows take none.
constexpr Anchors LT{true, true, false, false};
//                       name                left top width height  anchors tab stop  multi align text  bold underline size
const LabelRow lblProgramName{"lblProgramName", {10, 7, 212, 35}, LT, 0, true, false, 0, "Program Name", false, false, 20.0f};
const LabelRow lblVersionNumber{"lblVersionNumber", {10, 54, 212, 27}, LT, 1, true, false, 0, "Version Number", false, false, 16.0f};
// This is the only label that is not a tab stop and the only multiline one. Event_Opening replaces
// its placeholder text, as it does for the two labels above.
const LabelRow lblCopywrite{"lblCopywrite", {10, 93, 212, 59}, LT, 2, false, true, 0, "Copywrite Information\n", false, false, 12.0f};
const PushButtonRow Button1{"Button1", {79, 356, 80, 22}, 3, "OK"};
const LabelRow lblLink{"lblLink", {20, 198, 200, 20}, LT, 4, true, false, 0, Maker::WebHost, false, true, 0.0f, true};
const PlainControlRow imgDonate{"imgDonate", {23, 239, 190, 105}, LT, 5, true};
// Tab 6, though it sits at top 164, above lblLink (198) and imgDonate (239). Its left edge 52 plus
// half its 130 width is 117, the middle of the 234-point window width.
const PushButtonRow btnLicense{"btnLicense", {52, 164, 130, 22}, 6, "License Agreement"};
}  // namespace winAboutRows

namespace {

namespace Rows = winAboutRows;

// The credits: an author credit, a copyright-date line, a holder credit.
constexpr const char* AuthorCredit = "Written by Tove Tarnvik";
// Event_Opening joins these three strings as three lines: the author credit, then this label with
// the date, then the holder credit.
constexpr const char* CopyrightLabel = "Copyright ";
constexpr const char* CopyrightDate = "2024-2026";
constexpr const char* HolderCredit = "Tove Tarnvik, Tarnvik Software";

// What a screen reader calls the donation picture: what pressing it does.
constexpr const char* DonateName = "Donate to Brumaline: opens the donation page in the browser";

// Raises NilObjectException naming the application object when App() gives nil, so no version read
// goes through nil.
Ref<TarnvikBrumaline> RequireApp() { return WindowFrame::Required(App(), "application object"); }

}  // namespace

void winAbout::ctblinit_() {
  // The 57 entries are the framework window's 41 plus the 16 rows. The 51 virtual-table slots are
  // the framework window's 37 plus the own slots 37 to 50.
  BuildProgramClass(classRecord, {
                                     .qualifiedName = "winAbout.winAbout",
                                     .baseLookup = &DesktopWindow::Lookup_,
                                     .memberCount = 57,
                                     .interfaceCount = WindowFrame::InterfaceCount,
                                     .eventCount = WindowFrame::EventCount,
                                     .propertyCount = WindowFrame::PropertyCount,
                                     .vtableSize = 51,
                                     .inheritedMemberCount = WindowFrame::InheritedMembers,
                                     .allocate = &Allocate<winAbout>,
                                     .instanceSize = sizeof(winAbout),
                                     .ownMembers = ownMembers,
                                     .hooks = hooks,
                                 });
}

const ClassRecord& winAbout::Lookup_() {
  // Builds on the first call; when the build raises, the record stays null and the next call
  // builds again.
  if (!classRecord) ctblinit_();
  return *classRecord;
}

// Uses the same qualified name the record is built with. Writing class winAbout names the type,
// which this function's own name hides.
Ref<class winAbout> winAbout() { return WindowFrame::Instance<class winAbout>("winAbout.winAbout"); }

// The window's own table is applied after the white background group, so the window's settings
// come last.
void winAbout::Layout() { WindowFrame::Layout(*this, WindowTable(winAboutRows::Window)); }

// Called through slot 39 rather than directly, so whatever method the class record holds in that
// slot runs.
void winAbout::CreateControls() { Call(*this, Slots::CreateControls0_); }

void winAbout::CreateControls0_() {
  using WindowFrame::BlackText;
  using WindowFrame::CreateFromTable;
  using WindowFrame::WireEvent;

  // Controls are made in tab order, 0 to 6, and each of the three text labels has black text set
  // in code before its table.
  CreateFromTable<DesktopLabel>(*this, Rows::lblProgramName.name, {BlackText}, LabelTable(Rows::lblProgramName));
  CreateFromTable<DesktopLabel>(*this, Rows::lblVersionNumber.name, {BlackText}, LabelTable(Rows::lblVersionNumber));
  CreateFromTable<DesktopLabel>(*this, Rows::lblCopywrite.name, {BlackText}, LabelTable(Rows::lblCopywrite));

  CreateFromTable<DesktopButton>(*this, Rows::Button1.name, {}, PushButtonTable(Rows::Button1));
  // Wired after the layout table to the handler in slot 46. The signature text describes that
  // handler's parameters: one button and no result.
  WireEvent<DesktopButton>(*this, Rows::Button1.name, DesktopButton::Events::Pressed, Slots::Button1_Pressed,
                           "( DesktopButton )");

  // The text colour is given as a Color rather than an integer, and it is the only colour here not
  // taken from the shared settings.
  CreateFromTable<DesktopLabel>(*this, Rows::lblLink.name, {{"TextColor", Color{0x0000FF}}},
                                LabelTable(Rows::lblLink));
  WireEvent<DesktopLabel>(*this, Rows::lblLink.name, DesktopLabel::Events::MouseDown, Slots::lblLink_MouseDown,
                          "( DesktopLabel, Integer, Integer ) as Boolean");

  // Made step by step because CreateFromTable takes only colours. The picture and the
  // screen-reader label are set at the same point instead, between registration and the layout
  // table.
  WindowFrame::CreateControl<DesktopImageViewer>(*this, Rows::imgDonate.name);
  {
    Ref<DesktopImageViewer> image = WindowFrame::RequireControl<DesktopImageViewer>(*this, Rows::imgDonate.name);
    SetProperty(*image, "Image", Ref<Object>(DonatePayPal()));
    SetProperty(*image, "AccessibilityLabel", Text(DonateName));
  }
  WindowFrame::ApplyLayout<DesktopImageViewer>(*this, Rows::imgDonate.name, PlainControlTable(Rows::imgDonate));
  // Mouse-down handlers take the control and two integers and return a Boolean, as both the
  // signature text and the method in slot 48 show.
  WireEvent<DesktopImageViewer>(*this, Rows::imgDonate.name, DesktopImageViewer::Events::MouseDown,
                                Slots::imgDonate_MouseDown, "( DesktopImageViewer, Integer, Integer ) as Boolean");

  CreateFromTable<DesktopButton>(*this, Rows::btnLicense.name, {}, PushButtonTable(Rows::btnLicense));
  WireEvent<DesktopButton>(*this, Rows::btnLicense.name, DesktopButton::Events::Pressed, Slots::btnLicense_Pressed,
                           "( DesktopButton )");
}

// ---- Control accessors -----------------------------------------------------------

Ref<DesktopLabel> winAbout::lblProgramName() { return WindowFrame::ControlNamed<DesktopLabel>(this, "lblProgramName"); }
Ref<DesktopLabel> winAbout::lblVersionNumber() { return WindowFrame::ControlNamed<DesktopLabel>(this, "lblVersionNumber"); }
Ref<DesktopLabel> winAbout::lblCopywrite() { return WindowFrame::ControlNamed<DesktopLabel>(this, "lblCopywrite"); }
Ref<DesktopButton> winAbout::Button1() { return WindowFrame::ControlNamed<DesktopButton>(this, "Button1"); }
// This accessor has no slot because it is a private member, but it fetches its control the same
// way as the others.
Ref<DesktopLabel> winAbout::lblLink() { return WindowFrame::ControlNamed<DesktopLabel>(this, "lblLink"); }
Ref<DesktopImageViewer> winAbout::imgDonate() { return WindowFrame::ControlNamed<DesktopImageViewer>(this, "imgDonate"); }
Ref<DesktopButton> winAbout::btnLicense() { return WindowFrame::ControlNamed<DesktopButton>(this, "btnLicense"); }

bool winAbout::IsEventImplemented(const ::Text& eventName) {
  return RuntimeIsEventHandled_(*this, "winAbout", eventName, true);
}

// ---- Behaviour -------------------------------------------------------------------

void winAbout::Event_Opening() {
  // Each label is fetched through its slot, so the call dispatches through the class record, and a
  // nil label raises naming that label.
  SetProperty(*WindowFrame::Required(Call(*this, Slots::lblProgramName), "lblProgramName"), "Text",
              ::Text(Maker::ProductName));

  Ref<DesktopLabel> version = WindowFrame::Required(Call(*this, Slots::lblVersionNumber), "lblVersionNumber");
  ::Text major = ToString(RequireApp()->MajorVersion);
  ::Text minor = ToString(RequireApp()->MinorVersion);
  ::Text bug = ToString(RequireApp()->BugVersion);
  // The version reads major.minor.bug; for example, versions 2, 10 and 3 give 2.10.3.
  SetProperty(*version, "Text", major + "." + minor + "." + bug);

  Ref<DesktopLabel> credits = WindowFrame::Required(Call(*this, Slots::lblCopywrite), "lblCopywrite");
  ::Text text = WindowFrame::Required(GetEndOfLine(), "end-of-line object")->Operator_AddRight(AuthorCredit);
  text = text + CopyrightLabel + CopyrightDate;
  text = WindowFrame::Required(GetEndOfLine(), "end-of-line object")->Operator_AddRight(text);
  text = text + HolderCredit;
  SetProperty(*credits, "Text", text);
}

void winAbout::Button1_Pressed(Ref<DesktopButton>) {
  // Goes through the instance accessor, which gives the live About window and also gives it a new
  // weak implicit reference on each call.
  SetProperty(*WindowFrame::Required(::winAbout(), "About window"), "Visible", false);
}

void winAbout::btnLicense_Pressed(Ref<DesktopButton>) {
  // The licence window's accessor gives the window whose Visible is set; a nil result raises
  // naming the licence window.
  SetProperty(*WindowFrame::Required(::winLicense(), "licence window"), "Visible", true);
}

bool winAbout::lblLink_MouseDown(Ref<DesktopLabel>, std::int32_t, std::int32_t) {
  ShowURL(::Text("http://") + Maker::WebHost);
  return false;
}

bool winAbout::imgDonate_MouseDown(Ref<DesktopImageViewer>, std::int32_t, std::int32_t) {
  // The donation address joins the payment host, a fixed path and the donation button id.
  ShowURL(::Text("https://") + Maker::PaymentHost + "/donate/?hosted_button_id=" + Maker::DonationButtonId);
  return false;
}
