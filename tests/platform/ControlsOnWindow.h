#pragma once
// For control tests: a real window, controls made for it the way a window
// class's control creation makes them (allocated for the window, constructed
// through slot 5, registered by name, colours set in code, then the layout
// table), and the layout tables of the calculator window written with the
// layout-table encoder, entry by entry in their stored order.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Framework.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/LayoutTable.h"
#include "tests/support/GtkTestSupport.h"

constexpr std::int32_t NotInAControlArray = -2147483648;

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
    RunUntil([&] { return gtk_widget_get_mapped(top); });
    Settle(std::chrono::milliseconds(150));
  }

  Ref<DesktopWindow> window_;
};

// ---- The calculator window's layout tables ----------------------------------

struct LabelRow {
  const char* name;
  std::int32_t left, top, width, height;
  bool lockRight;
  std::int32_t tabIndex;
  bool tabStop;
  const char* text;
  float fontSize;
  std::int32_t alignment;
  std::size_t tableBytes;
};

inline Text LabelTable(const LabelRow& row) {
  LayoutTable table;
  table.String("Name", row.name)
      .Integer("Index", NotInAControlArray)
      .Integer("Left", row.left)
      .Integer("Top", row.top)
      .Integer("Width", row.width)
      .Integer("Height", row.height)
      .Boolean("LockLeft", true)
      .Boolean("LockTop", true)
      .Boolean("LockRight", row.lockRight)
      .Boolean("LockBottom", false)
      .Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", row.tabStop)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .String("Tooltip", "")
      .Boolean("Multiline", false)
      .Boolean("Selectable", false)
      .Integer("TextAlignment", row.alignment)
      .Boolean("Transparent", false)
      .String("Text", row.text)
      .Boolean("Visible", true)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .String("FontName", "System")
      .Boolean("Underline", false)
      .Single("FontSize", row.fontSize)
      .Byte("FontUnit", 0);
  return table.Bytes();
}

inline Text TextFieldTable(const char* name, std::int32_t left, std::int32_t top,
                           std::int32_t tabIndex, std::int32_t maximumCharacters) {
  LayoutTable table;
  table.String("Name", name)
      .Integer("Index", NotInAControlArray)
      .Integer("Left", left)
      .Integer("Top", top)
      .Integer("Width", 80)
      .Integer("Height", 25)
      .Boolean("LockLeft", true)
      .Boolean("LockTop", true)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", false)
      .Integer("TabIndex", tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", true)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .String("Format", "#")
      .String("Tooltip", "")
      .Boolean("Password", false)
      .Boolean("Transparent", false)
      .Boolean("AllowFocusRing", true)
      .Boolean("Visible", true)
      .String("FontName", "System")
      .Single("FontSize", 15.0f)
      .Byte("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .String("Hint", "")
      .String("Text", "")
      .Boolean("AllowTabs", false)
      .Integer("TextAlignment", 2)
      .Boolean("AllowSpellChecking", false)
      .Integer("MaximumCharactersAllowed", maximumCharacters)
      .String("ValidationMask", "")
      .Boolean("ReadOnly", false);
  return table.Bytes();
}

inline Text SeparatorTable(const char* name, std::int32_t top, std::int32_t tabIndex) {
  LayoutTable table;
  table.Integer("PanelIndex", 0)
      .Integer("_mIndex", 0)
      .String("_mInitialParent", "")
      .String("_mName", "")
      .Integer("_mPanelIndex", 0)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Transparent", false)
      .String("Name", name)
      .Integer("Index", NotInAControlArray)
      .Integer("Left", 0)
      .Integer("Top", top)
      .Integer("Width", 422)
      .Integer("Height", 20)
      .Boolean("LockLeft", true)
      .Boolean("LockTop", true)
      .Boolean("LockRight", true)
      .Boolean("LockBottom", false)
      .Integer("TabPanelIndex", 0)
      .Integer("TabIndex", tabIndex)
      .String("InitialParent", "")
      .Boolean("Visible", true)
      .String("Tooltip", "")
      .Boolean("Enabled", true)
      .Boolean("AllowTabStop", false);
  return table.Bytes();
}

// The two colour sets of the calculator's custom buttons.
struct ButtonColours {
  Color button, disabledButton, buttonDown, text, disabledText, splitLine, focus, hover;
};
inline constexpr ButtonColours OrangeButton{{0xF26B3A}, {0xB0B0B0}, {0xF68962}, {0xFFFFFF},
                                            {0xE0E0E0}, {0xDC6520}, {0xFF2820}, {0xF85C24}};
inline constexpr ButtonColours GreenButton{{0x008000}, {0xB0B0B0}, {0x008080}, {0xFFFFFF},
                                           {0xE0E0E0}, {0xDC6520}, {0x008000}, {0x008000}};

struct CustomButtonRow {
  const char* name;
  std::int32_t left, top;
  bool lockLeft, lockRight;
  std::int32_t tabIndex;
  const char* caption;
  ButtonColours colours;
  // What differs from the calculator's tables, for tests of other states.
  bool hasHoverColor = false;
  bool separateDarkModeStyle = false;
};

inline Text CustomButtonTable(const CustomButtonRow& row) {
  const ButtonColours& c = row.colours;
  const ButtonColours& dark = OrangeButton;
  LayoutTable table;
  table.String("Name", row.name)
      .Integer("Index", NotInAControlArray)
      .Integer("Left", row.left)
      .Integer("Top", row.top)
      .Integer("Width", 160)
      .Integer("Height", 30)
      .Boolean("LockLeft", row.lockLeft)
      .Boolean("LockTop", true)
      .Boolean("LockRight", row.lockRight)
      .Boolean("LockBottom", false)
      .Integer("TabPanelIndex", 0)
      .Integer("TabIndex", row.tabIndex)
      .Boolean("TabStop", true)
      .String("InitialParent", "")
      .Boolean("Visible", true)
      .String("Tooltip", "")
      .Boolean("Enabled", true)
      .String("Caption", row.caption)
      .String("AccessibilityLabel", "")
      .Integer("CaptionAlign", 2)
      .Integer("CaptionPlacement", 0)
      .Integer("CaptionDeltaX", 0)
      .Integer("CaptionDeltaY", 0)
      .Integer("IconAlign", 2)
      .Integer("IconDeltaX", 0)
      .Integer("IconDeltaY", 0)
      .Boolean("HasDBBackColor", false)
      .Colour("DBBackColor", {0xFFFFFFFF})
      .Boolean("HasHoverColor", row.hasHoverColor)
      .String("FontName", "System")
      .Single("FontSize", 15.0f)
      .Integer("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .Integer("ButtonType", 0)
      .Boolean("AcceptFocus", false)
      .Boolean("ToolButton", false)
      .Boolean("DoubleBuffer", false)
      .Boolean("Value", false)
      .Integer("MinWidth", 0)
      .Integer("MaxWidth", 0)
      .Boolean("AutoWidth", false)
      .Integer("FocusDrawingType", 0)
      .Colour("ButtonColor", c.button)
      .Colour("DisabledButtonColor", c.disabledButton)
      .Colour("ButtonDownColor", c.buttonDown)
      .Colour("TextColor", c.text)
      .Colour("DisabledTextColor", c.disabledText)
      .Colour("SplitLineColor", c.splitLine)
      .Boolean("UseSystemFocusColor", true)
      .Colour("FocusColor", c.focus)
      .Colour("ButtonHoverColor", c.hover)
      .Boolean("SeparateDarkModeStyle", row.separateDarkModeStyle)
      .Colour("DMButtonColor", dark.button)
      .Colour("DMDisabledButtonColor", dark.disabledButton)
      .Colour("DMButtonDownColor", dark.buttonDown)
      .Colour("DMTextColor", dark.text)
      .Colour("DMDisabledTextColor", dark.disabledText)
      .Colour("DMSplitLineColor", dark.splitLine)
      .Boolean("DMUseSystemFocusColor", true)
      .Colour("DMFocusColor", dark.focus)
      .Colour("DMButtonHoverColor", dark.hover)
      .Integer("ButtonShape", 0)
      .Double("ArcSize", 8.0);
  return table.Bytes();
}
