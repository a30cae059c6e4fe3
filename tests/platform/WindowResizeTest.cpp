// Resizing: a window that may be resized keeps within its minimum and
// maximum size, and its controls follow the edges they are locked to.
#include "tests/platform/WindowProbe.h"

namespace {

// The licence window: 600 x 576, a text area locked to all four edges and an
// OK button locked to the right and bottom ones.
class WindowResize : public ::testing::Test {
protected:
  // The window is 600 x 576 and can be resized. The area's height of 537 leaves 39 points below
  // it. The button spans 505 to 589 across and 543 to 567 down, so it sits 11 points from the
  // right edge and 9 from the bottom. Waiting for the content size means each test starts with the
  // window mapped at that size.
  void SetUp() override {
    window_ = NewProbeWindow(ProbeWindowClass("WindowTests.Resizing"));
    WindowRow settings = CalculatorWindow;
    settings.width = 600;
    settings.height = 576;
    settings.resizeable = true;
    settings.hasCloseButton = false;
    window_->table = WindowTable(settings);
    // Set before the constructor runs, so the controls exist when the window makes them. The
    // lambda captures this so the fixture keeps both controls.
    window_->createControls = [this](ProbeWindow& w) {
      area_ = AddProbeControl(w, "txtLicense",
                              ControlRectangle("txtLicense", 0, 0, 600, 537, true, true, true, true));
      button_ = AddProbeControl(w, "btnOK",
                                ControlRectangle("btnOK", 505, 543, 84, 24, false, false, true, true));
    };
    Call(*window_, DesktopWindow::Slots::Constructor);
    ASSERT_TRUE(WaitForContentSize(*window_, 600, 576));
  }

  // A test may already have closed the window. Settling lets the close be processed before the
  // next test builds its own window.
  void TearDown() override {
    if (!window_->IsClosed()) Call(*window_, DesktopWindow::Slots::Close);
    Settle(std::chrono::milliseconds(20));
  }

  // Only asks GTK for a new size, which arrives later. Callers wait for it with
  // WaitForContentSize.
  void ResizeTo(int width, int height) {
    gtk_window_resize(GTK_WINDOW(window_->GtkWindowWidget()), width, height);
  }

  Ref<ProbeWindow> window_;
  Ref<ProbeControl> area_, button_;
};

bool Equal(const GdkRectangle& a, const GdkRectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

TEST_F(WindowResize, ControlsStartAtTheirGivenRectangles) {
  // SetUp waited only for the window's size, so this gives the controls time to be placed.
  Settle(std::chrono::milliseconds(50));
  EXPECT_TRUE(Equal(AllocationOf(area_->Widget()), {0, 0, 600, 537}));
  EXPECT_TRUE(Equal(AllocationOf(button_->Widget()), {505, 543, 84, 24}));
}

TEST_F(WindowResize, ControlsFollowTheEdgesTheyAreLockedTo) {
  struct Size {
    int width, height;
  };
  // Worked example for 800 x 700: the area becomes 800 x 661 (700 - 39). The button moves to 705
  // (800 - 95, where 95 = 600 - 505) and 667 (700 - 33, where 33 = 576 - 543), keeping 84 x 24.
  // The last size goes back to where the window started.
  for (Size size : {Size{800, 700}, Size{400, 300}, Size{600, 576}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    ResizeTo(size.width, size.height);
    ASSERT_TRUE(WaitForContentSize(*window_, size.width, size.height));
    Settle(std::chrono::milliseconds(30));
    EXPECT_TRUE(Equal(AllocationOf(area_->Widget()), {0, 0, size.width, size.height - 39}));
    EXPECT_TRUE(
        Equal(AllocationOf(button_->Widget()), {size.width - 95, size.height - 33, 84, 24}));
    EXPECT_EQ(button_->Left(), size.width - 95);
    EXPECT_EQ(button_->Top(), size.height - 33);
    EXPECT_EQ(window_->Width(), size.width);
    EXPECT_EQ(window_->Height(), size.height);
  }
}

// Moving the button to 600 in an 800-wide window sets its distance from the right edge to 116 (800
// - 600 - 84). Narrowing to 700 then puts it at 500 (700 - 116 - 84), not at 605, which the first
// rectangle's 95 would give.
TEST_F(WindowResize, ARectangleGivenAfterAResizeIsKeptFromThere) {
  ResizeTo(800, 700);
  ASSERT_TRUE(WaitForContentSize(*window_, 800, 700));
  button_->SetLeft(600);  // 116 from the right edge of the 800-wide window
  ResizeTo(700, 700);
  ASSERT_TRUE(WaitForContentSize(*window_, 700, 700));
  Settle(std::chrono::milliseconds(30));
  EXPECT_EQ(AllocationOf(button_->Widget()).x, 500);
}

TEST_F(WindowResize, TheWindowKeepsWithinItsMinimumAndMaximumSize) {
  // A 20 x 20 request stops at 64 x 64, the least this window allows here.
  ResizeTo(20, 20);
  EXPECT_TRUE(WaitForContentSize(*window_, 64, 64));

  window_->SetMaximumWidth(700);
  window_->SetMaximumHeight(650);
  ResizeTo(900, 900);
  EXPECT_TRUE(WaitForContentSize(*window_, 700, 650));

  window_->SetMinimumWidth(300);
  // Raising the minimum width to 300 leaves a 700-wide window as it is.
  EXPECT_TRUE(WaitForContentSize(*window_, 700, 650));
  ResizeTo(100, 100);
  // A 100 x 100 request keeps the width at the new minimum of 300. The height has no new minimum,
  // so it is taken as asked.
  EXPECT_TRUE(WaitForContentSize(*window_, 300, 100))
      << ContentSize(*window_).first << " x " << ContentSize(*window_).second;
}

TEST_F(WindowResize, AResizeRaisesResizedAfterTheLayout) {
  int resized = 0;
  ClassRecord& record = const_cast<ClassRecord&>(window_->Class());
  // Count is a plain function with no captures, so the counter reaches it through this static
  // pointer.
  static int* counter = nullptr;
  counter = &resized;
  struct Counter {
    static void Count(Object&) { ++*counter; }
  };
  record.events[DesktopWindow::Events::Resized.index].handler =
      reinterpret_cast<Code>(&Counter::Count);
  record.events[DesktopWindow::Events::Resized.index].invoker = &InvokeMethod<void>;
  ResizeTo(700, 600);
  ASSERT_TRUE(WaitForContentSize(*window_, 700, 600));
  // One resize from 600 x 576 to 700 x 600 must raise Resized exactly once.
  EXPECT_TRUE(RunUntil([&] { return resized == 1; }));
  // Clearing the handler stops the record calling Count after resized, which counter points at,
  // goes out of scope.
  record.events[DesktopWindow::Events::Resized.index].handler = nullptr;
}
