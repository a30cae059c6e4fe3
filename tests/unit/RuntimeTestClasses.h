#pragma once
// Small classes for the run-time tests.
//
//   Probe        a framework class with one property of each type a layout
//                table can carry (and one it cannot), a computed and a
//                read-only property, virtual members of several signatures, a
//                shared member, one empty slot and two events. Every stored
//                property's setter records the value it was given, so a test
//                sees what was set and in which order.
//   Tally        declares FontUnit as a 4-byte integer where Probe declares it
//                as a 1-byte enumeration.
//   HookedProbe  a class built the way the program builds its own: a static
//                record pointer, a builder that returns at once when the
//                record exists, and an event hook of its own.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/runtime/Events.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FrameworkClass.h"
#include "platform/runtime/Property.h"

enum class FontUnits : std::uint8_t { Default = 0, Pixel = 1, Point = 2 };
enum class Placements : std::int32_t { Left = 0, Right = 1, Below = -7 };
template <>
inline constexpr const char* EnumerationName<FontUnits> = "FontUnits";
template <>
inline constexpr const char* EnumerationName<Placements> = "Probe.Placements";

class Probe : public Object {
public:
  static constexpr const char* ClassName = "Probe";
  static const ClassRecord& Lookup_();

  struct Slots {
    static constexpr ::Slot<double(double, double)> Sum{0};
    static constexpr ::Slot<bool(Ref<Object>, std::int32_t, std::int32_t)> Remember{1};
    static constexpr ::Slot<void(const Text&)> Rename{2};
    static constexpr ::Slot<Text()> Describe{3};
    static constexpr ::Slot<void()> Unfilled{4};  // left empty on purpose
  };
  static constexpr std::int32_t SlotCount = 5;

  struct Events {
    static constexpr ::Event<void(std::int32_t)> Changed{0};
    static constexpr ::Event<bool(Ref<Probe>, std::int32_t)> Pressed{1};
  };

  // How many Probes have been freed in this run; tests compare before/after.
  static inline int destroyed = 0;
  ~Probe() override { ++destroyed; }

  double Sum(double a, double b) { return a + b; }
  bool Remember(Ref<Object> object, std::int32_t low, std::int32_t high) {
    remembered = object.Get();
    rememberedLow = low;
    rememberedHigh = high;
    return low < high;
  }
  void Rename(const Text& caption) { Caption = caption; }
  Text Describe() const { return Caption; }
  static double Twice(double x) { return 2 * x; }

  // A handler for another Probe's Pressed event.
  bool OnPressed(Ref<Probe> source, std::int32_t clicks) {
    heardFrom = source.Get();
    heardClicks = clicks;
    ++heardCount;
    return answer;
  }

  // Properties, one of each layout-table type.
  bool HasCloseButton = false;
  std::int32_t Index = 0;
  Placements Placement = Placements::Left;
  FontUnits FontUnit = FontUnits::Default;
  float FontSize = 0;
  double ArcSize = 0;
  Color ButtonColor{0x01020304};
  Text Caption;
  Ref<Probe> Partner;  // object-typed: set in code, never by a table

  std::vector<Value> assigned;  // every value a stored property took, in order

  const Object* remembered = nullptr;
  std::int32_t rememberedLow = 0, rememberedHigh = 0;
  const Object* heardFrom = nullptr;
  std::int32_t heardClicks = 0;
  int heardCount = 0;
  bool answer = false;
};

// A stored property's accessors that also record each value it takes.
template <class C, auto Member>
FrameworkProperty Recorded(const char* name, const char* type) {
  return {name, type, &FieldAccess<Member>::Get, [](Object& self, const Value& value) {
            FieldAccess<Member>::Set(self, value);
            static_cast<C&>(self).assigned.push_back(value);
          }};
}

inline const ClassRecord& Probe::Lookup_() {
  constexpr std::uint32_t PublicVirtual = MemberFlags::Public | MemberFlags::Virtual;
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<Probe>,
      .instanceSize = sizeof(Probe),
      .vtableSize = SlotCount,
      .members =
          {
              {"Sum", "%f8%f8f8", PublicVirtual, 0, BindOf<&Probe::Sum>()},
              {"Remember", "%b%o<Object>i4i4", PublicVirtual, 1, BindOf<&Probe::Remember>()},
              {"Rename", "%%s", PublicVirtual, 2, BindOf<&Probe::Rename>()},
              {"Describe", "%s%", PublicVirtual, 3, BindOf<&Probe::Describe>()},
              {"Twice", "%f8%f8", MemberFlags::Public | MemberFlags::Shared, -1,
               BindOf<&Probe::Twice>()},
              {"OnPressed", "%b%o<Probe>i4", MemberFlags::Public, -1,
               BindOf<&Probe::OnPressed>()},
          },
      .events = {{"Changed", "%%i4"}, {"Pressed", "%b%o<Probe>i4"}},
      .properties =
          {
              Recorded<Probe, &Probe::HasCloseButton>("HasCloseButton", "b"),
              Recorded<Probe, &Probe::Index>("Index", "i4"),
              Recorded<Probe, &Probe::Placement>("Placement", "i4<Probe.Placements>"),
              Recorded<Probe, &Probe::FontUnit>("FontUnit", "u1<FontUnits>"),
              Recorded<Probe, &Probe::FontSize>("FontSize", "f4"),
              Recorded<Probe, &Probe::ArcSize>("ArcSize", "f8"),
              Recorded<Probe, &Probe::ButtonColor>("ButtonColor", "c"),
              Recorded<Probe, &Probe::Caption>("Caption", "s"),
              Recorded<Probe, &Probe::Partner>("Partner", "o<Probe>"),
              Accessors<&Probe::Describe, &Probe::Rename>("Title", "s"),
              {"Heard", "i4",
               [](Object& self) -> Value { return static_cast<Probe&>(self).heardCount; },
               nullptr},
          },
  });
  return record;
}

class Tally : public Object {
public:
  static constexpr const char* ClassName = "Tally";
  static const ClassRecord& Lookup_() {
    static const ClassRecord& record = BuildFrameworkClass({
        .name = ClassName,
        .allocate = &Allocate<Tally>,
        .instanceSize = sizeof(Tally),
        .properties =
            {
                Recorded<Tally, &Tally::FontUnit>("FontUnit", "i4"),
                Recorded<Tally, &Tally::Caption>("Caption", "s"),
            },
    });
    return record;
  }

  std::int32_t FontUnit = -1;
  Text Caption;
  std::vector<Value> assigned;
};

class HookedProbe : public Probe {
public:
  static constexpr const char* ClassName = "HookedProbe";
  static constexpr std::int32_t SlotCount = Probe::SlotCount + 1;

  static inline ClassRecord* record = nullptr;

  static void ctblinit_() {
    if (record) return;
    const ClassRecord& base = Probe::Lookup_();
    ClassRecord& built = RuntimeNewClass(&base, 1, 0, static_cast<std::int32_t>(base.events.size()),
                                         0, static_cast<std::int32_t>(base.properties.size()), 1);
    built.name = "Tests.HookedProbe";
    built.allocate = &Allocate<HookedProbe>;
    built.instanceSize = sizeof(HookedProbe);
    built.vtable = RuntimeNewVtable(SlotCount);
    Binding pressed = BindOf<&HookedProbe::Event_Pressed>();
    built.vtable[Probe::SlotCount] = pressed.Slot();
    for (std::size_t slot = 0; slot < base.vtable.size(); ++slot)
      built.vtable[slot] = base.vtable[slot];

    constexpr std::uint32_t PublicVirtualHidden =
        MemberFlags::Public | MemberFlags::Virtual | MemberFlags::Hidden;
    built.members[0] = {"Event_Pressed", PublicVirtualHidden, {}, "%b%o<Probe>i4",
                        pressed.code, pressed.invoker, Probe::SlotCount};
    RuntimeAllocateAttributeTable(built.members, 0, 1)[0] = {"Hidden", "", 0};
    built.attributes[0] = {"DefaultEvent", "Pressed", 1};

    EventEntry& hook = built.events[static_cast<std::size_t>(Probe::Events::Pressed.index)];
    hook.handler = pressed.code;
    hook.invoker = pressed.invoker;
    record = &built;
  }

  static const ClassRecord& Lookup_() {
    ctblinit_();
    return *record;
  }

  // The class's own handler for its Pressed event.
  bool Event_Pressed(Ref<Probe>, std::int32_t clicks) {
    hookClicks = clicks;
    return true;
  }
  std::int32_t hookClicks = 0;
};

// Makes a new object of class T through its record, as the framework does.
template <class T>
Ref<T> Make() {
  return CheckCast<T>(RuntimeNewObject(T::Lookup_()));
}

// The framework exception that `action` raises, or nil when it raises none.
template <class F>
Ref<RuntimeException> RaisedBy(F&& action) {
  try {
    std::forward<F>(action)();
  } catch (const Raised& raised) {
    return raised.Exception();
  }
  return nullptr;
}

// The class name of what `action` raises, "" when nothing.
template <class F>
Text RaisedClassOf(F&& action) {
  Ref<RuntimeException> exception = RaisedBy(std::forward<F>(action));
  return exception ? ExceptionClassName(*exception) : Text();
}
