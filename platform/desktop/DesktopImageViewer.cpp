#include "platform/desktop/DesktopImageViewer.h"

#include <gtk/gtk-a11y.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/GtkSubtype.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

namespace {

// Where the event box keeps the control it belongs to, for its accessible.
constexpr const char* ViewerKey = "brumaline-image-viewer";

// ---- The accessible: an image with one action, "click" ------------------------

gboolean DoAction(AtkAction* action, gint index) {
  if (index != 0) return FALSE;
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
  if (!widget || !gtk_widget_is_sensitive(widget) || !gtk_widget_get_visible(widget)) return FALSE;
  auto* viewer = static_cast<DesktopImageViewer*>(g_object_get_data(G_OBJECT(widget), ViewerKey));
  if (!viewer) return FALSE;
  viewer->PressFromAccessibility();
  return TRUE;
}

gint ActionCount(AtkAction*) { return 1; }

const gchar* ActionName(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }

const gchar* ActionDescription(AtkAction*, gint index) {
  return index == 0 ? "Presses the picture" : nullptr;
}

void InitActionInterface(gpointer interface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(interface);
  action->do_action = DoAction;
  action->get_n_actions = ActionCount;
  action->get_name = ActionName;
  action->get_description = ActionDescription;
}

// The picture inside is part of the view, not a second image of its own: the
// view is one leaf, the thing a user presses.
gint NoChildren(AtkObject*) { return 0; }
AtkObject* NoChild(AtkObject*, gint) { return nullptr; }

void InitAccessibleClass(gpointer classPointer, gpointer) {
  auto* objectClass = ATK_OBJECT_CLASS(classPointer);
  objectClass->get_n_children = NoChildren;
  objectClass->ref_child = NoChild;
}

GType AccessibleType() {
  static GType type = [] {
    GType registered = RegisterSubtype(GTK_TYPE_CONTAINER_ACCESSIBLE,
                                       "BrumalineImageViewAccessible", InitAccessibleClass);
    const GInterfaceInfo action{InitActionInterface, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_ACTION, &action);
    return registered;
  }();
  return type;
}

// ---- The widget: an event box that asks for no minimum size ------------------

GtkWidgetClass* eventBoxClass = nullptr;

// The picture is fitted to whatever rectangle the control gets, so the view
// never needs more than none; its natural size stays the picture's.
void PreferredWidth(GtkWidget* widget, gint* minimum, gint* natural) {
  eventBoxClass->get_preferred_width(widget, minimum, natural);
  *minimum = 0;
}

void PreferredHeight(GtkWidget* widget, gint* minimum, gint* natural) {
  eventBoxClass->get_preferred_height(widget, minimum, natural);
  *minimum = 0;
}

void InitViewClass(gpointer classPointer, gpointer) {
  eventBoxClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(classPointer));
  auto* widgetClass = GTK_WIDGET_CLASS(classPointer);
  widgetClass->get_preferred_width = PreferredWidth;
  widgetClass->get_preferred_height = PreferredHeight;
  gtk_widget_class_set_accessible_type(widgetClass, AccessibleType());
  gtk_widget_class_set_accessible_role(widgetClass, ATK_ROLE_IMAGE);
}

GType ViewType() {
  static GType type = RegisterSubtype(GTK_TYPE_EVENT_BOX, "BrumalineImageView", InitViewClass);
  return type;
}

}  // namespace

const ClassRecord& DesktopImageViewer::Lookup_() {
  using V = DesktopImageViewer;
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopImageViewer>,
      .instanceSize = sizeof(DesktopImageViewer),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index, BindOf<&V::Constructor>()},
          },
      // The image view's whole list, alphabetical: the program finds
      // MouseDown by its number.
      .events =
          {
              {"Activated", "%%o<DesktopImageViewer>"},
              {"AppearanceChanged", "%%o<DesktopImageViewer>b"},
              {"Closing", "%%o<DesktopImageViewer>"},
              {"ConstructContextualMenu", "%b%o<DesktopImageViewer>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopImageViewer>o<DesktopMenuItem>"},
              {"Deactivated", "%%o<DesktopImageViewer>"},
              {"DoublePressed", "%%o<DesktopImageViewer>i4i4"},
              {"DragEnter", "%b%o<DesktopImageViewer>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopImageViewer>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopImageViewer>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DragStarted", "%b%o<DesktopImageViewer>o<DragItem>"},
              {"DropObject", "%%o<DesktopImageViewer>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopImageViewer>"},
              {"FocusReceived", "%%o<DesktopImageViewer>"},
              {"GestureEnded", "%%o<DesktopImageViewer>"},
              {"GestureStarted", "%%o<DesktopImageViewer>"},
              {"ImageChanged", "%%o<DesktopImageViewer>"},
              {"KeyDown", "%b%o<DesktopImageViewer>s"},
              {"KeyUp", "%%o<DesktopImageViewer>s"},
              {"MenuBarSelected", "%%o<DesktopImageViewer>"},
              {"MouseDown", "%b%o<DesktopImageViewer>i4i4"},
              {"MouseDrag", "%%o<DesktopImageViewer>i4i4"},
              {"MouseEnter", "%%o<DesktopImageViewer>"},
              {"MouseExit", "%%o<DesktopImageViewer>"},
              {"MouseMove", "%%o<DesktopImageViewer>i4i4"},
              {"MouseUp", "%%o<DesktopImageViewer>i4i4"},
              {"MouseWheel", "%b%o<DesktopImageViewer>i4i4i4i4"},
              {"Opening", "%%o<DesktopImageViewer>"},
              {"ScaleFactorChanged", "%%o<DesktopImageViewer>f8"},
          },
      .replaceEvents = true,
      .properties =
          {
              Accessors<&V::Image, &V::SetImage>("Image", "o<Picture>"),
              Accessors<&V::AccessibilityLabel, &V::SetAccessibilityLabel>("AccessibilityLabel",
                                                                           "s"),
          },
  });
  return record;
}

DesktopImageViewer::DesktopImageViewer() = default;

DesktopImageViewer::~DesktopImageViewer() {
  // The widget may outlive this object inside a window being torn down; it
  // must not call back into it, nor may its accessible.
  if (GtkWidget* box = Widget()) {
    g_signal_handlers_disconnect_by_data(box, this);
    g_object_set_data(G_OBJECT(box), ViewerKey, nullptr);
  }
  if (imageWidget_) g_object_unref(imageWidget_);
}

void DesktopImageViewer::Constructor() {
  GtkWidget* box = GTK_WIDGET(g_object_new(ViewType(), nullptr));
  // Held for as long as the control exists: a window that closes destroys
  // its widgets, but the program may still set the control's picture.
  imageWidget_ = GTK_IMAGE(g_object_ref_sink(gtk_image_new()));
  gtk_container_add(GTK_CONTAINER(box), GTK_WIDGET(imageWidget_));
  gtk_widget_show(GTK_WIDGET(imageWidget_));
  g_object_set_data(G_OBJECT(box), ViewerKey, this);
  g_signal_connect(box, "button-press-event", G_CALLBACK(&DesktopImageViewer::OnButtonPress), this);
  g_signal_connect(box, "size-allocate", G_CALLBACK(&DesktopImageViewer::OnSizeAllocate), this);
  AttachWidget(box);
  if (!accessibilityLabel_.empty()) SetAccessibilityLabel(accessibilityLabel_);
  DesktopUIControl::Constructor();
}

void DesktopImageViewer::SetAccessibilityLabel(const Text& label) {
  accessibilityLabel_ = label;
  if (GtkWidget* box = Widget())
    atk_object_set_name(gtk_widget_get_accessible(box), accessibilityLabel_.c_str());
}

void DesktopImageViewer::SetImage(Ref<Picture> picture) {
  image_ = std::move(picture);
  fittedWidth_ = fittedHeight_ = -1;
  GtkWidget* box = Widget();
  if (!imageWidget_ || !box) return;
  if (gtk_widget_get_mapped(box)) {
    ShowFitted(gtk_widget_get_allocated_width(box), gtk_widget_get_allocated_height(box));
  } else {
    // The view has no size yet (its layout table usually comes after the
    // picture): it is fitted once the view has its rectangle.
    gtk_image_clear(imageWidget_);
    ScheduleRefit();
  }
}

void DesktopImageViewer::ScheduleRefit() {
  if (refitPending_) return;
  refitPending_ = true;
  g_idle_add(&DesktopImageViewer::RefitLater, new Ref<DesktopImageViewer>(this));
}

void DesktopImageViewer::ShowFitted(std::int32_t width, std::int32_t height) {
  if (!imageWidget_) return;
  if (width == fittedWidth_ && height == fittedHeight_) return;
  fittedWidth_ = width;
  fittedHeight_ = height;
  if (!image_ || !image_->Pixbuf() || width <= 0 || height <= 0) {
    gtk_image_clear(imageWidget_);
    return;
  }
  GdkPixbuf* pixbuf = image_->Pixbuf();
  const int pictureWidth = gdk_pixbuf_get_width(pixbuf);
  const int pictureHeight = gdk_pixbuf_get_height(pixbuf);
  if (pictureWidth <= width && pictureHeight <= height) {
    gtk_image_set_from_pixbuf(imageWidget_, pixbuf);
    return;
  }
  // Scaled down as a whole, never cropped: the user sees all of it.
  const double scale = std::min(static_cast<double>(width) / pictureWidth,
                                static_cast<double>(height) / pictureHeight);
  const int scaledWidth = std::max(1, static_cast<int>(std::lround(pictureWidth * scale)));
  const int scaledHeight = std::max(1, static_cast<int>(std::lround(pictureHeight * scale)));
  GdkPixbuf* scaled =
      gdk_pixbuf_scale_simple(pixbuf, scaledWidth, scaledHeight, GDK_INTERP_BILINEAR);
  if (!scaled) {
    gtk_image_clear(imageWidget_);
    return;
  }
  gtk_image_set_from_pixbuf(imageWidget_, scaled);
  g_object_unref(scaled);
}

bool DesktopImageViewer::RaiseMouseDown(std::int32_t x, std::int32_t y) {
  bool handled = false;
  CallProgram([&] {
    Value result = RaiseEvent(*this, Events::MouseDown, Ref<DesktopImageViewer>(this), x, y);
    if (const bool* answer = std::get_if<bool>(&result)) handled = *answer;
  });
  return handled;
}

void DesktopImageViewer::PressFromAccessibility() {
  // The accessibility client waits for the answer to its request: the press
  // happens once that answer has gone, from the main loop.
  g_idle_add(&DesktopImageViewer::PressLater, new Ref<DesktopImageViewer>(this));
}

gboolean DesktopImageViewer::PressLater(gpointer data) {
  auto* viewer = static_cast<Ref<DesktopImageViewer>*>(data);
  DesktopImageViewer& self = **viewer;
  // The view may have been disabled in the meantime.
  if (self.Widget() && gtk_widget_is_sensitive(self.Widget()))
    self.RaiseMouseDown(self.Width() / 2, self.Height() / 2);
  delete viewer;
  return G_SOURCE_REMOVE;
}

gboolean DesktopImageViewer::OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  // Only the first press of a click: the double- and triple-press events
  // GTK adds after it are not new presses.
  if (event->type != GDK_BUTTON_PRESS) return FALSE;
  auto& viewer = *static_cast<DesktopImageViewer*>(self);
  // The event box has its own window over the control's rectangle, so the
  // position is already relative to the view.
  auto x = static_cast<std::int32_t>(std::floor(event->x));
  auto y = static_cast<std::int32_t>(std::floor(event->y));
  return viewer.RaiseMouseDown(x, y) ? TRUE : FALSE;
}

void DesktopImageViewer::OnSizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self) {
  auto& viewer = *static_cast<DesktopImageViewer*>(self);
  if (allocation->width == viewer.fittedWidth_ && allocation->height == viewer.fittedHeight_)
    return;
  // A new picture in the middle of an allocation would ask for another one:
  // it is fitted right after.
  viewer.ScheduleRefit();
}

gboolean DesktopImageViewer::RefitLater(gpointer data) {
  auto* viewer = static_cast<Ref<DesktopImageViewer>*>(data);
  DesktopImageViewer& self = **viewer;
  self.refitPending_ = false;
  if (GtkWidget* box = self.Widget())
    self.ShowFitted(gtk_widget_get_allocated_width(box), gtk_widget_get_allocated_height(box));
  delete viewer;
  return G_SOURCE_REMOVE;
}
