// The kit's custom buttons made from the calculator window's layout tables:
// the colours they draw in each state, their Pressed event, their place on
// the accessibility bus and their keeping out of the keyboard focus.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/Window1Rows.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/support/DrawnWidget.h"

namespace {

const CustomButtonRow& calculateHeatIndex = Window1Rows::btnCalculateHI;
const CustomButtonRow& about = Window1Rows::btnAbout;

// The caption's colours: white, and light grey where the button is disabled.
constexpr Color Caption{0xFFFFFF};
constexpr Color DisabledCaption{0xE0E0E0};

struct PressedProbe {
  static inline int calls = 0;
  static inline Ref<DesktopCustomButton> source;
  static void Handle(Ref<DesktopCustomButton> button) {
    ++calls;
    source = button;
  }
};

// The face as drawn: the button's draw handler into an image of its size.
struct Rendering : DrawnWidget {
  using DrawnWidget::DrawnWidget;

  // The face's colour, at the middle of its left edge (clear of the corners).
  std::uint32_t Face() const { return Pixel(3, height / 2); }
  // Whether the caption's colour shows anywhere in the middle of the face.
  bool Shows(Color caption) const {
    for (int y = 4; y < height - 4; ++y)
      for (int x = 10; x < width - 10; ++x)
        if (Pixel(x, y) == caption.word) return true;
    return false;
  }
};

class CustomButtonTest : public ControlsOnWindow {
protected:
  Ref<DesktopCustomButton> MakeButton(const CustomButtonRow& row) {
    Ref<DesktopCustomButton> button = Make<DesktopCustomButton>(row.name);
    SetProperties_(*button, CustomButtonTable(row));
    Binding handler = BindOf<&PressedProbe::Handle>();
    RuntimeAddEventHandler(*button, DesktopCustomButton::Events::Pressed.index,
                           &decltype(DesktopCustomButton::Events::Pressed)::Dispatch,
                           RuntimeCreateDelegate(handler.invoker, handler.code, nullptr,
                                                 "%%o<DesktopCustomButton>", 0));
    return button;
  }

  void TearDown() override {
    SetDarkAppearance(false);
    PressedProbe::source.Reset();
    ControlsOnWindow::TearDown();
  }

  // Moves the real pointer to the widget's middle, in the X server.
  static void PointAt(GtkWidget* widget) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, top, gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &x, &y);
    int originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    gdk_device_warp(gdk_seat_get_pointer(seat), gtk_widget_get_screen(widget), originX + x,
                    originY + y);
  }

  // A press or release of the first mouse button in the button's middle, as
  // the desktop delivers it to the button's input window.
  static void Button(GtkWidget* widget, GdkEventType type) {
    GdkWindow* window = gtk_button_get_event_window(GTK_BUTTON(widget));
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = gtk_widget_get_allocated_width(widget) / 2.0;
    event->button.y = gtk_widget_get_allocated_height(widget) / 2.0;
    event->button.button = GDK_BUTTON_PRIMARY;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
};

TEST_F(CustomButtonTest, CalculatorButtonsTakeTheirTables) {
  const ClassRecord& record = DesktopCustomButton::Lookup_();
  EXPECT_EQ(record.FindEvent("Pressed"), DesktopCustomButton::Events::Pressed.index);
  EXPECT_EQ(record.events[21].signature, "%%o<DesktopCustomButton>");
  EXPECT_TRUE(std::is_sorted(record.events.begin(), record.events.end(),
                             [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));

  const CustomButtonRow rows[] = {calculateHeatIndex, Window1Rows::btnCalculateWC, about,
                                  Window1Rows::btnLicense};
  const char* const captions[] = {"Calculate Heat Index", "Calculate Wind Chill", "About", "License"};
  const std::size_t tableBytes[] = {1027, 1027, 1006, 1010};
  std::vector<Ref<DesktopCustomButton>> buttons;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    ASSERT_EQ(CustomButtonTable(rows[i]).size(), tableBytes[i]);
    buttons.push_back(MakeButton(rows[i]));
    DesktopCustomButton& button = *buttons.back();
    EXPECT_EQ(button.Caption(), captions[i]);
    // The last entries decode with the types the kit declares.
    EXPECT_EQ(std::get<double>(GetProperty(button, "ArcSize")), 8.0);
    EXPECT_EQ(std::get<std::int32_t>(GetProperty(button, "FontUnit")), 0);
    EXPECT_EQ(std::get<Color>(GetProperty(button, "DBBackColor")).word, 0xFFFFFFFFu);
    EXPECT_EQ(std::get<Color>(GetProperty(button, "DMButtonColor")).word, 0xF26B3Au);

    GtkWidget* widget = button.Widget();
    EXPECT_FALSE(gtk_widget_get_can_focus(widget));
    EXPECT_FALSE(gtk_widget_get_focus_on_click(widget));
    // Assistive technology sees a push button named by its caption.
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_PUSH_BUTTON);
    EXPECT_STREQ(atk_object_get_name(accessible), captions[i]);
  }

  ShowAndSettle();
  for (const auto& button : buttons) {
    SCOPED_TRACE(button->Name());
    GtkAllocation allocation;
    gtk_widget_get_allocation(button->Widget(), &allocation);
    EXPECT_EQ(allocation.width, 160);
    EXPECT_EQ(allocation.height, 30);
  }
}

TEST_F(CustomButtonTest, FaceAndCaptionColoursFollowTheState) {
  Ref<DesktopCustomButton> orange = MakeButton(calculateHeatIndex);
  ShowAndSettle();
  GtkWidget* widget = orange->Widget();

  {
    Rendering normal(widget);
    EXPECT_EQ(normal.Face(), 0xF26B3Au);
    EXPECT_TRUE(normal.Shows(Caption));
  }
  {
    gtk_widget_set_state_flags(widget, GTK_STATE_FLAG_ACTIVE, FALSE);
    Rendering pressed(widget);
    EXPECT_EQ(pressed.Face(), 0xF68962u);
    gtk_widget_unset_state_flags(widget, GTK_STATE_FLAG_ACTIVE);
  }
  {
    // Without HasHoverColor the pointer over the button changes nothing.
    gtk_widget_set_state_flags(widget, GTK_STATE_FLAG_PRELIGHT, FALSE);
    Rendering hovered(widget);
    EXPECT_EQ(hovered.Face(), 0xF26B3Au);
    SetProperty(*orange, "HasHoverColor", true);
    Rendering hoverColoured(widget);
    EXPECT_EQ(hoverColoured.Face(), 0xF85C24u);
    gtk_widget_unset_state_flags(widget, GTK_STATE_FLAG_PRELIGHT);
  }
  {
    SetProperty(*orange, "Enabled", false);
    Rendering disabled(widget);
    EXPECT_EQ(disabled.Face(), 0xB0B0B0u);
    EXPECT_TRUE(disabled.Shows(DisabledCaption));
    EXPECT_FALSE(disabled.Shows(Caption));
    SetProperty(*orange, "Enabled", true);
  }
}

TEST_F(CustomButtonTest, DarkColoursOnlyWhereTheButtonAsksForThem) {
  Ref<DesktopCustomButton> green = MakeButton(about);
  CustomButtonRow separate = about;
  separate.name = "btnLicense";
  separate.separateDarkModeStyle = true;
  Ref<DesktopCustomButton> darkened = MakeButton(separate);
  ShowAndSettle();

  SetDarkAppearance(true);
  EXPECT_EQ(Rendering(green->Widget()).Face(), 0x008000u);
  EXPECT_EQ(Rendering(darkened->Widget()).Face(), 0xF26B3Au);
  SetDarkAppearance(false);
  EXPECT_EQ(Rendering(darkened->Widget()).Face(), 0x008000u);
}

TEST_F(CustomButtonTest, AClickRaisesPressedOnceAndTakesNoFocus) {
  Ref<DesktopCustomButton> button = MakeButton(calculateHeatIndex);
  ShowAndSettle();
  GtkWidget* widget = button->Widget();
  const int before = PressedProbe::calls;

  PointAt(widget);
  ASSERT_TRUE(RunUntil(
      [&] { return (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_PRELIGHT) != 0; }));
  Button(widget, GDK_BUTTON_PRESS);
  ASSERT_TRUE(
      RunUntil([&] { return (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_ACTIVE) != 0; }));
  EXPECT_EQ(Rendering(widget).Face(), 0xF68962u);
  EXPECT_EQ(PressedProbe::calls, before);  // not until the button comes up

  Button(widget, GDK_BUTTON_RELEASE);
  ASSERT_TRUE(RunUntil([&] { return PressedProbe::calls > before; }));
  Settle();
  EXPECT_EQ(PressedProbe::calls, before + 1);
  EXPECT_EQ(PressedProbe::source, button);
  EXPECT_FALSE(gtk_widget_has_focus(widget));
  EXPECT_EQ(Rendering(widget).Face(), 0xF26B3Au);
}

TEST_F(CustomButtonTest, TheAccessibleClickActionPressesTheButton) {
  Ref<DesktopCustomButton> button = MakeButton(about);
  ShowAndSettle();
  AtkObject* accessible = gtk_widget_get_accessible(button->Widget());
  ASSERT_TRUE(ATK_IS_ACTION(accessible));
  AtkAction* action = ATK_ACTION(accessible);
  ASSERT_GE(atk_action_get_n_actions(action), 1);
  EXPECT_STREQ(atk_action_get_name(action, 0), "click");

  const int before = PressedProbe::calls;
  EXPECT_TRUE(atk_action_do_action(action, 0));
  ASSERT_TRUE(RunUntil([&] { return PressedProbe::calls > before; }));
  Settle(std::chrono::milliseconds(400));
  EXPECT_EQ(PressedProbe::calls, before + 1);

  // A disabled button cannot be pressed this way either.
  button->SetEnabled(false);
  atk_action_do_action(action, 0);
  Settle(std::chrono::milliseconds(400));
  EXPECT_EQ(PressedProbe::calls, before + 1);

  // The caption names it; an accessibility label, where given, names it instead.
  button->SetCaption("About Brumaline");
  EXPECT_STREQ(atk_object_get_name(accessible), "About Brumaline");
  SetProperty(*button, "AccessibilityLabel", Text("Show the About window"));
  EXPECT_STREQ(atk_object_get_name(accessible), "Show the About window");
}

}  // namespace
