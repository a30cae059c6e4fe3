// The licence window: its class, its text, how the calculator's License
// button and its own OK button bring it and take it away, and resizing.
#include <gtest/gtest.h>

#include <sstream>

#include "frame/ControlTables.h"
#include "info/LicenseText.h"
#include "info/winLicense.h"
#include "info/winLicenseRows.h"
#include "tests/gui/LiveProperties.h"
#include "tests/gui/StartedProgram.h"

namespace {

// Splits at every '\n' and keeps empty pieces, so n newlines give n+1 lines: "a\n\nb" gives "a",
// "", "b", and empty text gives one empty line. A trailing newline would give a final empty line,
// which is why the test also checks the last byte on its own.
std::vector<Text> Lines(const Text& text) {
  std::vector<Text> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    // With no newline left, npos as the length takes the rest of the text; otherwise end - start
    // leaves the newline out.
    lines.push_back(text.substr(start, end == Text::npos ? Text::npos : end - start));
    if (end == Text::npos) return lines;
    start = end + 1;
  }
}

TEST(LicenseText, IsItsTwentyTwoLinesWithNoEndingAfterTheLast) {
  // Signs: U+1F4C4 page, U+1F49D heart with ribbon, U+2696 U+FE0F scales,
  // U+26A0 U+FE0F warning, U+1F4AC speech balloon, U+1F310 globe,
  // U+2709 U+FE0F envelope.
  const char* const expected[] = {
      "\xF0\x9F\x93\x84 Donationware License Agreement",
      "",
      "Software Title: Brumaline",
      "Author: Tove Tarnvik",
      "",
      "This software is donationware: you may use it free of charge, for as long as you like.",
      "",
      "\xF0\x9F\x92\x9D If it is useful to you, a donation of any size keeps it going. Donating is voluntary.",
      "",
      "\xE2\x9A\x96\xEF\xB8\x8F Terms of use:",
      " - You may install and use it on as many computers as you like.",
      " - You may copy it and give it away, unchanged and free of charge.",
      " - You may not sell it or bundle it with anything that is sold.",
      " - You may not remove or change this agreement or the author's name.",
      "",
      "\xE2\x9A\xA0\xEF\xB8\x8F Disclaimer:",
      "This software is provided \"as-is\", without warranty of any kind. The author is not liable for any "
      "damage or loss arising from its use.",
      "",
      "\xF0\x9F\x92\xAC Contact",
      "Questions, suggestions and bug reports are welcome:",
      "\xF0\x9F\x8C\x90 brumaline.example.org",
      "\xE2\x9C\x89\xEF\xB8\x8F support@brumaline.example.org",
  };
  const Text text = BuildLicenseText();
  // The whole text must be valid UTF-8, so every multi-byte sign is a complete sequence; ASSERT
  // stops the test before any line is compared.
  ASSERT_TRUE(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr));
  EXPECT_NE(text.back(), '\n');
  const std::vector<Text> lines = Lines(text);
  // ASSERT here keeps the loop below from reading past the 22 entries of expected.
  ASSERT_EQ(lines.size(), std::size(expected));
  // Failure messages number the lines from 1, as a reader counts them.
  for (std::size_t line = 0; line < lines.size(); ++line)
    EXPECT_EQ(lines[line], expected[line]) << "line " << line + 1;
}

// Comparing addresses across two Lookup_ calls shows that the record is built once and then
// shared.
TEST(LicenseWindowClass, RecordHoldsItsMembersSlotsAndHooks) {
  const ClassRecord& record = winLicense::Lookup_();
  EXPECT_EQ(&record, &winLicense::Lookup_());
  EXPECT_EQ(record.name, "winLicense.winLicense");
  EXPECT_EQ(record.members.size(), 49u);
  EXPECT_EQ(record.vtable.size(), 44u);
  const char* own[] = {"Layout", "CreateControls", "_CreateControls0", "txtLicense",
                       "btnOK", "btnOK_Pressed", "Event_Opening", "IsEventImplemented"};
  const std::int32_t slots[] = {37, 38, 39, 40, 41, 42, 43, -1};
  // The window's own eight members follow the 41 inherited entries, at indices 41 to 48, so 41 + 8
  // = 49. Their slots 37 to 43 continue the inherited ones, so the table has 37 + 7 = 44 slots.
  // IsEventImplemented has -1 and takes no slot.
  for (std::size_t i = 0; i < std::size(own); ++i) {
    EXPECT_EQ(record.members[41 + i].name, own[i]);
    EXPECT_EQ(record.members[41 + i].slot, slots[i]) << own[i];
  }
  // Index 44 is txtLicense, 46 is btnOK_Pressed and 48 is IsEventImplemented, in the order of own.
  EXPECT_EQ(record.members[44].signature, "%o<DesktopTextArea>%");
  EXPECT_EQ(record.members[44].flags, 257u);
  EXPECT_EQ(record.members[46].signature, "%%o<DesktopBevelButton>");
  EXPECT_EQ(record.members[48].flags, 64u);
  // Only these event indices are checked: three have a handler and index 3 has none.
  EXPECT_TRUE(record.events[15].handler);
  EXPECT_TRUE(record.events[7].handler);
  EXPECT_TRUE(record.events[27].handler);
  EXPECT_FALSE(record.events[3].handler);
}

TEST(LicenseWindowClass, LayoutTablesHaveTheirLengths) {
  EXPECT_EQ(WindowTable(winLicenseRows::Window).size(), 288u);
  EXPECT_EQ(TextAreaTable(winLicenseRows::txtLicense).size(), 578u);
  EXPECT_EQ(BevelButtonTable(winLicenseRows::btnOK).size(), 579u);
}

class LicenseWindow : public ::testing::Test {
protected:
  // StartProgramOnce does the start-up only on the first call. Closing any licence window here
  // means each test starts with none open, even if an earlier test failed midway.
  void SetUp() override {
    StartProgramOnce();
    CloseAnyLicenseWindow();
  }
  // Closing again leaves the shared program without a licence window for the fixtures that run
  // later in the same process.
  void TearDown() override { CloseAnyLicenseWindow(); }

  static void CloseAnyLicenseWindow() {
    // The lookup gives null when no licence window is open, so nothing is closed in that case.
    if (Ref<DesktopWindow> open = GetImplicitDesktopWindow_("winLicense.winLicense"))
      Call(*open, DesktopWindow::Slots::Close);
    // Gives the event loop 20 ms to carry out the close before the test looks for the window.
    Settle(std::chrono::milliseconds(20));
  }
  // The open licence window cast to its class, or null when none is open, as the EXPECT_FALSE
  // checks rely on.
  static Ref<class winLicense> Live() {
    return CheckCast<class winLicense>(GetImplicitDesktopWindow_("winLicense.winLicense"));
  }
  // Presses the calculator's License button; Click then runs the loop for 20 ms so the window can
  // appear.
  static void PressLicense() {
    Ref<class Window1> calculator = Window1();
    Click(calculator->btnLicense()->Widget());
  }
};

// A second press must give back the window that is already open, with the edited text intact,
// rather than building a new window or resetting its text.
TEST_F(LicenseWindow, LicenseButtonShowsOneWindowAndKeepsWhatTheUserTyped) {
  EXPECT_FALSE(Live());
  PressLicense();
  Ref<class winLicense> shown = Live();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Visible());
  EXPECT_EQ(shown->Title(), "License Agreement");
  EXPECT_EQ(shown->txtLicense()->Text(), BuildLicenseText());

  shown->txtLicense()->SetText("typed by the user");
  PressLicense();
  EXPECT_EQ(Live(), shown);
  EXPECT_EQ(shown->txtLicense()->Text(), "typed by the user");
}

TEST_F(LicenseWindow, WindowAndControlsHoldWhatTheirTablesSay) {
  PressLicense();
  Ref<class winLicense> window = Live();
  ASSERT_TRUE(window);
  ExpectProperties(*window, {{"Title", Text("License Agreement")},
                             {"Width", 600},
                             {"Height", 576},
                             {"HasCloseButton", false},
                             {"HasMinimizeButton", false},
                             {"HasMaximizeButton", false},
                             {"Resizeable", true},
                             {"Visible", true}});
  // The text area spans the full 600 px width and 537 of the 576 px height, leaving a 39 px strip
  // at the bottom. The button's top at 543 is 576 - 543 = 33 px above the bottom, and its left at
  // 505 is 600 - 505 = 95 px from the right. The resize test relies on these offsets.
  ExpectProperties(*window->txtLicense(),
                   {{"Left", 0}, {"Top", 0}, {"Width", 600}, {"Height", 537},
                    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
                    {"TabIndex", 0}, {"TextColor", Color{0x000000}}, {"BackgroundColor", Color{0xFFFFFF}}});
  // Only the right and bottom locks are set, so the button keeps its distance to those edges and
  // keeps its size.
  ExpectProperties(*window->btnOK(),
                   {{"Left", 505}, {"Top", 543}, {"Width", 84}, {"Height", 24},
                    {"LockLeft", false}, {"LockTop", false}, {"LockRight", true}, {"LockBottom", true},
                    {"TabIndex", 1}, {"Caption", Text("OK")}, {"FontName", Text("Consolas")},
                    {"TextColor", Color{0x000000}}, {"BackgroundColor", Color{0x80FF80}}});
}

// OK closes the window, and the Ref to it stays usable and reports itself closed. The calculator
// stays visible. The next press builds a different window with the built text, so the edit does
// not carry over.
TEST_F(LicenseWindow, OkClosesItAndTheNextRequestBuildsANewOne) {
  PressLicense();
  Ref<class winLicense> first = Live();
  ASSERT_TRUE(first);
  first->txtLicense()->SetText("typed by the user");
  Click(first->btnOK()->Widget());
  EXPECT_FALSE(Live());
  EXPECT_TRUE(first->IsClosed());
  EXPECT_TRUE(Window1()->Visible());

  PressLicense();
  Ref<class winLicense> second = Live();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->txtLicense()->Text(), BuildLicenseText());
}

// With txtLicense locked on all four sides and btnOK on right and bottom, 800x700 should give an
// 800x661 area and OK at (705, 667). 400x300 should give a 400x261 area and OK at (305, 267).
TEST_F(LicenseWindow, ControlsFollowTheWindowWhenItIsResized) {
  PressLicense();
  Ref<class winLicense> window = Live();
  ASSERT_TRUE(window);
  GtkWindow* gtkWindow = GTK_WINDOW(window->GtkWindowWidget());
  // The last size is the size in the layout table, so the loop also checks that the offsets return
  // to 505 and 543.
  const std::pair<int, int> sizes[] = {{800, 700}, {400, 300}, {600, 576}};
  for (auto [width, height] : sizes) {
    gtk_window_resize(gtkWindow, width, height);
    GtkWidget* content = window->ContentArea();
    // Waits until the content area has exactly the requested size; if it never gets there, ASSERT
    // stops the test and names the size.
    ASSERT_TRUE(RunUntil([&] {
      return gtk_widget_get_allocated_width(content) == width &&
             gtk_widget_get_allocated_height(content) == height;
    })) << width << "x" << height;
    // Lets the controls be laid out for the new size before their allocations are read.
    Settle(std::chrono::milliseconds(30));
    GtkAllocation area, ok;
    gtk_widget_get_allocation(window->txtLicense()->Widget(), &area);
    gtk_widget_get_allocation(window->btnOK()->Widget(), &ok);
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.width, width);
    EXPECT_EQ(area.height, height - 39);
    EXPECT_EQ(ok.x, width - 95);
    EXPECT_EQ(ok.y, height - 33);
    EXPECT_EQ(ok.width, 84);
    EXPECT_EQ(ok.height, 24);
  }
}

// Glyphs Pango found in no installed font (drawn as boxes of hex digits),
// counted line by line as the text area lays out its text, in its font.
int UnknownGlyphs(GtkTextView* view) {
  // The layout is made from the view, so it measures in the view's own font. Each buffer line is
  // set into it in turn, and the unknown-glyph counts are summed.
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view), nullptr);
  int unknown = 0;
  for (int line = 0; line < gtk_text_buffer_get_line_count(buffer); ++line) {
    GtkTextIter start, end;
    gtk_text_buffer_get_iter_at_line(buffer, &start, line);
    end = start;
    // An empty line's iterator already ends the line; moving to the line end from there would go
    // on to the next line's end, so the move only happens when the line is not yet at its end.
    if (!gtk_text_iter_ends_line(&end)) gtk_text_iter_forward_to_line_end(&end);
    // FALSE leaves out hidden text, so only characters the view would show are counted.
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    pango_layout_set_text(layout, text, -1);
    unknown += pango_layout_get_unknown_glyphs_count(layout);
    // The text returned by the buffer is a copy owned by the caller, freed after each line; the
    // layout is released after the loop.
    g_free(text);
  }
  g_object_unref(layout);
  return unknown;
}

// After the licence text counts zero, a private-use character is put in to show that the count
// does find a sign with no glyph.
TEST_F(LicenseWindow, EverySignOfTheTextHasAGlyph) {
  PressLicense();
  Ref<class winLicense> window = Live();
  ASSERT_TRUE(window);
  GtkTextView* view = window->txtLicense()->TextViewWidget();
  EXPECT_EQ(UnknownGlyphs(view), 0);

  // The count sees a sign no font draws: a private-use character.
  window->txtLicense()->SetText("\xEE\x80\x80 no font draws this");
  EXPECT_GT(UnknownGlyphs(view), 0);
}

// Asks for 10x10, then gives the window 200 ms to settle; the content area must still be at least
// 64 px each way.
TEST_F(LicenseWindow, RefusesSizesBelowItsMinimum) {
  PressLicense();
  Ref<class winLicense> window = Live();
  ASSERT_TRUE(window);
  gtk_window_resize(GTK_WINDOW(window->GtkWindowWidget()), 10, 10);
  Settle(std::chrono::milliseconds(200));
  EXPECT_GE(gtk_widget_get_allocated_width(window->ContentArea()), 64);
  EXPECT_GE(gtk_widget_get_allocated_height(window->ContentArea()), 64);
}

}  // namespace
