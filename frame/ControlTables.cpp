/*
 * Turns the rows declared in ControlTables.h into encoded layout tables, one encoder per control
 * kind. Each encoder chains entries onto a LayoutTable in the order its kind stores them, takes
 * the varying values from the row, fixes the rest, and returns the encoded result of Bytes(). Head
 * writes the shared opening of name, index, bounds and the four locks, so entry order depends on
 * where it is called. The label, text field, custom button and push button encoders start with
 * Head; the separator encoder writes seven entries first. The window, text area and bevel button
 * encoders write every entry themselves.
 */
#include "frame/ControlTables.h"

namespace {

// The entries that open most control tables: name, index, bounds, anchors.
void Head(LayoutTable& table, const char* name, const Bounds& bounds, const Anchors& anchors) {
  // Index is always NoIndex, so no control built here sits in a control array. Each call appends
  // after the last one, so the chain order is the stored order.
  table.String("Name", name)
      .Integer("Index", NoIndex)
      .Integer("Left", bounds.left)
      .Integer("Top", bounds.top)
      .Integer("Width", bounds.width)
      .Integer("Height", bounds.height)
      .Boolean("LockLeft", anchors.left)
      .Boolean("LockTop", anchors.top)
      .Boolean("LockRight", anchors.right)
      .Boolean("LockBottom", anchors.bottom);
}

}  // namespace

// Only size, title, close and minimize buttons, resizing and visibility come from the row. Every
// window gets the same 64 to 32000 size limits, with no maximize or full-screen button and a title
// bar, for the 18 entries the header counts.
Text WindowTable(const WindowRow& row) {
  return LayoutTable()
      .Integer("Width", row.width)
      .Integer("Height", row.height)
      .Integer("MinimumWidth", 64)
      .Integer("MinimumHeight", 64)
      .Integer("MaximumWidth", 32000)
      .Integer("MaximumHeight", 32000)
      .Integer("Type", 0)
      .String("Title", row.title)
      .Boolean("HasCloseButton", row.hasCloseButton)
      .Boolean("HasMaximizeButton", false)
      .Boolean("HasMinimizeButton", row.hasMinimizeButton)
      .Boolean("HasFullScreenButton", false)
      .Boolean("HasTitleBar", true)
      .Boolean("Resizeable", row.resizeable)
      .Boolean("FullScreen", false)
      .Integer("DefaultLocation", 2)
      .Boolean("Visible", row.visible)
      .Boolean("HasBackgroundColor", false)
      .Bytes();
}

// The ten entries of Head plus these eighteen make 28. Selectable, italic, the System font and
// font unit 0 are the same for every label.
Text LabelTable(const LabelRow& row) {
  LayoutTable table;
  Head(table, row.name, row.bounds, row.anchors);
  table.Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", row.tabStop)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .String("Tooltip", "")
      .Boolean("Multiline", row.multiline)
      .Boolean("Selectable", false)
      .Integer("TextAlignment", row.textAlignment)
      .Boolean("Transparent", false)
      .String("Text", row.text)
      .Boolean("Visible", true)
      .Boolean("Bold", row.bold)
      .Boolean("Italic", false)
      .String("FontName", "System")
      .Boolean("Underline", row.underline)
      .Single("FontSize", row.fontSize)
      .Byte("FontUnit", 0);
  // Appended last, after FontUnit, and only on request. Rows that leave withInitialParent at its
  // default false, as all the calculator's labels do, encode 28 entries instead of 29.
  if (row.withInitialParent) table.String("InitialParent", "");
  return table.Bytes();
}

// Passing Anchors{} locks every text field to the left and top only, whatever its place. Besides
// name, bounds and tab index, only the character limit varies: 3 for a temperature field, 2 for
// the humidity and wind speed fields.
Text TextFieldTable(const TextFieldRow& row) {
  LayoutTable table;
  Head(table, row.name, row.bounds, Anchors{});
  // Font, bold text, alignment 2 and an empty starting text are the same for every field, so a
  // calculator field starts blank until typed into.
  table.Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", true)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .String("Format", "#")
      .String("Tooltip", "")
      .Boolean("Password", false)
      .Boolean("Transparent", false)
      .Boolean("AllowFocusRing", true)
      .Boolean("Visible", true)
      .String("FontName", "System")
      .Single("FontSize", 15.0f)
      .Byte("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .String("Hint", "")
      .String("Text", "")
      .Boolean("AllowTabs", false)
      .Integer("TextAlignment", 2)
      .Boolean("AllowSpellChecking", false)
      .Integer("MaximumCharactersAllowed", row.maximumCharacters)
      .String("ValidationMask", "")
      .Boolean("ReadOnly", false);
  return table.Bytes();
}

// The seven entries before Head, then Head's ten and seven after, make the 24 the header gives for
// separators and image views. Moving the Head call would change the stored order.
Text PlainControlTable(const PlainControlRow& row) {
  LayoutTable table;
  table.Integer("PanelIndex", 0)
      .Integer("_mIndex", 0)
      .String("_mInitialParent", "")
      .String("_mName", "")
      .Integer("_mPanelIndex", 0)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Transparent", false);
  Head(table, row.name, row.bounds, row.anchors);
  // TabPanelIndex comes before TabIndex here, the reverse of the label and text field tables.
  table.Integer("TabPanelIndex", 0)
      .Integer("TabIndex", row.tabIndex)
      .String("InitialParent", "")
      .Boolean("Visible", true)
      .String("Tooltip", "")
      .Boolean("Enabled", true)
      .Boolean("AllowTabStop", row.allowTabStop);
  return table.Bytes();
}

// Both colour sets are written in the CustomButtonColours field order, the light set under plain
// names and the dark set under DM names. Both are stored whether or not separateDarkModeStyle is
// set, so a row must always supply dark colours.
Text CustomButtonTable(const CustomButtonRow& row) {
  const CustomButtonColours& light = row.colours;
  const CustomButtonColours& dark = row.darkColours;
  LayoutTable table;
  Head(table, row.name, row.bounds, row.anchors);
  // Caption is the only text taken from the row. Font, size 15, bold and caption alignment 2 are
  // shared by every custom button.
  table.Integer("TabPanelIndex", 0)
      .Integer("TabIndex", row.tabIndex)
      .Boolean("TabStop", true)
      .String("InitialParent", "")
      .Boolean("Visible", true)
      .String("Tooltip", "")
      .Boolean("Enabled", true)
      .String("Caption", row.caption)
      .String("AccessibilityLabel", "")
      .Integer("CaptionAlign", 2)
      .Integer("CaptionPlacement", 0)
      .Integer("CaptionDeltaX", 0)
      .Integer("CaptionDeltaY", 0)
      .Integer("IconAlign", 2)
      .Integer("IconDeltaX", 0)
      .Integer("IconDeltaY", 0)
      .Boolean("HasDBBackColor", false)
      .Colour("DBBackColor", Color{0xFFFFFFFF})  // white, fully transparent: not in effect
      .Boolean("HasHoverColor", false)
      .String("FontName", "System")
      .Single("FontSize", 15.0f)
      .Integer("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .Integer("ButtonType", 0)
      .Boolean("AcceptFocus", false)
      .Boolean("ToolButton", false)
      .Boolean("DoubleBuffer", false)
      .Boolean("Value", false)
      .Integer("MinWidth", 0)
      .Integer("MaxWidth", 0)
      .Boolean("AutoWidth", false)
      .Integer("FocusDrawingType", 0)
      .Colour("ButtonColor", light.button)
      .Colour("DisabledButtonColor", light.disabledButton)
      .Colour("ButtonDownColor", light.buttonDown)
      .Colour("TextColor", light.text)
      .Colour("DisabledTextColor", light.disabledText)
      .Colour("SplitLineColor", light.splitLine)
      .Boolean("UseSystemFocusColor", true)
      .Colour("FocusColor", light.focus)
      .Colour("ButtonHoverColor", light.buttonHover)
      .Boolean("SeparateDarkModeStyle", row.separateDarkModeStyle)
      .Colour("DMButtonColor", dark.button)
      .Colour("DMDisabledButtonColor", dark.disabledButton)
      .Colour("DMButtonDownColor", dark.buttonDown)
      .Colour("DMTextColor", dark.text)
      .Colour("DMDisabledTextColor", dark.disabledText)
      .Colour("DMSplitLineColor", dark.splitLine)
      .Boolean("DMUseSystemFocusColor", true)
      .Colour("DMFocusColor", dark.focus)
      .Colour("DMButtonHoverColor", dark.buttonHover)
      .Integer("ButtonShape", 0)
      .Double("ArcSize", 8.0);
  return table.Bytes();
}

// Every push button is written as the default button and locked to the left and top through
// Anchors{}. Its System font is 12, where the other controls use 15.
Text PushButtonTable(const PushButtonRow& row) {
  LayoutTable table;
  Head(table, row.name, row.bounds, Anchors{});
  table.Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", true)
      .Boolean("AllowAutoDeactivate", true)
      .Integer("MacButtonStyle", 0)
      .Boolean("Cancel", false)
      .String("Caption", row.caption)
      .Boolean("Default", true)
      .Boolean("Enabled", true)
      .String("Tooltip", "")
      .Boolean("Transparent", false)
      .Boolean("Visible", true)
      .String("FontName", "System")
      .Single("FontSize", 12.0f)
      .Byte("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false);
  return table.Bytes();
}

// Stored in the ASCII order of the entries' names.
Text TextAreaTable(const TextAreaRow& row) {
  // Head cannot be used here: sorted by name, Height comes before Index, Index before Left, and
  // Name falls between MaximumCharactersAllowed and ReadOnly, so the bounds and locks are spread
  // through the chain by hand.
  return LayoutTable()
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("AllowFocusRing", true)
      .Boolean("AllowSpellChecking", true)
      .Boolean("AllowStyledText", true)
      .Boolean("AllowTabs", false)
      .Boolean("Bold", false)
      .Boolean("Enabled", true)
      .String("FontName", "System")
      .Single("FontSize", 14.0f)
      .Byte("FontUnit", 0)
      .String("Format", "")
      .Boolean("HasBorder", true)
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", true)
      .Integer("Height", row.bounds.height)
      .Boolean("HideSelection", true)
      .Integer("Index", NoIndex)
      .Boolean("Italic", false)
      .Integer("Left", row.bounds.left)
      .Double("LineHeight", 0.0)
      .Double("LineSpacing", 1.0)
      .Boolean("LockBottom", row.anchors.bottom)
      .Boolean("LockLeft", row.anchors.left)
      .Boolean("LockRight", row.anchors.right)
      .Boolean("LockTop", row.anchors.top)
      .Integer("MaximumCharactersAllowed", 0)
      .Boolean("Multiline", true)
      .String("Name", row.name)
      .Boolean("ReadOnly", false)
      .Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", false)
      .String("Text", "")
      .Integer("TextAlignment", 0)
      .String("Tooltip", "")
      .Integer("Top", row.bounds.top)
      .Boolean("Transparent", false)
      .Boolean("Underline", false)
      .Integer("UnicodeMode", 1)
      .String("ValidationMask", "")
      .Boolean("Visible", true)
      .Integer("Width", row.bounds.width)
      .Bytes();
}

// Stored in the ASCII order of the entries' names, so the four that begin
// with an underscore come last.
Text BevelButtonTable(const BevelButtonRow& row) {
  // Unlike the other encoders, this one takes the font name from the row. The underscore entries
  // sort last because '_' is 95 in ASCII, above every capital letter (65 to 90) that begins the
  // other names.
  return LayoutTable()
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("AllowFocus", true)
      .Boolean("AllowTabStop", false)
      .Integer("BevelStyle", 0)
      .Boolean("Bold", true)
      .Integer("ButtonStyle", 0)
      .String("Caption", row.caption)
      .Integer("CaptionAlignment", 3)
      .Integer("CaptionDelta", 0)
      .Integer("CaptionPosition", 1)
      .Boolean("Enabled", true)
      .String("FontName", row.fontName)
      .Single("FontSize", 15.0f)
      .Byte("FontUnit", 0)
      .Boolean("HasBackgroundColor", true)
      .Integer("Height", row.bounds.height)
      .Integer("IconAlignment", 0)
      .Integer("IconDeltaX", 0)
      .Integer("IconDeltaY", 0)
      .Integer("Index", NoIndex)
      .String("InitialParent", "")
      .Boolean("Italic", false)
      .Integer("Left", row.bounds.left)
      .Boolean("LockBottom", row.anchors.bottom)
      .Boolean("LockLeft", row.anchors.left)
      .Boolean("LockRight", row.anchors.right)
      .Boolean("LockTop", row.anchors.top)
      .Integer("MenuStyle", 0)
      .String("Name", row.name)
      .Integer("PanelIndex", 0)
      .Integer("TabIndex", row.tabIndex)
      .Integer("TabPanelIndex", 0)
      .String("Tooltip", "")
      .Integer("Top", row.bounds.top)
      .Boolean("Transparent", false)
      .Boolean("Underline", false)
      .Boolean("Value", false)
      .Boolean("Visible", true)
      .Integer("Width", row.bounds.width)
      .Integer("_mIndex", 0)
      .String("_mInitialParent", "")
      .String("_mName", "")
      .Integer("_mPanelIndex", 0)
      .Bytes();
}
