/*
 * Turns a FrameworkClassDefinition into a ClassRecord. BuildFrameworkClass sizes the record from
 * the definition and its base, copies the base's vtable slots, then writes the class's own
 * members, events and properties after the inherited ones. Each member's declared signature is
 * checked against its binding before it is stored, so a mismatch raises InvalidArgumentException
 * before any record is returned. JoinProperties only concatenates property blocks for definitions
 * that share rows.
 */
#include "platform/runtime/FrameworkClass.h"

void CheckSignature(const char* className, const char* memberName, const Text& signature,
                    const Binding& binding) {
  // A binding without a signature function is not checked; otherwise the two strings must match
  // exactly, and the message quotes both.
  if (binding.signature && binding.signature() != signature)
    Raise<InvalidArgumentException>(Text(className) + ": member " + memberName + " is declared \"" +
                                    signature + "\" but its code is \"" + binding.signature() +
                                    "\"");
}

std::vector<FrameworkProperty> JoinProperties(
    std::initializer_list<std::initializer_list<FrameworkProperty>> blocks) {
  std::vector<FrameworkProperty> joined;
  for (const auto& block : blocks) joined.insert(joined.end(), block.begin(), block.end());
  return joined;
}

const ClassRecord& BuildFrameworkClass(const FrameworkClassDefinition& definition) {
  // Every chain ends in Object, so a cast to Object always holds.
  const ClassRecord* base = definition.base;
  // A definition with no base gets Object as its base, except Object itself, which stays the root
  // with none.
  if (!base && Text(definition.name) != Object::ClassName) base = &Object::Lookup_();
  std::int32_t eventCount = static_cast<std::int32_t>(definition.events.size());
  // Own events plus the base's unless replaceEvents: 2 own and 3 inherited give 5, or just 2 with
  // replaceEvents.
  if (!definition.replaceEvents && base) eventCount += static_cast<std::int32_t>(base->events.size());
  std::int32_t propertyCount = static_cast<std::int32_t>(definition.properties.size()) +
                               (base ? static_cast<std::int32_t>(base->properties.size()) : 0);

  ClassRecord& record =
      RuntimeNewClass(base, static_cast<std::int32_t>(definition.members.size()), 0, eventCount, 0,
                      propertyCount, 0);
  record.name = definition.name;
  if (definition.allocate) record.allocate = definition.allocate;
  if (definition.instanceSize) record.instanceSize = definition.instanceSize;

  record.vtable = RuntimeNewVtable(definition.vtableSize);
  // Only the shorter of the two tables is copied, so a vtableSize below the base's drops the
  // base's upper slots.
  if (base)
    for (std::size_t i = 0; i < base->vtable.size() && i < record.vtable.size(); ++i)
      record.vtable[i] = base->vtable[i];

  std::size_t index = 0;
  for (const FrameworkMember& member : definition.members) {
    CheckSignature(definition.name, member.name, member.signature, member.binding);
    MemberEntry& entry = record.members[index++];
    entry.name = member.name;
    entry.signature = member.signature;
    entry.flags = member.flags;
    entry.code = member.binding.code;
    entry.invoker = member.binding.invoker;
    // A virtual member overwrites the copied base slot; at() throws std::out_of_range for a slot
    // outside vtableSize, including -1, which becomes a huge size_t.
    if (member.flags & MemberFlags::Virtual) {
      entry.slot = member.slot;
      record.vtable.at(static_cast<std::size_t>(member.slot)) = member.binding.Slot();
    }
  }

  // With replaceEvents, or with no base, the own events start at index 0; otherwise they follow
  // the base's, matching eventCount.
  std::size_t eventIndex = (definition.replaceEvents || !base) ? 0 : base->events.size();
  for (const FrameworkEvent& event : definition.events) {
    record.events[eventIndex].name = event.name;
    record.events[eventIndex].signature = event.signature;
    ++eventIndex;
  }

  // Properties always come after the base's, matching propertyCount.
  std::size_t propertyIndex = base ? base->properties.size() : 0;
  for (const FrameworkProperty& property : definition.properties)
    record.properties[propertyIndex++] = {property.name, property.type, property.get, property.set};
  return record;
}
