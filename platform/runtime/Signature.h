#pragma once
// Signature strings from C++ types: "%" result "%" parameters, with the
// framework's type codes. Member tables carry their signature strings as data;
// the class builders check each against the one derived from the member's
// real C++ type, so a table row can never disagree with the code it names.
#include <cstdint>
#include <type_traits>

#include "platform/runtime/Color.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

// An enumeration's framework name, such as "DesktopWindow.DisplaySides".
// Specialise it for every enumeration that appears in a signature.
template <class E>
inline constexpr const char* EnumerationName = nullptr;

template <class T>
struct TypeCode;

template <>
struct TypeCode<void> {
  static Text Get() { return ""; }
};
template <>
struct TypeCode<bool> {
  static Text Get() { return "b"; }
};
template <>
struct TypeCode<std::int32_t> {
  static Text Get() { return "i4"; }
};
template <>
struct TypeCode<std::uint8_t> {
  static Text Get() { return "u1"; }
};
template <>
struct TypeCode<std::uint64_t> {
  static Text Get() { return "u8"; }
};
template <>
struct TypeCode<float> {
  static Text Get() { return "f4"; }
};
template <>
struct TypeCode<double> {
  static Text Get() { return "f8"; }
};
template <>
struct TypeCode<Color> {
  static Text Get() { return "c"; }
};
template <>
struct TypeCode<Text> {
  static Text Get() { return "s"; }
};
template <>
struct TypeCode<void*> {
  static Text Get() { return "p"; }
};
template <>
struct TypeCode<Value> {
  static Text Get() { return "v"; }
};
template <class C>
struct TypeCode<Ref<C>> {
  static Text Get() { return Text("o<") + C::ClassName + ">"; }
};
template <class E>
  requires std::is_enum_v<E>
struct TypeCode<E> {
  static Text Get() {
    static_assert(EnumerationName<E> != nullptr, "name the enumeration with EnumerationName");
    return Text(sizeof(E) == 1 ? "u1<" : "i4<") + EnumerationName<E> + ">";
  }
};

template <class R, class... A>
Text SignatureOf() {
  // Appended piece by piece: GCC 12 at -O3 takes `"%" + std::string` (an
  // insert at the front) for an overlapping copy and warns.
  Text signature("%");
  signature += TypeCode<std::remove_cvref_t<R>>::Get();
  signature += '%';
  ((signature += TypeCode<std::remove_cvref_t<A>>::Get()), ...);
  return signature;
}
