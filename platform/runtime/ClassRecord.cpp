/*
 * Keeps every class record in one store that lasts the whole run, builds new records on top of a
 * base, and answers lookups on them. RuntimeNewClass sizes a record's tables and copies from the
 * base what a subclass shares: the allocator, the instance size, event names and signatures, and
 * properties. RuntimeNewObject and RuntimeCheckCast use a finished record to make instances and
 * check casts. The lookups compare names in one of two ways: members and properties match exactly,
 * while events ignore case.
 */
#include "platform/runtime/ClassRecord.h"

#include <deque>

#include "platform/runtime/Exceptions.h"

namespace {

// Records live for the whole run; a deque never moves what it holds.
std::deque<ClassRecord>& AllRecords() {
  static std::deque<ClassRecord> records;
  return records;
}

// Folds only the ASCII letters A to Z, so other bytes must be equal as they are. Texts of
// different lengths are rejected before any byte is read.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// Cuts after the last dot, so "A.B.C" gives "C" and a name with no dot comes back whole. The view
// points into `name`, so it stays valid as long as the record does.
std::string_view ClassRecord::PlainName() const {
  std::string_view full = name;
  auto dot = full.rfind('.');
  return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

// Walks the base chain starting at this record and compares addresses, not names. A record is
// therefore a subclass of itself, and the interface table is never consulted.
bool ClassRecord::IsA(const ClassRecord& other) const {
  for (const ClassRecord* record = this; record; record = record->base)
    if (record == &other) return true;
  return false;
}

// The first property whose name matches exactly, with case counting, is returned.
const PropertyEntry* ClassRecord::FindProperty(std::string_view propertyName) const {
  for (const PropertyEntry& property : properties)
    if (property.name == propertyName) return &property;
  return nullptr;
}

std::int32_t ClassRecord::FindEvent(std::string_view eventName) const {
  // Event names are matched as the framework's language matches names:
  // without regard to case.
  for (std::size_t i = 0; i < events.size(); ++i)
    if (SameNameIgnoringCase(events[i].name, eventName)) return static_cast<std::int32_t>(i);
  return -1;
}

// The first exact match wins, so of two overloads sharing a name, such as two "Constructor"
// entries, only the earlier one is found.
const MemberEntry* ClassRecord::FindMember(std::string_view memberName) const {
  for (const MemberEntry& member : members)
    if (member.name == memberName) return &member;
  return nullptr;
}

// The unnamed fifth parameter is the reserved count, which is ignored.
ClassRecord& RuntimeNewClass(const ClassRecord* base, std::int32_t memberCount,
                             std::int32_t interfaceCount, std::int32_t eventCount, std::int32_t,
                             std::int32_t propertyCount, std::int32_t attributeCount) {
  ClassRecord& record = AllRecords().emplace_back();
  record.base = base;
  record.members.resize(memberCount);
  record.interfaces.resize(interfaceCount);
  record.events.resize(eventCount);
  record.properties.resize(propertyCount);
  record.attributes.resize(attributeCount);
  // Only the allocator, the instance size, events and properties are inherited. The virtual table,
  // members, interfaces and attributes start empty.
  if (base) {
    record.allocate = base->allocate;
    record.instanceSize = base->instanceSize;
    // A subclass has its base's events and properties; the entries past the
    // base's are the class's own, for it to write.
    for (std::size_t i = 0; i < record.events.size() && i < base->events.size(); ++i) {
      record.events[i].name = base->events[i].name;
      record.events[i].signature = base->events[i].signature;
    }
    // Properties are copied whole, accessors included, so a subclass reads and writes them as the
    // base does unless it replaces the entry.
    for (std::size_t i = 0; i < record.properties.size() && i < base->properties.size(); ++i)
      record.properties[i] = base->properties[i];
  }
  return record;
}

std::vector<VtableSlot> RuntimeNewVtable(std::int32_t slotCount) {
  // Each slot starts with null code, so it tests false until the caller fills it.
  return std::vector<VtableSlot>(static_cast<std::size_t>(slotCount));
}

std::span<Attribute> RuntimeAllocateAttributeTable(std::vector<MemberEntry>& memberTable,
                                                   std::size_t entryIndex,
                                                   std::int32_t attributeCount) {
  // at() throws std::out_of_range for an index past the table. assign drops any attributes the
  // entry held before.
  auto& attributes = memberTable.at(entryIndex).attributes;
  attributes.assign(static_cast<std::size_t>(attributeCount), Attribute{});
  // The span views the entry's vector and stays valid until that vector is resized.
  return attributes;
}

Object* AttachClass(Object* object, const ClassRecord& record) noexcept {
  object->class_ = &record;
  return object;
}

Ref<Object> RuntimeNewObject(const ClassRecord& record) {
  // Records without an allocator, such as interfaces, cannot make instances.
  if (!record.allocate)
    Raise<UnsupportedOperationException>("class " + record.name + " cannot be instantiated");
  return Ref<Object>::Adopt(AttachClass(record.allocate(), record));
}

Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record) {
  // A nil reference passes without any check.
  if (!object) return nullptr;
  // A subclass instance passes, because IsA walks its base chain. A failure names both plain
  // names, for example "Window1 is not a ColorGroup".
  if (!object->Class().IsA(record))
    Raise<IllegalCastException>(Text(object->Class().PlainName()) + " is not a " +
                                Text(record.PlainName()));
  return object;
}
