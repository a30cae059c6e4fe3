/*
 * Makes colour groups for a window and lays a window out. Each group is created through the
 * window's New_ slot, with the colour-group class record as argument, and then given its value by
 * one of the group's two conversion slots. Layout sets such a group as the background before
 * applying the window's own table.
 */
#include "frame/WindowFrame.h"

namespace WindowFrame {

namespace {

Ref<ColorGroup> NewColourGroup(DesktopWindow& window) {
  return CheckCast<ColorGroup>(
      Call(window, DesktopWindow::Slots::New_,
           const_cast<void*>(static_cast<const void*>(&ColorGroup::Lookup_()))));
}

}  // namespace

Ref<ColorGroup> ColourFrom(DesktopWindow& window, Color colour) {
  Ref<ColorGroup> group = NewColourGroup(window);
  Call(*group, ColorGroup::Slots::Operator_ConvertFromColor, colour);
  return group;
}

Ref<ColorGroup> ColourFrom(DesktopWindow& window, std::uint64_t value) {
  Ref<ColorGroup> group = NewColourGroup(window);
  Call(*group, ColorGroup::Slots::Operator_ConvertFromInteger, value);
  return group;
}

void Layout(DesktopWindow& window, std::string_view layoutTable) {
  SetProperty(window, "BackgroundColor", Ref<Object>(ColourFrom(window, Color{0xFFFFFF})));
  SetProperties_(window, layoutTable);
}

}  // namespace WindowFrame
