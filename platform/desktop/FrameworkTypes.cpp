#include "platform/desktop/FrameworkTypes.h"

#include "platform/runtime/FrameworkClass.h"

namespace {

// A class this platform only names: it has a record to cast against, but no
// allocator, so RuntimeNewObject refuses to make one.
template <class T>
const ClassRecord& NamedOnly() {
  static const ClassRecord& record = BuildFrameworkClass({.name = T::ClassName});
  return record;
}

}  // namespace

const ClassRecord& Iterable::Lookup_() { return NamedOnly<Iterable>(); }
const ClassRecord& Graphics::Lookup_() { return NamedOnly<Graphics>(); }
const ClassRecord& DesktopContainer::Lookup_() { return NamedOnly<DesktopContainer>(); }
const ClassRecord& FolderItem::Lookup_() { return NamedOnly<FolderItem>(); }
const ClassRecord& DesktopTrayItem::Lookup_() { return NamedOnly<DesktopTrayItem>(); }
const ClassRecord& TrayItem::Lookup_() { return NamedOnly<TrayItem>(); }
const ClassRecord& Pollable_::Lookup_() { return NamedOnly<Pollable_>(); }

void RaiseUnsupported(const char* className, const char* member) {
  Raise<UnsupportedOperationException>(Text(className) + "." + member +
                                       " is not available on this platform");
}
