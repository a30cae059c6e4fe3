// The framework window's class record against the framework's own list: the
// program's window classes copy its slots, repeat its member entries and
// number its events, so each must sit where the framework puts it.
#include <algorithm>
#include <set>

#include "platform/runtime/Property.h"
#include "tests/platform/WindowProbe.h"

namespace {

// One expected member-table entry: its 0-based place, name, signature string, flags and the vtable
// slot it fills. Rows whose entry fills no slot carry -1, and each of those has flags 64.
struct MemberRow {
  std::size_t entry;  // 0-based place in the member table
  const char* name;
  const char* signature;
  std::uint32_t flags;
  std::int32_t slot;
};

// Rows sample the table rather than list it whole. The last row, __New at entry 40, fills slot 36,
// the last of the 37 slots that HasTheFrameworksShape requires. Entries left out here, such as 29
// and 31, are still checked by the slot-order loop in the next test.
constexpr MemberRow Rows[] = {
    {0, "AcceptFileDrop", "%%s", 257, 0},
    {5, "BitmapForCaching", "%o<Picture>%i4i4", 257, 5},
    {6, "Close", "%%", 257, 6},
    {7, "Constructor", "%%", 257, 7},
    {18, "Refresh", "%%b", 257, 18},
    {19, "Refresh", "%%i4i4i4i4b", 257, 19},
    {20, "RemoveControl", "%%o<DesktopContainer>", 257, 20},
    {24, "Show", "%%o<DesktopWindow>", 257, 24},
    {26, "ShowPopover", "%%o<DesktopUIControl>i4<DesktopWindow.DisplaySides>bbi4i4", 257, 26},
    {27, "Window", "%%", 288, 27},
    {28, "_AddControl", "%%so<Object>", 257, 28},
    {30, "_ControlByName", "%o<Object>%s", 257, 30},
    {32, "_DelayedPopupClose", "%%v", 257, 32},
    {33, "_DependencyList", "%%", 257, 33},
    {34, "_GetControl", "%o<Object>%s", 64, -1},
    {35, "_GetControlArray", "%o<Object>%si4", 64, -1},
    {36, "_Move", "%%i4i4i4i4", 257, 34},
    {37, "_WindowContainerDeactivated", "%%o<DesktopWindow>", 257, 35},
    {38, "__Exit", "%%", 64, -1},
    {39, "__Init", "%%", 64, -1},
    {40, "__New", "%o<Object>%p", 257, 36},
};

}  // namespace

// Pins the counts that derived window classes build on. DeriveRecord copies the base vtable slot
// by slot and sizes the new record's events and properties from the base, so a slot, event or
// property added or removed here shifts every program class built that way.
TEST(WindowRecord, HasTheFrameworksShape) {
  const ClassRecord& record = DesktopWindow::Lookup_();
  EXPECT_EQ(record.name, "DesktopWindow");
  EXPECT_EQ(record.kind, ClassKind);
  ASSERT_EQ(record.vtable.size(), 37u);
  for (std::size_t slot = 0; slot < record.vtable.size(); ++slot)
    EXPECT_TRUE(record.vtable[slot]) << "slot " << slot << " is empty";
  ASSERT_EQ(record.members.size(), 41u);
  EXPECT_EQ(record.events.size(), 34u);
  EXPECT_EQ(record.properties.size(), 46u);
  // A set keeps one copy of each name, so 46 names from 46 entries means that no property name
  // occurs twice.
  std::set<Text> names;
  for (const PropertyEntry& property : record.properties) names.insert(property.name);
  EXPECT_EQ(names.size(), 46u) << "a property is listed twice";
}

TEST(WindowRecord, MemberEntriesSitWhereTheFrameworkListsThem) {
  const ClassRecord& record = DesktopWindow::Lookup_();
  for (const MemberRow& row : Rows) {
    SCOPED_TRACE(row.name);
    // at() throws if the table is shorter than the row's place, so a short table ends the test
    // with an error instead of reading past the end.
    const MemberEntry& entry = record.members.at(row.entry);
    EXPECT_EQ(entry.name, row.name);
    EXPECT_EQ(entry.signature, row.signature);
    EXPECT_EQ(entry.flags, row.flags);
    EXPECT_EQ(entry.slot, row.slot);
    EXPECT_NE(entry.code, nullptr);
    // Entries with slot -1 have code but no vtable slot. For every other entry, the slot must hold
    // the same code as the entry, so a call through the slot and a call by member name reach one
    // function.
    if (row.slot >= 0) {
      EXPECT_EQ(record.vtable[row.slot].code, entry.code);
    }
  }
  // Entries 1 to 34 are slots 0 to 33 in slot order.
  for (std::int32_t slot = 0; slot < 34; ++slot)
    EXPECT_EQ(record.members[slot].slot, slot) << record.members[slot].name;
}

// ProbeWindowClass hooks its methods by these index constants. If a constant disagreed with the
// record's order, a probe method would be bound to a different event.
TEST(WindowRecord, EventsAreNumberedAlphabetically) {
  const auto& events = DesktopWindow::Lookup_().events;
  EXPECT_EQ(events[DesktopWindow::Events::Closing.index].name, "Closing");
  EXPECT_EQ(events[DesktopWindow::Events::CreateControls.index].name, "CreateControls");
  EXPECT_EQ(events[DesktopWindow::Events::Layout.index].name, "Layout");
  EXPECT_EQ(events[DesktopWindow::Events::Opening.index].name, "Opening");
  EXPECT_EQ(events[DesktopWindow::Events::CancelClosing.index].name, "CancelClosing");
  EXPECT_EQ(events[DesktopWindow::Events::Resized.index].name, "Resized");
  EXPECT_EQ(events.front().name, "Activated");
  EXPECT_EQ(events.back().name, "SetupBindings");
  EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                             [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
}

// ProbeWindow::Layout feeds the encoded window table to SetProperties_. Each property it may carry
// must be found by name, have this type string and have a setter.
TEST(WindowRecord, DeclaresTheTypesWindowLayoutTablesAreReadWith) {
  const ClassRecord& record = DesktopWindow::Lookup_();
  const std::pair<const char*, const char*> expected[] = {
      {"Width", "i4"},          {"Height", "i4"},
      {"MinimumWidth", "i4"},   {"MinimumHeight", "i4"},
      {"MaximumWidth", "i4"},   {"MaximumHeight", "i4"},
      {"Type", "i4<DesktopWindow.Types>"},
      {"Title", "s"},           {"HasCloseButton", "b"},
      {"HasMaximizeButton", "b"}, {"HasMinimizeButton", "b"},
      {"HasFullScreenButton", "b"}, {"HasTitleBar", "b"},
      {"Resizeable", "b"},      {"FullScreen", "b"},
      {"DefaultLocation", "i4<DesktopWindow.Locations>"},
      {"Visible", "b"},         {"HasBackgroundColor", "b"},
      {"BackgroundColor", "o<ColorGroup>"}, {"_ImplicitReference", "o<WeakRef>"},
      {"Left", "i4"},           {"Top", "i4"},
  };
  for (const auto& [name, type] : expected) {
    const PropertyEntry* property = record.FindProperty(name);
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(property, nullptr) << name;
    EXPECT_EQ(property->type, type) << name;
    EXPECT_NE(property->set, nullptr) << name;
  }
}

TEST(WindowRecord, WhatThePlatformDoesNotOfferRefusesLoudly) {
  Ref<DesktopWindow> window = CheckCast<DesktopWindow>(RuntimeNewObject(DesktopWindow::Lookup_()));
  const ClassRecord& record = DesktopWindow::Lookup_();
  // Calls the slot's code directly through its own invoker with the given arguments, on a window
  // that was allocated but never constructed. Each check therefore reaches only that slot's code.
  auto callSlot = [&](std::int32_t slot, std::span<const Value> arguments) {
    const VtableSlot& entry = record.vtable[slot];
    entry.invoker(entry.code, *window, arguments);
  };
  EXPECT_RAISES(callSlot(0, std::array<Value, 1>{Text("text/plain")}),
                UnsupportedOperationException);                          // AcceptFileDrop
  EXPECT_RAISES(callSlot(10, {}), UnsupportedOperationException);       // Controls
  EXPECT_RAISES(callSlot(25, std::array<Value, 1>{Value()}), UnsupportedOperationException);
  // Slot 32 is the _DelayedPopupClose entry in Rows. It is given one empty Value, the same as slot
  // 25.
  EXPECT_RAISES(callSlot(32, std::array<Value, 1>{Value()}), UnsupportedOperationException);
  // Properties the platform lacks refuse in the same way, both when read and when written.
  EXPECT_RAISES(GetProperty(*window, "Backdrop"), UnsupportedOperationException);
  EXPECT_RAISES(SetProperty(*window, "MenuBarVisible", true), UnsupportedOperationException);
}
