#pragma once
// Records of the framework's own classes. A framework class builds its record
// once, on its first lookup, from its base's record: its name, its allocator
// and whatever members, events and properties its definition adds.
#include <initializer_list>
#include <vector>

#include "platform/runtime/Binding.h"
#include "platform/runtime/ClassRecord.h"

// A member of a framework class, with its slot when it is virtual.
struct FrameworkMember {
  const char* name;
  const char* signature;
  std::uint32_t flags;
  std::int32_t slot;  // -1: no slot
  Binding binding;
};

struct FrameworkEvent {
  const char* name;
  const char* signature;
};

struct FrameworkProperty {
  const char* name;
  const char* type;
  Value (*get)(Object&);
  void (*set)(Object&, const Value&);
};

// Everything a framework class declares of its own. Members, events and
// properties are appended to those of the base (events and properties are
// inherited; members are the class's own list, as the framework lists them).
struct FrameworkClassDefinition {
  const char* name;
  const ClassRecord* base = nullptr;
  Object* (*allocate)() = nullptr;
  std::size_t instanceSize = 0;
  std::int32_t vtableSize = 0;
  // Slots inherited from the base are copied first, then these are written.
  std::initializer_list<FrameworkMember> members = {};
  // Appended to the base's events: the class's full list stays alphabetical
  // only when the definition gives the whole list (see `replaceEvents`).
  std::initializer_list<FrameworkEvent> events = {};
  bool replaceEvents = false;
  // A braced list, or blocks of rows put together with JoinProperties.
  std::vector<FrameworkProperty> properties = {};
};

// The rows of `blocks` in order as one list: for a class whose properties
// include a block it shares with other classes.
std::vector<FrameworkProperty> JoinProperties(
    std::initializer_list<std::initializer_list<FrameworkProperty>> blocks);

// Builds the record. Raises when a member's signature string disagrees with
// its code's C++ type.
const ClassRecord& BuildFrameworkClass(const FrameworkClassDefinition& definition);

// Checks a member row of `className` against the type of the code it binds;
// the refusal names the class and the member.
void CheckSignature(const char* className, const char* memberName, const Text& signature,
                    const Binding& binding);
