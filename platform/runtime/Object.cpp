/*
 * Object's out-of-line members: the weak cell, which is cleared on destruction, and Object's own
 * class record.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/FrameworkClass.h"

Object::Object() = default;

Object::~Object() {
  // Weak references watching this object read nil from now on.
  if (weakCell_) *weakCell_ = nullptr;
}

std::shared_ptr<Object*> Object::WeakCell() const {
  if (!weakCell_) weakCell_ = std::make_shared<Object*>(const_cast<Object*>(this));
  return weakCell_;
}

const ClassRecord& Object::Lookup_() {
  // The record is built once, on first lookup, as the root with no base.
  static const ClassRecord& record = BuildFrameworkClass({.name = ClassName});
  return record;
}
