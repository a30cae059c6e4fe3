#include "platform/desktop/DesktopTextArea.h"

#include "platform/desktop/SpellChecking.h"
#include "platform/runtime/Property.h"

const ClassRecord& DesktopTextArea::Lookup_() {
  using A = DesktopTextArea;
  // Slot 5 stays the text control's constructor, inherited with its table.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopTextControl::Lookup_(),
      .allocate = &Allocate<DesktopTextArea>,
      .instanceSize = sizeof(DesktopTextArea),
      .vtableSize = DesktopTextControl::FirstOwnSlot,
      .members =
          {
              {"CreateEditor", "%%", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::CreateEditor.index, BindOf<&A::CreateEditor>()},
              {"ShowText", "%%s", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::ShowText.index, BindOf<&A::ShowText>()},
              {"ApplySettings", "%%", MemberFlags::Protected | MemberFlags::Virtual,
               Slots::ApplySettings.index, BindOf<&A::ApplySettings>()},
          },
      .events =
          {
              {"Closing", "%%o<DesktopTextArea>"},
              {"ConstructContextualMenu", "%b%o<DesktopTextArea>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopTextArea>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopTextArea>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopTextArea>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopTextArea>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopTextArea>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopTextArea>"},
              {"FocusReceived", "%%o<DesktopTextArea>"},
              {"KeyDown", "%b%o<DesktopTextArea>s"},
              {"KeyUp", "%%o<DesktopTextArea>s"},
              {"MouseDown", "%b%o<DesktopTextArea>i4i4"},
              {"MouseDrag", "%%o<DesktopTextArea>i4i4"},
              {"MouseEnter", "%%o<DesktopTextArea>"},
              {"MouseExit", "%%o<DesktopTextArea>"},
              {"MouseMove", "%%o<DesktopTextArea>i4i4"},
              {"MouseUp", "%%o<DesktopTextArea>i4i4"},
              {"MouseWheel", "%b%o<DesktopTextArea>i4i4i4i4"},
              {"Opening", "%%o<DesktopTextArea>"},
              {"SelectionChanged", "%%o<DesktopTextArea>"},
              {"TextChanged", "%%o<DesktopTextArea>"},
          },
      .replaceEvents = true,
      .properties =
          {
              Accessors<&A::HasVerticalScrollbar, &A::SetHasVerticalScrollbar>(
                  "HasVerticalScrollbar", "b"),
              Accessors<&A::HasHorizontalScrollbar, &A::SetHasHorizontalScrollbar>(
                  "HasHorizontalScrollbar", "b"),
              Accessors<&A::AllowStyledText, &A::SetAllowStyledText>("AllowStyledText", "b"),
              Field<&A::hideSelection_>("HideSelection", "b"),
              Field<&A::multiline_>("Multiline", "b"),
              Field<&A::lineHeight_>("LineHeight", "f8"),
              Field<&A::lineSpacing_>("LineSpacing", "f8"),
              Field<&A::unicodeMode_>("UnicodeMode", "i4"),
          },
  });
  return record;
}

DesktopTextArea::DesktopTextArea() = default;

DesktopTextArea::~DesktopTextArea() {
  // The buffer may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (buffer_) {
    g_signal_handlers_disconnect_by_data(buffer_, this);
    g_object_unref(buffer_);
  }
  if (view_) g_object_unref(view_);
}

void DesktopTextArea::CreateEditor() {
  // The scrolled window keeps the control's rectangle whatever the text's
  // size (it asks for little more than its scroll bars, as lines that
  // cannot scroll sideways wrap); the text view inside it scrolls.
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  scroller_ = GTK_SCROLLED_WINDOW(scroller);
  GtkWidget* view = gtk_text_view_new();
  // Held for as long as the control exists: a window that closes destroys
  // its widgets, but the program may still talk to the control.
  view_ = GTK_TEXT_VIEW(g_object_ref_sink(view));
  buffer_ = GTK_TEXT_BUFFER(g_object_ref(gtk_text_view_get_buffer(view_)));
  // A little air between the border and the text, as in any editor.
  gtk_text_view_set_left_margin(view_, 4);
  gtk_text_view_set_right_margin(view_, 4);
  gtk_text_view_set_top_margin(view_, 2);
  gtk_text_view_set_bottom_margin(view_, 2);
  gtk_container_add(GTK_CONTAINER(scroller), view);
  gtk_widget_show(view);
  insertHandler_ =
      g_signal_connect(buffer_, "insert-text", G_CALLBACK(&DesktopTextArea::OnInsertText), this);
  g_signal_connect(buffer_, "changed", G_CALLBACK(&DesktopTextArea::OnChanged), this);
  AttachWidget(scroller);
  style_.Attach(view);
}

void DesktopTextArea::ShowText(const ::Text& text) {
  if (!buffer_) return;
  // The buffer takes only valid UTF-8 without NULs: anything else in the
  // program's text shows as replacement characters instead of being lost.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  showingProgramText_ = true;
  gtk_text_buffer_set_text(buffer_, valid, -1);
  showingProgramText_ = false;
  g_free(valid);
}

void DesktopTextArea::ApplySettings() {
  if (!view_) return;
  gtk_text_view_set_justification(view_, TextAlignments::Justification(TextAlignment()));
  gtk_text_view_set_editable(view_, !ReadOnly());
  gtk_text_view_set_cursor_visible(view_, !ReadOnly());
  // Without AllowTabs the Tab key is the focus key, as everywhere else.
  gtk_text_view_set_accepts_tab(view_, AllowTabs());
  // Without a horizontal scroll bar, a line longer than the area could not
  // be read: it wraps instead.
  gtk_text_view_set_wrap_mode(view_, hasHorizontalScrollbar_ ? GTK_WRAP_NONE : GTK_WRAP_WORD_CHAR);
  gtk_scrolled_window_set_policy(scroller_,
                                 hasHorizontalScrollbar_ ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER,
                                 hasVerticalScrollbar_ ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER);
  gtk_scrolled_window_set_shadow_type(scroller_, HasBorder() ? GTK_SHADOW_IN : GTK_SHADOW_NONE);
  SpellChecking::SetInlineChecking(view_, AllowSpellChecking());
  ApplyStyledText();
}

void DesktopTextArea::ApplyStyledText() {
  // GTK's own rich-text format (the tag set with no name, which every GTK
  // text view that keeps styles offers): copied text carries its tags, and
  // pasted text in that format brings its tags with it. Another view's tags
  // are not in this buffer's table, so pasting makes copies of them here.
  // Without the format the clipboard gives and takes plain text only.
  if (allowStyledText_ && styledCopy_ == GDK_NONE) {
    styledCopy_ = gtk_text_buffer_register_serialize_tagset(buffer_, nullptr);
    styledPaste_ = gtk_text_buffer_register_deserialize_tagset(buffer_, nullptr);
    gtk_text_buffer_deserialize_set_can_create_tags(buffer_, styledPaste_, TRUE);
  } else if (!allowStyledText_ && styledCopy_ != GDK_NONE) {
    gtk_text_buffer_unregister_serialize_format(buffer_, styledCopy_);
    gtk_text_buffer_unregister_deserialize_format(buffer_, styledPaste_);
    styledCopy_ = styledPaste_ = GDK_NONE;
  }
}

void DesktopTextArea::SetHasVerticalScrollbar(bool has) {
  hasVerticalScrollbar_ = has;
  SettingsChanged();
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool has) {
  hasHorizontalScrollbar_ = has;
  SettingsChanged();
}

void DesktopTextArea::SetAllowStyledText(bool allow) {
  allowStyledText_ = allow;
  SettingsChanged();
}

void DesktopTextArea::OnInsertText(GtkTextBuffer* buffer, GtkTextIter* location, gchar* text,
                                   gint length, gpointer self) {
  auto& area = *static_cast<DesktopTextArea*>(self);
  std::int32_t limit = area.MaximumCharactersAllowed();
  if (limit <= 0 || area.showingProgramText_) return;

  // GTK has already taken out a selection that the new text replaces.
  glong present = gtk_text_buffer_get_char_count(buffer);
  glong arriving = g_utf8_strlen(text, length);
  glong room = limit - present;
  if (arriving <= room) return;

  // Too much: a typed character is refused; of a pasted text only what
  // fits goes in. Either way the user hears that the area is full.
  g_signal_stop_emission_by_name(buffer, "insert-text");
  if (area.view_) gtk_widget_error_bell(GTK_WIDGET(area.view_));
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handler_block(buffer, area.insertHandler_);
  gtk_text_buffer_insert(buffer, location, text, static_cast<gint>(end - text));
  g_signal_handler_unblock(buffer, area.insertHandler_);
}

void DesktopTextArea::OnChanged(GtkTextBuffer* buffer, gpointer self) {
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  static_cast<DesktopTextArea*>(self)->TakeEditorText(text);
  g_free(text);
}
