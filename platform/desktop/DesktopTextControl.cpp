/*
 * Implements what text fields and text areas share. The class record binds slot 5 to Constructor
 * and lists the events with this class as sender. Its properties come in three groups: the text
 * control's own settings, then FontProperties, then the two colours. Each setter stores its value.
 * Once made_ is set, SetText also pushes the text through ShowText, and most setters push the
 * settings through ApplySettings via SettingsChanged. Before the widget exists, values are only
 * stored, and Constructor replays them all once CreateEditor has run.
 */
#include "platform/desktop/DesktopTextControl.h"

#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/FrameworkTypes.h"
#include "platform/runtime/Property.h"

// The record is built on the first call and the same one is returned afterwards. vtableSize
// FirstOwnSlot (9) makes room for slots 6 to 8, which a subclass's record binds to its widget
// code.
const ClassRecord& DesktopTextControl::Lookup_() {
  // No allocator of its own: a text control is always a field or an area.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .vtableSize = FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               Slots::Constructor.index, BindOf<&DesktopTextControl::Constructor>()},
          },
      .events =
          {
              {"Closing", "%%o<DesktopTextControl>"},
              {"ConstructContextualMenu", "%b%o<DesktopTextControl>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopTextControl>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopTextControl>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopTextControl>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopTextControl>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopTextControl>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopTextControl>"},
              {"FocusReceived", "%%o<DesktopTextControl>"},
              {"KeyDown", "%b%o<DesktopTextControl>s"},
              {"KeyUp", "%%o<DesktopTextControl>s"},
              {"MouseDown", "%b%o<DesktopTextControl>i4i4"},
              {"MouseDrag", "%%o<DesktopTextControl>i4i4"},
              {"MouseEnter", "%%o<DesktopTextControl>"},
              {"MouseExit", "%%o<DesktopTextControl>"},
              {"MouseMove", "%%o<DesktopTextControl>i4i4"},
              {"MouseUp", "%%o<DesktopTextControl>i4i4"},
              {"MouseWheel", "%b%o<DesktopTextControl>i4i4i4i4"},
              {"Opening", "%%o<DesktopTextControl>"},
              {"SelectionChanged", "%%o<DesktopTextControl>"},
              {"TextChanged", "%%o<DesktopTextControl>"},
          },
      .replaceEvents = true,
      .properties = JoinProperties({
          {
              Accessors<&DesktopTextControl::Text, &DesktopTextControl::SetText>("Text", "s"),
              Accessors<&DesktopTextControl::TextAlignment,
                        &DesktopTextControl::SetTextAlignment>("TextAlignment", "i4"),
              Accessors<&DesktopTextControl::ReadOnly, &DesktopTextControl::SetReadOnly>(
                  "ReadOnly", "b"),
              Accessors<&DesktopTextControl::HasBorder, &DesktopTextControl::SetHasBorder>(
                  "HasBorder", "b"),
              Accessors<&DesktopTextControl::MaximumCharactersAllowed,
                        &DesktopTextControl::SetMaximumCharactersAllowed>(
                  "MaximumCharactersAllowed", "i4"),
              Accessors<&DesktopTextControl::Format, &DesktopTextControl::SetFormat>("Format",
                                                                                   "s"),
              Accessors<&DesktopTextControl::AllowSpellChecking,
                        &DesktopTextControl::SetAllowSpellChecking>("AllowSpellChecking", "b"),
              Accessors<&DesktopTextControl::AllowTabs, &DesktopTextControl::SetAllowTabs>(
                  "AllowTabs", "b"),
              Accessors<&DesktopTextControl::AllowFocusRing,
                        &DesktopTextControl::SetAllowFocusRing>("AllowFocusRing", "b"),
              Accessors<&DesktopTextControl::ValidationMask,
                        &DesktopTextControl::SetValidationMask>("ValidationMask", "s"),
          },
          FontProperties(),
          {
              Accessors<&DesktopTextControl::TextColor, &DesktopTextControl::SetTextColor>(
                  "TextColor", "o<ColorGroup>"),
              Accessors<&DesktopTextControl::BackgroundColor,
                        &DesktopTextControl::SetBackgroundColor>("BackgroundColor",
                                                                 "o<ColorGroup>"),
          },
      }),
  });
  return record;
}

DesktopTextControl::DesktopTextControl() = default;
DesktopTextControl::~DesktopTextControl() = default;

// CreateEditor must come first: ShowText and ApplySettings do nothing while the subclass has no
// widget.
void DesktopTextControl::Constructor() {
  Call(*this, Slots::CreateEditor);
  made_ = true;
  // Whatever was set before the widget existed shows now.
  Call(*this, Slots::ShowText, ::Text(text_));
  // Settings stored before creation, such as a read-only flag or an alignment, are written to the
  // new widget here in a single pass.
  Call(*this, Slots::ApplySettings);
  // Last, so that the base's SyncWidget and Place see the widget that CreateEditor attached.
  DesktopUIControl::Constructor();
}

// Before CreateEditor has run, a changed setting is only stored, and Constructor applies it later
// with the rest.
void DesktopTextControl::SettingsChanged() {
  if (made_) Call(*this, Slots::ApplySettings);
}

// The result refers to text_, which the widget's change handler overwrites through TakeEditorText,
// so a caller that keeps the reference sees later edits.
const ::Text& DesktopTextControl::Text() const {
  RequireMainThread("DesktopTextControl.Text");
  return text_;
}

// text_ is stored even before creation so that Constructor can show it. No character limit
// applies: with a limit of 5, SetText of an 8-character text shows all 8.
void DesktopTextControl::SetText(const ::Text& text) {
  text_ = text;
  if (made_) Call(*this, Slots::ShowText, ::Text(text));
}

void DesktopTextControl::SetTextAlignment(std::int32_t alignment) {
  // An unknown code shows as the default rather than failing a whole table.
  alignment_ = TextAlignments::Known(alignment);
  SettingsChanged();
}

void DesktopTextControl::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  SettingsChanged();
}

void DesktopTextControl::SetHasBorder(bool hasBorder) {
  hasBorder_ = hasBorder;
  SettingsChanged();
}

// Example: -3 is stored as 0, and 0 is read as no limit; 40 is stored as 40 and is checked only
// against what the user types.
void DesktopTextControl::SetMaximumCharactersAllowed(std::int32_t maximum) {
  // A negative limit means as little as none.
  maximumCharacters_ = maximum > 0 ? maximum : 0;
  SettingsChanged();
}

// No SettingsChanged here: the pattern is read only when a field loses the focus, so there is
// nothing to write to the widget.
void DesktopTextControl::SetFormat(const ::Text& format) { format_ = format; }

void DesktopTextControl::SetAllowSpellChecking(bool allow) {
  allowSpellChecking_ = allow;
  SettingsChanged();
}

void DesktopTextControl::SetAllowTabs(bool allow) {
  allowTabs_ = allow;
  SettingsChanged();
}

void DesktopTextControl::SetAllowFocusRing(bool allow) {
  allowFocusRing_ = allow;
  SettingsChanged();
}

// An empty mask is stored without complaint; a non-empty one is reported through RaiseUnsupported
// before the assignment.
void DesktopTextControl::SetValidationMask(const ::Text& mask) {
  if (!mask.empty()) RaiseUnsupported(ClassName, "ValidationMask");
  validationMask_ = mask;
}

// Colours bypass SettingsChanged and made_: style_.Apply writes them itself once the style is
// attached to a widget.
void DesktopTextControl::SetTextColor(Ref<ColorGroup> color) {
  style_.textColor = std::move(color);
  style_.Apply();
}

void DesktopTextControl::SetBackgroundColor(Ref<ColorGroup> color) {
  style_.backgroundColor = std::move(color);
  style_.Apply();
}
