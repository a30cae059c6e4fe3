// The framework's application class and start-up operations: the record the
// program's application class derives from, the one application object, its
// version data, the event loop and quitting, and following the desktop's
// dark appearance.
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/Framework.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"
#include "tests/platform/WindowProbe.h"

namespace {

// The application object exists once per run; every test here shares it.
Ref<DesktopApplication> TheApplication() {
  // Creates the application object only when none exists yet, so whichever test runs first makes
  // it and every later call returns that same object.
  if (!GetAppObject_()) {
    Ref<Object> made = RuntimeNewObject(DesktopApplication::Lookup_());
    made.Reset();  // the framework keeps its own reference
  }
  return GetAppObject_();
}

// One expected row of the application record's member table: entry is the index into
// record.members, and the name, signature, flags and slot there must all match exactly.
struct MemberRow {
  std::size_t entry;
  const char* name;
  const char* signature;
  std::uint32_t flags;
  std::int32_t slot;
};

// A sample of the record's 27 member entries, not all of them: indices such as 2 to 8 are left
// unchecked. The two AddTrayItem rows share a name and differ only by signature and slot.
constexpr MemberRow Rows[] = {
    {0, "AddTrayItem", "%b%o<DesktopTrayItem>", 257, 0},
    {1, "AddTrayItem", "%b%o<TrayItem>", 257, 1},
    {9, "ShowTooltip", "%%si4i4b", 257, 9},
    {10, "Window", "%o<DesktopWindow>%i4", 257, 10},
    {16, "_CallFunctionWithExceptionHandling", "%%p", 64, -1},
    {19, "_EnableDarkModeSupport", "%%", 3, -1},
    {20, "_MacOSNotificationReceived", "%%spp", 64, -1},
    {22, "_SanityCheckWDDM", "%%", 257, 19},
    {23, "_SetSupportsHiDPI", "%%b", 3, -1},
    {24, "_x_SetVersionData", "%%i4i4i4i4i4sss", 257, 20},
    {25, "__Exit", "%%", 64, -1},
    {26, "__Init", "%%", 64, -1},
};

}  // namespace

TEST(ApplicationRecord, HasTheFrameworksShape) {
  const ClassRecord& record = DesktopApplication::Lookup_();
  EXPECT_EQ(record.name, "DesktopApplication");
  // Every one of the 21 slots must hold code; a null slot reports its index through the streamed
  // message.
  ASSERT_EQ(record.vtable.size(), 21u);
  for (std::size_t slot = 0; slot < record.vtable.size(); ++slot)
    EXPECT_TRUE(record.vtable[slot]) << "slot " << slot;
  // ASSERT rather than EXPECT, so that at() below never meets an index past the end; the highest
  // row index is 26.
  ASSERT_EQ(record.members.size(), 27u);
  for (const MemberRow& row : Rows) {
    // Tags every failure inside this iteration with the member name, because the rows otherwise
    // fail on identical source lines.
    SCOPED_TRACE(row.name);
    const MemberEntry& entry = record.members.at(row.entry);
    EXPECT_EQ(entry.name, row.name);
    EXPECT_EQ(entry.signature, row.signature);
    EXPECT_EQ(entry.flags, row.flags);
    EXPECT_EQ(entry.slot, row.slot);
  }
  // Names are collected in record order, so the comparison checks the alphabetical order as well
  // as the set of events.
  std::vector<Text> events;
  for (const EventEntry& event : record.events) events.push_back(event.name);
  EXPECT_EQ(events, (std::vector<Text>{"Activated", "AppearanceChanged", "AppleEventReceived",
                                       "CancelClosing", "Closing", "Deactivated",
                                       "DocumentCreated", "DocumentOpened", "MenuBarSelected",
                                       "Opening", "UnhandledException"}));
  // Of the 27 properties, only the eight that hold version data are looked up by name.
  EXPECT_EQ(record.properties.size(), 27u);
  for (const char* name : {"MajorVersion", "MinorVersion", "BugVersion", "NonReleaseVersion",
                           "StageCode", "Copyright", "Version", "Description"})
    EXPECT_NE(record.FindProperty(name), nullptr) << name;

  // The notification receiver is an interface whose single member matches entry 20 of the
  // application record by name and signature.
  const ClassRecord& receiver = DistributedNotificationReceiver::Lookup_();
  EXPECT_EQ(receiver.kind, InterfaceKind);
  ASSERT_EQ(receiver.members.size(), 1u);
  EXPECT_EQ(receiver.members[0].name, "_MacOSNotificationReceived");
  EXPECT_EQ(receiver.members[0].signature, "%%spp");
}

TEST(Application, IsTheOneApplicationObjectAndKeepsItsVersionData) {
  Ref<DesktopApplication> app = TheApplication();
  ASSERT_TRUE(app);
  EXPECT_EQ(GetAppObject_(), app);
  // A second object of the class is refused, because TheApplication has already made the one
  // application object.
  EXPECT_RAISES(RuntimeNewObject(DesktopApplication::Lookup_()), UnsupportedOperationException);

  Call(*app, DesktopApplication::Slots::x_SetVersionData_, 2, 2, 0, 0, 3, Text("Tarnvik"),
       Text("2.2.0.0"), Text("A heat index and wind chill calculator"));
  // This call must return without raising, and the reads that follow show that the version data is
  // still in place after it.
  Call(*app, DesktopApplication::Slots::SanityCheckWDDM_);
  EXPECT_EQ(std::get<std::int32_t>(GetProperty(*app, "MajorVersion")), 2);
  EXPECT_EQ(std::get<std::int32_t>(GetProperty(*app, "MinorVersion")), 2);
  EXPECT_EQ(std::get<std::int32_t>(GetProperty(*app, "BugVersion")), 0);
  EXPECT_EQ(std::get<std::int32_t>(GetProperty(*app, "StageCode")), 3);
  EXPECT_EQ(std::get<Text>(GetProperty(*app, "Version")), "2.2.0.0");
  EXPECT_EQ(std::get<Text>(GetProperty(*app, "Description")),
            "A heat index and wind chill calculator");
}

TEST(Application, CountsLiveWindowsFrontmostFirstAndRefusesWhatItDoesNotOffer) {
  Ref<DesktopApplication> app = TheApplication();
  // Other windows may already be open from earlier tests, so all counts here are taken relative to
  // this one.
  std::int32_t before = app->WindowCount();
  Ref<ProbeWindow> first = NewProbeWindow(ProbeWindowClass("AppTests.First"));
  Call(*first, DesktopWindow::Slots::Constructor);
  Ref<ProbeWindow> second = NewProbeWindow(ProbeWindowClass("AppTests.Second"));
  Call(*second, DesktopWindow::Slots::Constructor);
  EXPECT_EQ(app->WindowCount(), before + 2);
  // The window constructed last is the frontmost, so index 0 is the second window.
  EXPECT_EQ(app->Window(0), second);
  // Showing the first window with a nil parent brings it to the front, so it becomes index 0.
  Call(*first, DesktopWindow::Slots::Show, Ref<DesktopWindow>());
  EXPECT_EQ(app->Window(0), first);
  // Valid indices run from 0 to before + 1, so before + 2 is one past the end and raises.
  EXPECT_RAISES(app->Window(before + 2), InvalidArgumentException);
  Call(*first, DesktopWindow::Slots::Close);
  Call(*second, DesktopWindow::Slots::Close);
  EXPECT_EQ(app->WindowCount(), before);

  const auto& vtable = DesktopApplication::Lookup_().vtable;
  // Calls vtable entries directly through their invokers with raw argument spans, which reaches
  // slots that have no typed wrapper.
  auto callSlot = [&](std::int32_t slot, std::span<const Value> arguments) {
    vtable[slot].invoker(vtable[slot].code, *app, arguments);
  };
  // Slot 0 is the AddTrayItem overload from row 0; called with a nil argument, it raises.
  EXPECT_RAISES(callSlot(0, std::array<Value, 1>{Value()}), UnsupportedOperationException);
  EXPECT_RAISES(callSlot(4, {}), UnsupportedOperationException);  // NewDocument
  // Slot 14 is given a text and a null pointer as its two arguments.
  EXPECT_RAISES(callSlot(14, std::array<Value, 2>{Text("FileQuit"), static_cast<void*>(nullptr)}),
                UnsupportedOperationException);
  // A property read can raise as well, not only a slot call.
  EXPECT_RAISES(GetProperty(*app, "MenuBar"), UnsupportedOperationException);
}

TEST(Framework, StartUpCallsTheLateStepAndPassesItsFailureOn) {
  RuntimeInitExternalClasses_();
  InitPluginEntrypoints_();
  // The variable is static so that the lambda can set it without a capture.
  static bool called = false;
  RunFrameworkInitialization_([] { called = true; });
  EXPECT_TRUE(called);
  // A failure raised in the late step reaches the caller as its own exception type.
  EXPECT_RAISES(RunFrameworkInitialization_([] { Raise<NilObjectException>("no window"); }),
                NilObjectException);
}

TEST(Framework, TheEventLoopRunsUntilQuitAndNotAfterIt) {
  // Exceptions that escape a callback do not end the loop.
  g_idle_add(
      [](gpointer) -> gboolean {
        // CallProgram runs a handler that raises; the loop must carry on past it until the timer
        // below quits.
        CallProgram([] { Raise<InvalidArgumentException>("a handler failed"); });
        // Returning G_SOURCE_REMOVE makes the idle source run once instead of on every idle pass.
        return G_SOURCE_REMOVE;
      },
      nullptr);
  g_timeout_add(
      50, [](gpointer) -> gboolean {
        // The loop is quit after 50 ms with code 7, which RuntimeExit reports below.
        Quit(7);
        return G_SOURCE_REMOVE;
      },
      nullptr);
  // Whatever the failing handler writes to stderr is captured and thrown away, so it does not
  // clutter the test output.
  testing::internal::CaptureStderr();
  RuntimeRun_();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(RuntimeExit(), 7);
  // Quit already asked for: the loop does not start again.
  auto started = std::chrono::steady_clock::now();
  // A five-second timer keeps a source pending. If the loop started again, it would block far
  // longer than the one second allowed below.
  guint pending = g_timeout_add_seconds(5, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
  RuntimeRun_();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  // The timer is removed so that it cannot fire inside a later loop in this run.
  g_source_remove(pending);
  // The quit code goes back to 0 for the rest of the run.
  RuntimeSetQuitCode(0);
}

TEST(Framework, DarkModeSupportFollowsTheDesktopsAppearance) {
  GtkSettings* settings = gtk_settings_get_default();
  DesktopApplication::SetSupportsHiDPI_(true);
  EXPECT_TRUE(SupportsHiDPI());
  DesktopApplication::EnableDarkModeSupport_();
  EXPECT_TRUE(DarkModeSupportEnabled());
  // The settings start light, so the dark appearance is off at first.
  EXPECT_FALSE(IsDarkAppearance());

  // A control's dark colour shows once the desktop turns dark.
  GtkWidget* label = gtk_label_new("x");
  // Sinking the floating reference makes the label ours until the unref below, even though it has
  // no parent.
  g_object_ref_sink(label);
  {
    // The style lives in an inner block so that it is destroyed before the label is released.
    WidgetStyle style;
    Ref<ColorGroup> colour = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
    colour->ConstructorLightDark(Color{0x000000}, Color{0x00FF00});
    style.textColor = colour;
    style.Attach(label);
    // Dark appearance follows this GTK setting. Once it is set, the label must show the group's
    // dark colour, 0x00FF00, which is why green reads 1.0.
    g_object_set(settings, "gtk-application-prefer-dark-theme", TRUE, nullptr);
    EXPECT_TRUE(IsDarkAppearance());
    GdkRGBA color;
    GtkStyleContext* context = gtk_widget_get_style_context(label);
    gtk_style_context_get_color(context, gtk_style_context_get_state(context), &color);
    EXPECT_EQ(color.green, 1.0);
    // The setting is turned back to light so later tests start from the light appearance.
    g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, nullptr);
    EXPECT_FALSE(IsDarkAppearance());
  }
  g_object_unref(label);
}
