// Properties by name through the class's property table, as code sets the
// ones that no layout table can carry.
#include <gtest/gtest.h>

#include "platform/runtime/LayoutTable.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

// Setting Placement with the integer 1 reads back as Placements::Right. Title has no field of its
// own but writes Caption. ButtonColor is read without being set, so 0x01020304 is the value a new
// Probe starts with.
TEST(PropertyTest, StoredAndComputedPropertiesGoThroughTheirAccessors) {
  Ref<Probe> probe = Make<Probe>();
  SetProperty(*probe, "Index", std::int32_t{12});
  SetProperty(*probe, "Placement", std::int32_t{1});
  SetProperty(*probe, "Title", Text("Tarnvik"));
  EXPECT_EQ(probe->Index, 12);
  EXPECT_EQ(probe->Placement, Placements::Right);
  EXPECT_EQ(probe->Caption, "Tarnvik");
  EXPECT_EQ(GetProperty(*probe, "Caption"), Value(Text("Tarnvik")));
  EXPECT_EQ(GetProperty(*probe, "Placement"), Value(std::int32_t{1}));
  EXPECT_EQ(GetProperty(*probe, "ButtonColor"), Value(Color{0x01020304}));
}

TEST(PropertyTest, ObjectPropertyTakesItsClassOrNil) {
  Ref<Probe> probe = Make<Probe>();
  Ref<Probe> partner = Make<Probe>();
  SetProperty(*probe, "Partner", Ref<Object>(partner));
  EXPECT_EQ(probe->Partner, partner);
  // Without this clear, the Value recorded in assigned would add a third reference to partner.
  probe->assigned.clear();  // the record of what was set holds a reference too
  // The two references are the local partner and the Partner property.
  EXPECT_EQ(partner->ReferenceCount(), 2);  // the property holds it
  EXPECT_EQ(GetProperty(*probe, "Partner"), Value(Ref<Object>(partner)));

  Ref<Object> tally = RuntimeNewObject(Tally::Lookup_());
  // A Tally is not accepted for a Probe-typed property: the call raises and the old partner stays.
  EXPECT_EQ(RaisedClassOf([&] { SetProperty(*probe, "Partner", tally); }), "IllegalCastException");
  EXPECT_EQ(probe->Partner, partner);

  // An empty Value sets Partner to nil and releases the property's reference, leaving only the
  // local one.
  SetProperty(*probe, "Partner", Value());
  EXPECT_EQ(probe->Partner, nullptr);
  EXPECT_EQ(partner->ReferenceCount(), 1);
}

TEST(PropertyTest, FaultsRaiseAndChangeNothing) {
  Ref<Probe> probe = Make<Probe>();
  const struct {
    const char* what;
    const char* name;
    Value value;
    const char* raised;
  } cases[] = {
      {"unknown name", "Width", std::int32_t{1}, "InvalidArgumentException"},
      {"wrong kind", "Index", 1.0, "IllegalCastException"},
      {"byte for a Boolean", "HasCloseButton", std::uint8_t{1}, "IllegalCastException"},
      {"read-only", "Heard", std::int32_t{1}, "UnsupportedOperationException"},
  };
  // Each fault raises before anything changes. A Value of the wrong kind is not converted, even a
  // byte for a Boolean.
  for (const auto& c : cases)
    EXPECT_EQ(RaisedClassOf([&] { SetProperty(*probe, c.name, c.value); }), c.raised) << c.what;
  EXPECT_EQ(probe->Index, 0);
  EXPECT_FALSE(probe->HasCloseButton);
  EXPECT_TRUE(probe->assigned.empty());
  EXPECT_EQ(RaisedClassOf([&] { GetProperty(*probe, "Width"); }), "InvalidArgumentException");

  // A layout table cannot write a read-only property either.
  const Text table = LayoutTable().Integer("Heard", 3).Bytes();
  // Through a layout table, a read-only property raises UnsupportedFormatException, not the
  // UnsupportedOperationException that SetProperty raises.
  EXPECT_EQ(RaisedClassOf([&] { SetProperties_(*probe, table); }), "UnsupportedFormatException");
}

}  // namespace
