// Delegates, event registration and dispatch, and the framework's question
// whether a class handles an event.
#include <gtest/gtest.h>

#include "tests/unit/RuntimeTestClasses.h"

namespace {

// The helper binds Method and hands its invoker, code and signature to RuntimeCreateDelegate.
// Flags of 0 give a strong target, as the tests below show.
template <auto Method>
Ref<Delegate> DelegateOf(const Ref<Object>& target, std::int32_t flags = 0) {
  Binding binding = BindOf<Method>();
  return RuntimeCreateDelegate(binding.invoker, binding.code, target, binding.signature(), flags);
}

// Adds `listener`'s OnPressed as a handler of `source`'s Pressed event.
void ListenToPressed(Probe& source, const Ref<Probe>& listener, std::int32_t flags) {
  // The handler is registered under Pressed's index, with that event type's Dispatch as the
  // dispatcher and a delegate to the listener's OnPressed.
  RuntimeAddEventHandler(source, Probe::Events::Pressed.index,
                         &decltype(Probe::Events::Pressed)::Dispatch,
                         DelegateOf<&Probe::OnPressed>(Ref<Object>(listener), flags));
}

TEST(DelegateTest, StrongTargetIsKeptAliveAndCalled) {
  // Probe::destroyed is a counter shared across tests, so only the change from its starting value
  // is checked.
  const int freedBefore = Probe::destroyed;
  Ref<Probe> target = Make<Probe>();
  Ref<Delegate> delegate = DelegateOf<&Probe::Sum>(Ref<Object>(target));
  // A strong delegate takes its own reference to the target, which is why the count is 2.
  EXPECT_EQ(target->ReferenceCount(), 2);
  EXPECT_EQ(delegate->Signature(), "%f8%f8f8");
  EXPECT_EQ(delegate->FunctionAddress(), BindOf<&Probe::Sum>().code);
  EXPECT_EQ(delegate->Target(), Ref<Object>(target));

  const Value arguments[] = {2.0, 0.5};
  // Invoke takes the arguments as Values and returns a Value that holds the double result.
  EXPECT_EQ(std::get<double>(delegate->Invoke(arguments)), 2.5);

  target.Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore);  // the delegate still holds it
  delegate.Reset();
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
}

TEST(DelegateTest, WeakTargetMayDieAndThenInvokingRaisesNilObject) {
  const int freedBefore = Probe::destroyed;
  Ref<Probe> target = Make<Probe>();
  Ref<Delegate> delegate = DelegateOf<&Probe::Sum>(Ref<Object>(target), DelegateFlags::WeakTarget);
  // A weak target adds no reference, so the count stays at 1.
  EXPECT_EQ(target->ReferenceCount(), 1);

  const Value arguments[] = {2.0, 0.5};
  EXPECT_EQ(std::get<double>(delegate->Invoke(arguments)), 2.5);

  target.Reset();
  // Dropping the only strong reference frees the target. The delegate then reports a nil Target,
  // and invoking it raises NilObjectException.
  EXPECT_EQ(Probe::destroyed, freedBefore + 1);
  EXPECT_EQ(delegate->Target(), nullptr);
  EXPECT_EQ(RaisedClassOf([&] { delegate->Invoke(arguments); }), "NilObjectException");
}

TEST(DelegateTest, WeakTargetBreaksTheOwnerControlHandlerCycle) {
  // A window owns its control, the control holds the window's handler: only
  // a weak target lets the window go.
  const int freedBefore = Probe::destroyed;
  {
    // The window owns Partner, and Partner's handler targets the window only weakly. The window's
    // count therefore stays at 1, and leaving the scope frees both probes.
    Ref<Probe> window = Make<Probe>();
    window->Partner = Make<Probe>();
    ListenToPressed(*window->Partner, window, DelegateFlags::WeakTarget);
    EXPECT_EQ(window->ReferenceCount(), 1);
  }
  EXPECT_EQ(Probe::destroyed, freedBefore + 2);
}

TEST(DelegateTest, SharedRoutineNeedsNoTarget) {
  // Twice is a shared routine, so a nil target is accepted and Invoke still works.
  Ref<Delegate> delegate = DelegateOf<&Probe::Twice>(nullptr);
  EXPECT_EQ(delegate->Target(), nullptr);
  const Value arguments[] = {4.5};
  EXPECT_EQ(std::get<double>(delegate->Invoke(arguments)), 9.0);

  // A null invoker and null code are rejected with NilObjectException.
  EXPECT_EQ(RaisedClassOf([] { RuntimeCreateDelegate(nullptr, nullptr, nullptr, "%%", 0); }),
            "NilObjectException");
}

TEST(EventTest, DelegateGetsTheArgumentsAndItsBooleanIsTheAnswer) {
  // Running with both answers shows that the result comes from the handler and is not a default.
  for (bool answer : {true, false}) {
    Ref<Probe> source = Make<Probe>();
    Ref<Probe> listener = Make<Probe>();
    listener->answer = answer;
    ListenToPressed(*source, listener, DelegateFlags::WeakTarget);
    ASSERT_TRUE(HasEventHandler(*source, Probe::Events::Pressed.index));

    // RaiseEvent passes the source and a click count of 3 to the handler and returns its boolean.
    Value result = RaiseEvent(*source, Probe::Events::Pressed, source, 3);
    ASSERT_TRUE(std::holds_alternative<bool>(result));
    EXPECT_EQ(std::get<bool>(result), answer);
    EXPECT_EQ(listener->heardFrom, source.Get());
    EXPECT_EQ(listener->heardClicks, 3);
    EXPECT_EQ(listener->heardCount, 1);
    EXPECT_EQ(source->ReferenceCount(), 1);  // nothing kept the source
  }
}

TEST(EventTest, EveryDelegateHearsAndTheLastOneAnswers) {
  Ref<Probe> source = Make<Probe>();
  Ref<Probe> first = Make<Probe>();
  Ref<Probe> last = Make<Probe>();
  first->answer = true;
  last->answer = false;
  // Both handlers are strong and both run. The result is the answer of the one added last: false.
  ListenToPressed(*source, first, 0);
  ListenToPressed(*source, last, 0);
  EXPECT_EQ(RaiseEvent(*source, Probe::Events::Pressed, source, 1), Value(false));
  EXPECT_EQ(first->heardCount, 1);
  EXPECT_EQ(last->heardCount, 1);
  // Another event of the same source reaches none of them.
  EXPECT_EQ(RaiseEvent(*source, Probe::Events::Changed, 5), Value());
  EXPECT_EQ(first->heardCount, 1);
}

TEST(EventTest, ClassHookAnswersWhenNoDelegateDoes) {
  Ref<HookedProbe> source = Make<HookedProbe>();
  // The class hook counts as a handler with no delegate added. It answers true and records the 9
  // clicks.
  EXPECT_TRUE(HasEventHandler(*source, Probe::Events::Pressed.index));
  EXPECT_EQ(RaiseEvent(*source, Probe::Events::Pressed, Ref<Probe>(source), 9), Value(true));
  EXPECT_EQ(source->hookClicks, 9);

  // A delegate added to the object takes the event over from the hook.
  Ref<Probe> listener = Make<Probe>();
  // Once a delegate is added, the hook no longer runs: hookClicks stays at 9 and the answer comes
  // from the listener.
  ListenToPressed(*source, listener, DelegateFlags::WeakTarget);
  EXPECT_EQ(RaiseEvent(*source, Probe::Events::Pressed, Ref<Probe>(source), 4), Value(false));
  EXPECT_EQ(listener->heardClicks, 4);
  EXPECT_EQ(source->hookClicks, 9);
}

TEST(EventTest, UnansweredEventGivesNothing) {
  Ref<Probe> plain = Make<Probe>();
  EXPECT_FALSE(HasEventHandler(*plain, Probe::Events::Pressed.index));
  // With no delegate and no hook, raising gives an empty Value.
  EXPECT_EQ(RaiseEvent(*plain, Probe::Events::Pressed, plain, 1), Value());

  Ref<HookedProbe> hooked = Make<HookedProbe>();
  EXPECT_FALSE(HasEventHandler(*hooked, Probe::Events::Changed.index));
  EXPECT_EQ(RaiseEvent(*hooked, Probe::Events::Changed, 1), Value());
  // Index 99 is past the event table, yet RaiseEventValues returns an empty Value instead of
  // raising.
  EXPECT_EQ(RaiseEventValues(*hooked, 99, {}), Value());
}

TEST(EventTest, AddingAHandlerChecksTheEventAndTheDelegate) {
  Ref<Probe> source = Make<Probe>();
  Ref<Probe> listener = Make<Probe>();
  Ref<Delegate> delegate = DelegateOf<&Probe::OnPressed>(Ref<Object>(listener));
  auto dispatch = &decltype(Probe::Events::Pressed)::Dispatch;
  // Probe has two events, so index 2 is out of range. Both 2 and -1 raise
  // InvalidArgumentException, a null delegate raises NilObjectException, and nothing is
  // registered.
  EXPECT_EQ(RaisedClassOf([&] { RuntimeAddEventHandler(*source, 2, dispatch, delegate); }),
            "InvalidArgumentException");
  EXPECT_EQ(RaisedClassOf([&] { RuntimeAddEventHandler(*source, -1, dispatch, delegate); }),
            "InvalidArgumentException");
  EXPECT_EQ(RaisedClassOf([&] { RuntimeAddEventHandler(*source, 1, dispatch, nullptr); }),
            "NilObjectException");
  EXPECT_FALSE(HasEventHandler(*source, 1));
}

// A class on HookedProbe that hooks nothing itself.
const ClassRecord& LeafProbeRecord() {
  // The record is built once and then reused. Its event and property counts equal the base's and
  // it has no rows of its own. The whole base table is copied, so no slot differs from the base's.
  static ClassRecord* record = nullptr;
  if (!record) {
    const ClassRecord& base = HookedProbe::Lookup_();
    record = &RuntimeNewClass(&base, 0, 0, static_cast<std::int32_t>(base.events.size()), 0,
                              static_cast<std::int32_t>(base.properties.size()), 0);
    record->name = "Tests.LeafProbe";
    record->vtable = base.vtable;
  }
  return *record;
}

TEST(EventTest, ASubclassKeepsTheHooksItDoesNotReplace) {
  Ref<Object> leaf = RuntimeNewObject(LeafProbeRecord());
  // RuntimeNewClass copies the base's allocator, so the object is built as a HookedProbe, and that
  // is what lets the static_cast hold.
  auto& probe = static_cast<HookedProbe&>(*leaf);
  // LeafProbe's own event rows have null handlers, so the hook that answers here is HookedProbe's,
  // found up the chain.
  EXPECT_TRUE(HasEventHandler(probe, Probe::Events::Pressed.index));
  EXPECT_EQ(RaiseEvent(probe, Probe::Events::Pressed, Ref<Probe>(&probe), 6), Value(true));
  EXPECT_EQ(probe.hookClicks, 6);
}

TEST(RuntimeIsEventHandledTest, AnswersForTheNamedClassOrFromItUp) {
  Ref<Object> leaf = RuntimeNewObject(LeafProbeRecord());
  const struct {
    const char* className;
    const char* eventName;
    bool user;
    bool expected;
  } cases[] = {
      {"HookedProbe", "Pressed", true, true},
      {"HookedProbe", "pRESSED", true, true},  // event names ignore case
      {"HookedProbe", "pressed", false, true},
      {"HookedProbe", "Changed", true, false},  // an event it does not hook
      {"HookedProbe", "Closing", false, false},  // no such event
      {"LeafProbe", "Pressed", true, false},  // only the class's own hooks
      {"LeafProbe", "Pressed", false, true},  // its base hooks it
      {"Probe", "Pressed", false, false},  // from Probe up nothing hooks it
      {"Window1", "Pressed", false, false},  // not a class of the object
      {"", "Pressed", false, false},
  };
  // With user true, only the named class's own hooks count. With user false, the named class and
  // its bases count. The name is a plain name that must be one of the object's classes, and an
  // empty name gives false.
  for (const auto& c : cases)
    EXPECT_EQ(RuntimeIsEventHandled_(*leaf, c.className, c.eventName, c.user), c.expected)
        << c.className << " " << c.eventName << " user=" << c.user;
}

}  // namespace
