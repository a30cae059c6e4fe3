#pragma once
// The framework's single-line text field, drawn with a GtkEntry that keeps
// exactly the rectangle of its layout table.
//
// Two input rules live here: the user cannot type (or paste) more than
// MaximumCharactersAllowed characters, and when the field loses the focus a
// text that is wholly a number is shown through the Format pattern.
#include "platform/desktop/DesktopTextControl.h"

class DesktopTextField : public DesktopTextControl {
public:
  static constexpr const char* ClassName = "DesktopTextField";
  static const ClassRecord& Lookup_();

  DesktopTextField();
  ~DesktopTextField() override;

  // Called before a field is made that `table` will lay out: its entry is
  // then made in the table's font (see EntryMakingFont.h).
  static void PrepareToMake(std::string_view table);

  // The grey text shown while the field is empty.
  const ::Text& Hint() const { return hint_; }
  void SetHint(const ::Text& hint);
  // Whether the text shows as bullets.
  bool Password() const { return password_; }
  void SetPassword(bool password);

  GtkEntry* EntryWidget() const { return entry_; }

  // The text control's slots, filled with the entry's code.
  void CreateEditor();
  void ShowText(const ::Text& text);
  void ApplySettings();

private:
  static void OnInsertText(GtkEditable* editable, gchar* text, gint length, gint* position,
                           gpointer self);
  static void OnChanged(GtkEditable* editable, gpointer self);
  static gboolean OnFocusOut(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  void ShowFormatted();

  GtkEntry* entry_ = nullptr;
  gulong insertHandler_ = 0;
  ::Text hint_;
  bool password_ = false;
  // Set while the program's own text goes in: the limit is on typing only.
  bool showingProgramText_ = false;
};
