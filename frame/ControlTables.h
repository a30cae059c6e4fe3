#pragma once
// Layout tables of the program's windows and controls, one encoder per kind.
//
// Each kind stores its entries in a fixed order; the encoder writes them in
// that order with the values every control of the kind shares, taking the
// rest from a row of the window's control table. So a window's controls read
// as a table of rows, and the bytes come out of the typed encoder.
#include <cstdint>

#include "platform/runtime/Color.h"
#include "platform/runtime/LayoutTable.h"

// Not in a control array.
inline constexpr std::int32_t NoIndex = INT32_MIN;

struct Bounds {
  std::int32_t left, top, width, height;
};

struct Anchors {
  bool left = true, top = true, right = false, bottom = false;
};

// The 18 entries every window's table holds, in the same order.
struct WindowRow {
  std::int32_t width, height;
  const char* title;
  bool hasCloseButton;
  bool hasMinimizeButton;
  bool resizeable;
  bool visible;
};
Text WindowTable(const WindowRow& row);

struct LabelRow {
  const char* name;
  Bounds bounds;
  Anchors anchors;
  std::int32_t tabIndex;
  bool tabStop;
  bool multiline;
  std::int32_t textAlignment;  // 0 default (from the left), 2 centred
  const char* text;
  bool bold;
  bool underline;
  float fontSize;  // 0: the framework's default size
  // A 29th entry, InitialParent, where the label's table has it.
  bool withInitialParent = false;
};
Text LabelTable(const LabelRow& row);

struct TextFieldRow {
  const char* name;
  Bounds bounds;
  std::int32_t tabIndex;
  std::int32_t maximumCharacters;
};
Text TextFieldTable(const TextFieldRow& row);

// Separators and image views store the same 24 entries.
struct PlainControlRow {
  const char* name;
  Bounds bounds;
  Anchors anchors;
  std::int32_t tabIndex;
  bool allowTabStop;
};
Text PlainControlTable(const PlainControlRow& row);

// The colours of a custom button, in their stored order.
struct CustomButtonColours {
  Color button, disabledButton, buttonDown, text, disabledText, splitLine, focus, buttonHover;
};

struct CustomButtonRow {
  const char* name;
  Bounds bounds;
  Anchors anchors;
  std::int32_t tabIndex;
  const char* caption;
  CustomButtonColours colours;
  CustomButtonColours darkColours;
  // The program's buttons keep the light colours in the dark appearance.
  bool separateDarkModeStyle = false;
};
Text CustomButtonTable(const CustomButtonRow& row);

struct PushButtonRow {
  const char* name;
  Bounds bounds;
  std::int32_t tabIndex;
  const char* caption;
};
Text PushButtonTable(const PushButtonRow& row);

struct TextAreaRow {
  const char* name;
  Bounds bounds;
  Anchors anchors;
  std::int32_t tabIndex;
};
Text TextAreaTable(const TextAreaRow& row);

struct BevelButtonRow {
  const char* name;
  Bounds bounds;
  Anchors anchors;
  std::int32_t tabIndex;
  const char* caption;
  const char* fontName;
};
Text BevelButtonTable(const BevelButtonRow& row);
