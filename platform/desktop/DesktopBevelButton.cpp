/*
 * Registers the bevel button class with the framework and drives a GtkButton for it. Lookup_
 * builds the class record: the Constructor member in the base's constructor slot, a full event
 * list that replaces the base's, and properties made of accessors, the shared font properties and
 * plain fields. Constructor makes the widget, shows the caption, routes "clicked" to the Pressed
 * event, and attaches the widget and its style before the base set-up runs. The caption and focus
 * setters store their value and touch the widget only once it exists, so Constructor applies
 * whatever was set before it.
 */
#include "platform/desktop/DesktopBevelButton.h"

#include "platform/desktop/TableSized.h"
#include "platform/desktop/TextFit.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

const ClassRecord& DesktopBevelButton::Lookup_() {
  using B = DesktopBevelButton;
  // Built on the first call and returned unchanged after. Counting the events from zero, Pressed
  // is entry 22, which must equal Events::Pressed in the header: adding or removing an event
  // before it shifts that number.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopBevelButton>,
      .instanceSize = sizeof(DesktopBevelButton),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index, BindOf<&B::Constructor>()},
          },
      // The bevel button's whole list, alphabetical: the program finds
      // Pressed by its number.
      .events =
          {
              {"Closing", "%%o<DesktopBevelButton>"},
              {"ConstructContextualMenu", "%b%o<DesktopBevelButton>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopBevelButton>o<DesktopMenuItem>"},
              {"DoublePressed", "%%o<DesktopBevelButton>i4i4"},
              {"DragEnter", "%b%o<DesktopBevelButton>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopBevelButton>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopBevelButton>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopBevelButton>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopBevelButton>"},
              {"FocusReceived", "%%o<DesktopBevelButton>"},
              {"KeyDown", "%b%o<DesktopBevelButton>s"},
              {"KeyUp", "%%o<DesktopBevelButton>s"},
              {"MenuBarSelected", "%%o<DesktopBevelButton>"},
              {"MenuSelected", "%%o<DesktopBevelButton>o<DesktopMenuItem>"},
              {"MouseDown", "%b%o<DesktopBevelButton>i4i4"},
              {"MouseDrag", "%%o<DesktopBevelButton>i4i4"},
              {"MouseEnter", "%%o<DesktopBevelButton>"},
              {"MouseExit", "%%o<DesktopBevelButton>"},
              {"MouseMove", "%%o<DesktopBevelButton>i4i4"},
              {"MouseUp", "%%o<DesktopBevelButton>i4i4"},
              {"MouseWheel", "%b%o<DesktopBevelButton>i4i4i4i4"},
              {"Opening", "%%o<DesktopBevelButton>"},
              {"Pressed", "%%o<DesktopBevelButton>"},
          },
      .replaceEvents = true,
      .properties = JoinProperties({
          {
              Accessors<&B::Caption, &B::SetCaption>("Caption", "s"),
              Accessors<&B::AllowFocus, &B::SetAllowFocus>("AllowFocus", "b"),
              Accessors<&B::HasBackgroundColor, &B::SetHasBackgroundColor>("HasBackgroundColor",
                                                                           "b"),
              Accessors<&B::BackgroundColor, &B::SetBackgroundColor>("BackgroundColor",
                                                                     "o<ColorGroup>"),
              Accessors<&B::TextColor, &B::SetTextColor>("TextColor", "o<ColorGroup>"),
          },
          FontProperties(),
          {
              Field<&B::bevelStyle_>("BevelStyle", "i4"),
              Field<&B::buttonStyle_>("ButtonStyle", "i4"),
              Field<&B::captionAlignment_>("CaptionAlignment", "i4"),
              Field<&B::captionDelta_>("CaptionDelta", "i4"),
              Field<&B::captionPosition_>("CaptionPosition", "i4"),
              Field<&B::iconAlignment_>("IconAlignment", "i4"),
              Field<&B::iconDeltaX_>("IconDeltaX", "i4"),
              Field<&B::iconDeltaY_>("IconDeltaY", "i4"),
              Field<&B::menuStyle_>("MenuStyle", "i4"),
              Field<&B::value_>("Value", "b"),
          },
      }),
  });
  return record;
}

DesktopBevelButton::DesktopBevelButton() {
  // The face takes the theme's look until the program asks for its colour.
  style_.paintBackground = false;
}

DesktopBevelButton::~DesktopBevelButton() {
  // The widget may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (button_) g_signal_handlers_disconnect_by_data(button_, this);
}

// Widget creation, signal hookup and attachment all come before DesktopUIControl::Constructor, so
// the base set-up finds the widget in place.
void DesktopBevelButton::Constructor() {
  button_ = GTK_BUTTON(NewTableSized(GTK_TYPE_BUTTON));
  // caption_ holds whatever SetCaption stored before the widget existed; it is empty if the
  // caption was never set.
  TextFit::ShowCaption(button_, caption_.c_str());
  // This object is the signal's user data; the destructor disconnects by that same pointer.
  g_signal_connect(button_, "clicked", G_CALLBACK(&DesktopBevelButton::OnClicked), this);
  AttachWidget(GTK_WIDGET(button_));
  style_.Attach(GTK_WIDGET(button_));
  DesktopUIControl::Constructor();
  // Runs after the base set-up, using the value SetAllowFocus may have stored while button_ was
  // still null.
  SetTakesFocus(allowFocus_);
}

void DesktopBevelButton::SetCaption(const ::Text& caption) {
  // Stored first so that a caption set before Constructor is not lost; Constructor shows it later.
  caption_ = caption;
  if (!button_) return;
  TextFit::ShowCaption(button_, caption_.c_str());
  // A new caption is a new label widget, which takes the style afresh.
  style_.Apply();
}

void DesktopBevelButton::SetAllowFocus(bool allow) {
  // Before the widget exists only the flag changes; Constructor applies it.
  allowFocus_ = allow;
  if (button_) SetTakesFocus(allowFocus_);
}

void DesktopBevelButton::SetHasBackgroundColor(bool has) {
  // HasBackgroundColor reads this same style field, so the property has no separate copy to keep
  // in step.
  style_.paintBackground = has;
  style_.Apply();
}

void DesktopBevelButton::SetBackgroundColor(Ref<ColorGroup> color) {
  // The colour lives in the style object, and BackgroundColor returns it from there.
  style_.backgroundColor = std::move(color);
  style_.Apply();
}

void DesktopBevelButton::SetTextColor(Ref<ColorGroup> color) {
  style_.textColor = std::move(color);
  style_.Apply();
}

void DesktopBevelButton::OnClicked(GtkButton*, gpointer self) {
  // self is the pointer given to g_signal_connect in Constructor.
  auto& button = *static_cast<DesktopBevelButton*>(self);
  // The button itself is passed as the event's argument, matching the Pressed event's signature in
  // the class record.
  CallProgram([&] { RaiseEvent(button, Events::Pressed, Ref<DesktopBevelButton>(&button)); });
}
