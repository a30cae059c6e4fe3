// The framework's push button with the About window's tables: captions,
// two default buttons, Pressed from a real click and from the keyboard.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <vector>

#include "info/winAboutRows.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/runtime/Events.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/platform/RealInput.h"

namespace {

// The About window's two push buttons.
const PushButtonRow& Button1 = winAboutRows::Button1;
// The OK button's row sets Default. The licence button's row also sets Default and TabIndex 6,
// which the later tests rely on.
const PushButtonRow& BtnLicense = winAboutRows::btnLicense;

// Every Pressed the test's handler received, with the button it named.
std::vector<DesktopButton*> pressed;

// Keeps the raw pointer of the button the event named, so a test can compare it with ok.Get() or
// licence.Get() to tell which of two buttons fired.
void OnPressed(Ref<DesktopButton> button) { pressed.push_back(button.Get()); }

void HandlePressed(DesktopButton& button) {
  // Registers OnPressed at Pressed's own event index, with that event's dispatcher, so the runtime
  // calls it with the pressing button as its one argument.
  Binding handler = BindOf<&OnPressed>();
  RuntimeAddEventHandler(
      button, DesktopButton::Events::Pressed.index,
      &decltype(DesktopButton::Events::Pressed)::Dispatch,
      RuntimeCreateDelegate(handler.invoker, handler.code, nullptr, "( DesktopButton )", 0));
}

class PushButtons : public ControlsOnWindow {
 protected:
  void SetUp() override {
    // `pressed` is shared by every test in the file. Clearing it here keeps one test's presses out
    // of the next test's checks.
    ControlsOnWindow::SetUp();
    pressed.clear();
  }

  Ref<DesktopButton> MakeFromTable(const PushButtonRow& row) {
    // The properties are set from the table first and the handler is attached after, so a property
    // that fires Pressed while the table is applied is never recorded.
    Ref<DesktopButton> button = Make<DesktopButton>(row.name);
    SetProperties_(*button, PushButtonTable(row));
    HandlePressed(*button);
    return button;
  }
};

TEST(PushButtonClass, NumbersPressedTwentyAndReadsTheAboutWindowsTables) {
  const ClassRecord& record = DesktopButton::Lookup_();
  EXPECT_TRUE(record.IsA(DesktopUIControl::Lookup_()));
  // The Pressed index must match both the lookup by name and its slot in the events list. The list
  // is sorted by name, so adding an event before "Pressed" would move it from 20.
  EXPECT_EQ(record.FindEvent("Pressed"), DesktopButton::Events::Pressed.index);
  EXPECT_EQ(DesktopButton::Events::Pressed.index, 20);
  EXPECT_EQ(record.events[20].signature, "%%o<DesktopButton>");
  EXPECT_TRUE(
      std::is_sorted(record.events.begin(), record.events.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
  // The byte sizes pin the encoded tables, so a change to the table encoding fails here before any
  // widget is made.
  EXPECT_EQ(PushButtonTable(Button1).size(), 327u);
  EXPECT_EQ(PushButtonTable(BtnLicense).size(), 345u);
}

TEST_F(PushButtons, TakeTheAboutWindowsTables) {
  Ref<DesktopButton> ok = MakeFromTable(Button1);
  Ref<DesktopButton> licence = MakeFromTable(BtnLicense);
  // GTK gives widgets a label and an allocation only after the window is shown and laid out.
  ShowAndSettle();

  EXPECT_STREQ(gtk_button_get_label(ok->ButtonWidget()), "OK");
  EXPECT_STREQ(gtk_button_get_label(licence->ButtonWidget()), "License Agreement");
  EXPECT_EQ(licence->Left(), 52);
  EXPECT_EQ(licence->Top(), 164);
  EXPECT_EQ(licence->Width(), 130);
  EXPECT_EQ(licence->Height(), 22);
  EXPECT_EQ(licence->TabIndex(), 6);
  EXPECT_TRUE(ok->Default());
  EXPECT_FALSE(ok->Cancel());
  EXPECT_TRUE(ok->Bold());
  EXPECT_EQ(ok->FontSize(), 12.0f);
  EXPECT_EQ(ok->MacButtonStyle(), 0);
  GtkAllocation allocation;
  // The drawn size must match the table's 130 by 22, not just the stored Width and Height.
  gtk_widget_get_allocation(GTK_WIDGET(licence->ButtonWidget()), &allocation);
  EXPECT_EQ(allocation.width, 130);
  EXPECT_EQ(allocation.height, 22);
}

TEST_F(PushButtons, OfTwoDefaultButtonsTheLastSetIsTheOneReturnPresses) {
  Ref<DesktopButton> ok = MakeFromTable(Button1);
  Ref<DesktopButton> licence = MakeFromTable(BtnLicense);
  ShowAndSettle();
  GtkWindow* window = GTK_WINDOW(window_->GtkWindowWidget());
  // Both tables set Default. The licence button was made second, so GTK's default widget is the
  // licence button.
  EXPECT_EQ(gtk_window_get_default_widget(window), GTK_WIDGET(licence->ButtonWidget()));

  // With no focus, Return goes to the default widget instead of activating whichever button holds
  // focus.
  gtk_window_set_focus(window, nullptr);
  PressKey(GTK_WIDGET(window), GDK_KEY_Return);
  ASSERT_TRUE(RunUntil([] { return !pressed.empty(); }));
  // After the first press, this wait lets a second Pressed arrive, so the equality check catches a
  // double press.
  Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(pressed, std::vector<DesktopButton*>{licence.Get()});

  // No longer a default button: Return presses nothing.
  pressed.clear();
  licence->SetDefault(false);
  EXPECT_EQ(gtk_window_get_default_widget(window), nullptr);
  gtk_window_set_focus(window, nullptr);
  PressKey(GTK_WIDGET(window), GDK_KEY_Return);
  Settle(std::chrono::milliseconds(100));
  EXPECT_TRUE(pressed.empty());
}

TEST_F(PushButtons, AClickPressesOnce) {
  Ref<DesktopButton> ok = MakeFromTable(Button1);
  ShowAndSettle();
  Click(GTK_WIDGET(ok->ButtonWidget()));
  ASSERT_TRUE(RunUntil([] { return !pressed.empty(); }));
  // Waits after the first press so that a click reported twice would show up as two entries.
  Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(pressed, std::vector<DesktopButton*>{ok.Get()});
}

TEST_F(PushButtons, EscapePressesTheCancelButtonOnly) {
  Ref<DesktopButton> ok = MakeFromTable(Button1);
  Ref<DesktopButton> licence = MakeFromTable(BtnLicense);
  ShowAndSettle();
  GtkWidget* window = window_->GtkWindowWidget();

  PressKey(window, GDK_KEY_Escape);
  Settle(std::chrono::milliseconds(100));
  EXPECT_TRUE(pressed.empty()) << "no cancel button yet";

  ok->SetCancel(true);
  Settle(std::chrono::milliseconds(20));  // the window takes in its new keys
  PressKey(window, GDK_KEY_Escape);
  ASSERT_TRUE(RunUntil([] { return !pressed.empty(); }));
  Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(pressed, std::vector<DesktopButton*>{ok.Get()});

  // Pressed is cleared so the next check sees only what Escape does once Cancel is off.
  pressed.clear();
  ok->SetCancel(false);
  Settle(std::chrono::milliseconds(20));
  PressKey(window, GDK_KEY_Escape);
  Settle(std::chrono::milliseconds(100));
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
