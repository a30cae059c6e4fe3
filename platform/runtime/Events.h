#pragma once
// Events: numbered per class, raised by the framework, answered either by a
// delegate added to the object (a window handling its control's event) or by
// the method that the object's class hooks to the event.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Value.h"

// The framework's routine that delivers one event to a delegate.
using DispatchRoutine = Value (*)(Delegate& delegate, std::span<const Value> arguments);

struct EventHandlerList {
  struct Entry {
    std::int32_t eventIndex;
    DispatchRoutine dispatch;
    Ref<Delegate> delegate;
  };
  std::vector<Entry> entries;
};

EventHandlerList& HandlersOf(Object& object);
const EventHandlerList* FindHandlersOf(const Object& object);

// An event of a class: its number in the class's event list and the C++
// signature of what the framework passes (the source first).
template <class Signature>
struct Event;
template <class R, class... A>
struct Event<R(A...)> {
  std::int32_t index;
  // The dispatch routine for this event: hands the arguments to the delegate.
  static Value Dispatch(Delegate& delegate, std::span<const Value> arguments) {
    if (arguments.size() != sizeof...(A)) RaiseArgumentMismatch("another argument count", Value());
    return delegate.Invoke(arguments);
  }
};

// Registers `delegate` for event `eventIndex` of `source`.
void RuntimeAddEventHandler(Object& source, std::int32_t eventIndex, DispatchRoutine dispatch,
                            Ref<Delegate> delegate);

// Delivers event `eventIndex` of `source`: to the delegates added to it, or,
// when there are none, to the method its class hooks to the event. The result
// is the last handler's, or nothing when no one handles the event.
Value RaiseEventValues(Object& source, std::int32_t eventIndex, std::span<const Value> arguments);

// Whether anything would answer the event.
bool HasEventHandler(const Object& source, std::int32_t eventIndex);

template <class R, class... A, class... Given>
Value RaiseEvent(Object& source, Event<R(A...)> event, Given&&... arguments) {
  const std::array<Value, sizeof...(A)> values{ToValue(static_cast<A>(std::forward<Given>(arguments)))...};
  return RaiseEventValues(source, event.index, values);
}

// Whether the class named `className` (the object's class or one of its
// bases) handles the event itself. With `user` true only that class's own
// hooks count (the native RuntimeUserIsEventHandled); with false, any class
// from it up (RuntimeIsEventHandled).
bool RuntimeIsEventHandled_(const Object& object, const Text& className, const Text& eventName,
                            bool user);
