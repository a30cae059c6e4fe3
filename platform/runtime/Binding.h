#pragma once
// Binding C++ methods into class records, and calling through them.
//
// Bind<&Window1::HeatIndex> yields what a member-table row needs: the code (a
// thunk that turns Object& back into Window1&), the invoker for its signature
// and the signature derived from its type. Call() and RaiseEvent() go through
// a record's virtual table or event table with the invoker stored beside the
// code, so a call always unpacks its arguments the way the code expects.
#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtime/ClassRecord.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Signature.h"
#include "platform/runtime/Value.h"

// ---- Values in and out --------------------------------------------------

template <class T>
inline constexpr bool IsRef = false;
template <class C>
inline constexpr bool IsRef<Ref<C>> = true;

[[noreturn]] void RaiseArgumentMismatch(const char* expected, const Value& given);

template <class T>
T FromValue(const Value& value) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<D>) {
    return;
  } else if constexpr (std::is_same_v<D, Value>) {
    return value;
  } else if constexpr (std::is_enum_v<D>) {
    if (auto* number = std::get_if<std::int32_t>(&value)) return static_cast<D>(*number);
    if (auto* byte = std::get_if<std::uint8_t>(&value)) return static_cast<D>(*byte);
    RaiseArgumentMismatch("an enumeration", value);
  } else if constexpr (IsRef<D>) {
    // Ref<C>: nil passes; an object must be of class C.
    using C = std::remove_pointer_t<decltype(std::declval<D>().Get())>;
    if (std::holds_alternative<std::monostate>(value)) return D();
    if (auto* object = std::get_if<Ref<Object>>(&value)) return CheckCast<C>(*object);
    RaiseArgumentMismatch(C::ClassName, value);
  } else {
    if (auto* held = std::get_if<D>(&value)) return *held;
    RaiseArgumentMismatch(TypeCode<D>::Get().c_str(), value);
  }
}

template <class T>
Value ToValue(T&& given) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return std::forward<T>(given);
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<std::int32_t>(given);
  } else if constexpr (IsRef<D>) {
    if (!given) return std::monostate{};
    return Ref<Object>(given.Get());
  } else if constexpr (std::is_same_v<D, const char*> || std::is_array_v<std::remove_reference_t<T>>) {
    return Text(given);
  } else {
    return D(std::forward<T>(given));
  }
}

// ---- Invokers: one per signature ----------------------------------------

template <class R, class... A>
Value InvokeMethod(Code code, Object& self, std::span<const Value> arguments) {
  if (arguments.size() != sizeof...(A)) RaiseArgumentMismatch("another argument count", Value());
  auto function = reinterpret_cast<R (*)(Object&, A...)>(code);
  return [&]<std::size_t... I>(std::index_sequence<I...>) -> Value {
    if constexpr (std::is_void_v<R>) {
      function(self, FromValue<A>(arguments[I])...);
      return std::monostate{};
    } else {
      return ToValue(function(self, FromValue<A>(arguments[I])...));
    }
  }(std::index_sequence_for<A...>{});
}

template <class R, class... A>
Value InvokeShared(Code code, Object&, std::span<const Value> arguments) {
  if (arguments.size() != sizeof...(A)) RaiseArgumentMismatch("another argument count", Value());
  auto function = reinterpret_cast<R (*)(A...)>(code);
  return [&]<std::size_t... I>(std::index_sequence<I...>) -> Value {
    if constexpr (std::is_void_v<R>) {
      function(FromValue<A>(arguments[I])...);
      return std::monostate{};
    } else {
      return ToValue(function(FromValue<A>(arguments[I])...));
    }
  }(std::index_sequence_for<A...>{});
}

// What a member-table row, a virtual slot or an event hook needs of a method.
struct Binding {
  Code code = nullptr;
  Invoker invoker = nullptr;
  Text (*signature)() = nullptr;  // derived from the C++ type
  VtableSlot Slot() const { return VtableSlot{code, invoker}; }
};

template <auto Method>
struct Bind;

// An instance method R C::M(A...): the thunk casts the object back to C.
template <class C, class R, class... A, R (C::*Method)(A...)>
struct Bind<Method> {
  static R Thunk(Object& self, A... arguments) {
    return (static_cast<C&>(self).*Method)(std::forward<A>(arguments)...);
  }
  static Binding Get() {
    return {reinterpret_cast<Code>(&Thunk), &InvokeMethod<R, A...>, &SignatureOf<R, A...>};
  }
};

template <class C, class R, class... A, R (C::*Method)(A...) const>
struct Bind<Method> {
  static R Thunk(Object& self, A... arguments) {
    return (static_cast<const C&>(self).*Method)(std::forward<A>(arguments)...);
  }
  static Binding Get() {
    return {reinterpret_cast<Code>(&Thunk), &InvokeMethod<R, A...>, &SignatureOf<R, A...>};
  }
};

// A shared (class-level) method or free function R F(A...).
template <class R, class... A, R (*Function)(A...)>
struct Bind<Function> {
  static Binding Get() {
    return {reinterpret_cast<Code>(Function), &InvokeShared<R, A...>, &SignatureOf<R, A...>};
  }
};

template <auto Method>
Binding BindOf() {
  return Bind<Method>::Get();
}

// ---- Calling through a record ---------------------------------------------

// A virtual slot with the C++ signature its callers expect.
template <class Signature>
struct Slot;
template <class R, class... A>
struct Slot<R(A...)> {
  std::int32_t index;
};

// Calls the member in `slot` of the object's own virtual table.
[[noreturn]] void RaiseEmptySlot(const Object& self, std::int32_t slot);

template <class R, class... A, class... Given>
R Call(Object& self, Slot<R(A...)> slot, Given&&... arguments) {
  const auto& vtable = self.Class().vtable;
  if (slot.index < 0 || static_cast<std::size_t>(slot.index) >= vtable.size() ||
      !vtable[slot.index])
    RaiseEmptySlot(self, slot.index);
  const VtableSlot& entry = vtable[slot.index];
  const std::array<Value, sizeof...(A)> values{ToValue(static_cast<A>(std::forward<Given>(arguments)))...};
  Value result = entry.invoker(entry.code, self, values);
  return FromValue<R>(result);
}
