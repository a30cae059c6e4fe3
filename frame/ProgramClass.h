#pragma once
// Building the class record of one of the program's own classes.
//
// Each class lists its own members, event hooks and header values as tables
// (one row per member, as the class's record will hold them); the builder
// runs the steps every class's __ctblinit runs, in order:
//   1. return at once when the record exists;
//   2. RuntimeNewClass on the base's record, stored in the class's word at once;
//   3. name, instance size, kind 2, 0 in the reserved word;
//   4. RuntimeNewVtable; the class's own slots first, then the base's;
//   5. the member table: the base's entries, then the class's own, each with
//      its attribute table;
//   6. the event hooks, in the class's order;
//   7. the class attribute DefaultEvent = "Opening";
//   8. the interface lookup, for a class that implements one.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/runtime/Binding.h"
#include "platform/runtime/ClassRecord.h"

// A member of the class's own, as its member-table entry holds it.
struct MemberRow {
  const char* name;
  const char* signature;
  std::uint32_t flags;  // 257 public virtual, 385 with Hidden, 64 private, ...
  std::int32_t slot;    // -1: none
  Binding binding;
};

// An event of the base's list that the class handles, and the method that does.
struct EventHookRow {
  std::int32_t eventIndex;
  Binding method;
};

// What describes a program class: its name and base, the counts its record
// is made with, and the tables of its own rows and hooks.
struct ProgramClassDefinition {
  const char* qualifiedName;
  const ClassRecord& (*baseLookup)();
  std::int32_t memberCount;
  std::int32_t interfaceCount;
  std::int32_t eventCount;
  std::int32_t propertyCount;
  std::int32_t vtableSize;
  // How many of the base's member entries the class's table repeats first.
  std::int32_t inheritedMemberCount;
  Object* (*allocate)();
  std::size_t instanceSize;
  std::span<const MemberRow> ownMembers;
  std::span<const EventHookRow> hooks;
  // Fills the class's interface entries; returns nothing the builder needs.
  void (*interfaceLookup)(ClassRecord& record) = nullptr;
};

// Runs the builder's steps for `definition` into `word` (the class's static
// word holding its record). A second run changes nothing. Raises
// InvalidArgumentException, naming the class, the member and the slot or
// event, and leaves `word` empty when the rows disagree with each other or the
// counts: a virtual row's slot must be one of the class's own (past the
// base's, inside `vtableSize`), no two rows share one, every own slot is
// named, a row that is not virtual names none (-1), each row's signature is
// its code's, each hook's event is one of the `eventCount` events, and
// `memberCount` is `inheritedMemberCount` plus the rows.
void BuildProgramClass(const ClassRecord*& word, const ProgramClassDefinition& definition);

inline constexpr std::uint32_t PublicVirtual = MemberFlags::Public | MemberFlags::Virtual;  // 257
inline constexpr std::uint32_t PublicVirtualHidden = PublicVirtual | MemberFlags::Hidden;   // 385
inline constexpr std::uint32_t PrivateMember = MemberFlags::Private;                       // 64
