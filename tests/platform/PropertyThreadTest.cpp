// Only the main thread sets a desktop object's properties: every setter in
// every desktop class's property table, reached by name or through a layout
// table from a worker thread, raises ThreadAccessingUIException and leaves the
// property as it was.
#include <thread>

#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopBevelButton.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopImageViewer.h"
#include "platform/desktop/DesktopLabel.h"
#include "platform/desktop/DesktopSeparator.h"
#include "platform/desktop/DesktopTextArea.h"
#include "platform/desktop/DesktopTextField.h"
#include "platform/desktop/Picture.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Property.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/ControlsOnWindow.h"

namespace {

// The property's value, or nothing when it has no getter or this platform
// does not offer it.
Value Read(Object& object, const PropertyEntry& property) {
  if (!property.get) return {};
  try {
    return property.get(object);
  } catch (const Raised& raised) {
    if (!raised.Exception()->Class().IsA(UnsupportedOperationException::Lookup_())) throw;
    return {};
  }
}

template <class T>
T Or(const Value& value, T otherwise) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : otherwise;
}

// A layout table setting `property` to `value`, for the types a table holds.
std::optional<Text> TableOf(const PropertyEntry& property, const Value& value) {
  const Text& type = property.type;
  LayoutTable table;
  if (type == "b")
    table.Boolean(property.name, std::get<bool>(value));
  else if (type == "i4" || type.starts_with("i4<"))
    table.Integer(property.name, std::get<std::int32_t>(value));
  else if (type.starts_with("u1<"))
    table.Byte(property.name, std::get<std::uint8_t>(value));
  else if (type == "f4")
    table.Single(property.name, std::get<float>(value));
  else if (type == "f8")
    table.Double(property.name, std::get<double>(value));
  else if (type == "c")
    table.Colour(property.name, std::get<Color>(value));
  else if (type == "s")
    table.String(property.name, std::get<Text>(value));
  else
    return std::nullopt;
  return table.Bytes();
}

// The class name of what `action` raised on a worker thread, or "" when it
// raised nothing.
Text RaisedOnWorker(const std::function<void()>& action) {
  Text raisedClass;
  std::thread worker([&] {
    try {
      action();
    } catch (const Raised& raised) {
      raisedClass = ExceptionClassName(*raised.Exception());
    }
  });
  worker.join();
  return raisedClass;
}

class PropertyThread : public ControlsOnWindow {
protected:
  // A value of the property's declared type other than `now`.
  Value Other(const PropertyEntry& property, const Value& now) {
    const Text& type = property.type;
    if (type == "b") return !Or(now, false);
    if (type == "i4" || type.starts_with("i4<")) return Or<std::int32_t>(now, 0) + 1;
    if (type.starts_with("u1<")) return static_cast<std::uint8_t>(Or<std::uint8_t>(now, 0) + 1);
    if (type == "f4") return Or(now, 0.0f) + 1.0f;
    if (type == "f8") return Or(now, 0.0) + 1.0;
    if (type == "c") return Color{Or(now, Color{}).word ^ 0xFFFFFFu};
    if (type == "s") return Or(now, Text()) + " from a worker";
    if (type == "o<ColorGroup>") return Ref<Object>(ColourFromInteger(0x336699));
    if (type == "o<Picture>") return Ref<Object>(picture_);
    if (type == "o<WeakRef>") {
      Ref<Object> weak = RuntimeNewObject(WeakRef::Lookup_());
      Call(*weak, WeakRef::Slots::Constructor, Ref<Object>(focusable_));
      return weak;
    }
    if (type == "o<DesktopUIControl>") {
      Value field = Ref<Object>(focusable_);
      return now == field ? Value(Ref<Object>()) : field;
    }
    return {};  // a class this platform has none of: nil
  }

  // Tries each setter of `object`'s table from a worker thread, by name and,
  // where its type can stand in one, through a layout table.
  void ExpectEverySetterRefusesWorkers(Object& object) {
    for (const PropertyEntry& property : object.Class().properties) {
      if (!property.set) continue;
      std::string what = Text(object.Class().PlainName()) + "." + property.name;
      Value before = Read(object, property);
      Value other = Other(property, before);
      std::optional<Text> table = TableOf(property, other);

      EXPECT_EQ(RaisedOnWorker([&] { SetProperty(object, property.name, other); }),
                "ThreadAccessingUIException")
          << what << " set by name";
      if (table) {
        EXPECT_EQ(RaisedOnWorker([&] { SetProperties_(object, *table); }),
                  "ThreadAccessingUIException")
            << what << " set by a layout table";
      }
      EXPECT_TRUE(Read(object, property) == before) << what << " changed";
    }
  }

  Ref<Picture> picture_ = Picture::FromFile(Text(BRUMALINE_TEST_DATA) + "/Checker7x5.png");
  Ref<DesktopUIControl> focusable_;
};

}  // namespace

TEST_F(PropertyThread, NoSetterOfAnyDesktopClassRunsOffTheMainThread) {
  ASSERT_TRUE(picture_);
  focusable_ = Make<DesktopTextField>("Focusable");
  Settle(std::chrono::milliseconds(50));

  std::vector<Ref<Object>> objects = {
      window_,
      Make<DesktopLabel>("Label"),
      Make<DesktopButton>("Button"),
      Make<DesktopBevelButton>("BevelButton"),
      Make<DesktopTextField>("TextField"),
      Make<DesktopTextArea>("TextArea"),
      Make<DesktopImageViewer>("ImageViewer"),
      Make<DesktopSeparator>("Separator"),
      Make<DesktopCustomButton>("CustomButton"),
  };
  if (!GetAppObject_()) RuntimeNewObject(DesktopApplication::Lookup_());
  objects.push_back(GetAppObject_());

  for (const Ref<Object>& object : objects) {
    SCOPED_TRACE(object->Class().PlainName());
    ExpectEverySetterRefusesWorkers(*object);
  }
}
