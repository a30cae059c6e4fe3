#include "platform/desktop/TableSized.h"

#include <map>
#include <string>

#include "platform/desktop/GtkSubtype.h"
#include "platform/desktop/TextFit.h"

namespace {

// The subtypes are leaves, so the class above the widget's own is the one
// whose measurements they pass on.
GtkWidgetClass* ParentClass(GtkWidget* widget) {
  return GTK_WIDGET_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(widget)));
}

// Only the minimum goes: the natural size stays what the widget would like,
// so nothing that asks for it (a tooltip, an accessibility client) is misled.
// A text drawn smaller to fit still asks for its room at its own size.
void PreferredWidth(GtkWidget* widget, gint* minimum, gint* natural) {
  ParentClass(widget)->get_preferred_width(widget, minimum, natural);
  *minimum = 0;
  TextFit::AskUnfitted(widget, GTK_ORIENTATION_HORIZONTAL, -1, natural);
}

void PreferredHeight(GtkWidget* widget, gint* minimum, gint* natural) {
  ParentClass(widget)->get_preferred_height(widget, minimum, natural);
  *minimum = 0;
  TextFit::AskUnfitted(widget, GTK_ORIENTATION_VERTICAL, -1, natural);
}

void PreferredWidthForHeight(GtkWidget* widget, gint height, gint* minimum, gint* natural) {
  ParentClass(widget)->get_preferred_width_for_height(widget, height, minimum, natural);
  *minimum = 0;
  TextFit::AskUnfitted(widget, GTK_ORIENTATION_HORIZONTAL, -1, natural);
}

void PreferredHeightForWidth(GtkWidget* widget, gint width, gint* minimum, gint* natural) {
  ParentClass(widget)->get_preferred_height_for_width(widget, width, minimum, natural);
  *minimum = 0;
  TextFit::AskUnfitted(widget, GTK_ORIENTATION_VERTICAL, width, natural);
}

void PreferredHeightAndBaseline(GtkWidget* widget, gint width, gint* minimum, gint* natural,
                                gint* minimumBaseline, gint* naturalBaseline) {
  GtkWidgetClass* parent = ParentClass(widget);
  // Not every widget class measures baselines; those that don't have none.
  if (parent->get_preferred_height_and_baseline_for_width)
    parent->get_preferred_height_and_baseline_for_width(widget, width, minimum, natural,
                                                        minimumBaseline, naturalBaseline);
  else if (width < 0)
    parent->get_preferred_height(widget, minimum, natural);
  else
    parent->get_preferred_height_for_width(widget, width, minimum, natural);
  *minimum = 0;
  TextFit::AskUnfitted(widget, GTK_ORIENTATION_VERTICAL, width, natural);
  // A baseline belongs to a height, and there is none for the minimum; GTK
  // takes baselines for both sizes or for neither.
  if (minimumBaseline) *minimumBaseline = -1;
  if (naturalBaseline) *naturalBaseline = -1;
}

// What does not fit stays inside the control's rectangle: a label's text
// longer than the label must not run over its neighbours. GTK widens a
// widget's clip to whatever its content inks, so the clip is put back to the
// rectangle, and drawing is held to it.
void SizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
  ParentClass(widget)->size_allocate(widget, allocation);
  GtkAllocation given;
  gtk_widget_get_allocation(widget, &given);
  gtk_widget_set_clip(widget, &given);
}

gboolean Draw(GtkWidget* widget, cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, gtk_widget_get_allocated_width(widget),
                  gtk_widget_get_allocated_height(widget));
  cairo_clip(cr);
  gboolean handled = ParentClass(widget)->draw(widget, cr);
  cairo_restore(cr);
  return handled;
}

void InitClass(gpointer classPointer, gpointer) {
  auto* widgetClass = GTK_WIDGET_CLASS(classPointer);
  widgetClass->get_preferred_width = PreferredWidth;
  widgetClass->get_preferred_height = PreferredHeight;
  widgetClass->get_preferred_width_for_height = PreferredWidthForHeight;
  widgetClass->get_preferred_height_for_width = PreferredHeightForWidth;
  widgetClass->get_preferred_height_and_baseline_for_width = PreferredHeightAndBaseline;
  widgetClass->size_allocate = SizeAllocate;
  widgetClass->draw = Draw;
}

}  // namespace

GType TableSizedType(GType parent) {
  // Types are registered once and live for the whole run; GTK runs on one
  // thread, so the registry needs no lock.
  static std::map<GType, GType> registered;
  if (auto found = registered.find(parent); found != registered.end()) return found->second;

  std::string name = std::string("BrumalineTableSized") + g_type_name(parent);
  GType type = RegisterSubtype(parent, name.c_str(), InitClass);
  registered.emplace(parent, type);
  return type;
}

GtkWidget* NewTableSized(GType parent) {
  return GTK_WIDGET(g_object_new(TableSizedType(parent), nullptr));
}
