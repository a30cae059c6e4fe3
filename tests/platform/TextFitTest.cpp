// Text drawn whole: a label's or button's text wider than its control is
// drawn in the largest smaller size that fits, a text that fits keeps its
// size, and below the smallest legible size the text is cut with "…". A
// fitted control still asks for its text's room at its own size, and a
// fitted label still shows its background and border. Fitting counts every
// attribute GTK draws the text with: the letter spacing a style sheet gives
// a label, or the label's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calculator/Window1Rows.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopLabel.h"
#include "platform/desktop/TextFit.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/support/TextOnScreen.h"

namespace {

constexpr Anchors LT{true, true, false, false};

// Whether the label holds nothing of what fitting gives it: a size
// attribute, an ellipsis, a line limit. A text that fits is laid out by
// GTK as the label's own properties say.
::testing::AssertionResult NothingGiven(GtkLabel* label) {
  std::ostringstream given;
  if (PangoAttrList* attributes = gtk_label_get_attributes(label)) {
    GSList* all = pango_attr_list_get_attributes(attributes);
    for (GSList* at = all; at; at = at->next) {
      auto* attribute = static_cast<PangoAttribute*>(at->data);
      if (attribute->klass->type == PANGO_ATTR_SIZE ||
          attribute->klass->type == PANGO_ATTR_ABSOLUTE_SIZE)
        given << " a size attribute of "
              << reinterpret_cast<PangoAttrSize*>(attribute)->size / double(PANGO_SCALE)
              << " pixels;";
    }
    g_slist_free_full(all, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
  }
  if (gtk_label_get_ellipsize(label) != PANGO_ELLIPSIZE_NONE) given << " an ellipsis;";
  if (int lines = gtk_label_get_lines(label); lines != -1)
    given << " a limit of " << lines << " lines;";
  if (given.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << gtk_label_get_text(label) << "\" holds"
                                       << given.str();
}

// Spaces the label's letters a pixel apart through its style, as a
// desktop's own style sheet may; GTK draws its text so spaced.
void SpaceLettersByStyle(GtkLabel* label) {
  GtkCssProvider* spacing = gtk_css_provider_new();
  gtk_css_provider_load_from_data(spacing, "label { letter-spacing: 1px; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(label)),
                                 GTK_STYLE_PROVIDER(spacing), GTK_STYLE_PROVIDER_PRIORITY_USER);
  g_object_unref(spacing);
}

// The same spacing as an attribute the label holds itself.
void SpaceLettersByAttribute(GtkLabel* label) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(PANGO_SCALE));
  gtk_label_set_attributes(label, attributes);
  pango_attr_list_unref(attributes);
}

class TextFitTest : public ControlsOnWindow {
protected:
  // A label in DejaVu Sans Bold, from its layout table.
  Ref<DesktopLabel> Label(const LabelRow& row) {
    Ref<DesktopLabel> label = Make<DesktopLabel>(row.name);
    SetProperties_(*label, LabelTable(row));
    label->SetFontName("DejaVu Sans");
    return label;
  }
  void Redrawn() {
    gtk_widget_queue_draw(window_->GtkWindowWidget());
    Settle(std::chrono::milliseconds(100));
  }
};

TEST_F(TextFitTest, LabelsDrawTheirTextWholeAtTheLargestSizeThatFits) {
  struct Case {
    LabelRow row;
    double smallest, largest;  // the size it must be drawn at, in pixels
    bool spaced = false;       // its letters a pixel apart, by its style
  };
  const Case cases[] = {
      // Fits: drawn exactly at its own size.
      {{"fits", {20, 20, 141, 20}, LT, 0, true, false, 0, "Wind Speed", true, false, 15.0f}, 15, 15},
      // Too wide at 15 (about 222 pixels in 191): a little smaller, left
      // aligned or centred.
      {{"left", {20, 50, 191, 20}, LT, 1, true, false, 0, "Temperature in fahrenheit", true, false,
        15.0f},
       12, 13.5},
      {{"centred", {20, 80, 191, 20}, LT, 2, true, false, 2, "Temperature in fahrenheit", true, false,
        15.0f},
       12, 13.5},
      // A wrapped block too tall for its rectangle is made smaller too.
      {{"block", {20, 110, 212, 40}, LT, 3, false, true, 0,
        "Copyright 2026 by its makers, all rights reserved, with many more words than fit here",
        false, false, 12.0f},
       8, 11.75},
      // Spaced letters take about 24 pixels more across: smaller still.
      {{"spaced", {20, 160, 191, 20}, LT, 4, true, false, 0, "Temperature in fahrenheit", true,
        false, 15.0f},
       10, 11.5, true},
      {{"spacedBlock", {20, 190, 212, 50}, LT, 5, false, true, 0,
        "Copyright 2026 by its makers, all rights reserved, with many more words than fit here",
        false, false, 12.0f},
       8, 11.75, true},
  };
  for (const Case& c : cases) {
    Ref<DesktopLabel> label = Label(c.row);
    if (c.spaced) SpaceLettersByStyle(label->LabelWidget());
  }
  ShowAndSettle();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name);
    auto label = CheckCast<DesktopLabel>(Call(*window_, DesktopWindow::Slots::ControlByName_,
                                              Text(c.row.name)));
    GtkLabel* shown = label->LabelWidget();
    double size = DrawnSize(shown);
    PangoLayout* layout = gtk_label_get_layout(shown);
    EXPECT_GE(size, c.smallest);
    EXPECT_LE(size, c.largest);
    EXPECT_TRUE(InkInside(shown));
    EXPECT_FALSE(pango_layout_is_ellipsized(layout));
    EXPECT_STREQ(gtk_label_get_text(shown), c.row.text) << "the text itself stays whole";
    if (size == c.row.fontSize) {
      // A text that fits is laid out by GTK as the label says.
      EXPECT_TRUE(NothingGiven(shown));
      continue;
    }
    // The largest that fits: a quarter pixel larger, all else as GTK draws
    // it, no longer does.
    PangoLayout* larger = pango_layout_copy(layout);
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (!attributes) attributes = pango_attr_list_new();
    int quarterLarger = static_cast<int>((size + 0.25) * PANGO_SCALE);
    pango_attr_list_change(attributes, pango_attr_size_new_absolute(quarterLarger));
    pango_layout_set_attributes(larger, attributes);
    pango_attr_list_unref(attributes);
    PangoRectangle ink, logical;
    pango_layout_get_extents(larger, &ink, &logical);
    // Too big where its ink or its advance is.
    int across = std::max(ink.x + ink.width, logical.x + logical.width) - std::min(ink.x, logical.x);
    int down = std::max(ink.y + ink.height, logical.y + logical.height) - std::min(ink.y, logical.y);
    if (c.row.multiline)
      EXPECT_GT(down, c.row.bounds.height * PANGO_SCALE);
    else
      EXPECT_GT(across, c.row.bounds.width * PANGO_SCALE);
    g_object_unref(larger);
  }
}

TEST_F(TextFitTest, BelowTheSmallestSizeTheTextEndsInAnEllipsis) {
  Ref<DesktopLabel> label = Label({"narrow", {20, 20, 60, 20}, LT, 0, true, false, 0,
                                   "Temperature in fahrenheit", true, false, 15.0f});
  ShowAndSettle();
  GtkLabel* shown = label->LabelWidget();
  EXPECT_EQ(DrawnSize(shown), TextFit::SmallestSize);
  EXPECT_TRUE(pango_layout_is_ellipsized(gtk_label_get_layout(shown)));
  EXPECT_TRUE(InkInside(shown));
  const char* drawn = pango_layout_get_text(gtk_label_get_layout(shown));
  EXPECT_STREQ(drawn, "Temperature in fahrenheit") << "Pango cuts the drawing, not the text";
}

TEST_F(TextFitTest, ANewTextOrRectangleIsFittedAfresh) {
  Ref<DesktopLabel> label = Label({"result", {20, 20, 220, 30}, LT, 0, false, false, 0,
                                   "Heat Index = 0 \xC2\xB0" "F", true, false, 18.0f});
  // A wrapped block cut at the smallest size, to the lines that fit.
  Ref<DesktopLabel> block = Label({"block", {20, 60, 100, 22}, LT, 1, true, true, 0,
                                   "Copyright 2026 by its makers, all rights reserved, with many "
                                   "more words than fit here",
                                   true, false, 15.0f});
  ShowAndSettle();
  GtkLabel* shown = label->LabelWidget();
  EXPECT_EQ(DrawnSize(shown), 18.0);
  GtkLabel* cut = block->LabelWidget();
  EXPECT_EQ(DrawnSize(cut), TextFit::SmallestSize);
  EXPECT_TRUE(pango_layout_is_ellipsized(gtk_label_get_layout(cut)));

  // About 237 pixels at 18 in a 220-point label.
  label->SetText("Heat Index = 262.23 \xC2\xB0" "F");
  Redrawn();
  EXPECT_LT(DrawnSize(shown), 18.0);
  EXPECT_GT(DrawnSize(shown), 15.0);
  EXPECT_TRUE(InkInside(shown));

  // Wide enough again: back to its own size, with nothing of the fitting
  // left on the label. The block is given room for its text too.
  label->SetWidth(300);
  block->SetWidth(400);
  block->SetHeight(120);
  Redrawn();
  EXPECT_EQ(DrawnSize(shown), 18.0);
  EXPECT_TRUE(InkInside(shown));
  EXPECT_TRUE(NothingGiven(shown));
  EXPECT_EQ(DrawnSize(cut), 15.0);
  EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(cut)));
  EXPECT_TRUE(InkInside(cut));
  EXPECT_TRUE(NothingGiven(cut));

  label->SetText("Heat Index = 0 \xC2\xB0" "F");
  label->SetWidth(220);
  Redrawn();
  EXPECT_EQ(DrawnSize(shown), 18.0);
  EXPECT_TRUE(NothingGiven(shown));

  // Fitted again; then its style spaces its letters, with no new text,
  // rectangle or font: GTK draws it wider, so it is fitted afresh.
  label->SetText("Heat Index = 262.23 \xC2\xB0" "F");
  Redrawn();
  double unspaced = DrawnSize(shown);
  SpaceLettersByStyle(shown);
  Redrawn();
  EXPECT_LT(DrawnSize(shown), unspaced);
  EXPECT_TRUE(InkInside(shown));
}

TEST_F(TextFitTest, PushButtonCaptionsAreKeptWholeThroughANewCaption) {
  Ref<DesktopButton> button = Make<DesktopButton>("Button1");
  SetProperties_(*button, PushButtonTable({"Button1", {20, 20, 80, 22}, 0, "OK"}));
  button->SetFontName("DejaVu Sans");
  button->SetFontSize(13.0f);
  ShowAndSettle();
  auto caption = [&] { return GTK_LABEL(gtk_bin_get_child(GTK_BIN(button->ButtonWidget()))); };
  EXPECT_EQ(DrawnSize(caption()), 13.0);

  // The new caption is a new label of GTK's, kept whole as the first was.
  button->SetCaption("License Agreement");
  Redrawn();
  EXPECT_LT(DrawnSize(caption()), 13.0);
  EXPECT_TRUE(InkInside(caption()));
  GtkAllocation face, text;
  gtk_widget_get_allocation(button->Widget(), &face);
  gtk_widget_get_allocation(GTK_WIDGET(caption()), &text);
  EXPECT_GE(text.x, face.x);
  EXPECT_LE(text.x + text.width, face.x + face.width);
}

TEST_F(TextFitTest, CustomButtonCaptionsAreDrawnWholeInsideTheFace) {
  struct Case {
    const char* caption;
    bool smaller;
  };
  const Case cases[] = {{"Calculate Heat Index", true}, {"Calculate Wind Chill", true},
                        {"About", false}};
  std::vector<Ref<DesktopCustomButton>> buttons;
  for (const Case& c : cases) {
    Ref<DesktopCustomButton> button = Make<DesktopCustomButton>(c.caption);
    auto top = static_cast<std::int32_t>(20 + 40 * buttons.size());
    // The calculator's own button, with each case's caption, one below the other.
    CustomButtonRow row = Window1Rows::btnCalculateHI;
    row.name = c.caption;
    row.caption = c.caption;
    row.bounds.top = top;
    SetProperties_(*button, CustomButtonTable(row));
    button->SetFontName("DejaVu Sans");
    buttons.push_back(button);
  }
  ShowAndSettle();
  // An emulated run may take longer to give the last buttons their place.
  ASSERT_TRUE(RunUntil([&] {
    return std::all_of(buttons.begin(), buttons.end(), [](const Ref<DesktopCustomButton>& button) {
      return gtk_widget_get_allocated_width(button->Widget()) == 160;
    });
  }));
  Settle(std::chrono::milliseconds(50));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].caption);
    auto [first, last] = CaptionColumns(buttons[i]->Widget());
    // Clear of both edges, where an over-wide caption was cut.
    EXPECT_GE(first, 4);
    EXPECT_LE(last, 155);
    // Centred, within a column or two.
    EXPECT_NEAR(first, 159 - last, 2);
    if (cases[i].smaller) {
      EXPECT_GT(last - first, 140) << "only as much smaller as it must be";
    }
  }
}

TEST_F(TextFitTest, AFittedTextAsksForTheRoomItTakesAtItsOwnSize) {
  // Each control is fitted in its rectangle; its twin, the same in a
  // rectangle its text fits, is not. Both ask for the same natural size.
  window_->SetWidth(600);
  window_->SetHeight(576);
  struct Pair {
    std::string name;
    GtkWidget* fitted;
    GtkWidget* twin;
    GtkLabel* fittedText;
    GtkLabel* twinText;
    double size;
  };
  std::vector<Pair> pairs;
  // Both spaced alike, when `space` is given.
  auto labels = [&](LabelRow row, Bounds roomy, void (*space)(GtkLabel*) = nullptr) {
    std::string twinName = std::string(row.name) + "Twin";
    Ref<DesktopLabel> fitted = Label(row);
    row.name = twinName.c_str();
    row.bounds = roomy;
    Ref<DesktopLabel> twin = Label(row);
    if (space) {
      space(fitted->LabelWidget());
      space(twin->LabelWidget());
    }
    pairs.push_back({fitted->Name(), fitted->Widget(), twin->Widget(), fitted->LabelWidget(),
                     twin->LabelWidget(), row.fontSize});
  };
  // Drawn a little smaller.
  labels({"smaller", {20, 20, 191, 20}, LT, 0, true, false, 0, "Temperature in fahrenheit", true,
          false, 15.0f},
         {20, 200, 300, 20});
  // Cut at the smallest size.
  labels({"cut", {230, 20, 60, 20}, LT, 1, true, false, 0, "Temperature in fahrenheit", true, false,
          15.0f},
         {20, 230, 300, 20});
  // A wrapped block too tall for its rectangle.
  labels({"block", {20, 50, 212, 40}, LT, 2, false, true, 0,
          "Copyright 2026 by its makers, all rights reserved, with many more words than fit here",
          false, false, 12.0f},
         {20, 260, 212, 110});
  // Letters spaced by the label's style, on one line and in a wrapped
  // block, and by an attribute the label holds.
  labels({"spaced", {20, 390, 191, 20}, LT, 3, true, false, 0, "Temperature in fahrenheit", true,
          false, 15.0f},
         {20, 420, 300, 20}, SpaceLettersByStyle);
  labels({"spacedBlock", {340, 20, 212, 40}, LT, 4, false, true, 0,
          "Copyright 2026 by its makers, all rights reserved, with many more words than fit here",
          false, false, 12.0f},
         {340, 80, 212, 110}, SpaceLettersByStyle);
  labels({"ownSpacing", {340, 390, 191, 20}, LT, 5, true, false, 0, "Temperature in fahrenheit",
          true, false, 15.0f},
         {290, 450, 300, 20}, SpaceLettersByAttribute);
  // A push button's caption.
  std::vector<Ref<DesktopButton>> buttons;
  for (auto [name, top, width] : {std::tuple{"narrow", 100, 80}, std::tuple{"wide", 130, 300}}) {
    buttons.push_back(Make<DesktopButton>(name));
    SetProperties_(*buttons.back(), PushButtonTable({name, {20, top, width, 22}, 0,
                                                     "License Agreement"}));
    buttons.back()->SetFontName("DejaVu Sans");
    buttons.back()->SetFontSize(13.0f);
  }
  auto caption = [](DesktopButton& button) {
    return GTK_LABEL(gtk_bin_get_child(GTK_BIN(button.ButtonWidget())));
  };
  pairs.push_back({"push button", buttons[0]->Widget(), buttons[1]->Widget(),
                   caption(*buttons[0]), caption(*buttons[1]), 13.0});
  ShowAndSettle();

  for (const char* pass : {"first drawn", "drawn again"}) {
    SCOPED_TRACE(pass);
    for (const Pair& pair : pairs) {
      SCOPED_TRACE(pair.name);
      ASSERT_LT(DrawnSize(pair.fittedText), pair.size) << "the text is fitted";
      ASSERT_EQ(DrawnSize(pair.twinText), pair.size) << "its twin's is not";
      EXPECT_TRUE(InkInside(pair.fittedText));
      // Measured afresh, as GTK measures a label again whenever anything
      // about it changes.
      gtk_widget_queue_resize(GTK_WIDGET(pair.fittedText));
      gtk_widget_queue_resize(GTK_WIDGET(pair.twinText));
      int minimum = 0, fitted = 0, twin = 0;
      gtk_widget_get_preferred_width(pair.fitted, &minimum, &fitted);
      gtk_widget_get_preferred_width(pair.twin, &minimum, &twin);
      EXPECT_EQ(fitted, twin) << "natural width";
      gtk_widget_get_preferred_height(pair.fitted, &minimum, &fitted);
      gtk_widget_get_preferred_height(pair.twin, &minimum, &twin);
      EXPECT_EQ(fitted, twin) << "natural height";
      int width = gtk_widget_get_allocated_width(pair.fitted);
      gtk_widget_get_preferred_height_for_width(pair.fitted, width, &minimum, &fitted);
      gtk_widget_get_preferred_height_for_width(pair.twin, width, &minimum, &twin);
      EXPECT_EQ(fitted, twin) << "natural height for its width";
    }
    Redrawn();
  }
}

TEST_F(TextFitTest, AFittedLabelKeepsItsBackgroundAndBorder) {
  struct Case {
    LabelRow row;
    bool border;
  };
  const Case cases[] = {
      // Fits, but its "j" inks left of its advance and is moved in.
      {{"moved", {20, 20, 141, 40}, LT, 0, true, false, 0, "just in time", true, false, 15.0f},
       false},
      // Drawn smaller, inside a border.
      {{"smaller", {20, 80, 191, 40}, LT, 1, true, false, 0, "Temperature in fahrenheit", true,
        false, 15.0f},
       true},
  };
  GtkCssProvider* look = gtk_css_provider_new();
  gtk_css_provider_load_from_data(look,
                                  "label { background-color: #00ff00; }"
                                  "label.framed { border: 1px solid #0000ff; }",
                                  -1, nullptr);
  std::vector<Ref<DesktopLabel>> labels;
  for (const Case& c : cases) {
    labels.push_back(Label(c.row));
    GtkStyleContext* style = gtk_widget_get_style_context(GTK_WIDGET(labels.back()->LabelWidget()));
    gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(look), GTK_STYLE_PROVIDER_PRIORITY_USER);
    if (c.border) gtk_style_context_add_class(style, "framed");
  }
  g_object_unref(look);
  ShowAndSettle();

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].row.name);
    GtkLabel* shown = labels[i]->LabelWidget();
    EXPECT_TRUE(InkInside(shown));
    DrawnWidget drawn(GTK_WIDGET(shown));
    // The rows above the text, clear of it: the background, and the border
    // along its edges.
    int edge = cases[i].border ? 1 : 0;
    std::set<std::uint32_t> background;
    for (int x = edge; x < drawn.width - edge; ++x) background.insert(drawn.Pixel(x, 3));
    EXPECT_EQ(background, std::set<std::uint32_t>{0x00FF00u}) << "the background";
    if (cases[i].border) {
      EXPECT_EQ(drawn.Pixel(drawn.width / 2, 0), 0x0000FFu) << "top border";
      EXPECT_EQ(drawn.Pixel(0, drawn.height / 2), 0x0000FFu) << "left border";
      EXPECT_EQ(drawn.Pixel(drawn.width - 1, drawn.height / 2), 0x0000FFu) << "right border";
    }
  }
}

TEST_F(TextFitTest, TheSmallestSizeDrawsATextWholeThatFitsAtItAndCutsOneThatDoesNot) {
  const char* text = "Temperature in fahrenheit";
  // How wide the text is at the smallest size in its own face, ink and advance.
  Ref<DesktopLabel> probe = Label({"probe", {20, 300, 300, 20}, LT, 9, true, false, 0, text, true,
                                   false, 15.0f});
  ShowAndSettle();
  auto across = [&](double size) {
    PangoLayout* layout = pango_layout_copy(gtk_label_get_layout(probe->LabelWidget()));
    PangoFontDescription* font = DrawnFont(probe->LabelWidget());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    pango_font_description_free(font);
    g_object_unref(layout);
    return std::max(ink.x + ink.width, logical.x + logical.width) - std::min(ink.x, logical.x);
  };
  int whole = PANGO_PIXELS_CEIL(across(8.0));
  ASSERT_GT(across(8.25), whole * PANGO_SCALE) << "a quarter pixel larger does not fit";

  struct Case {
    const char* name;
    Bounds bounds;
    bool multiline;
    const char* text;
    bool cut;
  };
  const Case cases[] = {
      {"fitsAtEight", {20, 20, whole, 20}, false, text, false},
      {"fitsOnlyBelowEight", {20, 50, whole - 1, 20}, false, text, true},
      // A wrapped block keeps the lines that fit at the smallest size.
      {"blockFitsOnlyBelowEight", {20, 80, 100, 22}, true,
       "Copyright 2026 by its makers, all rights reserved, with many more words than fit here",
       true},
  };
  std::vector<Ref<DesktopLabel>> labels;
  for (const Case& c : cases)
    labels.push_back(Label({c.name, c.bounds, LT, std::int32_t(labels.size()), true, c.multiline,
                            0, c.text, true, false, 15.0f}));
  ShowAndSettle();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    GtkLabel* shown = labels[i]->LabelWidget();
    EXPECT_EQ(DrawnSize(shown), 8.0);
    EXPECT_EQ(pango_layout_is_ellipsized(gtk_label_get_layout(shown)), cases[i].cut)
        << (cases[i].cut ? "ends in an ellipsis" : "drawn whole");
    EXPECT_TRUE(InkInside(shown));
  }
}

}  // namespace
