#include "platform/desktop/DesktopSeparator.h"

const ClassRecord& DesktopSeparator::Lookup_() {
  // Every entry of a separator's table is a property every control has.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopSeparator>,
      .instanceSize = sizeof(DesktopSeparator),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index,
               BindOf<&DesktopSeparator::Constructor>()},
          },
      .events =
          {
              {"Closing", "%%o<DesktopSeparator>"},
              {"ConstructContextualMenu", "%b%o<DesktopSeparator>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopSeparator>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopSeparator>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopSeparator>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopSeparator>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopSeparator>o<DragItem>i4<DragItem.Types>"},
              {"MouseDown", "%b%o<DesktopSeparator>i4i4"},
              {"MouseDrag", "%%o<DesktopSeparator>i4i4"},
              {"MouseUp", "%%o<DesktopSeparator>i4i4"},
              {"Opening", "%%o<DesktopSeparator>"},
          },
      .replaceEvents = true,
  });
  return record;
}

DesktopSeparator::DesktopSeparator() = default;

DesktopSeparator::~DesktopSeparator() {
  if (lineStyle_) g_object_unref(lineStyle_);
}

void DesktopSeparator::Constructor() {
  GtkWidget* line = gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
  // The line runs through the middle of the control's rectangle at its own
  // thickness, instead of filling the whole rectangle as a grey bar.
  gtk_widget_set_valign(line, GTK_ALIGN_CENTER);
  // The sizes the desktop normally gives controls are taken away for every
  // widget; a line with no thickness would vanish, so it keeps one pixel.
  lineStyle_ = gtk_css_provider_new();
  gtk_css_provider_load_from_data(lineStyle_, "separator { min-height: 1px; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(line),
                                 GTK_STYLE_PROVIDER(lineStyle_),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  AttachWidget(line);
  DesktopUIControl::Constructor();
  SetTakesFocus(false);
}
