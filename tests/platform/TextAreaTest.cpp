// The framework's text area with the licence window's table: editable,
// wrapping, no length limit, the Tab key moving on instead of typing a tab,
// text that survives the round trip through GTK byte for byte, misspelled
// words underlined (and, without gspell or a dictionary, quietly none), and
// styles kept through the clipboard.
#include <dlfcn.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info/winLicenseRows.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopTextArea.h"
#include "platform/desktop/SpellChecking.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/platform/RealInput.h"
#include "tests/support/DrawnWidget.h"

namespace {

// The licence window's text area.
Text TxtLicenseTable() {
  // Returns the licence row's layout table by value; SetUp applies it to the area and the class
  // test checks its length in bytes.
  return TextAreaTable(winLicenseRows::txtLicense);
}

// Reads the whole buffer with hidden characters included (TRUE), so tests compare exactly what GTK
// holds, not only what the area reports. The GTK-allocated string is copied into a std::string and
// then freed.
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
  // The interactive insert goes to the cursor and takes an explicit byte length, so embedded bytes
  // are passed whole. Because the text enters through the buffer's insert path, anything the area
  // does on typed text, such as its length limit, applies to it.
  gtk_text_buffer_insert_interactive_at_cursor(gtk_text_view_get_buffer(view), text.data(),
                                               static_cast<gint>(text.size()), TRUE);
}

// Whether the characters from `offset` on carry a tag that underlines them
// as an error: the spell checker's mark.
bool UnderlinedAsError(GtkTextView* view, int offset) {
  // Every tag at the position is examined, because the checker's tag may sit among others. A tag
  // counts only when underline-set is true, since its underline value alone does not say it
  // applies. An offset with no tags gives false.
  GtkTextIter at;
  gtk_text_buffer_get_iter_at_offset(gtk_text_view_get_buffer(view), &at, offset);
  GSList* tags = gtk_text_iter_get_tags(&at);
  bool found = false;
  for (GSList* tag = tags; tag; tag = tag->next) {
    gboolean set = FALSE;
    PangoUnderline underline = PANGO_UNDERLINE_NONE;
    g_object_get(tag->data, "underline-set", &set, "underline", &underline, nullptr);
    found = found || (set && underline == PANGO_UNDERLINE_ERROR);
  }
  // Only the list is freed; the tags in it belong to the buffer's tag table.
  g_slist_free(tags);
  return found;
}

// The same as it reaches assistive technologies: the accessible text's
// "underline" attribute there.
std::string AccessibleUnderline(GtkTextView* view, int offset) {
  // The run attributes describe the whole run containing the offset; start and end receive its
  // bounds but are not used. "none" stays when the run has no underline attribute, so an unmarked
  // word compares as "none".
  AtkText* text = ATK_TEXT(gtk_widget_get_accessible(GTK_WIDGET(view)));
  gint start = 0, end = 0;
  AtkAttributeSet* attributes = atk_text_get_run_attributes(text, offset, &start, &end);
  std::string underline = "none";
  for (AtkAttributeSet* item = attributes; item; item = item->next) {
    auto* attribute = static_cast<AtkAttribute*>(item->data);
    if (std::string(attribute->name) == "underline") underline = attribute->value;
  }
  atk_attribute_set_free(attributes);
  return underline;
}

// The labels of a menu's items, its submenus' included.
void CollectLabels(GtkWidget* menu, std::vector<std::string>& labels) {
  // Depth-first: an item's label is pushed before its submenu's labels, so the list follows the
  // menu's order. Items whose child is not a plain label, such as separators, add no label, but
  // their submenus are still walked.
  GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* item = items; item; item = item->next) {
    if (!GTK_IS_MENU_ITEM(item->data)) continue;
    // The text the item shows, without mnemonics or markup.
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item->data));
    if (GTK_IS_LABEL(child)) labels.push_back(gtk_label_get_text(GTK_LABEL(child)));
    if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item->data)))
      CollectLabels(submenu, labels);
  }
  // The returned list is new but its widgets are not referenced, so only the list is freed.
  g_list_free(items);
}

// Whether gspell is loaded in this process (its run-time library's soname).
bool GspellLoaded() {
  // RTLD_NOLOAD finds a library only if it is already loaded and never loads it. The handle it
  // returns still holds a reference, hence the dlclose.
  void* library = dlopen("libgspell-1.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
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

  // The area's outer Widget() is the scrolled window (see TakesItsTable); the buffer, tags, focus
  // and key handling belong to this inner view.
  GtkTextView* View() const { return area_->TextViewWidget(); }

  // Another control that takes the Tab key, so the focus has somewhere to go.
  Ref<DesktopButton> MakeTabStop(const char* name, std::int32_t left) {
    // Top 545 plus height 24 ends at 569, inside the 576-pixel window set in SetUp.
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
  // Any change to the licence row's table changes this byte count.
  EXPECT_EQ(TxtLicenseTable().size(), 578u);
}

TEST_F(LicenceTextArea, TakesItsTable) {
  // Shown and settled first, because sizes and allocations are only given once GTK has laid the
  // window out.
  ShowAndSettle();
  EXPECT_EQ(area_->Name(), "txtLicense");
  EXPECT_EQ(area_->Width(), 600);
  EXPECT_EQ(area_->Height(), 537);
  EXPECT_TRUE(area_->LockLeft() && area_->LockTop() && area_->LockRight() && area_->LockBottom());
  EXPECT_FALSE(area_->TabStop());
  EXPECT_TRUE(area_->AllowSpellChecking());
  EXPECT_TRUE(area_->AllowStyledText());
  EXPECT_EQ(area_->FontSize(), 14.0f);
  EXPECT_EQ(area_->lineSpacing_, 1.0);
  EXPECT_EQ(area_->unicodeMode_, 1);

  EXPECT_TRUE(gtk_text_view_get_editable(View())) << "ReadOnly false";
  EXPECT_FALSE(gtk_text_view_get_accepts_tab(View())) << "AllowTabs false";
  EXPECT_EQ(gtk_text_view_get_wrap_mode(View()), GTK_WRAP_WORD_CHAR)
      << "no horizontal scroll bar: lines wrap";
  // Only the horizontal policy is pinned; the vertical one passes as long as it is not NEVER, so
  // AUTOMATIC and ALWAYS both do.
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
  // Each sample is read back both through the area and straight from the buffer. The samples
  // include an empty string, joined emoji sequences, right-to-left scripts, and a trailing
  // newline.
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
  // sizeof raw - 1 drops only the literal's final NUL, leaving 14 bytes with the embedded NUL
  // before "tail". The length is passed because a plain char pointer would stop at that NUL.
  area_->SetText(std::string(raw, sizeof raw - 1));
  std::string shown = BufferText(View());
  // How the bad bytes and the NUL are replaced is not pinned down. Only valid UTF-8, the readable
  // pieces, and Text() agreeing with the buffer are required.
  EXPECT_TRUE(g_utf8_validate(shown.data(), static_cast<gssize>(shown.size()), nullptr));
  // rfind from position 0 can only match at the start, so this is a prefix check.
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
  // The cursor is moved to the end so the typed text is appended rather than inserted at the
  // start.
  gtk_text_buffer_place_cursor(buffer, &end);
  Type(View(), "edited ✍");
  EXPECT_EQ(area_->Text(), "Licence: edited ✍");
}

TEST_F(LicenceTextArea, HasNoLengthLimitAtZeroAndKeepsALimitOnTypingOnly) {
  const std::string longText(200000, 'x');
  // The limit is still 0 here, so all 200,000 bytes must arrive.
  Type(View(), longText);
  EXPECT_EQ(area_->Text().size(), longText.size()) << "MaximumCharactersAllowed 0: no limit";

  area_->SetMaximumCharactersAllowed(5);
  // Cleared first: the 200,000 characters already there exceed the new limit, so nothing typed
  // could go in.
  area_->SetText("");
  Type(View(), "ab✓");
  Type(View(), "cdef");
  // The limit counts characters: "ab✓" is 3 characters but 5 bytes. Two places are left, so "cd"
  // goes in and "ef" is dropped. A byte count would have let nothing more in.
  EXPECT_EQ(area_->Text(), "ab✓cd") << "five characters, counted as characters";
  area_->SetText("the program's own text is never cut");
  EXPECT_EQ(area_->Text(), "the program's own text is never cut");
}

TEST_F(LicenceTextArea, TheTabKeyMovesTheFocusInsteadOfTypingATab) {
  // Only needs to exist, so that Tab has another control to move to.
  Ref<DesktopButton> next = MakeTabStop("next", 10);
  area_->SetText("text");
  ShowAndSettle();
  GtkWindow* window = GTK_WINDOW(window_->GtkWindowWidget());
  gtk_widget_grab_focus(GTK_WIDGET(View()));
  // Asserted, so the later checks are not about a focus that never arrived.
  ASSERT_EQ(gtk_window_get_focus(window), GTK_WIDGET(View()));

  PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
  EXPECT_EQ(area_->Text(), "text");
  EXPECT_NE(gtk_window_get_focus(window), GTK_WIDGET(View()));

  // With AllowTabs the same key types a tab.
  area_->SetAllowTabs(true);
  // Focus is taken back, since the previous Tab moved it away.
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
  // Five presses each way are more than the two buttons, so the focus goes round past each of
  // them.
  for (int step = 0; step < 5; ++step) {
    PressKey(GTK_WIDGET(window), GDK_KEY_Tab);
    EXPECT_NE(gtk_window_get_focus(window), GTK_WIDGET(View())) << "Tab, step " << step;
  }
  for (int step = 0; step < 5; ++step) {
    // Shift+Tab arrives as ISO_Left_Tab with the Shift mask.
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
  // Full blocks fill their cells, so the text colour shows in solid pixels and not only in
  // antialiased edges.
  area_->SetText("█████\n█████");
  ShowAndSettle();

  DrawnWidget drawn(GTK_WIDGET(View()));
  // These guard the sampling below: the pixel 20 in from the bottom-right corner, and the 80×40
  // search box, must lie inside the drawing.
  ASSERT_GT(drawn.width, 80);
  ASSERT_GT(drawn.height, 40);
  EXPECT_EQ(drawn.Pixel(drawn.width - 20, drawn.height - 20), 0x204080u) << "background, below the text";
  bool textColourShown = false;
  // Searches the top-left 80×40 pixels, where the block lines start, and stops at the first exact
  // match.
  for (int y = 0; y < 40 && !textColourShown; ++y)
    for (int x = 0; x < 80 && !textColourShown; ++x) textColourShown = drawn.Pixel(x, y) == 0xF0E010u;
  EXPECT_TRUE(textColourShown) << "the full blocks are drawn in the text colour";
}

TEST_F(LicenceTextArea, UnderlinesMisspelledWordsAsTheUserTypes) {
  ShowAndSettle();
  ASSERT_TRUE(GspellLoaded()) << "the licence table turns spell checking on";
  gtk_widget_grab_focus(GTK_WIDGET(View()));
  Type(View(), "Thsi text ");
  // Waits, since the marks are added after the text arrives. Offset 0 is in "Thsi"; "Thsi " is
  // five characters, so offset 5 starts "text".
  ASSERT_TRUE(RunUntil([&] { return UnderlinedAsError(View(), 0); })) << "Thsi";
  EXPECT_FALSE(UnderlinedAsError(View(), 5)) << "text";
  EXPECT_EQ(AccessibleUnderline(View(), 0), "error");
  EXPECT_EQ(AccessibleUnderline(View(), 5), "none");

  // The context menu on the word offers the checker's suggestions.
  struct Popup {
    GtkWidget* menu = nullptr;
    std::vector<std::string> labels;
  } popup;
  // Connected after, so this handler runs after every handler connected without after and sees the
  // menu already filled.
  gulong watch = g_signal_connect_after(
      View(), "populate-popup",
      G_CALLBACK(+[](GtkTextView*, GtkWidget* menu, gpointer data) {
        auto& shown = *static_cast<Popup*>(data);
        shown.menu = menu;
        CollectLabels(menu, shown.labels);
      }),
      &popup);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(View());
  GtkTextIter cursor;
  // Offset 2 lies inside "Thsi", so the menu opened from the keyboard concerns that word.
  gtk_text_buffer_get_iter_at_offset(buffer, &cursor, 2);
  gtk_text_buffer_place_cursor(buffer, &cursor);
  gboolean handled = FALSE;
  // popup-menu is the keyboard route to the context menu, so no pointer event is needed.
  g_signal_emit_by_name(View(), "popup-menu", &handled);
  // The menu is built once GTK knows what the clipboard holds.
  ASSERT_TRUE(RunUntil([&] { return popup.menu != nullptr; }));
  // The handler holds a pointer to this stack struct, so it is removed before any later menu could
  // reach it.
  g_signal_handler_disconnect(View(), watch);
  EXPECT_NE(std::find(popup.labels.begin(), popup.labels.end(), "This"), popup.labels.end())
      << "suggestions for Thsi, among: " << ::testing::PrintToString(popup.labels);
  gtk_menu_popdown(GTK_MENU(popup.menu));
  gtk_text_buffer_get_end_iter(buffer, &cursor);
  // Back to the end, so later typing is appended after "Thsi text ".
  gtk_text_buffer_place_cursor(buffer, &cursor);

  // Switched off and on again while the program runs.
  area_->SetAllowSpellChecking(false);
  EXPECT_TRUE(RunUntil([&] { return !UnderlinedAsError(View(), 0); }));
  area_->SetAllowSpellChecking(true);
  EXPECT_TRUE(RunUntil([&] { return UnderlinedAsError(View(), 0); }));

  // Whatever the text, the checker goes through it.
  for (const char* text : {"Grüße naïve café ", "中文 日本語 한국어 עברית العربية ",
                           "👋🏽 🧑‍🚀 🇸🇪 ", "don't O'Neil e-mail 3.14 x² ", "\t\n\n  \u200B ",
                           "Thsi"}) {
    Type(View(), text);
    // Settling between inserts lets the checker run over each piece, not just the last.
    Settle(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(UnderlinedAsError(View(), 0));
  // The start of the text is unchanged after all the typing.
  EXPECT_EQ(area_->Text().rfind("Thsi text Grüße", 0), 0u);
}

// Where the spell checker comes from, and whether an area then checks.
struct SpellSource {
  const char* name;
  SpellChecking::Source source;
  bool checks;
};

// Each entry changes one part of the source; the empty one is the same value TearDown restores.
const SpellSource spellSources[] = {
    {"WithoutGspell", {.library = "libgspell-missing.so.0"}, false},
    {"WithoutAnyDictionary",
     {.findLanguage = +[]() -> const GspellLanguage* { return nullptr; }},
     false},
    {"WithGspellAndEnglish", {}, true},
};

// Lets gtest print a case by its name.
void PrintTo(const SpellSource& source, std::ostream* out) { *out << source.name; }

class SpellCheckingArea : public ControlsOnWindow,
                          public ::testing::WithParamInterface<SpellSource> {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so the window and the area are made with this source in place.
    SpellChecking::SetSource(GetParam().source);
    ControlsOnWindow::SetUp();
    area_ = Make<DesktopTextArea>("txtNotes");
    area_->SetWidth(400);
    area_->SetHeight(200);
  }

  void TearDown() override {
    ControlsOnWindow::TearDown();
    // Restored after the base TearDown, so the next test starts with the default source.
    SpellChecking::SetSource({});
  }

  Ref<DesktopTextArea> area_;
};

TEST_P(SpellCheckingArea, TakesTypedAndPastedTextAndChecksOnlyWithAChecker) {
  ShowAndSettle();
  GtkTextView* view = area_->TextViewWidget();
  GtkWidget* window = window_->GtkWindowWidget();
  gtk_widget_grab_focus(GTK_WIDGET(view));
  ::testing::internal::CaptureStderr();
  area_->SetAllowSpellChecking(true);
  TypeKeys(window, "thsi text ");
  GtkClipboard* clipboard = gtk_widget_get_clipboard(window, GDK_SELECTION_CLIPBOARD);
  gtk_clipboard_set_text(clipboard, "pasetd words ", -1);
  PressKey(window, GDK_KEY_v, GDK_CONTROL_MASK);
  const bool arrived = RunUntil([&] { return area_->Text() == "thsi text pasetd words "; });
  // "thsi text " is ten characters, so offset 10 starts "pasetd". The wait is long when marks are
  // expected and short when only their absence is confirmed.
  const bool marked =
      RunUntil([&] { return UnderlinedAsError(view, 0) && UnderlinedAsError(view, 10); },
               std::chrono::milliseconds(GetParam().checks ? 3000 : 300));
  // Whatever GTK or the checker printed while text arrived; it must be nothing.
  const std::string printed = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(arrived) << area_->Text();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(marked, GetParam().checks) << "thsi, pasetd";
  EXPECT_FALSE(UnderlinedAsError(view, 5)) << "text";
  GtkTextTagTable* table = gtk_text_buffer_get_tag_table(gtk_text_view_get_buffer(view));
  // With no checker the buffer must hold no tags at all, so the area adds none of its own.
  const gint tags = gtk_text_tag_table_get_size(table);
  if (GetParam().checks)
    EXPECT_GT(tags, 0) << "the checker's mark";
  else
    EXPECT_EQ(tags, 0) << "no checker, no mark";
}

INSTANTIATE_TEST_SUITE_P(Sources, SpellCheckingArea, ::testing::ValuesIn(spellSources),
                         [](const auto& source) { return std::string(source.param.name); });

TEST_F(LicenceTextArea, PastedTextKeepsItsStylesOnlyWhereStyledTextIsAllowed) {
  // Another GTK text view that keeps styles, holding a bold word.
  GtkWidget* other = g_object_ref_sink(gtk_text_view_new());
  GtkTextBuffer* source = gtk_text_view_get_buffer(GTK_TEXT_VIEW(other));
  // Makes the source buffer offer its rich-text format when copying, so the clipboard carries the
  // bold tag along with the text.
  gtk_text_buffer_register_serialize_tagset(source, nullptr);
  GtkTextTag* bold = gtk_text_buffer_create_tag(source, nullptr, "weight", PANGO_WEIGHT_BOLD, nullptr);
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(source, &end);
  gtk_text_buffer_insert_with_tags(source, &end, "Bold", -1, bold, nullptr);
  ShowAndSettle();
  GtkClipboard* clipboard = gtk_widget_get_clipboard(GTK_WIDGET(View()), GDK_SELECTION_CLIPBOARD);
  GtkTextBuffer* target = gtk_text_view_get_buffer(View());

  // Copies the whole source, empties the area, pastes at its cursor, waits for the text, and
  // returns the weight of the first character.
  auto weightAfterPasting = [&] {
    GtkTextIter start, stop;
    gtk_text_buffer_get_bounds(source, &start, &stop);
    gtk_text_buffer_select_range(source, &start, &stop);
    gtk_text_buffer_copy_clipboard(source, clipboard);
    area_->SetText("");
    gtk_text_buffer_paste_clipboard(target, clipboard, nullptr, TRUE);
    EXPECT_TRUE(RunUntil([&] { return area_->Text() == "Bold"; })) << area_->Text();
    GtkTextIter first;
    gtk_text_buffer_get_start_iter(target, &first);
    // Starts from the view's defaults and overlays the tags at the first character, so the weight
    // reflects any pasted bold tag.
    GtkTextAttributes* attributes = gtk_text_view_get_default_attributes(View());
    gtk_text_iter_get_attributes(&first, attributes);
    int weight = pango_font_description_get_weight(attributes->font);
    gtk_text_attributes_unref(attributes);
    return weight;
  };
  EXPECT_EQ(weightAfterPasting(), PANGO_WEIGHT_BOLD) << "AllowStyledText true";
  area_->SetAllowStyledText(false);
  EXPECT_EQ(weightAfterPasting(), PANGO_WEIGHT_NORMAL) << "AllowStyledText false: plain text";
  area_->SetAllowStyledText(true);
  EXPECT_EQ(weightAfterPasting(), PANGO_WEIGHT_BOLD) << "allowed again";
  g_object_unref(other);
}

TEST_F(LicenceTextArea, StillTakesTheProgramsCallsOnceItsWindowClosed) {
  ShowAndSettle();
  // Closing the window is followed by a short settle before every setter is called, each of which
  // must still work on the area.
  Call(*window_, DesktopWindow::Slots::Close);
  Settle(std::chrono::milliseconds(20));
  area_->SetText("after closing");
  area_->SetReadOnly(true);
  area_->SetHasHorizontalScrollbar(true);
  area_->SetMaximumCharactersAllowed(3);
  area_->SetAllowSpellChecking(false);
  area_->SetAllowSpellChecking(true);
  area_->SetAllowStyledText(false);
  EXPECT_EQ(area_->Text(), "after closing");
}

}  // namespace
