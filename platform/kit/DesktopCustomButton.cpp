/*
 * Defines the custom button's class record: its constructor slot, its full event list and its
 * properties, where Field rows only store a value, Drawn rows store it and redraw, and Accessors
 * rows go through the setters below. Constructor makes a table-sized GtkButton and connects its
 * draw, clicked and state-flags-changed signals to static handlers that get `this` as user data;
 * the destructor disconnects them. Each draw asks PaintNow for the colours, fills a rounded face,
 * fits and centres the caption on it, then draws the focus ring on top. Setters called before
 * Constructor only store their value, since every widget update first checks button_.
 */
#include "platform/kit/DesktopCustomButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/desktop/Framework.h"
#include "platform/desktop/TableSized.h"
#include "platform/desktop/TextFit.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

// A stored property that changes how the face looks: setting it redraws.
template <auto Member>
struct DrawnField;

// T comes from the member pointer's own type, so each row reads and writes the field as exactly
// that type. Get copies the field into a T before converting it.
template <class T, T DesktopCustomButton::*Member>
struct DrawnField<Member> {
  static Value Get(Object& self) { return ToValue(T(static_cast<DesktopCustomButton&>(self).*Member)); }
  static void Set(Object& self, const Value& value) {
    auto& button = static_cast<DesktopCustomButton&>(self);
    // FromValue raises before the assignment when the value is of another kind, so a rejected
    // value leaves the field as it was and queues no redraw.
    button.*Member = FromValue<T>(value);
    button.Redraw();
  }
};

namespace {

// Builds a property row just as Field rows are built, but with DrawnField's setter, which redraws
// after storing.
template <auto Member>
FrameworkProperty Drawn(const char* name, const char* type) {
  return {name, type, &DrawnField<Member>::Get, &DrawnField<Member>::Set};
}

// Points between the caption and each side of the face: the focus ring's
// two and the face's own edge, which no glyph touches.
constexpr int CaptionMargin = 4;

// Channels are 0 to 255 and Cairo takes 0 to 1: a red of 255 becomes 1.0 and 128 about 0.502.
// Opacity is passed through unscaled.
void SetSource(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0,
                        color.Opacity());
}

// A rectangle whose corners are arcs `arc` across, as a round rectangle's
// arcs are given; the arc never exceeds the rectangle.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double arc) {
  // Half the arc is the radius, clamped to half the shorter side: an arc of 8 on a 100 by 30 face
  // gives a radius of 4, and an arc of 80 gives 40, clamped to 15, which makes fully round ends.
  double radius = std::clamp(arc / 2.0, 0.0, std::min(width, height) / 2.0);
  constexpr double quarter = std::numbers::pi / 2.0;
  // Starts a new sub-path, so no line joins the first arc to whatever point the context had
  // before.
  cairo_new_sub_path(cr);
  // The corners go top-right, bottom-right, bottom-left, top-left, which is clockwise with Cairo's
  // y axis pointing down. Each cairo_arc adds a straight line from the end of the previous arc,
  // and those lines are the straight edges.
  cairo_arc(cr, x + width - radius, y + radius, radius, -quarter, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, quarter);
  cairo_arc(cr, x + radius, y + height - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
  // Closing adds the top edge, from the top-left arc's end back to the first arc's start.
  cairo_close_path(cr);
}

// The kit's plug-in entry point: the framework resolves the kit's classes at
// start-up (InitPluginEntrypoints_).
const bool pluginRegistered = (RegisterPluginClass(&DesktopCustomButton::Lookup_), true);

}  // namespace

// The record is built once, on the first call, and kept in a function-local static. vtableSize is
// the base's FirstOwnSlot, so the class adds no slots of its own; its Constructor fills the base's
// Constructor slot.
const ClassRecord& DesktopCustomButton::Lookup_() {
  using B = DesktopCustomButton;
  // replaceEvents makes this list the class's events in place of the base's. Pressed is at index
  // 21, counting from zero, which is the number Events::Pressed uses, so adding or removing an
  // event before it means changing that number too. HasHoverColor is a Drawn row while
  // HasDBBackColor is a plain Field, because only the first affects the face.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .base = &DesktopUIControl::Lookup_(),
      .allocate = &Allocate<DesktopCustomButton>,
      .instanceSize = sizeof(DesktopCustomButton),
      .vtableSize = DesktopUIControl::FirstOwnSlot,
      .members =
          {
              {"Constructor", "%%", MemberFlags::Public | MemberFlags::Virtual,
               DesktopUIControl::Slots::Constructor.index, BindOf<&B::Constructor>()},
          },
      // The kit's whole list, alphabetical: the program finds Pressed by its
      // number.
      .events =
          {
              {"Closing", "%%o<DesktopCustomButton>"},
              {"ConstructContextualMenu", "%b%o<DesktopCustomButton>o<DesktopMenuItem>i4i4"},
              {"ContextualMenuItemSelected", "%b%o<DesktopCustomButton>o<DesktopMenuItem>"},
              {"DragEnter", "%b%o<DesktopCustomButton>o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DesktopCustomButton>o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%o<DesktopCustomButton>i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DesktopCustomButton>o<DragItem>i4<DragItem.Types>"},
              {"FocusLost", "%%o<DesktopCustomButton>"},
              {"FocusReceived", "%%o<DesktopCustomButton>"},
              {"KeyDown", "%b%o<DesktopCustomButton>s"},
              {"KeyUp", "%%o<DesktopCustomButton>s"},
              {"MenuSelected", "%%o<DesktopCustomButton>o<DesktopMenuItem>"},
              {"MouseDown", "%b%o<DesktopCustomButton>i4i4"},
              {"MouseDrag", "%%o<DesktopCustomButton>i4i4"},
              {"MouseEnter", "%%o<DesktopCustomButton>"},
              {"MouseExit", "%%o<DesktopCustomButton>"},
              {"MouseMove", "%%o<DesktopCustomButton>i4i4"},
              {"MouseUp", "%%o<DesktopCustomButton>i4i4"},
              {"MouseWheel", "%b%o<DesktopCustomButton>i4i4i4i4"},
              {"Opening", "%%o<DesktopCustomButton>"},
              {"Paint", "%%o<DesktopCustomButton>o<Graphics>"},
              {"Pressed", "%%o<DesktopCustomButton>"},
              {"ValueChanged", "%%o<DesktopCustomButton>"},
          },
      .replaceEvents = true,
      .properties =
          {
              Accessors<&B::Caption, &B::SetCaption>("Caption", "s"),
              Accessors<&B::AccessibilityLabel, &B::SetAccessibilityLabel>("AccessibilityLabel",
                                                                          "s"),
              Field<&B::captionAlign_>("CaptionAlign", "i4"),
              Field<&B::captionPlacement_>("CaptionPlacement", "i4"),
              Field<&B::captionDeltaX_>("CaptionDeltaX", "i4"),
              Field<&B::captionDeltaY_>("CaptionDeltaY", "i4"),
              Field<&B::iconAlign_>("IconAlign", "i4"),
              Field<&B::iconDeltaX_>("IconDeltaX", "i4"),
              Field<&B::iconDeltaY_>("IconDeltaY", "i4"),
              Field<&B::hasDBBackColor_>("HasDBBackColor", "b"),
              Field<&B::dbBackColor_>("DBBackColor", "c"),
              Drawn<&B::hasHoverColor_>("HasHoverColor", "b"),
              Accessors<&B::FontName, &B::SetFontName>("FontName", "s"),
              Accessors<&B::FontSize, &B::SetFontSize>("FontSize", "f4"),
              Accessors<&B::FontUnit, &B::SetFontUnit>("FontUnit", "i4"),
              Accessors<&B::Bold, &B::SetBold>("Bold", "b"),
              Accessors<&B::Italic, &B::SetItalic>("Italic", "b"),
              Accessors<&B::Underline, &B::SetUnderline>("Underline", "b"),
              Field<&B::buttonType_>("ButtonType", "i4"),
              Accessors<&B::AcceptFocus, &B::SetAcceptFocus>("AcceptFocus", "b"),
              Field<&B::toolButton_>("ToolButton", "b"),
              Field<&B::doubleBuffer_>("DoubleBuffer", "b"),
              Field<&B::value_>("Value", "b"),
              Field<&B::minWidth_>("MinWidth", "i4"),
              Field<&B::maxWidth_>("MaxWidth", "i4"),
              Field<&B::autoWidth_>("AutoWidth", "b"),
              Field<&B::focusDrawingType_>("FocusDrawingType", "i4"),
              Drawn<&B::buttonColor_>("ButtonColor", "c"),
              Drawn<&B::disabledButtonColor_>("DisabledButtonColor", "c"),
              Drawn<&B::buttonDownColor_>("ButtonDownColor", "c"),
              Drawn<&B::textColor_>("TextColor", "c"),
              Drawn<&B::disabledTextColor_>("DisabledTextColor", "c"),
              Drawn<&B::splitLineColor_>("SplitLineColor", "c"),
              Drawn<&B::useSystemFocusColor_>("UseSystemFocusColor", "b"),
              Drawn<&B::focusColor_>("FocusColor", "c"),
              Drawn<&B::buttonHoverColor_>("ButtonHoverColor", "c"),
              Drawn<&B::separateDarkModeStyle_>("SeparateDarkModeStyle", "b"),
              Drawn<&B::dmButtonColor_>("DMButtonColor", "c"),
              Drawn<&B::dmDisabledButtonColor_>("DMDisabledButtonColor", "c"),
              Drawn<&B::dmButtonDownColor_>("DMButtonDownColor", "c"),
              Drawn<&B::dmTextColor_>("DMTextColor", "c"),
              Drawn<&B::dmDisabledTextColor_>("DMDisabledTextColor", "c"),
              Drawn<&B::dmSplitLineColor_>("DMSplitLineColor", "c"),
              Drawn<&B::dmUseSystemFocusColor_>("DMUseSystemFocusColor", "b"),
              Drawn<&B::dmFocusColor_>("DMFocusColor", "c"),
              Drawn<&B::dmButtonHoverColor_>("DMButtonHoverColor", "c"),
              Field<&B::buttonShape_>("ButtonShape", "i4"),
              Drawn<&B::arcSize_>("ArcSize", "f8"),
          },
  });
  return record;
}

// Fields keep their initializers. button_ stays null until Constructor runs.
DesktopCustomButton::DesktopCustomButton() = default;

// Removes every handler whose user data is this object, which covers the three connected in
// Constructor.
DesktopCustomButton::~DesktopCustomButton() {
  // The button may outlive this object inside a window being torn down; it
  // must not call back into it.
  if (button_) g_signal_handlers_disconnect_by_data(button_, this);
}

// button_ is set and the signals are connected before AttachWidget, and UpdateAccessibleName needs
// button_. ApplyFocusSettings runs last, after the base's set-up.
void DesktopCustomButton::Constructor() {
  // No child: the caption is drawn with the face, and the accessible name
  // carries it to assistive technology.
  GtkWidget* button = NewTableSized(GTK_TYPE_BUTTON);
  button_ = GTK_BUTTON(button);
  g_signal_connect(button, "draw", G_CALLBACK(&DesktopCustomButton::OnDraw), this);
  g_signal_connect(button, "clicked", G_CALLBACK(&DesktopCustomButton::OnClicked), this);
  g_signal_connect(button, "state-flags-changed",
                   G_CALLBACK(&DesktopCustomButton::OnStateFlagsChanged), this);
  AttachWidget(button);
  UpdateAccessibleName();
  DesktopUIControl::Constructor();
  ApplyFocusSettings();
}

// Before Constructor there is no widget, so this does nothing; the first draw reads the fields as
// they stand then.
void DesktopCustomButton::Redraw() {
  if (button_) gtk_widget_queue_draw(GTK_WIDGET(button_));
}

void DesktopCustomButton::UpdateAccessibleName() {
  if (!button_) return;
  // An empty label falls back to the caption. When both are empty, the accessible name is empty.
  const Text& name = accessibilityLabel_.empty() ? caption_ : accessibilityLabel_;
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(button_)), name.c_str());
}

void DesktopCustomButton::ApplyFocusSettings() {
  if (!button_) return;
  // SetTakesFocus decides whether the button can have the keyboard focus at all; focus-on-click
  // only decides whether a click gives it.
  SetTakesFocus(acceptFocus_);
  // A click must not take the focus from the field the user is typing in.
  gtk_widget_set_focus_on_click(GTK_WIDGET(button_), acceptFocus_);
}

void DesktopCustomButton::SetCaption(const Text& caption) {
  caption_ = caption;
  UpdateAccessibleName();
  Redraw();
}

void DesktopCustomButton::SetAccessibilityLabel(const Text& label) {
  accessibilityLabel_ = label;
  UpdateAccessibleName();
}

void DesktopCustomButton::SetAcceptFocus(bool accept) {
  acceptFocus_ = accept;
  ApplyFocusSettings();
}

void DesktopCustomButton::SetBold(bool bold) {
  font_.bold = bold;
  Redraw();
}

void DesktopCustomButton::SetItalic(bool italic) {
  font_.italic = italic;
  Redraw();
}

void DesktopCustomButton::SetUnderline(bool underline) {
  font_.underline = underline;
  Redraw();
}

void DesktopCustomButton::SetFontName(const Text& name) {
  font_.name = name;
  Redraw();
}

void DesktopCustomButton::SetFontSize(float size) {
  font_.size = size;
  Redraw();
}

void DesktopCustomButton::SetFontUnit(std::int32_t unit) {
  // fontUnit_ keeps the full code so FontUnit returns what was set. For example, 300 is stored as
  // given while font_.unit becomes 0; -1 is handled the same way.
  fontUnit_ = unit;
  // The drawing font knows the units as one byte; a code beyond that is
  // none it knows, and draws in points.
  font_.unit = (unit >= 0 && unit <= 255) ? static_cast<std::uint8_t>(unit) : 0;
  Redraw();
}

DesktopCustomButton::Paint DesktopCustomButton::PaintNow() const {
  // The DM* colours are chosen only when SeparateDarkModeStyle is set and the desktop is dark, and
  // this is checked again on every draw.
  bool dark = separateDarkModeStyle_ && IsDarkAppearance();
  GtkStateFlags state =
      button_ ? gtk_widget_get_state_flags(GTK_WIDGET(button_)) : GTK_STATE_FLAG_NORMAL;
  // The widget is insensitive when it or any of its ancestors is disabled, so a disabled container
  // also shows the disabled face.
  bool disabled = !Enabled() || (button_ && !gtk_widget_is_sensitive(GTK_WIDGET(button_)));
  if (disabled)
    return {dark ? dmDisabledButtonColor_ : disabledButtonColor_,
            dark ? dmDisabledTextColor_ : disabledTextColor_};
  Color caption = dark ? dmTextColor_ : textColor_;
  // Pressed is checked before hover, so a button pressed under the pointer shows ButtonDownColor.
  if (state & GTK_STATE_FLAG_ACTIVE) return {dark ? dmButtonDownColor_ : buttonDownColor_, caption};
  if (hasHoverColor_ && (state & GTK_STATE_FLAG_PRELIGHT))
    return {dark ? dmButtonHoverColor_ : buttonHoverColor_, caption};
  return {dark ? dmButtonColor_ : buttonColor_, caption};
}

void DesktopCustomButton::Draw(cairo_t* cr) {
  // Only OnDraw calls this, on button_'s own draw signal, so button_ is set here.
  GtkWidget* widget = GTK_WIDGET(button_);
  double width = gtk_widget_get_allocated_width(widget);
  double height = gtk_widget_get_allocated_height(widget);
  Paint paint = PaintNow();

  RoundedRectangle(cr, 0, 0, width, height, arcSize_);
  SetSource(cr, paint.face);
  cairo_fill(cr);

  if (!caption_.empty()) {
    // The layout uses the widget's Pango context. The description from Describe is freed right
    // after setting it, because the layout keeps its own copy; the attribute list is released the
    // same way, because the layout holds its own reference.
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, caption_.c_str());
    PangoFontDescription* description = WidgetStyle::Describe(font_);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    if (font_.underline) {
      PangoAttrList* attributes = pango_attr_list_new();
      // A new attribute covers the whole text by default, so the entire caption is underlined.
      pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      pango_layout_set_attributes(layout, attributes);
      pango_attr_list_unref(attributes);
    }
    // The caption keeps clear of the face's edges, where the focus ring is
    // drawn; one wider than that is drawn smaller, whole.
    TextFit::Fit(layout, static_cast<int>(width) - 2 * CaptionMargin, static_cast<int>(height));
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    // Centred on the face, and held to it.
    cairo_save(cr);
    RoundedRectangle(cr, 0, 0, width, height, arcSize_);
    cairo_clip(cr);
    // Positions are floored to whole pixels: a face 100 wide with text 41 wide puts the caption at
    // 29.5, floored to 29. A caption still wider than the face gets a negative x, and the clip
    // keeps it inside the face.
    cairo_move_to(cr, std::floor((width - textWidth) / 2.0), std::floor((height - textHeight) / 2.0));
    SetSource(cr, paint.caption);
    pango_cairo_show_layout(cr, layout);
    // Removes the clip and the caption colour before the focus ring is drawn.
    cairo_restore(cr);
    g_object_unref(layout);
  }

  // Shows the ring only when the widget has the focus and GTK marks it as visible, as it does for
  // keyboard focus.
  if (gtk_widget_has_visible_focus(widget)) {
    bool dark = separateDarkModeStyle_ && IsDarkAppearance();
    if (dark ? dmUseSystemFocusColor_ : useSystemFocusColor_) {
      // The theme's ring is inset 2 points on each side, so it is 4 points smaller in each
      // direction.
      gtk_render_focus(gtk_widget_get_style_context(widget), cr, 2, 2, width - 4, height - 4);
    } else {
      // A 2-point line centred 1 point in covers the outermost 2 points of the face, inside
      // CaptionMargin, so it never crosses the caption.
      RoundedRectangle(cr, 1, 1, width - 2, height - 2, arcSize_);
      SetSource(cr, dark ? dmFocusColor_ : focusColor_);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
}

gboolean DesktopCustomButton::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  auto& button = *static_cast<DesktopCustomButton*>(self);
  // Returning TRUE stops every later draw handler, GtkButton's own included.
  CallProgram([&] { button.Draw(cr); });
  // The face is all ours: the theme draws nothing of it.
  return TRUE;
}

// clicked is emitted for pointer, keyboard and accessibility activation alike. The Ref holds the
// button for as long as the event runs.
void DesktopCustomButton::OnClicked(GtkButton*, gpointer self) {
  auto& button = *static_cast<DesktopCustomButton*>(self);
  CallProgram([&] { RaiseEvent(button, Events::Pressed, Ref<DesktopCustomButton>(&button)); });
}

// The flags cover pressed, hovered and insensitive, which PaintNow reads at draw time, so a queued
// redraw is enough.
void DesktopCustomButton::OnStateFlagsChanged(GtkWidget*, GtkStateFlags, gpointer self) {
  // Pressed, hovered and disabled each have their own face.
  static_cast<DesktopCustomButton*>(self)->Redraw();
}
