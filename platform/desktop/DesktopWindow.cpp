#include "platform/desktop/DesktopWindow.h"

#include <algorithm>

#include "platform/desktop/ContentArea.h"
#include "platform/desktop/DesktopLabel.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopTextField.h"
#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/RgbaColor.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/desktop/WindowRegistry.h"
#include "platform/runtime/Contrast.h"
#include "platform/runtime/Lifecycle.h"

namespace {

bool SameName(const Text& a, const Text& b) {
  // Control names are identifiers of the program's language, which ignores case.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return g_ascii_tolower(x) == g_ascii_tolower(y);
  });
}

// A field's accessible name is its caption's text, now and after a change.
void NameAfterCaption(GtkLabel* caption, GParamSpec*, gpointer field) {
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(field)), gtk_label_get_text(caption));
}

// The background the theme paints the window with, translucent where the
// theme's is.
Color ThemeBackground(GtkWidget* window) {
  GtkStyleContext* context = gtk_widget_get_style_context(window);
  GdkRGBA* rgba = nullptr;
  gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color", &rgba,
                        nullptr);
  Color color = rgba ? FromRgba(*rgba) : Color{0};
  if (rgba) gdk_rgba_free(rgba);
  return color;
}

// The colour a label's text is drawn in: its own, or the theme's where it
// sets none.
Color ShownTextColor(const DesktopLabel& label, bool darkAppearance) {
  if (Ref<ColorGroup> own = label.TextColor()) return own->For(darkAppearance);
  GtkStyleContext* context = gtk_widget_get_style_context(GTK_WIDGET(label.LabelWidget()));
  GdkRGBA rgba{};
  gtk_style_context_get_color(context, gtk_style_context_get_state(context), &rgba);
  return FromRgba(rgba);
}

}  // namespace

// ---- GTK signal handlers ------------------------------------------------------
//
// Each one that reaches framework or program code does so through CallProgram:
// an exception that escapes a handler is reported and the program goes on.

struct DesktopWindowSignals {
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    Ref<Object> keepAlive(&window);
    bool cancelled = false;
    CallProgram([&] {
      Value answer = RaiseEvent(window, DesktopWindow::Events::CancelClosing, false);
      if (const bool* keep = std::get_if<bool>(&answer)) cancelled = *keep;
    });
    if (!cancelled) CallProgram([&] { window.Close(); });
    // The window closes itself (or stays): GTK must not destroy it.
    return TRUE;
  }

  static void OnDestroy(GtkWidget*, gpointer data) {
    // Destroyed by someone other than Close: the window is gone all the same.
    auto& window = *static_cast<DesktopWindow*>(data);
    Ref<Object> keepAlive(&window);
    window.closed_ = true;
    window.visible_ = false;
    window.DestroyGtkWindow();
    UnregisterLiveWindow(window);
  }

  static void OnRealize(GtkWidget*, gpointer data) {
    static_cast<DesktopWindow*>(data)->ApplyDecorations();
  }

  static void OnActiveChanged(GObject* object, GParamSpec*, gpointer data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    bool active = gtk_window_is_active(GTK_WINDOW(object));
    if (active) NoteWindowRaised(window);
    CallProgram([&] {
      RaiseEvent(window, active ? DesktopWindow::Events::Activated
                                : DesktopWindow::Events::Deactivated);
    });
  }

  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    auto changed = event->changed_mask;
    auto state = event->new_window_state;
    if (changed & GDK_WINDOW_STATE_FULLSCREEN)
      window.fullScreen_ = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    CallProgram([&] {
      if (changed & GDK_WINDOW_STATE_ICONIFIED) {
        RaiseEvent(window, (state & GDK_WINDOW_STATE_ICONIFIED)
                               ? DesktopWindow::Events::Minimized
                               : DesktopWindow::Events::Restored);
      } else if (changed & GDK_WINDOW_STATE_MAXIMIZED) {
        RaiseEvent(window, (state & GDK_WINDOW_STATE_MAXIMIZED)
                               ? DesktopWindow::Events::Maximized
                               : DesktopWindow::Events::Restored);
      }
    });
    return FALSE;
  }

  static gboolean OnConfigure(GtkWidget* widget, GdkEventConfigure*, gpointer data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    // The event's own position is relative to the desktop's frame, if any.
    gint x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
    if (x == window.left_ && y == window.top_) return FALSE;
    window.left_ = x;
    window.top_ = y;
    // Being placed when first shown is not a move.
    if (gtk_widget_get_mapped(widget))
      CallProgram([&] { RaiseEvent(window, DesktopWindow::Events::Moved); });
    return FALSE;
  }

  static void OnContentResized(void* data, int width, int height) {
    static_cast<DesktopWindow*>(data)->FollowContentSize(width, height);
  }

  static gboolean RaiseResized(gpointer data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    window.resizedSource_ = 0;
    CallProgram([&] { RaiseEvent(window, DesktopWindow::Events::Resized); });
    return G_SOURCE_REMOVE;
  }

  static std::vector<std::pair<GtkWidget*, bool>> TabOrder(void* data) {
    auto& window = *static_cast<DesktopWindow*>(data);
    std::vector<DesktopUIControl*> controls;
    for (const auto& control : window.controls_)
      if (control->Widget()) controls.push_back(control.Get());
    std::stable_sort(controls.begin(), controls.end(),
                     [](const DesktopUIControl* a, const DesktopUIControl* b) {
                       return a->TabIndex() < b->TabIndex();
                     });
    std::vector<std::pair<GtkWidget*, bool>> order;
    for (const DesktopUIControl* control : controls)
      order.emplace_back(control->Widget(), control->IsTabReachable());
    return order;
  }
};

// ---- Life ---------------------------------------------------------------------

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
  if (resizedSource_) g_source_remove(resizedSource_);
  // Controls that outlive the window must not reach back into it.
  for (const auto& control : controls_) control->SetWindow(nullptr);
  DestroyGtkWindow();
}

void DesktopWindow::Constructor() {
  RequireMainThread("DesktopWindow.Constructor");
  if (window_ || closed_) Raise<UnsupportedOperationException>("a window is constructed only once");
  EnsureGtk();
  Ref<Object> keepAlive(this);
  CreateGtkWindow();
  // Live from here on: the window's own handlers can find it by its class.
  RegisterLiveWindow(*this);
  constructing_ = true;
  try {
    {
      WidgetStyle::Batch styles;
      RaiseEvent(*this, Events::Layout);
      RaiseEvent(*this, Events::CreateControls);
    }
    constructing_ = false;
    // The labels' colours and every control's place are known now.
    ApplyBackground();
    RelateFieldsToCaptions();
    RaiseEvent(*this, Events::Opening);
  } catch (...) {
    // A window that failed to construct is not left half-made on screen.
    constructing_ = false;
    closed_ = true;
    DestroyGtkWindow();
    UnregisterLiveWindow(*this);
    throw;
  }
  if (!closed_ && visible_) ShowWindow();
}

void DesktopWindow::CreateGtkWindow() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // GTK keeps toplevels until they are destroyed; this reference keeps the
  // object (not the window on screen) valid until this window object goes.
  g_object_ref(window_);
  content_ = ContentAreaNew();
  gtk_container_add(GTK_CONTAINER(window_), content_);
  gtk_widget_show(content_);
  ContentAreaSetHost(content_, {this, &DesktopWindowSignals::OnContentResized,
                                &DesktopWindowSignals::TabOrder});

  g_signal_connect(window_, "delete-event", G_CALLBACK(&DesktopWindowSignals::OnDelete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(&DesktopWindowSignals::OnDestroy), this);
  g_signal_connect_after(window_, "realize", G_CALLBACK(&DesktopWindowSignals::OnRealize), this);
  g_signal_connect(window_, "notify::is-active",
                   G_CALLBACK(&DesktopWindowSignals::OnActiveChanged), this);
  g_signal_connect(window_, "window-state-event",
                   G_CALLBACK(&DesktopWindowSignals::OnWindowState), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(&DesktopWindowSignals::OnConfigure),
                   this);

  // Everything set before the window existed takes effect now.
  gtk_window_set_title(GTK_WINDOW(window_), title_.c_str());
  gtk_window_set_resizable(GTK_WINDOW(window_), resizeable_);
  gtk_window_set_deletable(GTK_WINDOW(window_), hasCloseButton_);
  gtk_window_set_decorated(GTK_WINDOW(window_), hasTitleBar_);
  if (fullScreen_) gtk_window_fullscreen(GTK_WINDOW(window_));
  if (explicitPosition_) gtk_window_move(GTK_WINDOW(window_), left_, top_);
  ApplySizeLimits();
  ApplySize();
  ApplyBackground();
}

void DesktopWindow::DestroyGtkWindow() {
  if (!window_) return;
  GtkWidget* window = std::exchange(window_, nullptr);
  GtkWidget* content = std::exchange(content_, nullptr);
  g_signal_handlers_disconnect_by_data(window, this);
  ContentAreaSetHost(content, {});
  gtk_widget_destroy(window);
  g_object_unref(window);
}

void DesktopWindow::RequireLive(const char* member) const {
  if (!window_)
    Raise<NilObjectException>(Text("DesktopWindow.") + member + ": the window " +
                              (closed_ ? "has been closed" : "has not been constructed"));
}

// ---- Showing, hiding, closing -------------------------------------------------

void DesktopWindow::Show(Ref<DesktopWindow> parent) {
  RequireMainThread("DesktopWindow.Show");
  RequireLive("Show");
  // With a parent the window stays above it; it is never modal.
  GtkWindow* owner = (parent && parent->window_) ? GTK_WINDOW(parent->window_) : nullptr;
  gtk_window_set_transient_for(GTK_WINDOW(window_), owner);
  gtk_window_set_modal(GTK_WINDOW(window_), FALSE);
  visible_ = true;
  ShowWindow();
}

void DesktopWindow::ShowWindow() {
  if (!positioned_) {
    positioned_ = true;
    PlaceOnScreen();
  }
  NoteWindowRaised(*this);
  gtk_window_present(GTK_WINDOW(window_));
}

void DesktopWindow::PlaceOnScreen() {
  if (explicitPosition_) return;
  GtkWindow* window = GTK_WINDOW(window_);
  if (defaultLocation_ == Locations::Default) return;  // where the desktop puts it
  if (defaultLocation_ == Locations::ParentWindow && gtk_window_get_transient_for(window)) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
    return;
  }
  // The main screen is the primary monitor, whatever monitor the pointer is on.
  GdkDisplay* display = gtk_widget_get_display(window_);
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return;
  GdkRectangle area;
  gdk_monitor_get_workarea(monitor, &area);
  gtk_window_move(window, area.x + std::max(0, (area.width - width_) / 2),
                  area.y + std::max(0, (area.height - height_) / 2));
}

void DesktopWindow::Hide() {
  RequireMainThread("DesktopWindow.Hide");
  visible_ = false;
  if (window_) gtk_widget_hide(window_);
}

void DesktopWindow::Close() {
  RequireMainThread("DesktopWindow.Close");
  if (closed_ || closing_ || !window_) return;
  Ref<Object> keepAlive(this);
  closing_ = true;
  try {
    RaiseEvent(*this, Events::Closing);
  } catch (...) {
    // The window closes all the same; the caller still learns of the failure.
    FinishClosing();
    throw;
  }
  FinishClosing();
}

void DesktopWindow::FinishClosing() {
  closing_ = false;
  closed_ = true;
  visible_ = false;
  DestroyGtkWindow();
  UnregisterLiveWindow(*this);
}

// ---- Controls -----------------------------------------------------------------

Ref<Object> DesktopWindow::New_(void* classRecord) {
  if (!classRecord) Raise<NilObjectException>("DesktopWindow.__New needs a class record");
  Ref<Object> object = RuntimeNewObject(*static_cast<const ClassRecord*>(classRecord));
  if (object->Class().IsA(DesktopUIControl::Lookup_()))
    static_cast<DesktopUIControl*>(object.Get())->SetWindow(this);
  return object;
}

void DesktopWindow::AddControl_(const Text& name, Ref<Object> control) {
  RequireMainThread("DesktopWindow._AddControl");
  if (!control) Raise<NilObjectException>("DesktopWindow._AddControl needs a control");
  for (const Registered& entry : registered_)
    if (entry.object == control) return;
  registered_.push_back({name, control});
  if (control->Class().IsA(DesktopUIControl::Lookup_())) {
    Ref<DesktopUIControl> uiControl(static_cast<DesktopUIControl*>(control.Get()));
    if (uiControl->Window() != this) uiControl->PlaceIn(this);
    controls_.push_back(std::move(uiControl));
  }
}

void DesktopWindow::AddControl(Ref<DesktopUIControl> control) {
  if (!control) Raise<NilObjectException>("DesktopWindow.AddControl needs a control");
  Text name = control->Name();
  AddControl_(name, std::move(control));
}

void DesktopWindow::RemoveControl(Ref<DesktopUIControl> control) {
  RequireMainThread("DesktopWindow.RemoveControl");
  if (!control) Raise<NilObjectException>("DesktopWindow.RemoveControl needs a control");
  std::erase_if(registered_, [&](const Registered& entry) { return entry.object == control; });
  auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end()) return;
  if (GtkWidget* widget = control->Widget(); widget && content_ &&
                                             gtk_widget_get_parent(widget) == content_)
    gtk_container_remove(GTK_CONTAINER(content_), widget);
  control->SetWindow(nullptr);
  controls_.erase(found);
}

Ref<Object> DesktopWindow::FindRegistered(const Text& name) const {
  for (const Registered& entry : registered_)
    if (SameName(entry.name, name)) return entry.object;
  return nullptr;
}

Ref<Object> DesktopWindow::FindRegisteredAt(const Text& name, std::int32_t index) const {
  for (const Registered& entry : registered_) {
    if (!SameName(entry.name, name) || !entry.object->Class().IsA(DesktopUIControl::Lookup_()))
      continue;
    if (static_cast<const DesktopUIControl&>(*entry.object).index_ == index) return entry.object;
  }
  return nullptr;
}

Ref<Object> DesktopWindow::ControlByName_(const Text& name) { return FindRegistered(name); }
Ref<Object> DesktopWindow::GetControl_(const Text& name) { return FindRegistered(name); }

Ref<Object> DesktopWindow::ControlByNameIndex_(const Text& name, std::int32_t index) {
  return FindRegisteredAt(name, index);
}

Ref<Object> DesktopWindow::GetControlArray_(const Text& name, std::int32_t index) {
  return FindRegisteredAt(name, index);
}

Ref<Object> DesktopWindow::Control(std::int32_t index) {
  if (index < 0 || index >= ControlCount())
    Raise<InvalidArgumentException>("DesktopWindow.Control: no control at index " +
                                    std::to_string(index));
  return registered_[static_cast<std::size_t>(index)].object;
}

Ref<Object> DesktopWindow::ControlAt(std::int32_t index) { return Control(index); }

void DesktopWindow::FollowContentSize(std::int32_t width, std::int32_t height) {
  // The content area's allocation is the window's real content size: what
  // the user or the desktop made of the size the window asked for.
  bool changed = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  for (const auto& control : controls_) control->FollowWindow(width, height);
  // Program code does not run inside GTK's layout pass: Resized comes after it.
  if (changed && !constructing_ && !resizedSource_)
    resizedSource_ = g_idle_add(&DesktopWindowSignals::RaiseResized, this);
}

// ---- Keyboard focus -----------------------------------------------------------

void DesktopWindow::FocusNext() {
  RequireLive("FocusNext");
  gtk_widget_child_focus(window_, GTK_DIR_TAB_FORWARD);
}

void DesktopWindow::FocusPrevious() {
  RequireLive("FocusPrevious");
  gtk_widget_child_focus(window_, GTK_DIR_TAB_BACKWARD);
}

void DesktopWindow::SetFocus() {
  // The window itself takes the focus: no control keeps it.
  RequireLive("SetFocus");
  gtk_window_set_focus(GTK_WINDOW(window_), nullptr);
}

Ref<DesktopUIControl> DesktopWindow::FocusControl() const {
  if (!window_) return nullptr;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
  if (!focus) return nullptr;
  for (const auto& control : controls_) {
    GtkWidget* widget = control->Widget();
    if (widget && (focus == widget || gtk_widget_is_ancestor(focus, widget))) return control;
  }
  return nullptr;
}

void DesktopWindow::SetFocusControl(Ref<DesktopUIControl> control) {
  if (!control) {
    if (window_) gtk_window_set_focus(GTK_WINDOW(window_), nullptr);
    return;
  }
  control->SetFocus();
}

// ---- Window state -------------------------------------------------------------

void DesktopWindow::Maximize() {
  RequireLive("Maximize");
  gtk_window_maximize(GTK_WINDOW(window_));
}

void DesktopWindow::Minimize() {
  RequireLive("Minimize");
  gtk_window_iconify(GTK_WINDOW(window_));
}

void DesktopWindow::Restore() {
  RequireLive("Restore");
  gtk_window_deiconify(GTK_WINDOW(window_));
  gtk_window_unmaximize(GTK_WINDOW(window_));
}

void DesktopWindow::Refresh(bool) {
  if (window_) gtk_widget_queue_draw(window_);
}

void DesktopWindow::RefreshRect(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, bool) {
  if (content_ && width > 0 && height > 0) gtk_widget_queue_draw_area(content_, x, y, width, height);
}

void DesktopWindow::RefreshAppearance() {
  // The end of the window's construction applies it once, for every label.
  if (constructing_) return;
  ApplyBackground();
  if (window_) gtk_widget_queue_draw(window_);
}

void DesktopWindow::Move_(std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

// The framework's linker hint and instance set-up and tear-down: the C++
// constructor and destructor do the work here, so there is nothing left.
void DesktopWindow::DependencyList_() {}
void DesktopWindow::Init_() {}
void DesktopWindow::Exit_() {}

// ---- Properties ---------------------------------------------------------------

void DesktopWindow::ApplySize() {
  if (!content_) return;
  int width = std::max(width_, 1), height = std::max(height_, 1);
  if (resizeable_) {
    ContentAreaSetSize(content_, std::max(minimumWidth_, 1), std::max(minimumHeight_, 1), width,
                       height);
    gtk_window_set_default_size(GTK_WINDOW(window_), width, height);
  } else {
    // A window that cannot be resized takes its content's minimum size:
    // that is exactly the window's size. A default size would let a resize
    // request override it, so there is none.
    ContentAreaSetSize(content_, width, height, width, height);
    gtk_window_set_default_size(GTK_WINDOW(window_), -1, -1);
  }
  gtk_window_resize(GTK_WINDOW(window_), width, height);
}

void DesktopWindow::ApplySizeLimits() {
  if (!window_) return;
  if (!resizeable_) {
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, nullptr, GdkWindowHints(0));
    return;
  }
  GdkGeometry geometry{};
  geometry.min_width = std::max(minimumWidth_, 1);
  geometry.min_height = std::max(minimumHeight_, 1);
  geometry.max_width = std::max(maximumWidth_, geometry.min_width);
  geometry.max_height = std::max(maximumHeight_, geometry.min_height);
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &geometry,
                                GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void DesktopWindow::ApplyDecorations() {
  if (!window_) return;
  GdkWindow* window = gtk_widget_get_window(window_);
  if (!window) return;  // applied again once the window is realised
  // The title-bar buttons the desktop shows follow what the window allows.
  bool maximizable = hasMaximizeButton_ && resizeable_;
  int functions = GDK_FUNC_MOVE;
  if (resizeable_) functions |= GDK_FUNC_RESIZE;
  if (hasMinimizeButton_) functions |= GDK_FUNC_MINIMIZE;
  if (maximizable) functions |= GDK_FUNC_MAXIMIZE;
  if (hasCloseButton_) functions |= GDK_FUNC_CLOSE;
  gdk_window_set_functions(window, GdkWMFunction(functions));
  if (!hasTitleBar_) return;  // GTK already asked for no decorations at all
  int decorations = GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU;
  if (resizeable_) decorations |= GDK_DECOR_RESIZEH;
  if (hasMinimizeButton_) decorations |= GDK_DECOR_MINIMIZE;
  if (maximizable) decorations |= GDK_DECOR_MAXIMIZE;
  gdk_window_set_decorations(window, GdkWMDecoration(decorations));
}

void DesktopWindow::ApplyBackground() {
  if (!content_) return;
  if (backgroundColor_ && (hasBackgroundColor_ || LabelsNeedOwnBackground())) {
    GdkRGBA color = ToRgba(backgroundColor_->For(IsDarkAppearance()));
    ContentAreaSetBackground(content_, &color);
  } else {
    ContentAreaSetBackground(content_, nullptr);
  }
}

// A window that leaves its background to the theme (HasBackgroundColor
// false) still paints its own background colour under a dark appearance when
// its labels' text colours were chosen for a light window: the dark theme's
// background would make them unreadable, and its own colour makes every one
// of them readable. The labels are the texts drawn on the window itself;
// every other control draws its text on a face of its own. A label that
// sets no colour is drawn in the theme's, which suits the theme's background
// and may not suit the window's own.
//
// Where the theme's background is translucent, what shows through it is not
// the window's own colour (that is not painted then) and is not known here:
// black on a plain X window, whatever lies behind the window where the
// desktop gives it an alpha channel. So a label counts as readable on the
// theme's background only when it reads whatever lies beneath; one that
// may not, and reads on the window's own, is what the own colour is for.
bool DesktopWindow::LabelsNeedOwnBackground() const {
  // Decided once the window's construction has made its labels.
  if (constructing_ || !IsDarkAppearance() || !backgroundColor_ || !window_) return false;
  const Color own = backgroundColor_->For(true);
  const Color theme = ThemeBackground(window_);
  bool unreadable = false;
  for (const Ref<DesktopUIControl>& control : controls_) {
    if (!control->Class().IsA(DesktopLabel::Lookup_())) continue;
    const auto& label = static_cast<const DesktopLabel&>(*control);
    if (!label.LabelWidget()) continue;  // not made: it draws nothing
    const Color text = ShownTextColor(label, true);
    if (ContrastRatio(text, own) < ReadableContrast) return false;
    if (LowestContrastOn(text, theme) < ReadableContrast) unreadable = true;
  }
  return unreadable;
}

// A text field shows nothing of what it holds; the caption above it says it.
// Once its controls are made, the window ties each text field to the label
// nearest above it among those that overlap it across, so that a screen
// reader announces the field with that caption (AT-SPI's labelled-by and
// label-for). The caption gets no mnemonic key: its text stays as it is.
void DesktopWindow::RelateFieldsToCaptions() {
  auto is = [](const Ref<DesktopUIControl>& control, const ClassRecord& record) {
    return control->Class().IsA(record);
  };
  for (const Ref<DesktopUIControl>& field : controls_) {
    if (!is(field, DesktopTextField::Lookup_())) continue;
    const DesktopLabel* caption = nullptr;
    for (const Ref<DesktopUIControl>& control : controls_) {
      if (!is(control, DesktopLabel::Lookup_())) continue;
      const auto& label = static_cast<const DesktopLabel&>(*control);
      bool above = label.Top() + label.Height() <= field->Top();
      bool across = label.Left() < field->Left() + field->Width() &&
                    field->Left() < label.Left() + label.Width();
      if (above && across &&
          (!caption || label.Top() + label.Height() > caption->Top() + caption->Height()))
        caption = &label;
    }
    if (!caption || !caption->LabelWidget()) continue;
    // The relation is GTK's own between a label and its mnemonic widget;
    // the name is not, so it follows the caption's text.
    GtkWidget* entry = GTK_WIDGET(static_cast<const DesktopTextField&>(*field).EntryWidget());
    gtk_label_set_mnemonic_widget(caption->LabelWidget(), entry);
    NameAfterCaption(caption->LabelWidget(), nullptr, entry);
    g_signal_connect_object(caption->LabelWidget(), "notify::label", G_CALLBACK(NameAfterCaption),
                            entry, GConnectFlags(0));
  }
}

void DesktopWindow::SetWidth(std::int32_t width) {
  width_ = width;
  ApplySize();
}

void DesktopWindow::SetHeight(std::int32_t height) {
  height_ = height;
  ApplySize();
}

void DesktopWindow::SetMinimumWidth(std::int32_t width) {
  minimumWidth_ = width;
  ApplySizeLimits();
  ApplySize();
}

void DesktopWindow::SetMinimumHeight(std::int32_t height) {
  minimumHeight_ = height;
  ApplySizeLimits();
  ApplySize();
}

void DesktopWindow::SetMaximumWidth(std::int32_t width) {
  maximumWidth_ = width;
  ApplySizeLimits();
}

void DesktopWindow::SetMaximumHeight(std::int32_t height) {
  maximumHeight_ = height;
  ApplySizeLimits();
}

void DesktopWindow::SetTitle(const Text& title) {
  title_ = title;
  if (window_) gtk_window_set_title(GTK_WINDOW(window_), title_.c_str());
}

void DesktopWindow::SetVisible(bool visible) {
  visible_ = visible;
  // During construction the window shows once it is complete.
  if (!window_ || constructing_) return;
  if (visible_)
    ShowWindow();
  else
    gtk_widget_hide(window_);
}

void DesktopWindow::SetResizeable(bool resizeable) {
  resizeable_ = resizeable;
  if (!window_) return;
  gtk_window_set_resizable(GTK_WINDOW(window_), resizeable_);
  ApplySizeLimits();
  ApplySize();
  ApplyDecorations();
}

void DesktopWindow::SetHasCloseButton(bool has) {
  hasCloseButton_ = has;
  if (!window_) return;
  gtk_window_set_deletable(GTK_WINDOW(window_), has);
  ApplyDecorations();
}

void DesktopWindow::SetHasMinimizeButton(bool has) {
  hasMinimizeButton_ = has;
  ApplyDecorations();
}

void DesktopWindow::SetHasMaximizeButton(bool has) {
  hasMaximizeButton_ = has;
  ApplyDecorations();
}

void DesktopWindow::SetHasFullScreenButton(bool has) {
  // Linux title bars have no full-screen button; the setting is kept for the
  // program to read back, as the framework does on desktops without one.
  hasFullScreenButton_ = has;
}

void DesktopWindow::SetHasTitleBar(bool has) {
  hasTitleBar_ = has;
  if (!window_) return;
  gtk_window_set_decorated(GTK_WINDOW(window_), has);
  ApplyDecorations();
}

void DesktopWindow::SetFullScreen(bool fullScreen) {
  fullScreen_ = fullScreen;
  if (!window_) return;
  if (fullScreen)
    gtk_window_fullscreen(GTK_WINDOW(window_));
  else
    gtk_window_unfullscreen(GTK_WINDOW(window_));
}

void DesktopWindow::SetType(Types type) {
  if (type != Types::Document)
    Raise<UnsupportedOperationException>("DesktopWindow.Type " +
                                         std::to_string(static_cast<std::int32_t>(type)) +
                                         " is not available on this platform; only 0 (document)");
  type_ = type;
}

void DesktopWindow::SetDefaultLocation(Locations location) {
  auto code = static_cast<std::int32_t>(location);
  if (code < 0 || code > static_cast<std::int32_t>(Locations::MainScreen))
    Raise<UnsupportedOperationException>("DesktopWindow.DefaultLocation " + std::to_string(code) +
                                         " is not available on this platform");
  defaultLocation_ = location;
}

void DesktopWindow::SetHasBackgroundColor(bool has) {
  hasBackgroundColor_ = has;
  ApplyBackground();
}

void DesktopWindow::SetBackgroundColor(Ref<ColorGroup> color) {
  backgroundColor_ = std::move(color);
  ApplyBackground();
}

std::int32_t DesktopWindow::Left() const {
  if (window_ && gtk_widget_get_visible(window_)) {
    gint x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    return x;
  }
  return left_;
}

std::int32_t DesktopWindow::Top() const {
  if (window_ && gtk_widget_get_visible(window_)) {
    gint x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    return y;
  }
  return top_;
}

void DesktopWindow::SetLeft(std::int32_t left) {
  top_ = Top();
  left_ = left;
  explicitPosition_ = true;
  if (window_) gtk_window_move(GTK_WINDOW(window_), left_, top_);
}

void DesktopWindow::SetTop(std::int32_t top) {
  left_ = Left();
  top_ = top;
  explicitPosition_ = true;
  if (window_) gtk_window_move(GTK_WINDOW(window_), left_, top_);
}

void DesktopWindow::SetModified(bool modified) {
  modified_ = modified;
}

Text DesktopWindow::Interfaces() const {
  Text names;
  for (const ClassRecord* record = &Class(); record; record = record->base)
    for (const InterfaceEntry& entry : record->interfaces) {
      if (!entry.interface) continue;
      if (!names.empty()) names += ", ";
      names += entry.interface->PlainName();
    }
  return names;
}

std::int32_t DesktopWindow::MouseX() const {
  GdkWindow* window = content_ ? gtk_widget_get_window(content_) : nullptr;
  if (!window) return 0;
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  gint x = 0, y = 0;
  gdk_window_get_device_position(window, pointer, &x, &y, nullptr);
  GtkAllocation area;
  gtk_widget_get_allocation(content_, &area);
  return x - area.x;
}

std::int32_t DesktopWindow::MouseY() const {
  GdkWindow* window = content_ ? gtk_widget_get_window(content_) : nullptr;
  if (!window) return 0;
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  gint x = 0, y = 0;
  gdk_window_get_device_position(window, pointer, &x, &y, nullptr);
  GtkAllocation area;
  gtk_widget_get_allocation(content_, &area);
  return y - area.y;
}

Text DesktopWindow::Name() const { return Text(Class().PlainName()); }

double DesktopWindow::ScaleFactor() const {
  if (window_) return gtk_widget_get_scale_factor(window_);
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  return monitor ? gdk_monitor_get_scale_factor(monitor) : 1.0;
}

// ---- Members this platform does not offer -------------------------------------

void DesktopWindow::AcceptFileDrop(const Text&) { RaiseUnsupported(ClassName, "AcceptFileDrop"); }
void DesktopWindow::AcceptPictureDrop() { RaiseUnsupported(ClassName, "AcceptPictureDrop"); }
void DesktopWindow::AcceptRawDataDrop(const Text&) {
  RaiseUnsupported(ClassName, "AcceptRawDataDrop");
}
void DesktopWindow::AcceptTextDrop() { RaiseUnsupported(ClassName, "AcceptTextDrop"); }
Ref<Picture> DesktopWindow::BitmapForCaching(std::int32_t, std::int32_t) {
  RaiseUnsupported(ClassName, "BitmapForCaching");
}
Ref<Iterable> DesktopWindow::Controls() { RaiseUnsupported(ClassName, "Controls"); }
void DesktopWindow::DrawInto(Ref<Graphics>, std::int32_t, std::int32_t) {
  RaiseUnsupported(ClassName, "DrawInto");
}
Ref<Iterable> DesktopWindow::Objects() { RaiseUnsupported(ClassName, "Objects"); }
void DesktopWindow::RemoveContainer(Ref<DesktopContainer>) {
  RaiseUnsupported(ClassName, "RemoveControl (container)");
}
void DesktopWindow::ShowModal(Ref<DesktopWindow>) { RaiseUnsupported(ClassName, "ShowModal"); }
void DesktopWindow::ShowPopover(Ref<DesktopUIControl>, DisplaySides, bool, bool, std::int32_t,
                                std::int32_t) {
  RaiseUnsupported(ClassName, "ShowPopover");
}
void DesktopWindow::Window() { RaiseUnsupported(ClassName, "Window"); }
void DesktopWindow::AddMenuHandler_(const Text&, void*) {
  RaiseUnsupported(ClassName, "_AddMenuHandler");
}
void DesktopWindow::DelayedPopupClose_(Value) { RaiseUnsupported(ClassName, "_DelayedPopupClose"); }
void DesktopWindow::WindowContainerDeactivated_(Ref<DesktopWindow>) {
  RaiseUnsupported(ClassName, "_WindowContainerDeactivated");
}
