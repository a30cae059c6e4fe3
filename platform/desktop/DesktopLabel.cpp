#include "platform/desktop/DesktopLabel.h"

#include <cmath>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/TableSized.h"
#include "platform/desktop/TextFit.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

const ClassRecord& DesktopLabel::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopLabel>,
      .instanceSize = sizeof(DesktopLabel),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index, BindOf<&DesktopLabel::Constructor>()},
          },
      // The label's whole list, alphabetical: the program finds MouseDown by
      // its number.
      .events =
          {
              {"Closing", "%%o<DesktopLabel>"},
              {"ConstructContextualMenu", "%b%o<DesktopLabel>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopLabel>o<DesktopMenuItem>"},
              {"DoublePressed", "%%o<DesktopLabel>i4i4"},
              {"DragEnter", "%b%o<DesktopLabel>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopLabel>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopLabel>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopLabel>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopLabel>"},
              {"FocusReceived", "%%o<DesktopLabel>"},
              {"KeyDown", "%b%o<DesktopLabel>s"},
              {"KeyUp", "%%o<DesktopLabel>s"},
              {"MenuBarSelected", "%%o<DesktopLabel>"},
              {"MouseDown", "%b%o<DesktopLabel>i4i4"},
              {"MouseDrag", "%%o<DesktopLabel>i4i4"},
              {"MouseEnter", "%%o<DesktopLabel>"},
              {"MouseExit", "%%o<DesktopLabel>"},
              {"MouseMove", "%%o<DesktopLabel>i4i4"},
              {"MouseUp", "%%o<DesktopLabel>i4i4"},
              {"MouseWheel", "%b%o<DesktopLabel>i4i4i4i4"},
              {"Opening", "%%o<DesktopLabel>"},
          },
      .replaceEvents = true,
      .properties = JoinProperties({
          {
              Accessors<&DesktopLabel::Text, &DesktopLabel::SetText>("Text", "s"),
              Accessors<&DesktopLabel::TextAlignment, &DesktopLabel::SetTextAlignment>(
                  "TextAlignment", "i4"),
              Accessors<&DesktopLabel::Multiline, &DesktopLabel::SetMultiline>("Multiline", "b"),
              Accessors<&DesktopLabel::Selectable, &DesktopLabel::SetSelectable>("Selectable",
                                                                                 "b"),
          },
          FontProperties(),
          {
              Accessors<&DesktopLabel::TextColor, &DesktopLabel::SetTextColor>("TextColor",
                                                                               "o<ColorGroup>"),
          },
      }),
  });
  return record;
}

DesktopLabel::DesktopLabel() = default;

DesktopLabel::~DesktopLabel() {
  // The widget may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (GtkWidget* box = Widget()) g_signal_handlers_disconnect_by_data(box, this);
}

void DesktopLabel::Constructor() {
  // The event box has a window of its own: it receives the mouse presses,
  // and the text is clipped to it, so a text longer than the control does
  // not run over its neighbours.
  GtkWidget* box = NewTableSized(GTK_TYPE_EVENT_BOX);
  label_ = GTK_LABEL(gtk_label_new(text_.c_str()));
  gtk_container_add(GTK_CONTAINER(box), GTK_WIDGET(label_));
  gtk_widget_show(GTK_WIDGET(label_));
  // A text wider than the control is drawn smaller rather than cut.
  TextFit::KeepWhole(label_);
  g_signal_connect(box, "button-press-event", G_CALLBACK(&DesktopLabel::OnButtonPress), this);
  AttachWidget(box);
  // The font and colour are the text's; the box has no look of its own.
  style_.Attach(GTK_WIDGET(label_));
  ApplyLayout();
  DesktopUIControl::Constructor();
  // A label is read, not typed into: only a selectable one takes the focus.
  SetTakesFocus(selectable_);
}

void DesktopLabel::ApplyLayout() {
  if (!label_) return;
  gtk_label_set_xalign(label_, TextAlignments::Position(alignment_));
  gtk_label_set_justify(label_, TextAlignments::Justification(alignment_));
  gtk_label_set_line_wrap(label_, multiline_);
  gtk_label_set_line_wrap_mode(label_, PANGO_WRAP_WORD_CHAR);
  // A single line sits in the middle of the control; a block of lines reads
  // from its top.
  gtk_label_set_yalign(label_, multiline_ ? 0.0f : 0.5f);
  gtk_label_set_selectable(label_, selectable_);
}

void DesktopLabel::SetText(const ::Text& text) {
  text_ = text;
  if (label_) gtk_label_set_text(label_, text_.c_str());
}

void DesktopLabel::SetTextAlignment(std::int32_t alignment) {
  // An unknown code draws as the default rather than failing a whole table.
  alignment_ = TextAlignments::Known(alignment);
  ApplyLayout();
}

void DesktopLabel::SetMultiline(bool multiline) {
  multiline_ = multiline;
  ApplyLayout();
}

void DesktopLabel::SetSelectable(bool selectable) {
  selectable_ = selectable;
  ApplyLayout();
  if (label_) SetTakesFocus(selectable_);
}

void DesktopLabel::SetTextColor(Ref<ColorGroup> color) {
  style_.textColor = std::move(color);
  style_.Apply();
  // Whether the window paints its own background follows its labels' colours.
  if (DesktopWindow* window = Window()) window->RefreshAppearance();
}

gboolean DesktopLabel::OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  // Only the first press of a click: the double- and triple-press events
  // GTK adds after it are not new presses.
  if (event->type != GDK_BUTTON_PRESS) return FALSE;
  auto& label = *static_cast<DesktopLabel*>(self);
  // The event box and the label share one rectangle, so the event's
  // position is already relative to the label.
  auto x = static_cast<std::int32_t>(std::floor(event->x));
  auto y = static_cast<std::int32_t>(std::floor(event->y));
  bool handled = false;
  CallProgram([&] {
    Value result = RaiseEvent(label, Events::MouseDown, Ref<DesktopLabel>(&label), x, y);
    if (const bool* answer = std::get_if<bool>(&result)) handled = *answer;
  });
  return handled ? TRUE : FALSE;
}
