// Weak references: they name an object without keeping it, and read nil
// once it is gone.
#include <gtest/gtest.h>

#include "platform/runtime/WeakRef.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

TEST(WeakRefTest, ReadsTheTargetWithoutKeepingItAndNilAfterIt) {
  const int freedBefore = Probe::destroyed;
  Ref<Probe> target = Make<Probe>();
  Ref<WeakRef> weak = Make<WeakRef>();
  Call(*weak, WeakRef::Slots::Constructor, Ref<Object>(target));
  EXPECT_EQ(target->ReferenceCount(), 1);
  EXPECT_EQ(Call(*weak, WeakRef::Slots::Value), Ref<Object>(target));
  EXPECT_EQ(target->ReferenceCount(), 1);

  target.Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
  EXPECT_EQ(Call(*weak, WeakRef::Slots::Value), nullptr);
  EXPECT_EQ(weak->Value(), nullptr);
}

TEST(WeakRefTest, NilTargetAndUnconstructedReferenceReadNil) {
  Ref<WeakRef> unconstructed = Make<WeakRef>();
  EXPECT_EQ(unconstructed->Value(), nullptr);
  Ref<WeakRef> toNil = Make<WeakRef>();
  Call(*toNil, WeakRef::Slots::Constructor, Ref<Object>());
  EXPECT_EQ(toNil->Value(), nullptr);
}

TEST(WeakRefTest, RetargetingLetsGoOfTheFirstTarget) {
  Ref<Probe> first = Make<Probe>();
  Ref<Probe> second = Make<Probe>();
  Ref<WeakRef> weak = Make<WeakRef>();
  Call(*weak, WeakRef::Slots::Constructor, Ref<Object>(first));
  Call(*weak, WeakRef::Slots::Constructor, Ref<Object>(second));
  first.Reset();
  EXPECT_EQ(weak->Value(), Ref<Object>(second));
}

// Reads a weak reference to itself while it is being freed, as teardown code
// that reaches its own object through a weak handle would.
class SelfWatcher : public Object {
public:
  static constexpr const char* ClassName = "SelfWatcher";
  static const ClassRecord& Lookup_() {
    static const ClassRecord& record = BuildFrameworkClass({
        .name = ClassName,
        .allocate = &Allocate<SelfWatcher>,
        .instanceSize = sizeof(SelfWatcher),
    });
    return record;
  }
  ~SelfWatcher() override {
    ++finished;
    sawItselfGone = !self->Value();
  }
  Ref<WeakRef> self;
  static inline int finished = 0;
  static inline bool sawItselfGone = false;
};

TEST(WeakRefTest, ReadsNilWhileTheTargetIsBeingFreed) {
  const int finishedBefore = SelfWatcher::finished;
  {
    Ref<SelfWatcher> watcher = Make<SelfWatcher>();
    watcher->self = Make<WeakRef>();
    watcher->self->Constructor(Ref<Object>(watcher));
  }
  EXPECT_EQ(SelfWatcher::finished, finishedBefore + 1);  // freed once, not brought back
  EXPECT_TRUE(SelfWatcher::sawItselfGone);
}

}  // namespace
