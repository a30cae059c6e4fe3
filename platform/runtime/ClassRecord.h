#pragma once
// Class records: the framework's run-time description of a class.
//
// A record is the single truth that calls go through. Its virtual table holds
// the code of every virtual member, its member table lists every member with
// its signature string and the invoker that can call it, its event table names
// the class's events and the methods that handle them, and its property table
// gives each property's declared type and accessors, which is what the
// layout-table reader needs to decode an entry.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

// A member's code, type-erased. Only the invoker for the member's signature
// knows its real type: R (*)(Object& self, A...), or R (*)(A...) when shared.
using Code = void (*)();

// The framework's call routine for one signature: unpacks the arguments,
// calls the code and packs the result. One routine per signature, shared by
// every member that has that signature.
using Invoker = Value (*)(Code code, Object& self, std::span<const Value> arguments);

// Member flags, a bit set.
namespace MemberFlags {
inline constexpr std::uint32_t Public = 1;
inline constexpr std::uint32_t Shared = 2;
inline constexpr std::uint32_t Protected = 32;
inline constexpr std::uint32_t Private = 64;
inline constexpr std::uint32_t Hidden = 128;
inline constexpr std::uint32_t Virtual = 256;
}  // namespace MemberFlags

// A named attribute of a class or member. The flag is 1 when a value is given.
struct Attribute {
  Text name;
  Text value;
  std::uint8_t valueFlag = 0;
};

struct MemberEntry {
  Text name;
  std::uint32_t flags = 0;
  std::vector<Attribute> attributes;  // made by RuntimeAllocateAttributeTable
  Text signature;                     // "%" result "%" parameters
  Code code = nullptr;
  Invoker invoker = nullptr;
  std::int32_t slot = -1;  // written only for virtual members
};

// One slot of a virtual table: the code, and the invoker that knows its type.
struct VtableSlot {
  Code code = nullptr;
  Invoker invoker = nullptr;
  explicit operator bool() const { return code != nullptr; }
};

// One event of the class, numbered by its place in the class's event list.
// The class writes only `handler`/`invoker`: the method that handles the event.
struct EventEntry {
  Text name;
  Text signature;  // what the framework passes when it raises the event
  Code handler = nullptr;
  Invoker invoker = nullptr;
};

// A property: its name, its declared type signature ("b", "i4",
// "i4<DesktopWindow.Types>", "u1<FontUnits>", "f4", "f8", "c", "s",
// "o<ColorGroup>"...) and its accessors. Writes go through WriteProperty
// (Property.h), never to `set` directly, so that they pass the write check.
struct PropertyEntry {
  Text name;
  Text type;
  Value (*get)(Object& self) = nullptr;
  void (*set)(Object& self, const Value& value) = nullptr;
};

// An implemented interface: the interface's record and the methods that serve it.
struct InterfaceEntry {
  const class ClassRecord* interface = nullptr;
  std::int32_t methodCount = 0;
  std::vector<VtableSlot> methods;
};

inline constexpr std::int32_t ClassKind = 2;
inline constexpr std::int32_t InterfaceKind = 1;

class ClassRecord {
public:
  Text name;  // qualified: "Window1.Window1", or a bare class name
  const ClassRecord* base = nullptr;
  std::int32_t kind = ClassKind;
  std::int32_t reserved = 0;
  std::size_t instanceSize = 0;
  // Allocates a new, not yet constructed instance; none for interfaces.
  Object* (*allocate)() = nullptr;

  std::vector<VtableSlot> vtable;
  std::vector<MemberEntry> members;
  std::vector<InterfaceEntry> interfaces;
  std::vector<EventEntry> events;
  std::vector<PropertyEntry> properties;
  std::vector<Attribute> attributes;

  // The class name without its module: "Window1" for "Window1.Window1".
  std::string_view PlainName() const;
  bool IsA(const ClassRecord& other) const;
  const PropertyEntry* FindProperty(std::string_view propertyName) const;
  // The event's number in this class's event list, or -1.
  std::int32_t FindEvent(std::string_view eventName) const;
  const MemberEntry* FindMember(std::string_view memberName) const;
};

// A new class record derived from `base` (nil for a root class), its tables
// allocated at the given sizes. Event names and signatures, properties, the
// allocator and the instance size come from the base; the caller writes the
// rest. `reserved` is 0 for every class. The record lives for the whole run.
ClassRecord& RuntimeNewClass(const ClassRecord* base, std::int32_t memberCount,
                             std::int32_t interfaceCount, std::int32_t eventCount,
                             std::int32_t reserved, std::int32_t propertyCount,
                             std::int32_t attributeCount);

// An empty virtual table of `slotCount` slots.
std::vector<VtableSlot> RuntimeNewVtable(std::int32_t slotCount);

// Makes the attribute table of member entry `entryIndex`, sets its count and
// returns it for the caller to fill.
std::span<Attribute> RuntimeAllocateAttributeTable(std::vector<MemberEntry>& memberTable,
                                                   std::size_t entryIndex,
                                                   std::int32_t attributeCount);

// A new object of the class, not yet constructed (its framework Constructor
// has not run).
Ref<Object> RuntimeNewObject(const ClassRecord& record);

// The object when it is of the class (or nil when given nil); raises
// IllegalCastException otherwise.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record);

// RuntimeCheckCast with the C++ type that belongs to the record.
template <class T>
Ref<T> CheckCast(const Ref<Object>& object) {
  Ref<Object> checked = RuntimeCheckCast(object, T::Lookup_());
  return Ref<T>(static_cast<T*>(checked.Get()));
}

// Makes `object` an instance of `record` (used by allocators).
Object* AttachClass(Object* object, const ClassRecord& record) noexcept;

// The allocator for C++ type T, for a record's `allocate`.
template <class T>
Object* Allocate() {
  return new T();
}
