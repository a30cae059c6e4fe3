/*
 * Registers the push button class with the framework and drives a GtkButton, keeping its Default
 * and Cancel roles tied to whatever window holds it. ApplyWindowRoles is the single place those
 * roles reach GTK: it runs at the end of Constructor, after each SetDefault or SetCancel, and on
 * every hierarchy-changed signal, so a role set before the button joins a window takes effect once
 * it does. Cancel is an accelerator group that binds Escape to the button's "activate" and is
 * attached to at most one window, tracked through a GLib weak pointer. The destructor undoes the
 * signal, the attachment and the group's reference.
 */
#include "platform/desktop/DesktopButton.h"

#include "platform/desktop/TableSized.h"
#include "platform/desktop/TextFit.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

const ClassRecord& DesktopButton::Lookup_() {
  // Counting the events from zero, Pressed is entry 20, which must equal Events::Pressed in the
  // header: a new event inserted before it shifts that number.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopButton>,
      .instanceSize = sizeof(DesktopButton),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index, BindOf<&DesktopButton::Constructor>()},
          },
      // The button's whole list, alphabetical: the program finds Pressed by
      // its number.
      .events =
          {
              {"Closing", "%%o<DesktopButton>"},
              {"ConstructContextualMenu", "%b%o<DesktopButton>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopButton>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopButton>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopButton>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopButton>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopButton>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopButton>"},
              {"FocusReceived", "%%o<DesktopButton>"},
              {"KeyDown", "%b%o<DesktopButton>s"},
              {"KeyUp", "%%o<DesktopButton>s"},
              {"MenuBarSelected", "%%o<DesktopButton>"},
              {"MouseDown", "%b%o<DesktopButton>i4i4"},
              {"MouseDrag", "%%o<DesktopButton>i4i4"},
              {"MouseEnter", "%%o<DesktopButton>"},
              {"MouseExit", "%%o<DesktopButton>"},
              {"MouseMove", "%%o<DesktopButton>i4i4"},
              {"MouseUp", "%%o<DesktopButton>i4i4"},
              {"MouseWheel", "%b%o<DesktopButton>i4i4i4i4"},
              {"Opening", "%%o<DesktopButton>"},
              {"Pressed", "%%o<DesktopButton>"},
          },
      .replaceEvents = true,
      .properties = JoinProperties({
          {
              Accessors<&DesktopButton::Caption, &DesktopButton::SetCaption>("Caption", "s"),
              Accessors<&DesktopButton::Default, &DesktopButton::SetDefault>("Default", "b"),
              Accessors<&DesktopButton::Cancel, &DesktopButton::SetCancel>("Cancel", "b"),
              Accessors<&DesktopButton::MacButtonStyle, &DesktopButton::SetMacButtonStyle>(
                  "MacButtonStyle", "i4"),
          },
          FontProperties(),
      }),
  });
  return record;
}

DesktopButton::DesktopButton() = default;

DesktopButton::~DesktopButton() {
  // The widget may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (button_) g_signal_handlers_disconnect_by_data(button_, this);
  // Non-null only while the group is attached to a live window; the weak pointer nulls it if the
  // window is finalised first.
  if (cancelKeysWindow_) {
    gtk_window_remove_accel_group(cancelKeysWindow_, cancelKeys_);
    // Dropped so that GLib does not later write into this freed member when the window goes.
    g_object_remove_weak_pointer(G_OBJECT(cancelKeysWindow_),
                                 reinterpret_cast<gpointer*>(&cancelKeysWindow_));
  }
  // The reference from gtk_accel_group_new belongs to this object.
  if (cancelKeys_) g_object_unref(cancelKeys_);
}

void DesktopButton::Constructor() {
  button_ = GTK_BUTTON(NewTableSized(GTK_TYPE_BUTTON));
  TextFit::ShowCaption(button_, caption_.c_str());
  g_signal_connect(button_, "clicked", G_CALLBACK(&DesktopButton::OnClicked), this);
  // Fires when the button's toplevel changes, such as when it is put into a window or taken out,
  // so the roles follow the window.
  g_signal_connect(button_, "hierarchy-changed", G_CALLBACK(&DesktopButton::OnHierarchyChanged),
                   this);
  AttachWidget(GTK_WIDGET(button_));
  style_.Attach(GTK_WIDGET(button_));
  DesktopUIControl::Constructor();
  // The button is usually not in a window yet; then the roles only mark the widget and are
  // finished by the hierarchy-changed handler.
  ApplyWindowRoles();
}

void DesktopButton::SetCaption(const ::Text& caption) {
  caption_ = caption;
  if (!button_) return;
  TextFit::ShowCaption(button_, caption_.c_str());
  // A new caption is a new label widget, which takes the style afresh.
  style_.Apply();
}

void DesktopButton::SetDefault(bool isDefault) {
  // Before Constructor, ApplyWindowRoles returns at once and only this flag is kept.
  default_ = isDefault;
  ApplyWindowRoles();
}

void DesktopButton::SetCancel(bool isCancel) {
  cancel_ = isCancel;
  ApplyWindowRoles();
}

void DesktopButton::ApplyWindowRoles() {
  if (!button_) return;
  GtkWidget* widget = GTK_WIDGET(button_);
  // Returns the topmost ancestor, or the widget itself when it has none; it counts as a window
  // only if GTK_IS_WINDOW holds.
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  GtkWindow* window = GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;

  if (default_) {
    // can-default has to be on before gtk_window_set_default accepts the widget.
    gtk_widget_set_can_default(widget, TRUE);
    if (window) gtk_window_set_default(window, widget);
  } else {
    // The window's default is cleared only when it is this button, so another button's default
    // survives.
    if (window && gtk_window_get_default_widget(window) == widget)
      gtk_window_set_default(window, nullptr);
    gtk_widget_set_can_default(widget, FALSE);
  }

  // Made on the first Cancel and kept afterwards; turning Cancel off only detaches the group from
  // the window.
  if (cancel_ && !cancelKeys_) {
    cancelKeys_ = gtk_accel_group_new();
    gtk_widget_add_accelerator(widget, "activate", cancelKeys_, GDK_KEY_Escape, GdkModifierType(0),
                               GtkAccelFlags(0));
  }
  // The window that should hold the group: the current toplevel for a cancel button, none
  // otherwise.
  GtkWindow* wanted = cancel_ ? window : nullptr;
  // Detaches from a window the button has left, or one it no longer cancels in, before attaching
  // elsewhere.
  if (cancelKeysWindow_ != wanted && cancelKeysWindow_) {
    gtk_window_remove_accel_group(cancelKeysWindow_, cancelKeys_);
    g_object_remove_weak_pointer(G_OBJECT(cancelKeysWindow_),
                                 reinterpret_cast<gpointer*>(&cancelKeysWindow_));
    cancelKeysWindow_ = nullptr;
  }
  // Skipped when the group is already on the wanted window, so it is never added twice to the same
  // window.
  if (wanted && !cancelKeysWindow_) {
    gtk_window_add_accel_group(wanted, cancelKeys_);
    cancelKeysWindow_ = wanted;
    g_object_add_weak_pointer(G_OBJECT(cancelKeysWindow_),
                              reinterpret_cast<gpointer*>(&cancelKeysWindow_));
  }
}

void DesktopButton::OnClicked(GtkButton*, gpointer self) {
  auto& button = *static_cast<DesktopButton*>(self);
  // The button itself is passed as the event's argument.
  CallProgram([&] { RaiseEvent(button, Events::Pressed, Ref<DesktopButton>(&button)); });
}

void DesktopButton::OnHierarchyChanged(GtkWidget*, GtkWidget*, gpointer self) {
  // The previous toplevel is ignored; the roles are worked out afresh from the current one.
  static_cast<DesktopButton*>(self)->ApplyWindowRoles();
}
