#pragma once
// Binding C++ accessors into a class's property table.
//
//   Accessors<&DesktopLabel::Text, &DesktopLabel::SetText>()  a computed property
//   Field<&DesktopUIControl::mIndex_>()                        a plain stored one
//
// Both give the type-erased get/set pair of a PropertyEntry; the values pass
// through the same conversions as invoker arguments, so a layout table entry
// decoded as the declared type reaches the setter as its C++ type.
#include "platform/runtime/Binding.h"
#include "platform/runtime/FrameworkClass.h"

template <auto Getter, auto Setter>
struct AccessorPair;

template <class C, class T, class S, T (C::*Getter)() const, void (C::*Setter)(S)>
struct AccessorPair<Getter, Setter> {
  static Value Get(Object& self) { return ToValue((static_cast<const C&>(self).*Getter)()); }
  static void Set(Object& self, const Value& value) {
    (static_cast<C&>(self).*Setter)(FromValue<std::remove_cvref_t<S>>(value));
  }
};

template <auto Member>
struct FieldAccess;

template <class C, class T, T C::*Member>
struct FieldAccess<Member> {
  static Value Get(Object& self) { return ToValue(T(static_cast<C&>(self).*Member)); }
  static void Set(Object& self, const Value& value) {
    static_cast<C&>(self).*Member = FromValue<T>(value);
  }
};

template <auto Getter, auto Setter>
FrameworkProperty Accessors(const char* name, const char* type) {
  return {name, type, &AccessorPair<Getter, Setter>::Get, &AccessorPair<Getter, Setter>::Set};
}

template <auto Member>
FrameworkProperty Field(const char* name, const char* type) {
  return {name, type, &FieldAccess<Member>::Get, &FieldAccess<Member>::Set};
}

// Reads or writes a property by name through the class's property table.
Value GetProperty(Object& object, std::string_view name);
void SetProperty(Object& object, std::string_view name, const Value& value);

// Calls a property's setter: the one way to it, taken by SetProperty and by
// layout tables alike, so a rule about writes holds for every row of every
// table, whatever kind of accessor the row binds.
void WriteProperty(Object& object, const PropertyEntry& property, const Value& value);

// A rule that every property write must pass before its setter runs; it
// raises to refuse the write. The layer that owns the objects installs it
// (the desktop layer: only the main thread sets a window's or a control's
// properties), since only that layer knows what the rule is.
using PropertyWriteCheck = void (*)(const Object& object, const PropertyEntry& property);
void SetPropertyWriteCheck(PropertyWriteCheck check);
