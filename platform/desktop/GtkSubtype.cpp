/*
 * Registers a GObject subtype by copying its parent's class and instance sizes, so only
 * classInit's overrides set it apart.
 */
#include "platform/desktop/GtkSubtype.h"

GType RegisterSubtype(GType parent, const char* name, GClassInitFunc classInit) {
  GTypeQuery query;
  g_type_query(parent, &query);
  GTypeInfo info{};
  info.class_size = static_cast<guint16>(query.class_size);
  info.class_init = classInit;
  info.instance_size = static_cast<guint16>(query.instance_size);
  // No flags, so the subtype can be instantiated directly.
  return g_type_register_static(parent, name, &info, GTypeFlags(0));
}
