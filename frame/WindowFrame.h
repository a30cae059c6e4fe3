#pragma once
// What every window class of the program shares: its record's header values,
// Layout, the control-creation protocol, control accessors and the instance
// accessor. Each window class supplies its own tables; these carry the steps.
#include <cstdint>
#include <string_view>
#include <variant>

#include "frame/ProgramClass.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Property.h"
#include "platform/runtime/WeakRef.h"

namespace WindowFrame {

// The slots every window class of the program puts first after the
// framework window's 37; each class's own Slots add the rest.
struct FrameSlots {
  static constexpr ::Slot<void()> Layout{37};
  static constexpr ::Slot<void()> CreateControls{38};
  static constexpr ::Slot<void()> CreateControls0_{39};
};

// The numbers every window class gives RuntimeNewClass besides its member
// count: no interfaces, the framework window's 34 events and 46 properties.
inline constexpr std::int32_t InterfaceCount = 0;
inline constexpr std::int32_t EventCount = DesktopWindow::EventCount;
inline constexpr std::int32_t PropertyCount = DesktopWindow::PropertyCount;
// The framework window's member entries that head every window class's table.
inline constexpr std::int32_t InheritedMembers = DesktopWindow::MemberCount;

// Layout: a white background colour group (not painted while the table says
// HasBackgroundColor false), then the window's layout table.
void Layout(DesktopWindow& window, std::string_view layoutTable);

// A new colour group made for the window from a colour or a 64-bit integer.
Ref<ColorGroup> ColourFrom(DesktopWindow& window, Color colour);
Ref<ColorGroup> ColourFrom(DesktopWindow& window, std::uint64_t value);

// The registered control named `name`, cast to C: nil when none is
// registered; IllegalCastException when it is of another class.
template <class C>
Ref<C> ControlNamed(DesktopWindow* window, std::string_view name) {
  if (!window) Raise<NilObjectException>("a control accessor was called on no window");
  Ref<Object> control = Call(*window, DesktopWindow::Slots::ControlByName_, Text(name));
  return CheckCast<C>(control);
}

// `object` itself; a nil one raises the framework's nil-object exception,
// as every handler does where it needs an object it was given nil for.
template <class C>
Ref<C> Required(Ref<C> object, std::string_view what) {
  if (!object) Raise<NilObjectException>("no " + Text(what));
  return object;
}

// The same, where a control must be there.
template <class C>
Ref<C> RequireControl(DesktopWindow& window, std::string_view name) {
  return Required(ControlNamed<C>(&window, name), "control " + Text(name));
}

// Steps 1 to 5 of creating a control: allocated for the window, constructed
// by its class's own constructor, registered under its name.
template <class C>
void CreateControl(DesktopWindow& window, std::string_view name) {
  Ref<Object> control = Call(window, DesktopWindow::Slots::New_,
                             const_cast<void*>(static_cast<const void*>(&C::Lookup_())));
  Call(*control, C::Slots::Constructor);
  Call(window, DesktopWindow::Slots::AddControl_, Text(name), control);
}

// Step 7: the control's layout table.
template <class C>
void ApplyLayout(DesktopWindow& window, std::string_view name, std::string_view table) {
  Ref<C> control = RequireControl<C>(window, name);
  SetProperties_(*control, table);
}

// Step 8: wires `event` of the control to the window's handler in `slot`,
// as the window's own virtual table holds it.
template <class C, class EventSignature>
void WireEvent(DesktopWindow& window, std::string_view name, Event<EventSignature> event,
               std::int32_t handlerSlot, const char* signature) {
  Ref<C> control = RequireControl<C>(window, name);
  const VtableSlot& handler = window.Class().vtable.at(handlerSlot);
  Ref<Delegate> delegate = RuntimeCreateDelegate(handler.invoker, handler.code, Ref<Object>(&window),
                                                 signature, DelegateFlags::WeakTarget);
  RuntimeAddEventHandler(*control, event.index, &Event<EventSignature>::Dispatch, std::move(delegate));
}

// The instance accessor: the live window of the class, or a new one; either
// way its _ImplicitReference is a new weak reference to it.
template <class W>
Ref<W> Instance(const char* qualifiedName) {
  Ref<Object> window = GetImplicitDesktopWindow_(qualifiedName);
  if (!window) {
    Ref<Object> created = RuntimeNewObject(W::Lookup_());
    Call(*created, DesktopWindow::Slots::Constructor);
    window = std::move(created);
  }
  Ref<W> typed = CheckCast<W>(window);
  if (!typed) Raise<NilObjectException>(Text("no window of class ") + qualifiedName);
  Ref<WeakRef> reference = CheckCast<WeakRef>(RuntimeNewObject(WeakRef::Lookup_()));
  Call(*reference, WeakRef::Slots::Constructor, Ref<Object>(typed));
  typed->SetImplicitReference_(std::move(reference));
  return typed;
}

}  // namespace WindowFrame

namespace WindowFrame {

// A colour that _CreateControls0 sets in code before the control's layout
// table: the property and what its colour group is made from.
struct ColourSetting {
  const char* property;
  std::variant<Color, std::uint64_t> from;
};

inline const ColourSetting BlackText{"TextColor", std::uint64_t{0}};
inline const ColourSetting WhiteBackground{"BackgroundColor", std::uint64_t{16777215}};

// The per-control protocol up to the event wiring: create and register the
// control, set its colours in code, then apply its layout table. Every step
// after the registration fetches the control afresh by its name.
template <class C>
void CreateFromTable(DesktopWindow& window, std::string_view name,
                     std::initializer_list<ColourSetting> colours, std::string_view table) {
  // A class whose widget measures text while it is being made learns its
  // table's font first.
  if constexpr (requires { C::PrepareToMake(table); }) C::PrepareToMake(table);
  CreateControl<C>(window, name);
  for (const ColourSetting& colour : colours) {
    Ref<C> control = RequireControl<C>(window, name);
    Ref<ColorGroup> group = std::visit([&](auto from) { return ColourFrom(window, from); }, colour.from);
    SetProperty(*control, colour.property, Ref<Object>(group));
  }
  ApplyLayout<C>(window, name, table);
}

}  // namespace WindowFrame
