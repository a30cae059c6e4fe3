/*
 * Implements the content area as a GObject subclass of GtkContainer, with its C++ state behind a
 * pointer that init allocates and Finalize deletes. Children are kept as widget and rectangle
 * pairs in insertion order. Put, Move, SetSize and SetBackground change that state and queue only
 * the GTK pass the change needs. During size allocation the host's resized callback runs first, so
 * the window can move anchored controls, and each visible child then gets its stored rectangle.
 * Focus asks the host for the tab order on every Tab or Shift-Tab press.
 */
#include "platform/desktop/ContentArea.h"

#include <algorithm>

// The GObject instance and class. C++ members live behind a pointer: GObject
// allocates the instance itself and never runs C++ constructors.
struct BrumalineContentArea {
  GtkContainer parent;
  // Owned by the instance: created in brumaline_content_area_init and deleted in Finalize.
  struct BrumalineContentAreaState* state;
};

struct BrumalineContentAreaClass {
  GtkContainerClass parent;
};

struct BrumalineContentAreaState {
  struct Child {
    GtkWidget* widget;
    GdkRectangle rectangle;
  };
  // Kept in insertion order, which ForAll walks; Tab order comes from the host instead.
  std::vector<Child> children;
  ContentAreaHost host;
  // What the size request reports. A natural size below the minimum is raised to the minimum when
  // it is reported.
  int minimumWidth = 0, minimumHeight = 0, naturalWidth = 0, naturalHeight = 0;
  bool paintsBackground = false;
  GdkRGBA background{};
  // While the area places its children, moving one needs no new layout pass.
  bool allocating = false;
};

G_DEFINE_TYPE(BrumalineContentArea, brumaline_content_area, GTK_TYPE_CONTAINER)

namespace {

using State = BrumalineContentAreaState;
using Child = BrumalineContentAreaState::Child;

// The caller must pass a content area; any other object makes the cast meaningless.
State& StateOf(gpointer area) {
  return *reinterpret_cast<BrumalineContentArea*>(area)->state;
}

// A linear search that returns null for a widget that is not a child.
Child* FindChild(State& state, GtkWidget* widget) {
  for (Child& child : state.children)
    if (child.widget == widget) return &child;
  return nullptr;
}

// gtk_container_add ends up here, and it places the child as an empty rectangle at the origin
// until it is moved.
void Add(GtkContainer* container, GtkWidget* widget) {
  ContentAreaPut(GTK_WIDGET(container), widget, GdkRectangle{0, 0, 0, 0});
}

void Remove(GtkContainer* container, GtkWidget* widget) {
  State& state = StateOf(container);
  auto found = std::find_if(state.children.begin(), state.children.end(),
                            [&](const Child& child) { return child.widget == widget; });
  // A widget that is not a child is ignored.
  if (found == state.children.end()) return;
  // Read before unparenting. A hidden child took no space, so removing it asks for no new size.
  bool wasVisible = gtk_widget_get_visible(widget);
  gtk_widget_unparent(widget);
  state.children.erase(found);
  if (wasVisible && gtk_widget_get_visible(GTK_WIDGET(container)))
    gtk_widget_queue_resize(GTK_WIDGET(container));
}

void ForAll(GtkContainer* container, gboolean, GtkCallback callback, gpointer data) {
  // The callback may remove children (a window being destroyed removes them
  // all), so walk a copy.
  std::vector<GtkWidget*> widgets;
  for (const Child& child : StateOf(container).children) widgets.push_back(child.widget);
  for (GtkWidget* widget : widgets) callback(widget, data);
}

GType ChildType(GtkContainer*) { return GTK_TYPE_WIDGET; }

// The area's size never depends on the width it is given, so GTK asks for no height-for-width.
GtkSizeRequestMode RequestMode(GtkWidget*) { return GTK_SIZE_REQUEST_CONSTANT_SIZE; }

// With a minimum of 300 and a natural width of 200, GTK is told 300 for both.
void PreferredWidth(GtkWidget* widget, gint* minimum, gint* natural) {
  const State& state = StateOf(widget);
  *minimum = state.minimumWidth;
  *natural = std::max(state.minimumWidth, state.naturalWidth);
}

void PreferredHeight(GtkWidget* widget, gint* minimum, gint* natural) {
  const State& state = StateOf(widget);
  *minimum = state.minimumHeight;
  *natural = std::max(state.minimumHeight, state.naturalHeight);
}

// The allocating flag makes ContentAreaMove calls from the resized callback update rectangles
// without queueing another pass. The loop below reads the rectangles after the callback, so those
// moves take effect in this same pass.
void SizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
  State& state = StateOf(widget);
  gtk_widget_set_allocation(widget, allocation);
  state.allocating = true;
  if (state.host.resized) state.host.resized(state.host.data, allocation->width, allocation->height);
  for (const Child& child : state.children) {
    if (!gtk_widget_get_visible(child.widget)) continue;
    // GTK expects every widget to be measured before it is placed.
    GtkRequisition ignored;
    gtk_widget_get_preferred_size(child.widget, &ignored, nullptr);
    // A widget without a window of its own is placed in its parent's
    // coordinates, which start at the area's own origin.
    GtkAllocation placed{allocation->x + child.rectangle.x, allocation->y + child.rectangle.y,
                         std::max(child.rectangle.width, 0), std::max(child.rectangle.height, 0)};
    // A stored width or height below zero is placed as zero. For example, a rectangle of width -5
    // gets width 0.
    gtk_widget_size_allocate(child.widget, &placed);
  }
  state.allocating = false;
}

gboolean Draw(GtkWidget* widget, cairo_t* cairo) {
  const State& state = StateOf(widget);
  if (state.paintsBackground) {
    gdk_cairo_set_source_rgba(cairo, &state.background);
    cairo_paint(cairo);
  }
  // The background goes down first, and the parent class's draw then paints the children over it.
  return GTK_WIDGET_CLASS(brumaline_content_area_parent_class)->draw(widget, cairo);
}

// Tab and Shift-Tab follow the window's tab order; the arrow keys keep GTK's
// movement by position.
gboolean Focus(GtkWidget* widget, GtkDirectionType direction) {
  State& state = StateOf(widget);
  bool forward = direction == GTK_DIR_TAB_FORWARD;
  // Arrow keys, other directions, and a host without a tabOrder callback all fall back to GTK's
  // movement by position.
  if ((!forward && direction != GTK_DIR_TAB_BACKWARD) || !state.host.tabOrder)
    return GTK_WIDGET_CLASS(brumaline_content_area_parent_class)->focus(widget, direction);

  auto order = state.host.tabOrder(state.host.data);
  // Reversing the list lets Shift-Tab use the same forward scan.
  if (!forward) std::reverse(order.begin(), order.end());
  std::size_t next = 0;
  // With no focused child, or one missing from the list, the scan starts at the first entry.
  if (GtkWidget* current = gtk_container_get_focus_child(GTK_CONTAINER(widget))) {
    auto at = std::find_if(order.begin(), order.end(),
                           [&](const auto& entry) { return entry.first == current; });
    if (at != order.end()) {
      // A control made of several widgets first moves the focus within itself.
      if (gtk_widget_child_focus(current, direction)) return TRUE;
      // For a focused control at index 2, the scan resumes at index 3.
      next = static_cast<std::size_t>(at - order.begin()) + 1;
    }
  }
  // Entries marked false are skipped. A widget that refuses focus makes gtk_widget_child_focus
  // return false, and the scan goes on to the next entry.
  for (; next < order.size(); ++next)
    if (order[next].second && gtk_widget_child_focus(order[next].first, direction)) return TRUE;
  // Past the last control: the window wraps round to the first.
  return FALSE;
}

// The state is freed before chaining up; nothing after this reads it.
void Finalize(GObject* object) {
  delete reinterpret_cast<BrumalineContentArea*>(object)->state;
  G_OBJECT_CLASS(brumaline_content_area_parent_class)->finalize(object);
}

}  // namespace

static void brumaline_content_area_class_init(BrumalineContentAreaClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  auto* widgetClass = GTK_WIDGET_CLASS(klass);
  widgetClass->get_request_mode = RequestMode;
  widgetClass->get_preferred_width = PreferredWidth;
  widgetClass->get_preferred_height = PreferredHeight;
  widgetClass->size_allocate = SizeAllocate;
  widgetClass->draw = Draw;
  widgetClass->focus = Focus;
  auto* containerClass = GTK_CONTAINER_CLASS(klass);
  containerClass->add = Add;
  containerClass->remove = Remove;
  containerClass->forall = ForAll;
  containerClass->child_type = ChildType;
  // GTK itself then applies the container's border width to the allocation.
  gtk_container_class_handle_border_width(containerClass);
}

static void brumaline_content_area_init(BrumalineContentArea* area) {
  area->state = new BrumalineContentAreaState();
  // Having no GdkWindow of its own is why children are placed in the parent's coordinates, offset
  // by the area's origin.
  gtk_widget_set_has_window(GTK_WIDGET(area), FALSE);
}

GtkWidget* ContentAreaNew() {
  return GTK_WIDGET(g_object_new(brumaline_content_area_get_type(), nullptr));
}

void ContentAreaSetHost(GtkWidget* area, const ContentAreaHost& host) { StateOf(area).host = host; }

// Putting a widget that is already a child acts as a move and does not add it twice.
void ContentAreaPut(GtkWidget* area, GtkWidget* child, const GdkRectangle& rectangle) {
  State& state = StateOf(area);
  if (FindChild(state, child)) {
    ContentAreaMove(area, child, rectangle);
    return;
  }
  state.children.push_back({child, rectangle});
  gtk_widget_set_parent(child, area);
}

void ContentAreaMove(GtkWidget* area, GtkWidget* child, const GdkRectangle& rectangle) {
  State& state = StateOf(area);
  Child* found = FindChild(state, child);
  if (!found) return;
  GdkRectangle& current = found->rectangle;
  // An unchanged rectangle queues nothing.
  if (current.x == rectangle.x && current.y == rectangle.y && current.width == rectangle.width &&
      current.height == rectangle.height)
    return;
  current = rectangle;
  // Inside the allocation pass the new rectangle is used right away.
  if (!state.allocating && gtk_widget_get_visible(child)) gtk_widget_queue_allocate(area);
}

// A widget that is not a child gives an empty rectangle at the origin.
GdkRectangle ContentAreaChildRectangle(GtkWidget* area, GtkWidget* child) {
  Child* found = FindChild(StateOf(area), child);
  return found ? found->rectangle : GdkRectangle{0, 0, 0, 0};
}

void ContentAreaSetSize(GtkWidget* area, int minimumWidth, int minimumHeight, int naturalWidth,
                        int naturalHeight) {
  State& state = StateOf(area);
  // Equal sizes skip the resize request.
  if (state.minimumWidth == minimumWidth && state.minimumHeight == minimumHeight &&
      state.naturalWidth == naturalWidth && state.naturalHeight == naturalHeight)
    return;
  state.minimumWidth = minimumWidth;
  state.minimumHeight = minimumHeight;
  state.naturalWidth = naturalWidth;
  state.naturalHeight = naturalHeight;
  gtk_widget_queue_resize(area);
}

void ContentAreaSetBackground(GtkWidget* area, const GdkRGBA* color) {
  State& state = StateOf(area);
  // Null turns painting off; the stored colour is kept but not drawn.
  state.paintsBackground = color != nullptr;
  if (color) state.background = *color;
  gtk_widget_queue_draw(area);
}
