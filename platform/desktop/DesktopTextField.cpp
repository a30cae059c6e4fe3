#include "platform/desktop/DesktopTextField.h"

#include <string_view>

#include "platform/desktop/EntryMakingFont.h"
#include "platform/desktop/TableSized.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Property.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the whole text is one decimal number: an optional sign, digits
// with at most one decimal point, and an optional exponent with digits.
// Anything else (a unit, a second number, a lone sign) is text the user
// meant as text, and the display format leaves it alone.
bool IsWholeNumber(std::string_view text) {
  std::size_t at = 0;
  auto skipSign = [&] {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  };
  auto countDigits = [&] {
    std::size_t count = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++count;
    return count;
  };
  skipSign();
  std::size_t digits = countDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += countDigits();
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    skipSign();
    if (countDigits() == 0) return false;
  }
  return at == text.size();
}

}  // namespace

const ClassRecord& DesktopTextField::Lookup_() {
  // Slot 5 stays the text control's constructor, inherited with its table.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopTextControl::Lookup_(),
      .allocate = &Allocate<DesktopTextField>,
      .instanceSize = sizeof(DesktopTextField),
      .vtableSize = DesktopTextControl::FirstOwnSlot,
      .members =
          {
              {"CreateEditor", "%%", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::CreateEditor.index, BindOf<&DesktopTextField::CreateEditor>()},
              {"ShowText", "%%s", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::ShowText.index, BindOf<&DesktopTextField::ShowText>()},
              {"ApplySettings", "%%", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::ApplySettings.index, BindOf<&DesktopTextField::ApplySettings>()},
          },
      .events =
          {
              {"Closing", "%%o<DesktopTextField>"},
              {"ConstructContextualMenu", "%b%o<DesktopTextField>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopTextField>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopTextField>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopTextField>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopTextField>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopTextField>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopTextField>"},
              {"FocusReceived", "%%o<DesktopTextField>"},
              {"KeyDown", "%b%o<DesktopTextField>s"},
              {"KeyUp", "%%o<DesktopTextField>s"},
              {"MouseDown", "%b%o<DesktopTextField>i4i4"},
              {"MouseDrag", "%%o<DesktopTextField>i4i4"},
              {"MouseEnter", "%%o<DesktopTextField>"},
              {"MouseExit", "%%o<DesktopTextField>"},
              {"MouseMove", "%%o<DesktopTextField>i4i4"},
              {"MouseUp", "%%o<DesktopTextField>i4i4"},
              {"MouseWheel", "%b%o<DesktopTextField>i4i4i4i4"},
              {"Opening", "%%o<DesktopTextField>"},
              {"SelectionChanged", "%%o<DesktopTextField>"},
              {"TextChanged", "%%o<DesktopTextField>"},
              {"ValidationFailed", "%%o<DesktopTextField>si4"},
          },
      .replaceEvents = true,
      .properties =
          {
              Accessors<&DesktopTextField::Hint, &DesktopTextField::SetHint>("Hint", "s"),
              Accessors<&DesktopTextField::Password, &DesktopTextField::SetPassword>("Password",
                                                                                   "b"),
          },
  });
  return record;
}

DesktopTextField::DesktopTextField() = default;

void DesktopTextField::PrepareToMake(std::string_view table) {
  FontSettings font;
  ReadLayoutTable(Lookup_(), table, [&](const PropertyEntry& property, const Value& value) {
    const ::Text& name = property.name;
    if (name == "FontName") font.name = std::get<::Text>(value);
    else if (name == "FontSize") font.size = std::get<float>(value);
    else if (name == "FontUnit") font.unit = std::get<std::uint8_t>(value);
    else if (name == "Bold") font.bold = std::get<bool>(value);
    else if (name == "Italic") font.italic = std::get<bool>(value);
  });
  MakeEntriesIn(font);
}

DesktopTextField::~DesktopTextField() {
  // The entry may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (entry_) g_signal_handlers_disconnect_by_data(entry_, this);
}

void DesktopTextField::CreateEditor() {
  GtkWidget* entry = NewTableSized(GTK_TYPE_ENTRY);
  entry_ = GTK_ENTRY(entry);
  // The entry's own idea of its width (a number of characters) is not the
  // control's: the layout table's width is.
  gtk_entry_set_width_chars(entry_, 0);
  insertHandler_ =
      g_signal_connect(entry, "insert-text", G_CALLBACK(&DesktopTextField::OnInsertText), this);
  g_signal_connect(entry, "changed", G_CALLBACK(&DesktopTextField::OnChanged), this);
  g_signal_connect(entry, "focus-out-event", G_CALLBACK(&DesktopTextField::OnFocusOut), this);
  AttachWidget(entry);
  style_.Attach(entry);
}

void DesktopTextField::ShowText(const ::Text& text) {
  if (!entry_) return;
  showingProgramText_ = true;
  gtk_entry_set_text(entry_, text.c_str());
  showingProgramText_ = false;
}

void DesktopTextField::ApplySettings() {
  if (!entry_) return;
  gtk_entry_set_alignment(entry_, TextAlignments::Position(TextAlignment()));
  gtk_editable_set_editable(GTK_EDITABLE(entry_), !ReadOnly());
  gtk_entry_set_has_frame(entry_, HasBorder());
  gtk_entry_set_visibility(entry_, !password_);
  gtk_entry_set_placeholder_text(entry_, hint_.empty() ? nullptr : hint_.c_str());
}

void DesktopTextField::SetHint(const ::Text& hint) {
  hint_ = hint;
  SettingsChanged();
}

void DesktopTextField::SetPassword(bool password) {
  password_ = password;
  SettingsChanged();
}

void DesktopTextField::OnInsertText(GtkEditable* editable, gchar* text, gint length,
                                    gint* position, gpointer self) {
  auto& field = *static_cast<DesktopTextField*>(self);
  std::int32_t limit = field.MaximumCharactersAllowed();
  if (limit <= 0 || field.showingProgramText_) return;

  // GTK has already taken out a selection that the new text replaces.
  glong present = g_utf8_strlen(gtk_entry_get_text(GTK_ENTRY(editable)), -1);
  glong arriving = g_utf8_strlen(text, length);
  glong room = limit - present;
  if (arriving <= room) return;

  // Too much: a typed character is refused; of a pasted text only what
  // fits goes in. Either way the user hears that the field is full.
  g_signal_stop_emission_by_name(editable, "insert-text");
  gtk_widget_error_bell(GTK_WIDGET(editable));
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handler_block(editable, field.insertHandler_);
  gtk_editable_insert_text(editable, text, static_cast<gint>(end - text), position);
  g_signal_handler_unblock(editable, field.insertHandler_);
}

void DesktopTextField::OnChanged(GtkEditable* editable, gpointer self) {
  static_cast<DesktopTextField*>(self)->TakeEditorText(gtk_entry_get_text(GTK_ENTRY(editable)));
}

gboolean DesktopTextField::OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer self) {
  auto& field = *static_cast<DesktopTextField*>(self);
  // A pattern the framework cannot read is reported and the text stays.
  CallProgram([&] { field.ShowFormatted(); });
  // The entry still needs the event to finish its own focus handling.
  return FALSE;
}

void DesktopTextField::ShowFormatted() {
  if (Format().empty()) return;
  std::string_view number = Trimmed(Text());
  if (!IsWholeNumber(number)) return;
  SetText(::Format(CDbl(::Text(number)), Format()));
}
