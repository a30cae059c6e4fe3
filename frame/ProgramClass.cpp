#include "frame/ProgramClass.h"

#include "platform/runtime/FrameworkClass.h"

void BuildProgramClass(const ClassRecord*& word, const ProgramClassDefinition& definition) {
  if (word) return;

  const ClassRecord& base = definition.baseLookup();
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
    CheckSignature(row.name, row.signature, row.binding);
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
