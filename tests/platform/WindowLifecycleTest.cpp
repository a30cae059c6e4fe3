// A window's life as the program lives it: constructed through slot 7 with
// its class's hooks, set up by its layout table, found by its class name,
// shown, hidden and closed, by the program or by the title-bar button.
#include <cstdlib>
#include <deque>
#include <functional>
#include <thread>

#include "platform/desktop/DesktopLabel.h"
#include "platform/desktop/DesktopTextField.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Property.h"
#include "tests/platform/WindowProbe.h"

namespace {

// Fixture that creates probe windows for a test, keeps them and their class names alive, and
// closes any still-open ones when the test ends.
class WindowLifecycle : public ::testing::Test {
protected:
  // A probe window of a class named for this test alone.
  Ref<ProbeWindow> MakeWindow(const WindowRow& settings = CalculatorWindow) {
    // The class name is built from the running test's name, so a test named
    // CloseRaisesClosingOnceAndEndsTheWindow gets
    // "WindowTests.CloseRaisesClosingOnceAndEndsTheWindow". Two windows made in one test share
    // that name.
    Text name = Text("WindowTests.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // std::deque::push_back never moves existing elements, so the c_str pointer handed to
    // ProbeWindowClass for an earlier name stays valid while later names are added.
    names_.push_back(name);
    Ref<ProbeWindow> window = NewProbeWindow(ProbeWindowClass(names_.back().c_str()));
    // The table must be set before the Constructor slot runs, because construction reads its
    // layout from it.
    window->table = WindowTable(settings);
    // Recorded here so TearDown can close the window even if the test fails partway.
    windows_.push_back(window);
    return window;
  }

  // Closes only windows that are still open and still have a GTK widget. Windows the test already
  // closed, or whose construction failed, are skipped.
  void TearDown() override {
    for (auto& window : windows_)
      if (!window->IsClosed() && window->GtkWindowWidget()) window->Close();
    windows_.clear();
    // Gives GTK a short time to process the pending close events before the next test starts.
    Settle(std::chrono::milliseconds(20));
  }

  std::deque<Text> names_;
  std::vector<Ref<ProbeWindow>> windows_;
};

using Log = std::vector<std::string>;

// Reads one pixel from the widget's GDK window at (x, y) and returns it as 0xRRGGBB.
Color PixelAt(GtkWidget* widget, int x, int y) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gtk_widget_get_window(widget), x, y, 1, 1);
  if (!pixbuf) return Color{0xFF000000};
  const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
  // The first three pixbuf bytes are red, green and blue, and any alpha is dropped. For example,
  // bytes FF 00 00 pack to 0xFF0000.
  Color color{std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]};
  g_object_unref(pixbuf);
  return color;
}

}  // namespace

TEST_F(WindowLifecycle, ConstructionRaisesLayoutThenCreateControlsThenOpeningThenShows) {
  Ref<ProbeWindow> window = MakeWindow();
  // Starts true, so the EXPECT_FALSE below also fails if Opening never runs.
  bool shownDuringOpening = true;
  window->opening = [&](ProbeWindow& w) {
    shownDuringOpening = gtk_widget_get_visible(w.GtkWindowWidget());
  };
  Call(*window, DesktopWindow::Slots::Constructor);

  EXPECT_EQ(window->log, (Log{"Layout", "CreateControls", "Opening"}));
  EXPECT_FALSE(shownDuringOpening);
  // WaitForContentSize polls until the content area reaches the given size. 422 by 383 is the size
  // in the default CalculatorWindow table.
  ASSERT_TRUE(WaitForContentSize(*window, 422, 383));
  GtkWindow* gtkWindow = GTK_WINDOW(window->GtkWindowWidget());
  EXPECT_STREQ(gtk_window_get_title(gtkWindow), "Tarnvik Brumaline");
  EXPECT_FALSE(gtk_window_get_resizable(gtkWindow));
  EXPECT_TRUE(gtk_window_get_deletable(gtkWindow));
  EXPECT_TRUE(gtk_window_get_decorated(gtkWindow));
  EXPECT_EQ(gtk_window_get_transient_for(gtkWindow), nullptr);
  EXPECT_FALSE(gtk_window_get_modal(gtkWindow));
}

TEST_F(WindowLifecycle, AWindowThatCannotBeResizedKeepsItsContentSize) {
  Ref<ProbeWindow> window = MakeWindow();
  Call(*window, DesktopWindow::Slots::Constructor);
  ASSERT_TRUE(WaitForContentSize(*window, 422, 383));

  // This resize comes from outside the program's own API. Because the window is not resizable, it
  // must leave the content size unchanged.
  gtk_window_resize(GTK_WINDOW(window->GtkWindowWidget()), 700, 650);
  // Gives the window manager time to act on the request before the size is checked.
  Settle(std::chrono::milliseconds(200));
  EXPECT_EQ(ContentSize(*window), std::make_pair(422, 383));
  EXPECT_EQ(window->Width(), 422);

  // The program itself may still change the size.
  window->SetWidth(300);
  EXPECT_TRUE(WaitForContentSize(*window, 300, 383));
}

TEST_F(WindowLifecycle, AHiddenTableLeavesTheWindowUnshownUntilShow) {
  // The table is copied and changed so that every checked attribute differs from the default,
  // including visible set to false.
  WindowRow settings = CalculatorWindow;
  settings.width = 600;
  settings.height = 576;
  settings.title = "License Agreement";
  settings.hasCloseButton = false;
  settings.hasMinimizeButton = false;
  settings.resizeable = true;
  settings.visible = false;
  Ref<ProbeWindow> window = MakeWindow(settings);
  Call(*window, DesktopWindow::Slots::Constructor);

  GtkWindow* gtkWindow = GTK_WINDOW(window->GtkWindowWidget());
  // Waits long enough that a deferred show would already have taken effect.
  Settle(std::chrono::milliseconds(50));
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(gtkWindow)));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->Title(), "License Agreement");
  EXPECT_FALSE(gtk_window_get_deletable(gtkWindow));
  EXPECT_TRUE(gtk_window_get_resizable(gtkWindow));

  // A null parent shows the window on its own, neither transient nor modal, as the checks below
  // confirm.
  Call(*window, DesktopWindow::Slots::Show, Ref<DesktopWindow>());
  EXPECT_TRUE(WaitForContentSize(*window, 600, 576));
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(gtk_window_get_transient_for(gtkWindow), nullptr);
  EXPECT_FALSE(gtk_window_get_modal(gtkWindow));

  // Hidden, the window stays live and is shown again as it was.
  Call(*window, DesktopWindow::Slots::Hide);
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(gtkWindow)));
  // Hiding does not unregister the window, so it is still found by its class name.
  EXPECT_EQ(GetImplicitDesktopWindow_(window->Class().name), window);
}

TEST_F(WindowLifecycle, LocationTwoCentresTheWindowOnTheMainScreen) {
  Ref<ProbeWindow> window = MakeWindow();
  Call(*window, DesktopWindow::Slots::Constructor);
  ASSERT_TRUE(WaitForContentSize(*window, 422, 383));
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // gdk_display_get_primary_monitor returns NULL when no primary monitor is set, so the test falls
  // back to the first monitor.
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area;
  gdk_monitor_get_workarea(monitor, &area);
  ASSERT_TRUE(RunUntil([&] {
    gint x, y;
    gtk_window_get_position(GTK_WINDOW(window->GtkWindowWidget()), &x, &y);
    // Expected x is area.x + (area.width - 422) / 2. For example, a work area at x 0 that is 1920
    // wide gives 749. One pixel of slack allows for rounding.
    return std::abs(x - (area.x + (area.width - 422) / 2)) <= 1 &&
           std::abs(y - (area.y + (area.height - 383) / 2)) <= 1;
  }));
}

TEST_F(WindowLifecycle, TheLiveWindowOfAClassIsFoundByItsNameUntilItCloses) {
  Ref<ProbeWindow> window = MakeWindow();
  const Text& name = window->Class().name;
  // Before construction, nothing is registered under the class name.
  EXPECT_EQ(GetImplicitDesktopWindow_(name), nullptr);
  // The window's own handlers already find it while it is being built.
  Ref<DesktopWindow> foundWhileOpening;
  window->opening = [&](ProbeWindow&) { foundWhileOpening = GetImplicitDesktopWindow_(name); };
  Call(*window, DesktopWindow::Slots::Constructor);
  EXPECT_EQ(foundWhileOpening, window);
  EXPECT_EQ(GetImplicitDesktopWindow_(name), window);
  EXPECT_EQ(GetImplicitDesktopWindow_("WindowTests.NoSuchWindow"), nullptr);

  Call(*window, DesktopWindow::Slots::Close);
  EXPECT_EQ(GetImplicitDesktopWindow_(name), nullptr);
  // Closing also removes the window from the list of live windows.
  auto live = LiveWindows();
  EXPECT_EQ(std::find(live.begin(), live.end(), window), live.end());
}

TEST_F(WindowLifecycle, CloseRaisesClosingOnceAndEndsTheWindow) {
  Ref<ProbeWindow> window = MakeWindow();
  Call(*window, DesktopWindow::Slots::Constructor);
  Call(*window, DesktopWindow::Slots::Close);
  // The second Close must not raise Closing again.
  Call(*window, DesktopWindow::Slots::Close);

  EXPECT_EQ(std::count(window->log.begin(), window->log.end(), "Closing"), 1);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(window->GtkWindowWidget(), nullptr);
  // Once the GTK widget is gone, showing the window raises NilObjectException.
  EXPECT_RAISES(Call(*window, DesktopWindow::Slots::Show, Ref<DesktopWindow>()),
                NilObjectException);
  // The object itself stays usable for whoever still holds it.
  EXPECT_EQ(window->Title(), "Tarnvik Brumaline");
}

TEST_F(WindowLifecycle, TheTitleBarCloseButtonClosesAsCloseDoesUnlessCancelled) {
  Ref<ProbeWindow> kept = MakeWindow();
  // With keepOpen set, the probe's handler cancels the close, so the window must stay open.
  kept->keepOpen = true;
  Call(*kept, DesktopWindow::Slots::Constructor);
  ASSERT_TRUE(WaitForContentSize(*kept, 422, 383));
  // gtk_window_close asks the window to close the same way the title-bar button does.
  gtk_window_close(GTK_WINDOW(kept->GtkWindowWidget()));
  Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(kept->log.back(), "CancelClosing");
  EXPECT_FALSE(kept->IsClosed());

  kept->keepOpen = false;
  gtk_window_close(GTK_WINDOW(kept->GtkWindowWidget()));
  // The close may finish asynchronously, so the test polls instead of checking once.
  ASSERT_TRUE(RunUntil([&] { return kept->IsClosed(); }));
  EXPECT_EQ(std::count(kept->log.begin(), kept->log.end(), "Closing"), 1);
  EXPECT_EQ(GetImplicitDesktopWindow_(kept->Class().name), nullptr);
}

TEST_F(WindowLifecycle, AFailingClosingHandlerStillClosesTheWindow) {
  Ref<ProbeWindow> byUser = MakeWindow();
  byUser->closing = [](ProbeWindow&) { Raise<InvalidArgumentException>("handler failed"); };
  Call(*byUser, DesktopWindow::Slots::Constructor);
  ASSERT_TRUE(WaitForContentSize(*byUser, 422, 383));
  // From the title bar: reported at the GTK boundary, and the program goes on.
  testing::internal::CaptureStderr();
  gtk_window_close(GTK_WINDOW(byUser->GtkWindowWidget()));
  bool closed = RunUntil([&] { return byUser->IsClosed(); });
  std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(closed);
  EXPECT_NE(reported.find("InvalidArgumentException: handler failed"), std::string::npos);

  // From the program: the caller learns of it.
  Ref<ProbeWindow> byProgram = MakeWindow();
  // Reuses the same failing handler so the only difference is who asks for the close.
  byProgram->closing = byUser->closing;
  Call(*byProgram, DesktopWindow::Slots::Constructor);
  // Called directly, Close passes the handler's exception to the caller and still ends the window.
  EXPECT_RAISES(Call(*byProgram, DesktopWindow::Slots::Close), InvalidArgumentException);
  EXPECT_TRUE(byProgram->IsClosed());
}

TEST_F(WindowLifecycle, AFailedConstructionLeavesNoWindowBehind) {
  Ref<ProbeWindow> window = MakeWindow();
  window->createControls = [](ProbeWindow&) { Raise<IllegalCastException>("not a label"); };
  EXPECT_RAISES(Call(*window, DesktopWindow::Slots::Constructor), IllegalCastException);
  // Opening is absent from the log because construction stopped at the failing CreateControls.
  EXPECT_EQ(window->log, (Log{"Layout", "CreateControls"}));
  EXPECT_EQ(GetImplicitDesktopWindow_(window->Class().name), nullptr);
  // The partly built GTK window is destroyed when construction fails.
  EXPECT_EQ(window->GtkWindowWidget(), nullptr);
}

TEST_F(WindowLifecycle, ControlsAreMadeForTheWindowAndFoundByName) {
  Ref<ProbeWindow> window = MakeWindow();
  window->createControls = [](ProbeWindow& w) {
    AddProbeControl(w, "txtFirst", ControlRectangle("txtFirst", 10, 10, 80, 25, true, true, false, false));
  };
  Call(*window, DesktopWindow::Slots::Constructor);

  // ControlByName_ returns the named control, or nil when no control has that name.
  Ref<Object> found = Call(*window, DesktopWindow::Slots::ControlByName_, Text("txtFirst"));
  ASSERT_TRUE(found);
  auto control = CheckCast<ProbeControl>(found);
  EXPECT_EQ(control->Window(), window.Get());
  EXPECT_EQ(gtk_widget_get_parent(control->Widget()), window->ContentArea());
  EXPECT_EQ(window->GetControl_("txtFirst"), found);
  EXPECT_EQ(Call(*window, DesktopWindow::Slots::ControlByName_, Text("txtMissing")), nullptr);
  EXPECT_EQ(window->ControlCount(), 1);
  EXPECT_EQ(window->Control(0), found);
  // An index past the last control raises rather than returning nil.
  EXPECT_RAISES(window->Control(1), InvalidArgumentException);

  // __New makes any framework object, a colour group included.
  Ref<Object> group = Call(*window, DesktopWindow::Slots::New_,
                           static_cast<void*>(const_cast<ClassRecord*>(&ColorGroup::Lookup_())));
  EXPECT_TRUE(group->Class().IsA(ColorGroup::Lookup_()));
  EXPECT_RAISES(Call(*window, DesktopWindow::Slots::New_, static_cast<void*>(nullptr)),
                NilObjectException);

  // Controls outlive a closed window without reaching back into it.
  Call(*window, DesktopWindow::Slots::Close);
  // Both the local reference and the fixture's reference are dropped, which lets the window object
  // go while the control is still held.
  window.Reset();
  windows_.clear();
  EXPECT_EQ(control->Window(), nullptr);
}

TEST_F(WindowLifecycle, TheUserInterfaceRefusesOtherThreads) {
  Ref<ProbeWindow> window = MakeWindow();
  Ref<DesktopLabel> label;
  Ref<DesktopTextField> field;
  window->createControls = [&](ProbeWindow& w) {
    // Builds each control the way generated code does: create it through New_, run its
    // constructor, then register it with the window under a name.
    auto make = [&](const ClassRecord& record, const char* name) {
      Ref<Object> made = Call(w, DesktopWindow::Slots::New_,
                              static_cast<void*>(const_cast<ClassRecord*>(&record)));
      Call(*made, DesktopUIControl::Slots::Constructor);
      Call(w, DesktopWindow::Slots::AddControl_, Text(name), made);
      return made;
    };
    label = CheckCast<DesktopLabel>(make(DesktopLabel::Lookup_(), "lblResult"));
    field = CheckCast<DesktopTextField>(make(DesktopTextField::Lookup_(), "txtValue"));
  };
  Call(*window, DesktopWindow::Slots::Constructor);
  label->SetText("on the main thread");
  field->SetText("42");
  // This window is never constructed, so the worker's attempt to construct it is checked against a
  // fresh window.
  Ref<ProbeWindow> other = MakeWindow();

  // What a handler does with the user interface, each from a worker thread.
  const struct {
    const char* what;
    std::function<void()> action;
  } calls[] = {
      {"window Width set", [&] { SetProperty(*window, "Width", std::int32_t{500}); }},
      {"window Title set", [&] { SetProperty(*window, "Title", Text("x")); }},
      {"window Show", [&] { Call(*window, DesktopWindow::Slots::Show, Ref<DesktopWindow>()); }},
      {"window Close", [&] { Call(*window, DesktopWindow::Slots::Close); }},
      {"window Constructor", [&] { Call(*other, DesktopWindow::Slots::Constructor); }},
      {"label Text set", [&] { SetProperty(*label, "Text", Text("from a worker")); }},
      {"field Text get", [&] { (void)GetProperty(*field, "Text"); }},
      {"field Text set", [&] { SetProperty(*field, "Text", Text("7")); }},
  };
  for (const auto& call : calls) {
    Text raisedClass;
    // Each action runs on its own thread. raisedClass is written only inside the worker and read
    // only after join, which orders the two.
    std::thread worker([&] {
      try {
        call.action();
      } catch (const Raised& raised) {
        raisedClass = ExceptionClassName(*raised.Exception());
      }
    });
    worker.join();
    // raisedClass stays empty if the action raised nothing, and the label identifies which action
    // failed.
    EXPECT_EQ(raisedClass, "ThreadAccessingUIException") << call.what;
  }
  // Nothing the workers tried took effect.
  EXPECT_EQ(window->Width(), 422);
  EXPECT_FALSE(window->IsClosed());
  EXPECT_EQ(label->Text(), "on the main thread");
  EXPECT_STREQ(gtk_label_get_text(label->LabelWidget()), "on the main thread");
  EXPECT_EQ(field->Text(), "42");
}

TEST_F(WindowLifecycle, TheBackgroundColourIsPaintedOnlyWhereTheWindowHasOne) {
  Ref<ProbeWindow> window = MakeWindow();
  Ref<ColorGroup> red = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
  // Sets the colour group to pure red, 0xFF0000.
  Call(*red, ColorGroup::Slots::Operator_ConvertFromColor, Color{0xFF0000});
  window->SetBackgroundColor(red);
  Call(*window, DesktopWindow::Slots::Constructor);  // the table says HasBackgroundColor false
  ASSERT_TRUE(WaitForContentSize(*window, 422, 383));
  GtkWidget* gtkWindow = window->GtkWindowWidget();
  Settle(std::chrono::milliseconds(100));
  // The point (200, 200) lies inside the 422 by 383 content area.
  EXPECT_NE(PixelAt(gtkWindow, 200, 200), Color{0xFF0000});

  // Turning the flag on later must repaint the existing window without constructing it again.
  window->SetHasBackgroundColor(true);
  EXPECT_TRUE(RunUntil([&] { return PixelAt(gtkWindow, 200, 200) == Color{0xFF0000}; }));
}
