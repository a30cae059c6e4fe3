#pragma once
// The framework's separator: a horizontal line across the middle of its
// rectangle, dividing a window into parts. It takes no focus and no input.
#include "platform/desktop/DesktopUIControl.h"

class DesktopSeparator : public DesktopUIControl {
public:
  static constexpr const char* ClassName = "DesktopSeparator";
  static const ClassRecord& Lookup_();

  DesktopSeparator();
  ~DesktopSeparator() override;

  // Slot 5: makes the line, then the base's set-up.
  void Constructor();

private:
  GtkCssProvider* lineStyle_ = nullptr;
};
