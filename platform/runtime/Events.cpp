/*
 * Delivers numbered events, either to delegates stored in a lazily created per-object list or to a
 * handler hooked in the object's class chain. RaiseEventValues tries the delegates first and falls
 * back to the class hook only when no delegate answered. HasEventHandler checks in the same order.
 * RuntimeIsEventHandled_ looks only at class hooks, found by event name.
 */
#include "platform/runtime/Events.h"

namespace {

// The hook that answers event `eventIndex` for an object of `record`: the
// class's own, or else the nearest base's, as a subclass keeps the handlers
// it does not replace.
const EventEntry* HookFor(const ClassRecord& record, std::int32_t eventIndex) {
  // A negative index has no hook.
  if (eventIndex < 0) return nullptr;
  for (const ClassRecord* level = &record; level; level = level->base) {
    // Lookup stops at the first class whose event table is too short, since an event added by a
    // subclass has no entry in its bases.
    if (static_cast<std::size_t>(eventIndex) >= level->events.size()) return nullptr;
    // The nearest class with a handler wins, so a subclass handler hides its base's handler.
    if (level->events[eventIndex].handler) return &level->events[eventIndex];
  }
  return nullptr;
}

}  // namespace

EventHandlerList& HandlersOf(Object& object) {
  // The list is created on first use, so objects that never get handlers carry none.
  if (!object.handlers_) object.handlers_ = std::make_unique<EventHandlerList>();
  return *object.handlers_;
}

// Null when no handler was ever added. Unlike HandlersOf, this creates nothing.
const EventHandlerList* FindHandlersOf(const Object& object) { return object.handlers_.get(); }

void RuntimeAddEventHandler(Object& source, std::int32_t eventIndex, DispatchRoutine dispatch,
                            Ref<Delegate> delegate) {
  if (!delegate || !dispatch) Raise<NilObjectException>("an event handler needs a delegate");
  const auto& events = source.Class().events;
  // The index is checked against the source's own class, whose event table includes its bases'
  // events.
  if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= events.size())
    Raise<InvalidArgumentException>(Text(source.Class().PlainName()) + " has no event " +
                                    std::to_string(eventIndex));
  // Duplicates are kept, so a delegate added twice runs twice.
  HandlersOf(source).entries.push_back({eventIndex, dispatch, std::move(delegate)});
}

bool HasEventHandler(const Object& source, std::int32_t eventIndex) {
  if (const EventHandlerList* list = FindHandlersOf(source))
    for (const auto& entry : list->entries)
      if (entry.eventIndex == eventIndex) return true;
  return HookFor(source.Class(), eventIndex) != nullptr;
}

Value RaiseEventValues(Object& source, std::int32_t eventIndex, std::span<const Value> arguments) {
  // The source must outlive its own event, whatever the handlers do with it.
  Ref<Object> keepAlive(&source);
  Value result;
  bool delivered = false;
  if (const EventHandlerList* list = FindHandlersOf(source)) {
    // Copied: a handler may add handlers while it runs.
    std::vector<EventHandlerList::Entry> entries = list->entries;
    for (auto& entry : entries) {
      if (entry.eventIndex != eventIndex) continue;
      // Each matching delegate's result replaces the previous one, so the last one added decides
      // the result.
      result = entry.dispatch(*entry.delegate, arguments);
      delivered = true;
    }
  }
  // Once any delegate has answered, the class hook is skipped.
  if (delivered) return result;
  if (const EventEntry* hook = HookFor(source.Class(), eventIndex))
    result = hook->invoker(hook->handler, source, arguments);
  return result;
}

bool RuntimeIsEventHandled_(const Object& object, const Text& className, const Text& eventName,
                            bool user) {
  const ClassRecord* named = nullptr;
  // The class is found by plain name, with the module ignored, and the nearest match counts.
  for (const ClassRecord* record = &object.Class(); record; record = record->base)
    if (record->PlainName() == className) {
      named = record;
      break;
    }
  if (!named) return false;
  // With `user` set the loop ends after the named class. Otherwise it continues up through the
  // bases, matching event names without regard to case.
  for (const ClassRecord* record = named; record; record = user ? nullptr : record->base) {
    std::int32_t index = record->FindEvent(eventName);
    if (index >= 0 && record->events[index].handler) return true;
  }
  return false;
}
