#include "frame/ProgramClass.h"

#include <string>
#include <vector>

#include "platform/runtime/FrameworkClass.h"

namespace {

// Refuses a definition whose rows contradict each other or its counts. It runs
// before any record exists, so a refused class leaves its word empty, and
// before any table is filled, where a bad slot or count would only surface as
// an index error naming neither the class nor the member. The texts are made
// only for a refusal: a sound class costs a few comparisons.
void RefuseRowsThatDisagree(const ProgramClassDefinition& definition, const ClassRecord& base) {
  using std::to_string;
  auto refuse = [&](const Text& fault) {
    Raise<InvalidArgumentException>(definition.qualifiedName + (": " + fault));
  };

  const std::int64_t baseMembers = static_cast<std::int64_t>(base.members.size());
  const std::int64_t inherited = definition.inheritedMemberCount;
  const std::int64_t ownRows = static_cast<std::int64_t>(definition.ownMembers.size());
  if (inherited < 0 || inherited > baseMembers)
    refuse("repeats " + to_string(inherited) + " member entries of " + base.name + ", which has " +
           to_string(baseMembers));
  if (definition.memberCount != inherited + ownRows)
    refuse("declares " + to_string(definition.memberCount) + " member entries, but " + base.name +
           "'s " + to_string(inherited) + " and its own " + to_string(ownRows) + " make " +
           to_string(inherited + ownRows));

  const std::int64_t baseSlots = static_cast<std::int64_t>(base.vtable.size());
  const std::int64_t slots = definition.vtableSize;
  if (slots < baseSlots)
    refuse("a virtual table of " + to_string(slots) + " slots cannot hold " + base.name + "'s " +
           to_string(baseSlots));

  // The row that names each own slot so far.
  std::vector<const MemberRow*> ownSlots(static_cast<std::size_t>(slots - baseSlots), nullptr);
  for (const MemberRow& row : definition.ownMembers) {
    CheckSignature(definition.qualifiedName, row.name, row.signature, row.binding);
    auto member = [&] { return "member " + Text(row.name) + " "; };
    // Only a virtual member has a slot; a slot on any other would be
    // silently dropped, and its code reachable by name alone.
    if (!(row.flags & MemberFlags::Virtual)) {
      if (row.slot != -1) refuse(member() + "is not virtual but names slot " + to_string(row.slot));
      continue;
    }
    if (row.slot < 0) refuse(member() + "is virtual but names slot " + to_string(row.slot));
    if (row.slot >= slots)
      refuse(member() + "names slot " + to_string(row.slot) + ", past the virtual table's " +
             to_string(slots) + " slots");
    if (row.slot < baseSlots)
      refuse(member() + "names slot " + to_string(row.slot) + ", but slots 0 to " +
             to_string(baseSlots - 1) + " are " + base.name + "'s");
    const MemberRow*& owner = ownSlots[static_cast<std::size_t>(row.slot - baseSlots)];
    if (owner)
      refuse("members " + Text(owner->name) + " and " + row.name + " both name slot " +
             to_string(row.slot));
    owner = &row;
  }
  for (std::size_t own = 0; own < ownSlots.size(); ++own)
    if (!ownSlots[own])
      refuse("no member names slot " + to_string(baseSlots + static_cast<std::int64_t>(own)) +
             " of its " + to_string(slots) + "-slot virtual table");

  // A hook fills an entry of the class's event list, which holds
  // `eventCount` events. It is named by the member whose code handles it.
  for (std::size_t index = 0; index < definition.hooks.size(); ++index) {
    const EventHookRow& hook = definition.hooks[index];
    if (hook.eventIndex >= 0 && hook.eventIndex < definition.eventCount) continue;
    Text handler = "event hook " + to_string(index);
    for (const MemberRow& row : definition.ownMembers)
      if (row.binding.code == hook.method.code) handler = "the hook of member " + Text(row.name);
    refuse(handler + " names event " + to_string(hook.eventIndex) + ", outside its " +
           to_string(definition.eventCount) + " events");
  }
}

}  // namespace

void BuildProgramClass(const ClassRecord*& word, const ProgramClassDefinition& definition) {
  if (word) return;

  const ClassRecord& base = definition.baseLookup();
  RefuseRowsThatDisagree(definition, base);
  ClassRecord& record =
      RuntimeNewClass(&base, definition.memberCount, definition.interfaceCount,
                      definition.eventCount, 0, definition.propertyCount, 1);
  word = &record;

  record.name = definition.qualifiedName;
  record.instanceSize = definition.instanceSize;
  record.allocate = definition.allocate;
  record.kind = ClassKind;
  record.reserved = 0;

  record.vtable = RuntimeNewVtable(definition.vtableSize);
  for (const MemberRow& row : definition.ownMembers)
    if (row.flags & MemberFlags::Virtual) record.vtable.at(row.slot) = row.binding.Slot();
  for (std::size_t slot = 0; slot < base.vtable.size(); ++slot) record.vtable.at(slot) = base.vtable[slot];

  std::size_t entry = 0;
  for (std::int32_t i = 0; i < definition.inheritedMemberCount; ++i, ++entry) {
    const MemberEntry& inherited = base.members.at(i);
    MemberEntry& member = record.members.at(entry);
    member = inherited;
    RuntimeAllocateAttributeTable(record.members, entry, 0);
  }
  for (const MemberRow& row : definition.ownMembers) {
    MemberEntry& member = record.members.at(entry);
    member.name = row.name;
    member.flags = row.flags;
    member.signature = row.signature;
    member.code = row.binding.code;
    member.invoker = row.binding.invoker;
    if (row.flags & MemberFlags::Virtual) member.slot = row.slot;
    bool hidden = row.flags & MemberFlags::Hidden;
    auto attributes = RuntimeAllocateAttributeTable(record.members, entry, hidden ? 1 : 0);
    if (hidden) attributes[0] = {"Hidden", "", 0};
    ++entry;
  }

  for (const EventHookRow& hook : definition.hooks) {
    EventEntry& event = record.events.at(hook.eventIndex);
    event.handler = hook.method.code;
    event.invoker = hook.method.invoker;
  }

  record.attributes.at(0) = {"DefaultEvent", "Opening", 1};

  if (definition.interfaceLookup) definition.interfaceLookup(record);
}
