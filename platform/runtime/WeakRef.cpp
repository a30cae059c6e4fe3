/*
 * Builds WeakRef's class record once, with two virtual members in slots 0 and 1, and implements
 * them over a shared cell taken from the target. The constructor keeps the target's weak cell, or
 * no cell for nil. Value builds a Ref from the pointer in the cell, and gives nil when no cell was
 * taken.
 */
#include "platform/runtime/WeakRef.h"

#include "platform/runtime/FrameworkClass.h"

const ClassRecord& WeakRef::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<WeakRef>,
      .instanceSize = sizeof(WeakRef),
      .vtableSize = 2,
      .members =
          {
              {"Constructor", "%%o<Object>", MemberFlags::Public | MemberFlags::Virtual, 0,
               BindOf<&WeakRef::Constructor>()},
              {"Value", "%o<Object>%", MemberFlags::Public | MemberFlags::Virtual, 1,
               BindOf<&WeakRef::Value>()},
          },
  });
  return record;
}

void WeakRef::Constructor(Ref<Object> target) { cell_ = target ? target->WeakCell() : nullptr; }

Ref<Object> WeakRef::Value() const { return cell_ ? Ref<Object>(*cell_) : nullptr; }
