#pragma once
// Registering a GObject subtype that only overrides class members: its class
// and instance structures are its parent's, so their sizes come from the
// parent's type.
#include <glib-object.h>

// Registers `name` as a subtype of `parent` whose class `classInit` sets up.
// A name is registered once and its type lives for the whole run: callers
// keep the type they get.
GType RegisterSubtype(GType parent, const char* name, GClassInitFunc classInit);
