// Reference counting: a Ref is exactly one reference, and an object is freed
// when its last reference goes, no sooner and no later.
#include <gtest/gtest.h>

#include "tests/unit/RuntimeTestClasses.h"

namespace {

TEST(RefTest, CopyAndMoveCountEachHandleOnce) {
  const int freedBefore = Probe::destroyed;
  {
    Ref<Probe> first = Make<Probe>();
    EXPECT_EQ(first->ReferenceCount(), 1);

    Ref<Probe> copy = first;
    EXPECT_EQ(first->ReferenceCount(), 2);

    Ref<Probe> moved = std::move(copy);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(first->ReferenceCount(), 2);

    Ref<Object> widened = first;  // converting copy
    EXPECT_EQ(first->ReferenceCount(), 3);
    Ref<Object> widenedMove = std::move(moved);  // converting move
    EXPECT_EQ(moved, nullptr);
    EXPECT_EQ(first->ReferenceCount(), 3);

    widened = widened;  // self-assignment keeps the one reference
    EXPECT_EQ(first->ReferenceCount(), 3);
    widened = nullptr;
    EXPECT_EQ(first->ReferenceCount(), 2);
    EXPECT_EQ(Probe::destroyed, freedBefore);
  }
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
}

TEST(RefTest, DetachHandsTheReferenceOverAndAdoptTakesItBack) {
  const int freedBefore = Probe::destroyed;
  Ref<Probe> probe = Make<Probe>();
  Probe* raw = probe.Detach();
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(raw->ReferenceCount(), 1);  // the caller owns it now

  Ref<Probe> again(raw);  // a new reference on top of the detached one
  EXPECT_EQ(raw->ReferenceCount(), 2);
  Ref<Probe> adopted = Ref<Probe>::Adopt(raw);  // takes over the detached one
  EXPECT_EQ(raw->ReferenceCount(), 2);

  again.Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore);
  adopted.Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
}

TEST(RefTest, ObjectOwnedOnlyByAnotherIsFreedWithIt) {
  const int freedBefore = Probe::destroyed;
  {
    Ref<Probe> owner = Make<Probe>();
    owner->Partner = Make<Probe>();
    EXPECT_EQ(owner->Partner->ReferenceCount(), 1);
  }
  EXPECT_EQ(Probe::destroyed, freedBefore + 2);
}

// Raises an event on itself while it is being freed, as a window whose
// teardown makes the toolkit emit a last signal would.
class Mourner : public Probe {
public:
  static constexpr const char* ClassName = "Mourner";
  static const ClassRecord& Lookup_() {
    static const ClassRecord& record = BuildFrameworkClass(
        {.name = ClassName, .base = &Probe::Lookup_(), .allocate = &Allocate<Mourner>,
         .instanceSize = sizeof(Mourner)});
    return record;
  }
  ~Mourner() override { RaiseEvent(*this, Probe::Events::Changed, 0); }
};

TEST(RefTest, ReferenceTakenWhileBeingFreedDoesNotFreeAgain) {
  const int freedBefore = Probe::destroyed;
  Make<Mourner>().Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
}

}  // namespace
