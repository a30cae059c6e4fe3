// The framework's text area with the licence window's table: editable,
// wrapping, no length limit, the Tab key moving on instead of typing a tab,
// and text that survives the round trip through GTK byte for byte.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>

#include "info/winLicenseRows.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopTextArea.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/platform/RealInput.h"

namespace {

// The licence window's text area.
Text TxtLicenseTable() {
  return TextAreaTable(winLicenseRows::txtLicense);
}

std::string BufferText(GtkTextView* view) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  std::string copy = text;
  g_free(text);
  return copy;
}

// Text arriving as the user types or pastes it at the cursor.
void Type(GtkTextView* view, const std::string& text) {
  gtk_text_buffer_insert_interactive_at_cursor(gtk_text_view_get_buffer(view), text.data(),
                                               static_cast<gint>(text.size()), TRUE);
}

class LicenceTextArea : public ControlsOnWindow {
 protected:
  void SetUp() override {
    ControlsOnWindow::SetUp();
    window_->SetWidth(600);
    window_->SetHeight(576);
    // As the licence window makes it: colours in code, then the table.
    area_ = Make<DesktopTextArea>("txtLicense");
    SetProperty(*area_, "BackgroundColor", Ref<Object>(ColourFromInteger(16777215)));
    SetProperty(*area_, "TextColor", Ref<Object>(ColourFromInteger(0)));
    SetProperties_(*area_, TxtLicenseTable());
  }

  GtkTextView* View() const { return area_->TextViewWidget(); }

  // Another control that takes the Tab key, so the focus has somewhere to go.
  Ref<DesktopButton> MakeTabStop(const char* name, std::int32_t left) {
    Ref<DesktopButton> button = Make<DesktopButton>(name);
    button->SetCaption(name);
    button->SetLeft(left);
    button->SetTop(545);
    button->SetWidth(60);
    button->SetHeight(24);
    return button;
  }

  Ref<DesktopTextArea> area_;
};

TEST(TextAreaClass, IsATextControlAndReadsTheLicenceTable) {
  const ClassRecord& record = DesktopTextArea::Lookup_();
  EXPECT_TRUE(record.IsA(DesktopTextControl::Lookup_()));
  EXPECT_TRUE(
      std::is_sorted(record.events.begin(), record.events.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
  EXPECT_EQ(record.FindProperty("LineSpacing")->type, "f8");
  EXPECT_EQ(record.FindProperty("FontUnit")->type, "u1<FontUnits>");
  EXPECT_EQ(record.FindProperty("BackgroundColor")->type, "o<ColorGroup>");
  EXPECT_EQ(TxtLicenseTable().size(), 578u);
}

TEST_F(LicenceTextArea, TakesItsTable) {
  ShowAndSettle();
  EXPECT_EQ(area_->Name(), "txtLicense");
  EXPECT_EQ(area_->Width(), 600);
  EXPECT_EQ(area_->Height(), 537);
  EXPECT_TRUE(area_->LockLeft() && area_->LockTop() && area_->LockRight() && area_->LockBottom());
  EXPECT_FALSE(area_->TabStop());
  EXPECT_TRUE(area_->AllowSpellChecking());
  EXPECT_TRUE(area_->allowStyledText_);
  EXPECT_EQ(area_->FontSize(), 14.0f);
  EXPECT_EQ(area_->lineSpacing_, 1.0);
  EXPECT_EQ(area_->unicodeMode_, 1);

  EXPECT_TRUE(gtk_text_view_get_editable(View())) << "ReadOnly false";
  EXPECT_FALSE(gtk_text_view_get_accepts_tab(View())) << "AllowTabs false";
  EXPECT_EQ(gtk_text_view_get_wrap_mode(View()), GTK_WRAP_WORD_CHAR)
      << "no horizontal scroll bar: lines wrap";
  GtkScrolledWindow* scroller = GTK_SCROLLED_WINDOW(area_->Widget());
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(scroller, &horizontal, &vertical);
  EXPECT_EQ(horizontal, GTK_POLICY_NEVER);
  EXPECT_NE(vertical, GTK_POLICY_NEVER);
  GtkAllocation allocation;
  gtk_widget_get_allocation(area_->Widget(), &allocation);
  EXPECT_EQ(allocation.width, 600);
  EXPECT_EQ(allocation.height, 537);
}

TEST_F(LicenceTextArea, TextRoundTripsAsUtf8) {
  const Text samples[] = {
      "",
      "plain ASCII",
      "Grüße, naïve café — «quotes»",
      "Emoji: 👋🏽 🧑‍🚀 and a flag 🇸🇪",
      "中文, 日本語, 한국어, עברית, العربية",
      "line one\nline two\n\ttabbed\n",
  };
  for (const Text& text : samples) {
    area_->SetText(text);
    EXPECT_EQ(area_->Text(), text);
    EXPECT_EQ(BufferText(View()), text);
  }
  // The same through the layout table's Text entry.
  SetProperties_(*area_, LayoutTable().String("Text", "from the table: ✓").Bytes());
  EXPECT_EQ(BufferText(View()), "from the table: ✓");
}

TEST_F(LicenceTextArea, TextTheBufferCannotHoldIsShownNotLost) {
  // Bytes that are not UTF-8, and a NUL: the area shows what it can.
  const char raw[] = "ok \xFF\xFE end\0tail";
  area_->SetText(std::string(raw, sizeof raw - 1));
  std::string shown = BufferText(View());
  EXPECT_TRUE(g_utf8_validate(shown.data(), static_cast<gssize>(shown.size()), nullptr));
  EXPECT_EQ(shown.rfind("ok ", 0), 0u);
  EXPECT_NE(shown.find("end"), std::string::npos);
  EXPECT_NE(shown.find("tail"), std::string::npos);
  EXPECT_EQ(area_->Text(), shown);
}

TEST_F(LicenceTextArea, WhatTheUserTypesIsTheText) {
  area_->SetText("Licence: ");
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(View());
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(buffer, &end);
  gtk_text_buffer_place_cursor(buffer, &end);
  Type(View(), "edited ✍");
  EXPECT_EQ(area_->Text(), "Licence: edited ✍");
}

TEST_F(LicenceTextArea, HasNoLengthLimitAtZeroAndKeepsALimitOnTypingOnly) {
  const std::string longText(200000, 'x');
  Type(View(), longText);
  EXPECT_EQ(area_->Text().size(), longText.size()) << "MaximumCharactersAllowed 0: no limit";

  area_->SetMaximumCharactersAllowed(5);
  area_->SetText("");
  Type(View(), "ab✓");
  Type(View(), "cdef");
  EXPECT_EQ(area_->Text(), "ab✓cd") << "five characters, counted as characters";
  area_->SetText("the program's own text is never cut");
  EXPECT_EQ(area_->Text(), "the program's own text is never cut");
}

TEST_F(LicenceTextArea, TheTabKeyMovesTheFocusInsteadOfTypingATab) {
  Ref<DesktopButton> next = MakeTabStop("next", 10);
  area_->SetText("text");
  ShowAndSettle();
  GtkWindow* window = GTK_WINDOW(window_->GtkWindowWidget());
  gtk_widget_grab_focus(GTK_WIDGET(View()));
  ASSERT_EQ(gtk_window_get_focus(window), GTK_WIDGET(View()));

  PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
  EXPECT_EQ(area_->Text(), "text");
  EXPECT_NE(gtk_window_get_focus(window), GTK_WIDGET(View()));

  // With AllowTabs the same key types a tab.
  area_->SetAllowTabs(true);
  gtk_widget_grab_focus(GTK_WIDGET(View()));
  PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
  EXPECT_NE(area_->Text().find('\t'), std::string::npos);
}

TEST_F(LicenceTextArea, TheTabKeyNeverBringsTheFocusToIt) {
  Ref<DesktopButton> first = MakeTabStop("first", 10);
  Ref<DesktopButton> second = MakeTabStop("second", 100);
  ShowAndSettle();
  GtkWindow* window = GTK_WINDOW(window_->GtkWindowWidget());
  gtk_widget_grab_focus(GTK_WIDGET(first->ButtonWidget()));
  for (int step = 0; step < 5; ++step) {
    PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
    EXPECT_NE(gtk_window_get_focus(window), GTK_WIDGET(View())) << "Tab, step " << step;
  }
  for (int step = 0; step < 5; ++step) {
    PressKey(GTK_WIDGET(window), GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    EXPECT_NE(gtk_window_get_focus(window), GTK_WIDGET(View())) << "Shift+Tab, step " << step;
  }
}

TEST_F(LicenceTextArea, ShowsItsColours) {
  // Colours the theme never uses, so the test sees the area's own.
  Ref<ColorGroup> background = ColourFromInteger(0x204080);
  Ref<ColorGroup> text = ColourFromInteger(0xF0E010);
  area_->SetBackgroundColor(background);
  area_->SetTextColor(text);
  area_->SetText("█████\n█████");
  ShowAndSettle();

  GtkWidget* view = GTK_WIDGET(View());
  const int width = gtk_widget_get_allocated_width(view);
  const int height = gtk_widget_get_allocated_height(view);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(view, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  auto pixel = [&](int x, int y) {
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(width - 20, height - 20), 0x204080u) << "background, below the text";
  bool textColourShown = false;
  for (int y = 0; y < 40 && !textColourShown; ++y)
    for (int x = 0; x < 80 && !textColourShown; ++x) textColourShown = pixel(x, y) == 0xF0E010u;
  EXPECT_TRUE(textColourShown) << "the full blocks are drawn in the text colour";
  cairo_surface_destroy(surface);
}

TEST_F(LicenceTextArea, StillTakesTheProgramsCallsOnceItsWindowClosed) {
  ShowAndSettle();
  Call(*window_, DesktopWindow::Slots::Close);
  Settle(std::chrono::milliseconds(20));
  area_->SetText("after closing");
  area_->SetReadOnly(true);
  area_->SetHasHorizontalScrollbar(true);
  area_->SetMaximumCharactersAllowed(3);
  EXPECT_EQ(area_->Text(), "after closing");
}

}  // namespace
