#pragma once
// For control tests: a real window, controls made for it the way a window
// class's control creation makes them (allocated for the window, constructed
// through slot 5, registered by name, colours set in code, then the layout
// table). The tables come from the program's own encoders (ControlTables).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "frame/ControlTables.h"
#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Framework.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ColorGroup.h"
#include "tests/support/GtkTestSupport.h"

// A colour group holding one colour, made from a 64-bit integer as the
// program makes its control colours.
inline Ref<ColorGroup> ColourFromInteger(std::uint64_t value) {
  Ref<ColorGroup> group = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
  Call(*group, ColorGroup::Slots::Operator_ConvertFromInteger, value);
  return group;
}

class ControlsOnWindow : public ::testing::Test {
protected:
  void SetUp() override {
    // As the program starts: the theme's minimum control sizes are gone.
    NormalizeLinuxControlSizes_();
    window_ = CheckCast<DesktopWindow>(RuntimeNewObject(DesktopWindow::Lookup_()));
    Call(*window_, DesktopWindow::Slots::Constructor);
    window_->SetWidth(422);
    window_->SetHeight(383);
    Call(*window_, DesktopWindow::Slots::Show, Ref<DesktopWindow>());
  }

  void TearDown() override {
    if (window_ && !window_->IsClosed()) Call(*window_, DesktopWindow::Slots::Close);
    window_.Reset();
    Settle(std::chrono::milliseconds(20));
  }

  // Steps 1 to 5 of making a control: allocated for the window, its own
  // constructor, registered under its name; the window holds it.
  template <class C>
  Ref<C> Make(const Text& name) {
    Ref<Object> made = Call(*window_, DesktopWindow::Slots::New_,
                            static_cast<void*>(const_cast<ClassRecord*>(&C::Lookup_())));
    Call(*made, DesktopUIControl::Slots::Constructor);
    Call(*window_, DesktopWindow::Slots::AddControl_, name, made);
    return CheckCast<C>(Call(*window_, DesktopWindow::Slots::ControlByName_, name));
  }

  // Lets the window lay out and draw.
  void ShowAndSettle() {
    GtkWidget* top = window_->GtkWindowWidget();
    ASSERT_TRUE(WaitUntilPainted(top)) << "the window is shown and laid out";
    Settle(std::chrono::milliseconds(50));
  }

  Ref<DesktopWindow> window_;
};
