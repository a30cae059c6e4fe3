// The framework's bevel button with the licence window's OK button table:
// a light green face, a black monospace caption where "Consolas" is asked
// for, Pressed once per click, focusable but not a tab stop.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <vector>

#include "info/winLicenseRows.h"
#include "platform/desktop/DesktopBevelButton.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/support/DrawnWidget.h"
#include "tests/platform/RealInput.h"

namespace {

// The licence window's OK button.
Text BtnOKTable() { return BevelButtonTable(winLicenseRows::btnOK); }

// Builds a one-colour group from a Color value, whereas ColourFromInteger builds one from a 64-bit
// integer.
Ref<ColorGroup> ColourFrom(Color colour) {
  Ref<ColorGroup> group = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
  Call(*group, ColorGroup::Slots::Operator_ConvertFromColor, colour);
  return group;
}

// The counter is a global because the handler is a plain function bound with BindOf; SetUp clears
// it before each test.
int pressedCount = 0;
void OnPressed(Ref<DesktopBevelButton>) { ++pressedCount; }

class LicenceOKButton : public ControlsOnWindow {
 protected:
  void SetUp() override {
    ControlsOnWindow::SetUp();
    window_->SetWidth(600);
    window_->SetHeight(576);
    // As the licence window makes it: colours in code, then the table.
    button_ = Make<DesktopBevelButton>("btnOK");
    SetProperty(*button_, "BackgroundColor", Ref<Object>(ColourFrom(Color{0x80FF80})));
    SetProperty(*button_, "TextColor", Ref<Object>(ColourFromInteger(0)));
    // The table is applied after the colours, so any value it carries for a property wins over the
    // one set in code.
    SetProperties_(*button_, BtnOKTable());
    pressedCount = 0;
    Binding handler = BindOf<&OnPressed>();
    // Registers OnPressed as a delegate on the Pressed event's index, with a signature that takes
    // the button.
    RuntimeAddEventHandler(
        *button_, DesktopBevelButton::Events::Pressed.index,
        &decltype(DesktopBevelButton::Events::Pressed)::Dispatch,
        RuntimeCreateDelegate(handler.invoker, handler.code, nullptr, "( DesktopBevelButton )", 0));
  }

  GtkWidget* ButtonWidget() const { return GTK_WIDGET(button_->ButtonWidget()); }

  Ref<DesktopBevelButton> button_;
};

TEST(BevelButtonClass, NumbersPressedTwentyTwoAndReadsTheOKButtonsTable) {
  const ClassRecord& record = DesktopBevelButton::Lookup_();
  EXPECT_TRUE(record.IsA(DesktopUIControl::Lookup_()));
  EXPECT_EQ(record.FindEvent("Pressed"), DesktopBevelButton::Events::Pressed.index);
  // The index is 22 because events are kept sorted by name, as checked below, so adding an event
  // that sorts earlier would move it.
  EXPECT_EQ(DesktopBevelButton::Events::Pressed.index, 22);
  EXPECT_EQ(record.events[22].signature, "%%o<DesktopBevelButton>");
  EXPECT_TRUE(
      std::is_sorted(record.events.begin(), record.events.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
  // The encoded table for the OK button is 579 bytes long.
  EXPECT_EQ(BtnOKTable().size(), 579u);
}

TEST_F(LicenceOKButton, TakesItsTable) {
  ShowAndSettle();
  EXPECT_EQ(button_->Name(), "btnOK");
  EXPECT_STREQ(gtk_button_get_label(button_->ButtonWidget()), "OK");
  EXPECT_TRUE(button_->HasBackgroundColor());
  EXPECT_EQ(button_->FontName(), "Consolas");
  EXPECT_EQ(button_->FontSize(), 15.0f);
  EXPECT_TRUE(button_->Bold());
  EXPECT_EQ(button_->captionAlignment_, 3);
  EXPECT_EQ(button_->captionPosition_, 1);
  EXPECT_FALSE(button_->LockLeft());
  EXPECT_TRUE(button_->LockRight());
  EXPECT_TRUE(button_->LockBottom());
  GtkAllocation allocation;
  gtk_widget_get_allocation(ButtonWidget(), &allocation);
  // The button is laid out at the 84 by 24 its table gives.
  EXPECT_EQ(allocation.width, 84);
  EXPECT_EQ(allocation.height, 24);
}

TEST_F(LicenceOKButton, PaintsItsFaceLightGreenWithABlackCaption) {
  ShowAndSettle();
  // The theme fades a button's colours in: wait until the fade is over.
  Settle(std::chrono::milliseconds(500));
  DrawnWidget drawn(ButtonWidget());
  // Left of the centred caption, clear of the frame.
  EXPECT_EQ(drawn.Pixel(8, drawn.height / 2), 0x80FF80u);
  EXPECT_EQ(drawn.Pixel(drawn.width - 8, drawn.height / 2), 0x80FF80u);
  // The darkest caption pixel is black, not the theme's dark grey.
  std::uint32_t darkest = 0xFFFFFF;
  int darkestSum = 3 * 255;
  for (int y = 2; y < drawn.height - 2; ++y)
    for (int x = 2; x < drawn.width - 2; ++x) {
      std::uint32_t pixel = drawn.Pixel(x, y);
      int sum = int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
      if (sum < darkestSum) darkestSum = sum, darkest = pixel;
    }
  // A sum of 48 or less allows at most 16 per channel on average; pure black sums to 0.
  EXPECT_LE(darkestSum, 3 * 16) << std::hex << darkest;
}

TEST_F(LicenceOKButton, ShowsConsolasAsAnInstalledMonospaceFont) {
  ShowAndSettle();
  GtkWidget* caption = gtk_bin_get_child(GTK_BIN(ButtonWidget()));
  ASSERT_TRUE(GTK_IS_LABEL(caption));
  PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(caption));
  PangoContext* context = pango_layout_get_context(layout);
  const PangoFontDescription* asked = pango_layout_get_font_description(layout);
  // The label's layout may have no font description of its own, in which case the context's
  // description is used.
  PangoFontDescription* described =
      asked ? pango_font_description_copy(asked)
            : pango_font_description_copy(pango_context_get_font_description(context));
  // Loading a font gives back the font actually chosen, so its family names the installed family
  // that stands in for "Consolas".
  PangoFont* font = pango_context_load_font(context, described);
  ASSERT_NE(font, nullptr);
  PangoFontDescription* loaded = pango_font_describe(font);
  const char* family = pango_font_description_get_family(loaded);
  ASSERT_NE(family, nullptr);

  bool monospace = false;
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_context_list_families(context, &families, &count);
  // Family names are matched without regard to case; the monospace flag is taken from the family
  // that matches.
  for (int i = 0; i < count; ++i)
    if (g_ascii_strcasecmp(pango_font_family_get_name(families[i]), family) == 0)
      monospace = pango_font_family_is_monospace(families[i]);
  // Only the array is freed here; the families themselves belong to the context.
  g_free(families);
  EXPECT_TRUE(monospace) << "\"Consolas\" is shown as " << family;
  EXPECT_EQ(pango_font_description_get_weight(loaded), PANGO_WEIGHT_BOLD);

  pango_font_description_free(loaded);
  g_object_unref(font);
  pango_font_description_free(described);
}

TEST_F(LicenceOKButton, AClickPressesOnce) {
  ShowAndSettle();
  Click(ButtonWidget());
  // RunUntil waits for the first press, and the pause after it gives a second, duplicate press
  // time to show up before the count is checked.
  ASSERT_TRUE(RunUntil([] { return pressedCount > 0; }));
  Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(pressedCount, 1);
}

TEST_F(LicenceOKButton, TakesTheFocusButTheTabKeyNeverBringsIt) {
  // Two ordinary tab stops around it, so Tab has somewhere to go.
  Ref<DesktopButton> before = Make<DesktopButton>("before");
  Ref<DesktopButton> after = Make<DesktopButton>("after");
  for (auto* other : {before.Get(), after.Get()}) {
    other->SetCaption("x");
    other->SetWidth(40);
    other->SetHeight(20);
  }
  // The second plain button is moved to left 100 so that it does not cover the first.
  after->SetLeft(100);
  ShowAndSettle();
  GtkWidget* widget = ButtonWidget();
  GtkWindow* window = GTK_WINDOW(window_->GtkWindowWidget());

  EXPECT_TRUE(gtk_widget_get_can_focus(widget));
  gtk_widget_grab_focus(widget);
  EXPECT_EQ(gtk_window_get_focus(window), widget) << "AllowFocus true: it can hold the focus";

  gtk_widget_grab_focus(GTK_WIDGET(before->ButtonWidget()));
  bool reachedTheOther = false;
  // Six Tab presses are enough to go around three focusable buttons twice, so the bevel button
  // would be met if Tab could reach it.
  for (int step = 0; step < 6; ++step) {
    PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
    EXPECT_NE(gtk_window_get_focus(window), widget) << "Tab, step " << step;
    reachedTheOther |= gtk_window_get_focus(window) == GTK_WIDGET(after->ButtonWidget());
  }
  EXPECT_TRUE(reachedTheOther) << "the Tab key moves the focus at all";
  for (int step = 0; step < 6; ++step) {
    // Shift+Tab arrives as ISO_Left_Tab with the shift mask.
    PressKey(GTK_WIDGET(window), GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    EXPECT_NE(gtk_window_get_focus(window), widget) << "Shift+Tab, step " << step;
  }
}

}  // namespace
