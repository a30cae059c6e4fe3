/*
 * Base of the framework's controls, each of which owns at most one GtkWidget through its own
 * reference. It stores geometry, edge locks, enablement, visibility, tooltip, focus and font
 * settings, and writes them to the widget when there is one. A control class makes its widget and
 * calls AttachWidget, which takes the reference, records the anchor, syncs the widget's state and
 * places it in the window's content area. PlaceIn gives the control its window. FollowWindow then
 * moves or stretches the control from the anchor, which is the geometry and window size recorded
 * at the last explicit change.
 */
#include "platform/desktop/DesktopUIControl.h"

#include <algorithm>

#include "platform/desktop/ContentArea.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameworkTypes.h"
#include "platform/runtime/Property.h"

namespace {

using C = DesktopUIControl;

constexpr std::uint32_t PublicVirtual = MemberFlags::Public | MemberFlags::Virtual;

// Marks widgets whose focus SetTakesFocus(false) took away, so that
// SetTakesFocus(true) gives it back to exactly those.
constexpr const char* FocusTakenKey = "brumaline-focus-taken";

// Recurses through every child, including internal ones, because gtk_container_forall visits those
// too. Only widgets that could take the focus are marked. Example: for a scrolled window that
// cannot focus, holding a view that can, only the view is marked.
void TakeFocusAway(GtkWidget* widget, gpointer) {
  if (gtk_widget_get_can_focus(widget)) {
    g_object_set_data(G_OBJECT(widget), FocusTakenKey, GINT_TO_POINTER(1));
    gtk_widget_set_can_focus(widget, FALSE);
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), TakeFocusAway, nullptr);
}

// Clearing the mark makes a second call do nothing, and widgets that never took the focus stay
// unfocusable.
void GiveFocusBack(GtkWidget* widget, gpointer) {
  if (g_object_get_data(G_OBJECT(widget), FocusTakenKey)) {
    g_object_set_data(G_OBJECT(widget), FocusTakenKey, nullptr);
    gtk_widget_set_can_focus(widget, TRUE);
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), GiveFocusBack, nullptr);
}

}  // namespace

// Slots 0 to 4 are numbered by hand and must match the order that subclasses' tables inherit.
// Constructor takes the slot named in Slots.
const ClassRecord& DesktopUIControl::Lookup_() {
  // No allocator: only the control classes built on this one are made.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .instanceSize = sizeof(DesktopUIControl),
      .vtableSize = FirstOwnSlot,
      .members =
          {
              {"AcceptFileDrop", "%%s", PublicVirtual, 0, BindOf<&C::AcceptFileDrop>()},
              {"AcceptTextDrop", "%%", PublicVirtual, 1, BindOf<&C::AcceptTextDrop>()},
              {"Invalidate", "%%b", PublicVirtual, 2, BindOf<&C::Invalidate>()},
              {"Refresh", "%%b", PublicVirtual, 3, BindOf<&C::Refresh>()},
              {"SetFocus", "%%", PublicVirtual, 4, BindOf<&C::SetFocus>()},
              {"Constructor", "%%", PublicVirtual, Slots::Constructor.index,
               BindOf<&C::Constructor>()},
          },
      .properties = CommonProperties(),
  });
  return record;
}

// Field entries write the member directly, with no setter and no widget update. TabStop and
// AllowTabStop share one pair of accessors, so either name sets tabStop_.
std::initializer_list<FrameworkProperty> DesktopUIControl::CommonProperties() {
  // A static list: its entries live as long as the program.
  static const std::initializer_list<FrameworkProperty> properties = {
      Accessors<&C::Name, &C::SetName>("Name", "s"),
      Field<&C::index_>("Index", "i4"),
      Accessors<&C::Left, &C::SetLeft>("Left", "i4"),
      Accessors<&C::Top, &C::SetTop>("Top", "i4"),
      Accessors<&C::Width, &C::SetWidth>("Width", "i4"),
      Accessors<&C::Height, &C::SetHeight>("Height", "i4"),
      Accessors<&C::LockLeft, &C::SetLockLeft>("LockLeft", "b"),
      Accessors<&C::LockTop, &C::SetLockTop>("LockTop", "b"),
      Accessors<&C::LockRight, &C::SetLockRight>("LockRight", "b"),
      Accessors<&C::LockBottom, &C::SetLockBottom>("LockBottom", "b"),
      Accessors<&C::TabIndex, &C::SetTabIndex>("TabIndex", "i4"),
      Field<&C::tabPanelIndex_>("TabPanelIndex", "i4"),
      Accessors<&C::TabStop, &C::SetTabStop>("TabStop", "b"),
      Accessors<&C::TabStop, &C::SetTabStop>("AllowTabStop", "b"),
      Field<&C::allowAutoDeactivate_>("AllowAutoDeactivate", "b"),
      Accessors<&C::Enabled, &C::SetEnabled>("Enabled", "b"),
      Accessors<&C::Tooltip, &C::SetTooltip>("Tooltip", "s"),
      Accessors<&C::Visible, &C::SetVisible>("Visible", "b"),
      Field<&C::transparent_>("Transparent", "b"),
      Field<&C::initialParent_>("InitialParent", "s"),
      Field<&C::panelIndex_>("PanelIndex", "i4"),
      Field<&C::mIndex_>("_mIndex", "i4"),
      Field<&C::mInitialParent_>("_mInitialParent", "s"),
      Field<&C::mName_>("_mName", "s"),
      Field<&C::mPanelIndex_>("_mPanelIndex", "i4"),
  };
  return properties;
}

// The text control places these between its own properties and its colours; every setter here goes
// through style_.
std::initializer_list<FrameworkProperty> DesktopUIControl::FontProperties() {
  static const std::initializer_list<FrameworkProperty> properties = {
      Accessors<&C::Bold, &C::SetBold>("Bold", "b"),
      Accessors<&C::Italic, &C::SetItalic>("Italic", "b"),
      Accessors<&C::Underline, &C::SetUnderline>("Underline", "b"),
      Accessors<&C::FontName, &C::SetFontName>("FontName", "s"),
      Accessors<&C::FontSize, &C::SetFontSize>("FontSize", "f4"),
      Accessors<&C::FontUnit, &C::SetFontUnit>("FontUnit", "u1<FontUnits>"),
  };
  return properties;
}

DesktopUIControl::DesktopUIControl() = default;

// destroy takes the widget out of its parent; unref then drops the reference that AttachWidget
// took, so the object stays valid while destroy runs.
DesktopUIControl::~DesktopUIControl() {
  if (!widget_) return;
  // Gone from the window with the control (a no-op once the window is gone).
  gtk_widget_destroy(widget_);
  g_object_unref(widget_);
}

void DesktopUIControl::Constructor() {
  // Control classes call this after AttachWidget; without a widget there is
  // nothing to set up yet.
  if (!widget_) return;
  SyncWidget();
  Place();
}

// A null widget, or the one already held, is ignored. A different widget replaces the old one,
// which is destroyed and released first. Without a window, Place does nothing and the widget waits
// for PlaceIn.
void DesktopUIControl::AttachWidget(GtkWidget* widget) {
  if (!widget || widget == widget_) return;
  if (GtkWidget* old = std::exchange(widget_, nullptr)) {
    gtk_widget_destroy(old);
    g_object_unref(old);
  }
  // The control's own reference keeps the widget object valid for as long as
  // the control exists, even after its window destroyed it on screen.
  widget_ = GTK_WIDGET(g_object_ref_sink(widget));
  Reanchor();
  SyncWidget();
  Place();
}

// Returns early with no widget, window or content area. A widget already in the content area is
// only moved; one in any other parent is removed and then put.
void DesktopUIControl::Place() {
  if (!widget_ || !window_) return;
  GtkWidget* content = window_->ContentArea();
  if (!content) return;
  GdkRectangle rectangle{left_, top_, width_, height_};
  GtkWidget* parent = gtk_widget_get_parent(widget_);
  if (parent == content) {
    ContentAreaMove(content, widget_, rectangle);
    return;
  }
  if (parent) gtk_container_remove(GTK_CONTAINER(parent), widget_);
  ContentAreaPut(content, widget_, rectangle);
}

// Reanchoring here takes the window's current size as the base from which FollowWindow measures
// growth.
void DesktopUIControl::PlaceIn(DesktopWindow* window) {
  window_ = window;
  Reanchor();
  Place();
}

// With no window, the window size is recorded as 0, which FollowWindow treats as not yet known.
void DesktopUIControl::Reanchor() {
  anchor_ = {left_,
             top_,
             width_,
             height_,
             window_ ? window_->Width() : 0,
             window_ ? window_->Height() : 0};
}

// The anchor itself is never changed here, so each resize is computed from it and errors do not
// build up. Example: a control anchored at left 10, width 100, in a 400-wide window that grows to
// 500 (grewBy 100). Locked right only, left becomes 110; locked left and right, width becomes 200;
// otherwise nothing moves. If the window shrinks to 250, the width would be -50 and is clamped to
// 0, while left and top are not clamped.
void DesktopUIControl::FollowWindow(std::int32_t windowWidth, std::int32_t windowHeight) {
  if (anchor_.windowWidth <= 0 || anchor_.windowHeight <= 0) {
    // Given before the window had a size: this size is the one it was given at.
    anchor_.windowWidth = windowWidth;
    anchor_.windowHeight = windowHeight;
    return;
  }
  // A locked edge keeps its distance to the window's edge on that side;
  // locked on both sides, the control stretches.
  std::int32_t grewBy = windowWidth - anchor_.windowWidth;
  std::int32_t left = anchor_.left, width = anchor_.width;
  if (lockRight_) {
    if (lockLeft_)
      width += grewBy;
    else
      left += grewBy;
  }
  std::int32_t grewDownBy = windowHeight - anchor_.windowHeight;
  std::int32_t top = anchor_.top, height = anchor_.height;
  if (lockBottom_) {
    if (lockTop_)
      height += grewDownBy;
    else
      top += grewDownBy;
  }
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  Place();
}

// Focus is only taken away here; giving it back is left to SetTakesFocus(true), which restores
// only the widgets that were marked. An empty tooltip passes null, which removes the tooltip.
void DesktopUIControl::SyncWidget() {
  if (!widget_) return;
  gtk_widget_set_sensitive(widget_, enabled_);
  gtk_widget_set_visible(widget_, visible_);
  gtk_widget_set_tooltip_text(widget_, tooltip_.empty() ? nullptr : tooltip_.c_str());
  if (!takesFocus_) TakeFocusAway(widget_, nullptr);
}

// The flag is stored before the widget check so that a later AttachWidget applies it through
// SyncWidget.
void DesktopUIControl::SetTakesFocus(bool takesFocus) {
  takesFocus_ = takesFocus;
  if (!widget_) return;
  if (takesFocus)
    GiveFocusBack(widget_, nullptr);
  else
    TakeFocusAway(widget_, nullptr);
}

// ---- Common properties ----------------------------------------------------------

void DesktopUIControl::SetLeft(std::int32_t left) {
  left_ = left;
  // Each position or size setter re-anchors, so the new value, with the window's current size,
  // becomes the base for later resizes. Negative sizes are not clamped here.
  Reanchor();
  Place();
}

void DesktopUIControl::SetTop(std::int32_t top) {
  top_ = top;
  Reanchor();
  Place();
}

void DesktopUIControl::SetWidth(std::int32_t width) {
  width_ = width;
  Reanchor();
  Place();
}

void DesktopUIControl::SetHeight(std::int32_t height) {
  height_ = height;
  Reanchor();
  Place();
}

// Lock setters re-anchor without moving, so a lock takes effect from the current geometry and
// window size.
void DesktopUIControl::SetLockLeft(bool lock) {
  lockLeft_ = lock;
  Reanchor();
}

void DesktopUIControl::SetLockTop(bool lock) {
  lockTop_ = lock;
  Reanchor();
}

void DesktopUIControl::SetLockRight(bool lock) {
  lockRight_ = lock;
  Reanchor();
}

void DesktopUIControl::SetLockBottom(bool lock) {
  lockBottom_ = lock;
  Reanchor();
}

// Tab order and tab stop are only stored; no widget call follows.
void DesktopUIControl::SetTabIndex(std::int32_t index) {
  tabIndex_ = index;
}

void DesktopUIControl::SetTabStop(bool stop) {
  tabStop_ = stop;
}

void DesktopUIControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) gtk_widget_set_sensitive(widget_, enabled_);
}

void DesktopUIControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_) gtk_widget_set_visible(widget_, visible_);
}

void DesktopUIControl::SetTooltip(const Text& tooltip) {
  tooltip_ = tooltip;
  if (widget_) gtk_widget_set_tooltip_text(widget_, tooltip_.empty() ? nullptr : tooltip_.c_str());
}

// ---- Font properties --------------------------------------------------------------
// The style writes nothing until the control's constructor attached it to a
// widget; from then on each change reaches the widget at once.

void DesktopUIControl::SetBold(bool bold) {
  style_.font.bold = bold;
  style_.Apply();
}

void DesktopUIControl::SetItalic(bool italic) {
  style_.font.italic = italic;
  style_.Apply();
}

void DesktopUIControl::SetUnderline(bool underline) {
  style_.font.underline = underline;
  style_.Apply();
}

void DesktopUIControl::SetFontName(const Text& name) {
  style_.font.name = name;
  style_.Apply();
}

void DesktopUIControl::SetFontSize(float size) {
  style_.font.size = size;
  style_.Apply();
}

void DesktopUIControl::SetFontUnit(std::uint8_t unit) {
  style_.font.unit = unit;
  style_.Apply();
}

// ---- Members ----------------------------------------------------------------------

void DesktopUIControl::Invalidate(bool) {
  // The argument is unused; Invalidate and Refresh both queue a redraw of the whole widget.
  if (widget_) gtk_widget_queue_draw(widget_);
}

void DesktopUIControl::Refresh(bool) {
  if (widget_) gtk_widget_queue_draw(widget_);
}

// A widget that can take the focus grabs it directly. Otherwise gtk_widget_child_focus gives it to
// the first descendant in tab order, and finds none if TakeFocusAway disabled them all.
void DesktopUIControl::SetFocus() {
  RequireMainThread("DesktopUIControl.SetFocus");
  if (!widget_) return;
  if (gtk_widget_get_can_focus(widget_)) {
    gtk_widget_grab_focus(widget_);
    return;
  }
  // A control made of several widgets focuses the first part that takes it,
  // unless the focus is already inside.
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget_);
  GtkWidget* focus = GTK_IS_WINDOW(toplevel) ? gtk_window_get_focus(GTK_WINDOW(toplevel)) : nullptr;
  if (focus && gtk_widget_is_ancestor(focus, widget_)) return;
  gtk_widget_child_focus(widget_, GTK_DIR_TAB_FORWARD);
}

// Both drop methods only report through RaiseUnsupported.
void DesktopUIControl::AcceptFileDrop(const Text&) { RaiseUnsupported(ClassName, "AcceptFileDrop"); }
void DesktopUIControl::AcceptTextDrop() { RaiseUnsupported(ClassName, "AcceptTextDrop"); }
