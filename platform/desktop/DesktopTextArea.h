#pragma once
// The framework's multi-line text area: a GtkTextView in a scrolled window.
//
// Lines wrap at word boundaries unless the area has a horizontal scroll bar.
// The Tab key moves the focus on unless AllowTabs lets it insert a tab, and
// no limit applies to the length of the text unless MaximumCharactersAllowed
// sets one (on what the user types, as for text fields). AllowSpellChecking
// underlines misspelled words as they are typed (SpellChecking.h), and
// AllowStyledText lets text copied from a GTK text view keep its styles.
#include <cstdint>

#include "platform/desktop/DesktopTextControl.h"

class DesktopTextArea : public DesktopTextControl {
 public:
  static constexpr const char* ClassName = "DesktopTextArea";
  static const ClassRecord& Lookup_();

  DesktopTextArea();
  ~DesktopTextArea() override;

  bool HasVerticalScrollbar() const { return hasVerticalScrollbar_; }
  void SetHasVerticalScrollbar(bool has);
  bool HasHorizontalScrollbar() const { return hasHorizontalScrollbar_; }
  void SetHasHorizontalScrollbar(bool has);
  bool AllowStyledText() const { return allowStyledText_; }
  void SetAllowStyledText(bool allow);

  // Settings of the framework's text area kept as set, with no effect of
  // their own here: selections always show, lines have the font's own
  // height, and text is always Unicode.
  bool hideSelection_ = true;
  bool multiline_ = true;
  double lineHeight_ = 0.0;
  double lineSpacing_ = 1.0;
  std::int32_t unicodeMode_ = 1;

  GtkTextView* TextViewWidget() const { return view_; }

  // The text control's slots, filled with the text view's code.
  void CreateEditor();
  void ShowText(const ::Text& text);
  void ApplySettings();

 private:
  void ApplyStyledText();
  static void OnInsertText(GtkTextBuffer* buffer, GtkTextIter* location, gchar* text, gint length,
                           gpointer self);
  static void OnChanged(GtkTextBuffer* buffer, gpointer self);

  GtkScrolledWindow* scroller_ = nullptr;
  GtkTextView* view_ = nullptr;
  GtkTextBuffer* buffer_ = nullptr;
  gulong insertHandler_ = 0;
  bool hasVerticalScrollbar_ = true;
  bool hasHorizontalScrollbar_ = false;
  bool allowStyledText_ = true;
  // GTK's rich-text format, while registered on the buffer.
  GdkAtom styledCopy_ = GDK_NONE;
  GdkAtom styledPaste_ = GDK_NONE;
  // Set while the program's own text goes in: the limit is on typing only.
  bool showingProgramText_ = false;
};
