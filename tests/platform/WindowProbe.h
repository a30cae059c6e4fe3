#pragma once
// For the window tests: window and control classes built on the framework's
// records the way the program builds its own (RuntimeNewClass on the base
// record, the base's virtual table copied, event hooks to the class's
// methods), the window table from the program's own encoder, and a
// check that a call raises a given framework exception.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator/Window1Rows.h"
#include "frame/ControlTables.h"
#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/LayoutTable.h"
#include "tests/support/GtkTestSupport.h"

// The statement raises a framework exception of class E (or a subclass).
#define EXPECT_RAISES(statement, E)                                                   \
  do {                                                                                \
    try {                                                                             \
      statement;                                                                      \
      ADD_FAILURE() << #statement " raised nothing";                                  \
    } catch (const Raised& raised) {                                                  \
      EXPECT_TRUE(raised.Exception()->Class().IsA(E::Lookup_()))                      \
          << #statement " raised " << raised.what() << ", not " << E::ClassName;      \
    }                                                                                 \
  } while (false)

// The calculator window's settings, which the window tests start from.
inline const WindowRow& CalculatorWindow = Window1Rows::Window;

// A window class as the program writes one: its Layout applies its table,
// its CreateControls makes its controls, and it answers Opening, Closing and
// CancelClosing. What each does is given per window before its construction.
class ProbeWindow : public DesktopWindow {
public:
  static constexpr const char* ClassName = "ProbeWindow";

  Text table = WindowTable(CalculatorWindow);
  std::vector<std::string> log;
  std::function<void(ProbeWindow&)> createControls;
  std::function<void(ProbeWindow&)> opening;
  std::function<void(ProbeWindow&)> closing;
  bool keepOpen = false;  // the CancelClosing answer

  void Layout() {
    log.push_back("Layout");
    SetProperties_(*this, table);
  }
  void CreateControls() {
    log.push_back("CreateControls");
    if (createControls) createControls(*this);
  }
  void Opening() {
    log.push_back("Opening");
    if (opening) opening(*this);
  }
  void EventClosing() {
    log.push_back("Closing");
    if (closing) closing(*this);
  }
  bool CancelClosing(bool) {
    log.push_back("CancelClosing");
    return keepOpen;
  }
};

// A class record derived from `base` the way the program's class builders
// derive theirs.
inline ClassRecord& DeriveRecord(const ClassRecord& base, const char* name,
                                 Object* (*allocate)(), std::size_t size) {
  ClassRecord& record = RuntimeNewClass(&base, 0, 0, static_cast<std::int32_t>(base.events.size()),
                                        0, static_cast<std::int32_t>(base.properties.size()), 0);
  record.name = name;
  record.allocate = allocate;
  record.instanceSize = size;
  record.vtable = RuntimeNewVtable(static_cast<std::int32_t>(base.vtable.size()));
  for (std::size_t i = 0; i < base.vtable.size(); ++i) record.vtable[i] = base.vtable[i];
  return record;
}

inline void Hook(ClassRecord& record, std::int32_t event, const Binding& method) {
  record.events.at(static_cast<std::size_t>(event)).handler = method.code;
  record.events.at(static_cast<std::size_t>(event)).invoker = method.invoker;
}

// A probe window class of its own qualified name (each test names its own,
// so that finding the live window of a class finds only that test's).
inline const ClassRecord& ProbeWindowClass(const char* qualifiedName) {
  ClassRecord& record = DeriveRecord(DesktopWindow::Lookup_(), qualifiedName,
                                     &Allocate<ProbeWindow>, sizeof(ProbeWindow));
  Hook(record, DesktopWindow::Events::Layout.index, BindOf<&ProbeWindow::Layout>());
  Hook(record, DesktopWindow::Events::CreateControls.index, BindOf<&ProbeWindow::CreateControls>());
  Hook(record, DesktopWindow::Events::Opening.index, BindOf<&ProbeWindow::Opening>());
  Hook(record, DesktopWindow::Events::Closing.index, BindOf<&ProbeWindow::EventClosing>());
  Hook(record, DesktopWindow::Events::CancelClosing.index, BindOf<&ProbeWindow::CancelClosing>());
  return record;
}

// A new, not yet constructed probe window.
inline Ref<ProbeWindow> NewProbeWindow(const ClassRecord& record) {
  Ref<Object> made = RuntimeNewObject(record);
  return Ref<ProbeWindow>(static_cast<ProbeWindow*>(made.Get()));
}

// A control whose widget is a plain GtkEntry: enough to be placed, anchored,
// focused and styled like any control.
class ProbeControl : public DesktopUIControl {
public:
  static constexpr const char* ClassName = "ProbeControl";
  static const ClassRecord& Lookup_() {
    static const ClassRecord& record = BuildFrameworkClass({
        .name = ClassName,
        .base = &DesktopUIControl::Lookup_(),
        .allocate = &Allocate<ProbeControl>,
        .instanceSize = sizeof(ProbeControl),
        .vtableSize = DesktopUIControl::FirstOwnSlot,
        .members = {{"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
                     DesktopUIControl::Slots::Constructor.index,
                     BindOf<&ProbeControl::Constructor>()}},
    });
    return record;
  }

  void Constructor() {
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
    AttachWidget(entry);
    style_.Attach(entry);
    DesktopUIControl::Constructor();
  }

  using DesktopUIControl::SetTakesFocus;
  WidgetStyle& Style() { return style_; }
};

// Makes a probe control for `window` as the program's control creation does:
// allocated for the window, constructed through slot 5, registered by name,
// then set up by its layout table.
inline Ref<ProbeControl> AddProbeControl(DesktopWindow& window, const char* name,
                                         const LayoutTable& table) {
  Ref<Object> made = Call(window, DesktopWindow::Slots::New_,
                          static_cast<void*>(const_cast<ClassRecord*>(&ProbeControl::Lookup_())));
  Call(*made, DesktopUIControl::Slots::Constructor);
  Call(window, DesktopWindow::Slots::AddControl_, Text(name), made);
  SetProperties_(*made, table.Bytes());
  return CheckCast<ProbeControl>(made);
}

inline LayoutTable ControlRectangle(const char* name, std::int32_t left, std::int32_t top,
                                    std::int32_t width, std::int32_t height, bool lockLeft,
                                    bool lockTop, bool lockRight, bool lockBottom) {
  LayoutTable table;
  table.String("Name", name)
      .Integer("Left", left)
      .Integer("Top", top)
      .Integer("Width", width)
      .Integer("Height", height)
      .Boolean("LockLeft", lockLeft)
      .Boolean("LockTop", lockTop)
      .Boolean("LockRight", lockRight)
      .Boolean("LockBottom", lockBottom);
  return table;
}

// The size GTK gave the window's content, in points.
inline std::pair<int, int> ContentSize(const DesktopWindow& window) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(window.ContentArea(), &allocation);
  return {allocation.width, allocation.height};
}

inline bool WaitForContentSize(const DesktopWindow& window, int width, int height) {
  return RunUntil([&] {
    return gtk_widget_get_mapped(window.GtkWindowWidget()) &&
           ContentSize(window) == std::pair<int, int>(width, height);
  });
}

inline GdkRectangle AllocationOf(GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  return allocation;
}
