// Invokers, signature strings and calls through a virtual table.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/unit/RuntimeTestClasses.h"

namespace {

// A signature is "%", then the result code, then "%", then each argument's code with no
// separators. For bool(const Text&) that gives "%b%s", and a void result leaves the first part
// empty. Object codes name their class, as in "o<Object>", and enum codes carry their type name.
TEST(SignatureTest, EachTypeCodeIsSpelledAsTheFrameworkSpellsIt) {
  const struct {
    Text (*derive)();
    const char* expected;
  } cases[] = {
      {&SignatureOf<void>, "%%"},
      {&SignatureOf<bool, const Text&>, "%b%s"},
      {&SignatureOf<double, double, double>, "%f8%f8f8"},
      {&SignatureOf<bool, Ref<Object>, std::int32_t, std::int32_t>, "%b%o<Object>i4i4"},
      {&SignatureOf<void, FontUnits>, "%%u1<FontUnits>"},
      {&SignatureOf<Placements>, "%i4<Probe.Placements>%"},
      {&SignatureOf<void, std::uint64_t>, "%%u8"},
      {&SignatureOf<float, float>, "%f4%f4"},
      {&SignatureOf<Color, Color, Color>, "%c%cc"},
      {&SignatureOf<Ref<Object>, void*>, "%o<Object>%p"},
      {&SignatureOf<Ref<Probe>>, "%o<Probe>%"},
      {&SignatureOf<void, Value>, "%%v"},
      {&SignatureOf<void, Text, Ref<Object>>, "%%so<Object>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.derive(), c.expected);
}

TEST(BindTest, MethodAndSharedFunctionCarryTheirSignatureAndInvoker) {
  // Each Binding has a signature, an invoker and a code address. A const method and a shared
  // routine bind like any other.
  Binding method = BindOf<&Probe::Sum>();
  Binding constMethod = BindOf<&Probe::Describe>();
  Binding shared = BindOf<&Probe::Twice>();
  EXPECT_EQ(method.signature(), "%f8%f8f8");
  EXPECT_EQ(constMethod.signature(), "%s%");
  EXPECT_EQ(shared.signature(), "%f8%f8");
  // Members of one signature share one invoker.
  EXPECT_EQ(method.invoker, (&InvokeMethod<double, double, double>));
  EXPECT_EQ(shared.invoker, (&InvokeShared<double, double>));

  Ref<Probe> probe = Make<Probe>();
  const std::vector<Value> two{1.5, 2.25};
  // Every invoker takes the code, an object and the argument vector. The shared routine is given
  // the probe too, and Twice of 21.0 gives 42.0.
  EXPECT_EQ(std::get<double>(method.invoker(method.code, *probe, two)), 3.75);
  const std::vector<Value> one{21.0};
  EXPECT_EQ(std::get<double>(shared.invoker(shared.code, *probe, one)), 42.0);
}

TEST(CallTest, GoesThroughTheObjectsVirtualTable) {
  Ref<Probe> probe = Make<Probe>();
  Ref<Probe> other = Make<Probe>();
  // Call looks the slot up in the object's own virtual table and checks its signature through the
  // Slot type.
  EXPECT_EQ(Call(*probe, Probe::Slots::Sum, 2.0, 3.5), 5.5);

  // Remember answers true for an object and stores the object along with both integers. Passed a
  // nil, it answers false and clears the stored object.
  EXPECT_TRUE(Call(*probe, Probe::Slots::Remember, Ref<Object>(other), 1, 2));
  EXPECT_EQ(probe->remembered, other.Get());
  EXPECT_EQ(probe->rememberedLow, 1);
  EXPECT_EQ(probe->rememberedHigh, 2);
  EXPECT_FALSE(Call(*probe, Probe::Slots::Remember, Ref<Object>(), 5, 4));
  EXPECT_EQ(probe->remembered, nullptr);
  EXPECT_EQ(other->ReferenceCount(), 1);  // the call gave back what it took

  // Non-ASCII text makes the round trip through Rename and Describe unchanged.
  Call(*probe, Probe::Slots::Rename, "Ärger");
  EXPECT_EQ(Call(*probe, Probe::Slots::Describe), "Ärger");

  // A subclass that leaves a slot alone runs its base's code there.
  Ref<HookedProbe> hooked = Make<HookedProbe>();
  // HookedProbe leaves the Sum slot alone, so Probe's Sum runs.
  EXPECT_EQ(Call(*hooked, Probe::Slots::Sum, 1.0, 1.0), 2.0);
}

TEST(CallTest, MismatchesRaiseInsteadOfCallingWithTheWrongValues) {
  Ref<Probe> probe = Make<Probe>();
  const MemberEntry& sum = *Probe::Lookup_().FindMember("Sum");
  const MemberEntry& remember = *Probe::Lookup_().FindMember("Remember");
  // The action calls the member's invoker directly, bypassing Call. The argument vector is
  // captured by value, so it lives in the lambda.
  auto invoke = [&](const MemberEntry& member, std::vector<Value> arguments) {
    return [&member, &probe, arguments] { member.invoker(member.code, *probe, arguments); };
  };
  // Argument kinds must match exactly: an int32_t or a float does not pass for f8, but any object
  // passes for o<Object>. A wrong count or a Slot with another result type raises
  // IllegalCastException, and an empty, negative or out-of-range slot raises
  // UnsupportedOperationException.
  const struct {
    const char* what;
    std::function<void()> action;
    const char* raised;
  } cases[] = {
      {"an integer for a double", invoke(sum, {Value(std::int32_t{2}), Value(3.0)}),
       "IllegalCastException"},
      {"a single for a double", invoke(sum, {Value(2.0f), Value(3.0)}), "IllegalCastException"},
      {"a text for an object", invoke(remember, {Value(Text("x")), Value(1), Value(2)}),
       "IllegalCastException"},
      {"an object of another class",
       invoke(remember, {Value(RuntimeNewObject(Tally::Lookup_())), Value(1), Value(2)}),
       "",  // any object passes for o<Object>
      },
      {"too few arguments", invoke(sum, {Value(2.0)}), "IllegalCastException"},
      {"too many arguments", invoke(sum, {Value(2.0), Value(2.0), Value(2.0)}),
       "IllegalCastException"},
      {"a result of another kind",
       [&] { Call(*probe, ::Slot<bool(double, double)>{0}, 1.0, 2.0); }, "IllegalCastException"},
      {"an empty slot", [&] { Call(*probe, Probe::Slots::Unfilled); },
       "UnsupportedOperationException"},
      {"a slot past the table", [&] { Call(*probe, ::Slot<void()>{Probe::SlotCount}); },
       "UnsupportedOperationException"},
      {"a negative slot", [&] { Call(*probe, ::Slot<void()>{-1}); },
       "UnsupportedOperationException"},
  };
  // RaisedClassOf gives an empty name when nothing was raised.
  for (const auto& c : cases) EXPECT_EQ(RaisedClassOf(c.action), c.raised) << c.what;

  Ref<RuntimeException> wrongKind = RaisedBy(invoke(sum, {Value(std::int32_t{2}), Value(3.0)}));
  // The message names the expected code and the kind of value that was given.
  EXPECT_EQ(wrongKind->Message, "expected f8, given an integer");
  Ref<RuntimeException> emptySlot = RaisedBy([&] { Call(*probe, Probe::Slots::Unfilled); });
  // The message names the class's plain name and the index of the slot.
  EXPECT_EQ(emptySlot->Message, "Probe has nothing in slot 4");
}

TEST(CallTest, ObjectArgumentOfTheWrongClassRaises) {
  Ref<Probe> probe = Make<Probe>();
  Ref<Probe> listener = Make<Probe>();
  const MemberEntry& onPressed = *Probe::Lookup_().FindMember("OnPressed");
  // OnPressed checks its first argument against its declared class. A Tally object is refused
  // before the handler runs, so heardCount stays at 0.
  const std::vector<Value> arguments{RuntimeNewObject(Tally::Lookup_()), std::int32_t{1}};
  EXPECT_EQ(RaisedClassOf([&] { onPressed.invoker(onPressed.code, *listener, arguments); }),
            "IllegalCastException");
  EXPECT_EQ(listener->heardCount, 0);
}

TEST(BuildFrameworkClassTest, RaisesWhenARowsSignatureDisagreesWithItsCode) {
  Ref<RuntimeException> raised = RaisedBy([] {
    // The declared "%f8%f8" disagrees with Sum's "%f8%f8f8". Building raises
    // InvalidArgumentException, and the message names the class, the member and both strings.
    BuildFrameworkClass({
        .name = "Tests.Mismatched",
        .members = {{"Sum", "%f8%f8", MemberFlags::Public, -1, BindOf<&Probe::Sum>()}},
    });
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(ExceptionClassName(*raised), "InvalidArgumentException");
  EXPECT_EQ(raised->Message, "Tests.Mismatched: member Sum is declared \"%f8%f8\" but its code is \"%f8%f8f8\"");

  // A declaration that matches the code builds without raising.
  EXPECT_EQ(RaisedClassOf([] {
              BuildFrameworkClass({
                  .name = "Tests.Matching",
                  .members = {{"Sum", "%f8%f8f8", MemberFlags::Public, -1, BindOf<&Probe::Sum>()}},
              });
            }),
            "");
}

}  // namespace
