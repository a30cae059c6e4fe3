#pragma once
// A property that a framework class lists (so its property table is the
// framework's) but this platform does not offer: reading or writing it
// raises UnsupportedOperationException instead of pretending to work.
//
//   Unsupported<"DesktopWindow", "Backdrop">("o<Picture>")
#include <algorithm>
#include <cstddef>

#include "platform/desktop/FrameworkTypes.h"
#include "platform/runtime/FrameworkClass.h"

// A string literal usable as a template argument.
template <std::size_t N>
struct LiteralName {
  constexpr LiteralName(const char (&text)[N]) { std::copy_n(text, N, value); }
  char value[N];
};

template <LiteralName Class, LiteralName Property>
struct UnsupportedAccessors {
  static Value Get(Object&) { RaiseUnsupported(Class.value, Property.value); }
  static void Set(Object&, const Value&) { RaiseUnsupported(Class.value, Property.value); }
};

template <LiteralName Class, LiteralName Property>
FrameworkProperty Unsupported(const char* type) {
  return {Property.value, type, &UnsupportedAccessors<Class, Property>::Get,
          &UnsupportedAccessors<Class, Property>::Set};
}
