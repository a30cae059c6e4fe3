// Class records: what RuntimeNewClass inherits from the base, the tables it
// sizes, casts along the class chain, and records built once however often
// their builder runs.
#include <gtest/gtest.h>

#include "platform/runtime/ColorGroup.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

TEST(RuntimeNewClassTest, InheritsEventsPropertiesAndAllocatorAndSizesTheTables) {
  // Probe's record serves as the base, and it must have exactly two events, because the one extra
  // event row requested below is expected to land at index 2.
  const ClassRecord& base = Probe::Lookup_();
  ASSERT_EQ(base.events.size(), 2u);
  // The counts are passed as signed 32-bit values. Asking for the base's property count plus two
  // gives the copied rows followed by two blank ones.
  const auto baseProperties = static_cast<std::int32_t>(base.properties.size());

  // The assertions below show what each count sizes: 7 member entries, 1 interface, 3 event rows,
  // baseProperties + 2 property rows and 2 attributes. The fourth count, 0, is not asserted on.
  ClassRecord& record = RuntimeNewClass(&base, 7, 1, 3, 0, baseProperties + 2, 2);
  EXPECT_EQ(record.base, &base);
  EXPECT_EQ(record.kind, ClassKind);
  EXPECT_EQ(record.reserved, 0);
  // The allocator and the instance size are copied from the base, so objects of the new class are
  // built the way the base's objects are.
  EXPECT_EQ(record.allocate, base.allocate);
  EXPECT_EQ(record.instanceSize, base.instanceSize);
  EXPECT_EQ(record.members.size(), 7u);
  EXPECT_EQ(record.interfaces.size(), 1u);
  EXPECT_EQ(record.attributes.size(), 2u);
  EXPECT_TRUE(record.vtable.empty());  // the builder makes it with RuntimeNewVtable

  // Three rows were requested. The first two copy the base's name and signature, and the third is
  // left blank for the class to fill.
  ASSERT_EQ(record.events.size(), 3u);
  for (std::size_t i = 0; i < base.events.size(); ++i) {
    EXPECT_EQ(record.events[i].name, base.events[i].name);
    EXPECT_EQ(record.events[i].signature, base.events[i].signature);
    EXPECT_EQ(record.events[i].handler, nullptr);  // hooks are the class's own to write
  }
  // A row past the base's count is blank and has an empty name.
  EXPECT_EQ(record.events[2].name, "");

  ASSERT_EQ(record.properties.size(), base.properties.size() + 2);
  for (std::size_t i = 0; i < base.properties.size(); ++i) {
    EXPECT_EQ(record.properties[i].name, base.properties[i].name);
    EXPECT_EQ(record.properties[i].type, base.properties[i].type);
    EXPECT_EQ(record.properties[i].get, base.properties[i].get);
    EXPECT_EQ(record.properties[i].set, base.properties[i].set);
  }
  // The extra property rows are blank as well: empty name and null setter.
  EXPECT_EQ(record.properties.back().name, "");
  EXPECT_EQ(record.properties.back().set, nullptr);
  // Lookups work over the inherited rows. "Caption" is found with type "s", and "pressed" in lower
  // case still finds the event at index 1.
  EXPECT_EQ(record.FindProperty("Caption")->type, "s");
  EXPECT_EQ(record.FindEvent("pressed"), 1);
}

TEST(RuntimeNewClassTest, RootClassStartsEmpty) {
  // With a null base nothing is inherited. There is no allocator, and the single event row and the
  // single property row are both blank.
  ClassRecord& record = RuntimeNewClass(nullptr, 2, 0, 1, 0, 1, 0);
  EXPECT_EQ(record.base, nullptr);
  EXPECT_EQ(record.allocate, nullptr);
  EXPECT_EQ(record.members.size(), 2u);
  EXPECT_EQ(record.events.size(), 1u);
  EXPECT_EQ(record.events[0].name, "");
  EXPECT_EQ(record.properties.size(), 1u);
  EXPECT_EQ(record.properties[0].get, nullptr);
}

TEST(RuntimeNewVtableTest, MakesThatManyEmptySlots) {
  // Counts of 0, 1 and 47 cover an empty table, a single slot and a larger one. Every slot tests
  // false and has no invoker.
  for (std::int32_t count : {0, 1, 47}) {
    std::vector<VtableSlot> table = RuntimeNewVtable(count);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(count));
    for (const VtableSlot& slot : table) {
      EXPECT_FALSE(slot);
      EXPECT_EQ(slot.invoker, nullptr);
    }
  }
}

TEST(RuntimeAllocateAttributeTableTest, MakesTheEntrysTableAndReturnsItForFilling) {
  // Only entry 1 is given a table, of two attributes. Writes through the returned span show up in
  // members[1].attributes, while entries 0 and 2 stay empty.
  std::vector<MemberEntry> members(3);
  std::span<Attribute> table = RuntimeAllocateAttributeTable(members, 1, 2);
  ASSERT_EQ(table.size(), 2u);
  table[0] = {"Hidden", "", 0};
  table[1] = {"Description", "why", 1};

  EXPECT_TRUE(members[0].attributes.empty());
  ASSERT_EQ(members[1].attributes.size(), 2u);
  EXPECT_EQ(members[1].attributes[0].name, "Hidden");
  EXPECT_EQ(members[1].attributes[0].valueFlag, 0);
  EXPECT_EQ(members[1].attributes[1].value, "why");
  EXPECT_EQ(members[1].attributes[1].valueFlag, 1);
  EXPECT_TRUE(members[2].attributes.empty());
}

TEST(ClassRecordTest, IsAFollowsTheBaseChain) {
  // IsA is true for the record itself and for every class up its base chain, and never down it.
  // Probe is not a HookedProbe, Object is not a Probe, and ColorGroup is not on Probe's chain.
  const struct {
    const ClassRecord& record;
    const ClassRecord& other;
    bool expected;
  } cases[] = {
      {Probe::Lookup_(), Probe::Lookup_(), true},
      {HookedProbe::Lookup_(), Probe::Lookup_(), true},
      {HookedProbe::Lookup_(), Object::Lookup_(), true},
      {Probe::Lookup_(), Object::Lookup_(), true},
      {Probe::Lookup_(), HookedProbe::Lookup_(), false},
      {ColorGroup::Lookup_(), Probe::Lookup_(), false},
      {Object::Lookup_(), Probe::Lookup_(), false},
  };
  // The streamed names identify which pair failed.
  for (const auto& c : cases)
    EXPECT_EQ(c.record.IsA(c.other), c.expected) << c.record.name << " / " << c.other.name;
}

TEST(ClassRecordTest, PlainNameDropsTheModule) {
  // PlainName keeps only the text after the module part: "Tests.HookedProbe" gives "HookedProbe".
  EXPECT_EQ(HookedProbe::Lookup_().name, "Tests.HookedProbe");
  EXPECT_EQ(HookedProbe::Lookup_().PlainName(), "HookedProbe");
  EXPECT_EQ(Probe::Lookup_().PlainName(), "Probe");
}

TEST(RuntimeCheckCastTest, NilStaysNilAndSubclassesPass) {
  // A nil reference comes back nil without raising, whatever the target class is.
  Ref<Object> nil;
  EXPECT_EQ(RuntimeCheckCast(nil, Probe::Lookup_()), nullptr);

  Ref<Object> probe = RuntimeNewObject(Probe::Lookup_());
  Ref<Object> hooked = RuntimeNewObject(HookedProbe::Lookup_());
  // When the object's class IsA the target, the same reference is returned, all the way up to
  // Object.
  EXPECT_EQ(RuntimeCheckCast(probe, Probe::Lookup_()), probe);
  EXPECT_EQ(RuntimeCheckCast(probe, Object::Lookup_()), probe);
  EXPECT_EQ(RuntimeCheckCast(hooked, Probe::Lookup_()), hooked);
  EXPECT_EQ(RuntimeCheckCast(hooked, HookedProbe::Lookup_()), hooked);
  EXPECT_EQ(probe->ReferenceCount(), 1);  // the casts gave back their references
}

TEST(RuntimeCheckCastTest, WrongClassRaisesIllegalCast) {
  Ref<Object> probe = RuntimeNewObject(Probe::Lookup_());
  // A cast from base to subclass raises IllegalCastException. The message uses the plain names of
  // both classes.
  Ref<RuntimeException> baseToSub =
      RaisedBy([&] { RuntimeCheckCast(probe, HookedProbe::Lookup_()); });
  ASSERT_TRUE(baseToSub);
  EXPECT_EQ(ExceptionClassName(*baseToSub), "IllegalCastException");
  EXPECT_EQ(baseToSub->Message, "Probe is not a HookedProbe");

  // An unrelated class raises the same exception, whether it goes through RuntimeCheckCast or the
  // CheckCast<ColorGroup> template.
  EXPECT_EQ(RaisedClassOf([&] { RuntimeCheckCast(probe, ColorGroup::Lookup_()); }),
            "IllegalCastException");
  EXPECT_EQ(RaisedClassOf([&] { CheckCast<ColorGroup>(probe); }), "IllegalCastException");
  // Failed casts keep no reference to the object either.
  EXPECT_EQ(probe->ReferenceCount(), 1);
}

TEST(RuntimeNewObjectTest, MakesAnUnconstructedObjectOfTheRecord) {
  Ref<Object> hooked = RuntimeNewObject(HookedProbe::Lookup_());
  // The object reports the exact record it was made from, and the caller holds its only reference.
  EXPECT_EQ(&hooked->Class(), &HookedProbe::Lookup_());
  EXPECT_EQ(hooked->ReferenceCount(), 1);

  // A root record has no allocator, so RuntimeNewObject raises UnsupportedOperationException
  // instead of building an object.
  ClassRecord& noAllocator = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  noAllocator.name = "Tests.Abstract";
  noAllocator.kind = InterfaceKind;
  EXPECT_EQ(RaisedClassOf([&] { RuntimeNewObject(noAllocator); }),
            "UnsupportedOperationException");
}

TEST(FrameworkClassTest, BuildsOnFirstLookupAndHandsBackTheSameRecordAfter) {
  // Lookup_ returns the same address every time, so each record is built only once.
  EXPECT_EQ(&Probe::Lookup_(), &Probe::Lookup_());
  EXPECT_EQ(&ColorGroup::Lookup_(), &ColorGroup::Lookup_());
}

TEST(ClassBuilderTest, ProgramStyleRecordCarriesItsOwnRowsOverTheBases) {
  const ClassRecord& record = HookedProbe::Lookup_();
  const ClassRecord& base = Probe::Lookup_();
  // HookedProbe's table has SlotCount slots, and each slot the base has still holds the base's
  // code.
  ASSERT_EQ(record.vtable.size(), static_cast<std::size_t>(HookedProbe::SlotCount));
  for (std::size_t slot = 0; slot < base.vtable.size(); ++slot)
    EXPECT_EQ(record.vtable[slot].code, base.vtable[slot].code) << "slot " << slot;

  // Event_Pressed is HookedProbe's own row. It sits in the first slot past Probe's slots and
  // carries one "Hidden" attribute.
  const MemberEntry* own = record.FindMember("Event_Pressed");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->flags, 385u);
  EXPECT_EQ(own->slot, Probe::SlotCount);
  ASSERT_EQ(own->attributes.size(), 1u);
  EXPECT_EQ(own->attributes[0].name, "Hidden");
  EXPECT_EQ(record.attributes[0].value, "Pressed");
  // Only the Pressed row (index 1) gets the class's hook. The inherited Changed row keeps the null
  // handler that RuntimeNewClass leaves.
  EXPECT_NE(record.events[1].handler, nullptr);
  EXPECT_EQ(record.events[0].handler, nullptr);
}

TEST(BuildFrameworkClassTest, AppendsToTheBasesEventsPropertiesAndSlots) {
  const ClassRecord& base = Probe::Lookup_();
  // The description adds one slot at Probe::SlotCount filled with Twice, one event "Zoomed" and
  // one property "Width", on top of what is taken from the base.
  const ClassRecord& record = BuildFrameworkClass({
      .name = "Tests.WiderProbe",
      .base = &base,
      .vtableSize = Probe::SlotCount + 1,
      .members = {{"Twice", "%f8%f8", MemberFlags::Public | MemberFlags::Virtual, Probe::SlotCount,
                   BindOf<&Probe::Twice>()}},
      .events = {{"Zoomed", "%%"}},
      .properties = {Recorded<Probe, &Probe::Index>("Width", "i4")},
  });
  EXPECT_EQ(record.base, &base);
  EXPECT_EQ(record.allocate, base.allocate);
  ASSERT_EQ(record.events.size(), 3u);
  EXPECT_EQ(record.events[1].name, "Pressed");
  EXPECT_EQ(record.events[2].name, "Zoomed");
  ASSERT_EQ(record.properties.size(), base.properties.size() + 1);
  EXPECT_EQ(record.properties.back().name, "Width");
  // The base's rows come first, so the first property is still the base's "HasCloseButton".
  EXPECT_EQ(record.properties.front().name, "HasCloseButton");
  for (std::size_t slot = 0; slot < base.vtable.size(); ++slot)
    EXPECT_EQ(record.vtable[slot].code, base.vtable[slot].code);
  EXPECT_EQ(record.vtable[Probe::SlotCount].code, BindOf<&Probe::Twice>().code);
  // members lists only the class's own rows, not the base's.
  ASSERT_EQ(record.members.size(), 1u);
  EXPECT_EQ(record.members[0].slot, Probe::SlotCount);

  // A root framework class still ends in Object.
  EXPECT_EQ(Probe::Lookup_().base, &Object::Lookup_());
  // Object ends the chain with a null base.
  EXPECT_EQ(Object::Lookup_().base, nullptr);
}

}  // namespace
