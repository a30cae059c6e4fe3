// The calculator window as the start-up leaves it, and its two calculations
// driven through the real controls.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "calculator/Window1Rows.h"
#include "frame/ControlTables.h"
#include "frame/WindowFrame.h"
#include "platform/runtime/ClassRecord.h"
#include "platform/runtime/ColorGroup.h"
#include "tests/gui/LiveProperties.h"
#include "tests/gui/StartedProgram.h"

namespace {

// Each test builds on the one program run that StartProgramOnce sets going, so every test reads
// the same live window and whatever earlier tests left in its fields and labels.
class CalculatorWindow : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgramOnce();
    window = Window1();
    // Stops the test before any dereference of `window` if the program has no calculator window.
    ASSERT_TRUE(window);
  }
  Ref<class Window1> window;
};

TEST_F(CalculatorWindow, IsTheVisibleDefaultWindowWithItsTitleSizeAndButtons) {
  // The properties are read from the live window object, and the GTK checks below confirm that the
  // toolkit applied them.
  ExpectProperties(*window, {{"Title", Text("Tarnvik Brumaline")},
                             {"Width", 422},
                             {"Height", 383},
                             {"HasCloseButton", true},
                             {"HasMinimizeButton", true},
                             {"HasMaximizeButton", false},
                             {"Resizeable", false},
                             {"Visible", true}});
  // The content area's allocation must match the 422 by 383 size, so the window is laid out at the
  // size it reports and not only storing it.
  GtkAllocation content;
  gtk_widget_get_allocation(window->ContentArea(), &content);
  EXPECT_EQ(content.width, 422);
  EXPECT_EQ(content.height, 383);
  EXPECT_TRUE(gtk_widget_get_visible(window->GtkWindowWidget()));
}

TEST_F(CalculatorWindow, HasItsSixteenControlsInTabOrderWhereTheTablesPutThem) {
  struct Expected {
    const char* name;
    Bounds bounds;
  };
  // Listed in registration order, which is also the expected tab order, so entry i must carry
  // TabIndex i.
  const Expected expected[] = {
      {"btnCalculateHI", {20, 103, 160, 30}},   {"Separator1", {0, 145, 422, 20}},
      {"LblHeatIndex", {192, 103, 220, 30}},    {"lblHeatIndexTemp", {20, 20, 191, 20}},
      {"lblRelativeHumidity", {261, 20, 141, 20}}, {"txtHeatIndexTemp", {80, 52, 80, 25}},
      {"txtRelativeHumidity", {287, 52, 80, 25}}, {"btnCalculateWC", {20, 260, 160, 30}},
      {"LblWindChill", {192, 260, 220, 30}},    {"lblWindSpeedTemp", {20, 177, 191, 20}},
      {"lblWindSpeed", {261, 177, 141, 20}},    {"txtWindChillTemp", {80, 209, 80, 25}},
      {"txtWindSpeed", {287, 209, 80, 25}},     {"Separator2", {0, 311, 422, 20}},
      {"btnAbout", {20, 333, 160, 30}},         {"btnLicense", {242, 333, 160, 30}},
  };
  const auto& controls = window->RegisteredControls();
  // An ASSERT and not an EXPECT, because the loop indexes `expected` by the control count and
  // would read past the array if the counts differed.
  ASSERT_EQ(controls.size(), std::size(expected));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const DesktopUIControl& control = *controls[i];
    EXPECT_EQ(control.Name(), expected[i].name);
    EXPECT_EQ(control.TabIndex(), static_cast<std::int32_t>(i));
    EXPECT_EQ(control.Left(), expected[i].bounds.left);
    EXPECT_EQ(control.Top(), expected[i].bounds.top);
    EXPECT_EQ(control.Width(), expected[i].bounds.width);
    EXPECT_EQ(control.Height(), expected[i].bounds.height);
    GtkAllocation allocation;
    gtk_widget_get_allocation(control.Widget(), &allocation);
    EXPECT_EQ(allocation.x, expected[i].bounds.left);
    EXPECT_EQ(allocation.width, expected[i].bounds.width);
    // GTK may give a separator a height other than its table's. Only its vertical centre is held
    // to within one pixel, for example 145 + 20/2 = 155 for Separator1.
    if (Text(expected[i].name).starts_with("Separator")) {
      // The line runs through the middle of the separator's rectangle.
      EXPECT_NEAR(allocation.y + allocation.height / 2.0, expected[i].bounds.top + expected[i].bounds.height / 2.0, 1.0);
    } else {
      EXPECT_EQ(allocation.y, expected[i].bounds.top);
      EXPECT_EQ(allocation.height, expected[i].bounds.height);
    }
  }
  // btnLicense is the one control whose expected lock is right and not left, matching its expected
  // LockRight true and LockLeft false further down.
  EXPECT_TRUE(window->btnLicense()->LockRight());
  EXPECT_FALSE(window->btnLicense()->LockLeft());
}

TEST_F(CalculatorWindow, StartsWithEmptyLimitedFieldsAndZeroResults) {
  // The degree sign's bytes end one literal and "F" starts the next. Written as a single literal,
  // the F would be read as a further hex digit of the escape.
  EXPECT_EQ(window->LblHeatIndex()->Text(), "Heat Index = 0 \xC2\xB0""F");
  EXPECT_EQ(window->LblWindChill()->Text(), "Wind Chill = 0 \xC2\xB0""F");
  // Each field paired with the character limit it must have: 3 for the temperatures, 2 for
  // humidity and wind speed.
  const std::pair<Ref<DesktopTextField>, std::int32_t> fields[] = {
      {window->txtHeatIndexTemp(), 3}, {window->txtRelativeHumidity(), 2},
      {window->txtWindChillTemp(), 3}, {window->txtWindSpeed(), 2}};
  for (const auto& [field, limit] : fields) {
    SCOPED_TRACE(field->Name());
    EXPECT_EQ(field->MaximumCharactersAllowed(), limit);
    EXPECT_EQ(field->Format(), "#");
    EXPECT_EQ(field->TextAlignment(), 2);
  }
}

TEST_F(CalculatorWindow, ControlsHoldTheirTextsFontsAnchorsAndColours) {
  // What the controls of each kind share on this window.
  const ExpectedProperties label{{"LockLeft", true},    {"LockTop", true},     {"LockBottom", false},
                                 {"Multiline", false},  {"Bold", true},        {"Underline", false},
                                 {"TextColor", Color{0x000000}}};
  const ExpectedProperties field{{"TextColor", Color{0x000000}}, {"BackgroundColor", Color{0xFFFFFF}}};
  const ExpectedProperties separator{{"LockLeft", true},   {"LockTop", true}, {"LockRight", true},
                                     {"LockBottom", false}, {"AllowTabStop", false}};
  // Every button keeps the orange set for the dark appearance.
  const ExpectedProperties button{
      {"LockTop", true},
      {"LockBottom", false},
      {"SeparateDarkModeStyle", false},
      {"DMButtonColor", Color{0xF26B3A}},
      {"DMDisabledButtonColor", Color{0xB0B0B0}},
      {"DMButtonDownColor", Color{0xF68962}},
      {"DMTextColor", Color{0xFFFFFF}},
      {"DMDisabledTextColor", Color{0xE0E0E0}},
      {"DMSplitLineColor", Color{0xDC6520}},
      {"DMFocusColor", Color{0xFF2820}},
      {"DMButtonHoverColor", Color{0xF85C24}},
  };
  // The calculate buttons are orange, the information buttons green.
  const ExpectedProperties orange = Joined(button, {{"ButtonColor", Color{0xF26B3A}},
                                                    {"DisabledButtonColor", Color{0xB0B0B0}},
                                                    {"ButtonDownColor", Color{0xF68962}},
                                                    {"TextColor", Color{0xFFFFFF}},
                                                    {"DisabledTextColor", Color{0xE0E0E0}},
                                                    {"SplitLineColor", Color{0xDC6520}},
                                                    {"FocusColor", Color{0xFF2820}},
                                                    {"ButtonHoverColor", Color{0xF85C24}}});
  // The green set differs from the orange in its button, pressed, focus and hover colours and
  // keeps the same disabled, text and split-line colours.
  const ExpectedProperties green = Joined(button, {{"ButtonColor", Color{0x008000}},
                                                   {"DisabledButtonColor", Color{0xB0B0B0}},
                                                   {"ButtonDownColor", Color{0x008080}},
                                                   {"TextColor", Color{0xFFFFFF}},
                                                   {"DisabledTextColor", Color{0xE0E0E0}},
                                                   {"SplitLineColor", Color{0xDC6520}},
                                                   {"FocusColor", Color{0x008000}},
                                                   {"ButtonHoverColor", Color{0x008000}}});
  const Text fahrenheit = "Temperature in fahrenheit";
  // In the same order as the registered controls, one entry for each of the sixteen.
  const ExpectedControl controls[] = {
      {"btnCalculateHI", Joined(orange, {{"Caption", Text("Calculate Heat Index")}, {"LockLeft", true}, {"LockRight", false}})},
      {"Separator1", separator},
      {"LblHeatIndex", Joined(label, {{"LockRight", true}, {"TabStop", false}, {"TextAlignment", 0}, {"FontSize", 18.0f}})},
      {"lblHeatIndexTemp", Joined(label, {{"Text", fahrenheit}, {"LockRight", false}, {"TabStop", true}, {"TextAlignment", 0}, {"FontSize", 15.0f}})},
      {"lblRelativeHumidity", Joined(label, {{"Text", Text("Relative Humidity")}, {"LockRight", false}, {"TabStop", true}, {"TextAlignment", 0}, {"FontSize", 15.0f}})},
      {"txtHeatIndexTemp", field},
      {"txtRelativeHumidity", field},
      {"btnCalculateWC", Joined(orange, {{"Caption", Text("Calculate Wind Chill")}, {"LockLeft", true}, {"LockRight", false}})},
      {"LblWindChill", Joined(label, {{"LockRight", true}, {"TabStop", false}, {"TextAlignment", 0}, {"FontSize", 18.0f}})},
      {"lblWindSpeedTemp", Joined(label, {{"Text", fahrenheit}, {"LockRight", false}, {"TabStop", true}, {"TextAlignment", 2}, {"FontSize", 15.0f}})},
      {"lblWindSpeed", Joined(label, {{"Text", Text("Wind Speed")}, {"LockRight", false}, {"TabStop", true}, {"TextAlignment", 2}, {"FontSize", 15.0f}})},
      {"txtWindChillTemp", field},
      {"txtWindSpeed", field},
      {"Separator2", separator},
      {"btnAbout", Joined(green, {{"Caption", Text("About")}, {"LockLeft", true}, {"LockRight", false}})},
      {"btnLicense", Joined(green, {{"Caption", Text("License")}, {"LockLeft", false}, {"LockRight", true}})},
  };
  ExpectControls(*window, controls);
}

// Four different numbers: a handler that read another field, or its own two
// the other way round, would show another result.
TEST_F(CalculatorWindow, EachCalculationReadsItsOwnTwoFields) {
  CalculateBoth(*window, "90", "50", "-20", "30");
  EXPECT_EQ(window->LblHeatIndex()->Text(), "Heat Index = 94.6 \xC2\xB0""F");
  EXPECT_EQ(window->LblWindChill()->Text(), "Wind Chill = -53.03 \xC2\xB0""F");
}

// One row of the parameterised test. The same temperature and second value go into both pairs of
// fields, so each row checks both formulas.
struct Calculation {
  const char* name;
  const char* temperature;
  const char* second;  // relative humidity or wind speed
  const char* heatIndex;
  const char* windChill;
};

// Lets googletest print a failing row readably instead of as raw bytes.
void PrintTo(const Calculation& c, std::ostream* out) {
  *out << "T \"" << c.temperature << "\", RH or V \"" << c.second << "\": heat index " << c.heatIndex
       << ", wind chill " << c.windChill;
}

// Derives from the fixture so each parameterised case gets the same SetUp and `window`.
class Calculations : public CalculatorWindow, public ::testing::WithParamInterface<Calculation> {};

TEST_P(Calculations, ShowTheFormattedResultInTheLabel) {
  const Calculation& c = GetParam();
  // The temperature goes into both temperature fields, and `second` into both the humidity and the
  // wind-speed fields.
  CalculateBoth(*window, c.temperature, c.second, c.temperature, c.second);
  EXPECT_EQ(window->LblHeatIndex()->Text(), Text("Heat Index = ") + c.heatIndex + " \xC2\xB0""F");
  EXPECT_EQ(window->LblWindChill()->Text(), Text("Wind Chill = ") + c.windChill + " \xC2\xB0""F");
  // The fields keep what was typed.
  EXPECT_EQ(window->txtHeatIndexTemp()->Text(), c.temperature);
}

// Among the expected rows: with V = 0, wind chill is 35.74 + 0.6215 × 50 = 66.815, shown as 66.81.
// For empty or non-numeric text both inputs count as 0, which leaves wind chill at 35.74 and heat
// index at 0.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, Calculations,
    ::testing::Values(Calculation{"RegressionTooWarmForWindChill", "90", "50", "94.6", "90"},
                      Calculation{"EightyTakesTheRegression", "80", "0", "77.78", "80"},
                      Calculation{"BelowEightyTheTemperatureItself", "79", "50", "79", "79"},
                      // V = 0: 35.74 + 0.6215 T, just below 66.815
                      Calculation{"NoWind", "50", "0", "50", "66.81"},
                      Calculation{"WindOfOne", "30", "1", "30", "31.46"},
                      Calculation{"EmptyFieldsReadAsZero", "", "", "0", "35.74"},
                      Calculation{"TextThatIsNoNumberReadsAsZero", "abc", "x", "0", "35.74"},
                      Calculation{"ColdAndWindy", "-20", "30", "-20", "-53.03"},
                      Calculation{"LargestNumbersTheFieldsTake", "999", "99", "83706.04", "999"}),
    [](const ::testing::TestParamInfo<Calculation>& info) { return std::string(info.param.name); });

TEST(CalculatorWindowTable, IsTheWindowsEighteenEntriesByteForByte) {
  // The length 288 is passed explicitly because the table holds zero bytes. Without it the
  // constructor would stop at the first one.
  const Text expected(
      "Width \xA6\x01\x00\x00" "Height \x7F\x01\x00\x00"
      "MinimumWidth @\x00\x00\x00" "MinimumHeight @\x00\x00\x00"
      "MaximumWidth \x00}\x00\x00" "MaximumHeight \x00}\x00\x00"
      "Type \x00\x00\x00\x00" "Title \x11\x00\x00\x00" "Tarnvik Brumaline"
      "HasCloseButton \x01" "HasMaximizeButton \x00" "HasMinimizeButton \x01"
      "HasFullScreenButton \x00" "HasTitleBar \x01" "Resizeable \x00" "FullScreen \x00"
      "DefaultLocation \x02\x00\x00\x00" "Visible \x01" "HasBackgroundColor \x00",
      288);
  // The serialised window rows must match the expected bytes exactly, including the binary fields
  // between the property names.
  EXPECT_EQ(WindowTable(Window1Rows::Window), expected);
}

TEST_F(CalculatorWindow, ClassRecordHoldsTheFinishedClass) {
  const ClassRecord& record = Window1::Lookup_();
  // Lookup_ must return one shared record, not a fresh copy on each call.
  EXPECT_EQ(&record, &Window1::Lookup_());
  EXPECT_EQ(record.name, "Window1.Window1");
  EXPECT_EQ(record.base, &DesktopWindow::Lookup_());
  // Counts for the whole record, inherited entries included. The own members checked below start
  // at index 41.
  EXPECT_EQ(record.members.size(), 68u);
  EXPECT_EQ(record.vtable.size(), 47u);
  EXPECT_EQ(record.events.size(), 34u);
  EXPECT_EQ(record.properties.size(), 46u);
  ASSERT_EQ(record.attributes.size(), 1u);
  EXPECT_EQ(record.attributes[0].name, "DefaultEvent");
  EXPECT_EQ(record.attributes[0].value, "Opening");
  EXPECT_EQ(record.attributes[0].valueFlag, 1);

  const char* ownNames[] = {
      "Layout", "CreateControls", "_CreateControls0", "btnCalculateHI", "Separator1", "LblHeatIndex",
      "lblHeatIndexTemp", "lblRelativeHumidity", "txtHeatIndexTemp", "txtRelativeHumidity",
      "btnCalculateWC", "LblWindChill", "lblWindSpeedTemp", "lblWindSpeed", "txtWindChillTemp",
      "txtWindSpeed", "Separator2", "btnAbout", "btnLicense", "btnCalculateHI_Pressed",
      "btnCalculateWC_Pressed", "btnAbout_Pressed", "btnLicense_Pressed", "Event_Closing",
      "IsEventImplemented", "HeatIndex", "WindChill"};
  // The window's own members follow the 41 inherited ones. The failure message gives a one-based
  // entry number, hence 42 + i.
  for (std::size_t i = 0; i < std::size(ownNames); ++i)
    EXPECT_EQ(record.members[41 + i].name, ownNames[i]) << "entry " << 42 + i;
  // The first 41 members must repeat the base record's names in the same order.
  for (std::size_t i = 0; i < 41; ++i)
    EXPECT_EQ(record.members[i].name, DesktopWindow::Lookup_().members[i].name);

  // Entry 43 is "_CreateControls0", the third own member, and the only one checked here for a
  // Hidden attribute.
  const MemberEntry& hidden = record.members[43];
  EXPECT_EQ(hidden.flags, 385u);
  ASSERT_EQ(hidden.attributes.size(), 1u);
  EXPECT_EQ(hidden.attributes[0].name, "Hidden");
  EXPECT_EQ(hidden.attributes[0].valueFlag, 0);
  // Entry 44 is btnCalculateHI, the first control accessor.
  EXPECT_EQ(record.members[44].flags, 64u);  // an accessor: private, no slot
  EXPECT_EQ(record.members[44].slot, -1);
  // Entry 66 is "HeatIndex", the 26th own member. It is expected at slot 45.
  EXPECT_EQ(record.members[66].signature, "%f8%f8f8");
  EXPECT_EQ(record.members[66].slot, 45);

  // Every virtual member's slot holds its code; the base's slots are the window's.
  for (const MemberEntry& member : record.members) {
    if (member.flags & MemberFlags::Virtual) {
      // at() throws for a slot outside the 47-entry table, so a bad slot fails the test rather
      // than reading out of bounds.
      EXPECT_EQ(record.vtable.at(member.slot).code, member.code) << member.name;
    }
  }
  // The first 37 slots are expected to hold the base window's code unchanged.
  for (std::size_t slot = 0; slot < 37; ++slot)
    EXPECT_EQ(record.vtable[slot].code, DesktopWindow::Lookup_().vtable[slot].code);

  EXPECT_TRUE(record.events[15].handler);  // Layout
  EXPECT_TRUE(record.events[7].handler);   // CreateControls
  EXPECT_TRUE(record.events[3].handler);   // Closing
  EXPECT_FALSE(record.events[27].handler); // no Opening handler
}

TEST_F(CalculatorWindow, AnswersWhichEventsItHandles) {
  EXPECT_TRUE(window->IsEventImplemented("Closing"));
  // The event name is expected to match regardless of case.
  EXPECT_TRUE(window->IsEventImplemented("closing"));
  EXPECT_TRUE(window->IsEventImplemented("Layout"));
  // Opening must answer false even though the record's DefaultEvent attribute names it, because
  // the window has no Opening handler.
  EXPECT_FALSE(window->IsEventImplemented("Opening"));
  EXPECT_FALSE(window->IsEventImplemented("Paint"));
}

TEST_F(CalculatorWindow, InstanceAccessorReturnsTheSameWindowWithANewWeakReference) {
  // Each ImplicitReference_ call is expected to make a new WeakRef, while Window1() keeps
  // returning the same window.
  Ref<WeakRef> first = window->ImplicitReference_();
  Ref<class Window1> again = Window1();
  EXPECT_EQ(again, window);
  Ref<WeakRef> second = again->ImplicitReference_();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // The second weak reference still resolves to the very window object the fixture holds.
  EXPECT_EQ(second->Value().Get(), static_cast<Object*>(window.Get()));
}

TEST_F(CalculatorWindow, ControlAccessorFindsNothingUnderAnUnknownName) {
  // An unknown name gives a null result. A control of the wrong kind, since txtWindSpeed is a text
  // field and not a label, or a null window raises instead.
  EXPECT_FALSE(WindowFrame::ControlNamed<DesktopLabel>(window.Get(), "lblNoSuchLabel"));
  EXPECT_THROW(WindowFrame::ControlNamed<DesktopLabel>(window.Get(), "txtWindSpeed"), Raised);
  EXPECT_THROW(WindowFrame::ControlNamed<DesktopLabel>(nullptr, "LblHeatIndex"), Raised);
}

}  // namespace
