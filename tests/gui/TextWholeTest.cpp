// Every text of the program's windows drawn whole inside its control, in the
// desktop's own interface font, with the longest results the fields allow.
#include <gtest/gtest.h>

#include <cstdio>

#include "info/winAbout.h"
#include "info/winLicense.h"
#include "platform/desktop/DesktopBevelButton.h"
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopLabel.h"
#include "platform/kit/DesktopCustomButton.h"
#include "tests/gui/StartedProgram.h"
#include "tests/support/TextOnScreen.h"

namespace {

// Checks every text-drawing control of `window`, and says the size each text
// is drawn at.
void ExpectTextsWhole(DesktopWindow& window) {
  for (const Ref<DesktopUIControl>& control : window.RegisteredControls()) {
    SCOPED_TRACE(control->Name());
    GtkLabel* label = nullptr;
    if (auto* shown = dynamic_cast<DesktopLabel*>(control.Get()))
      label = shown->LabelWidget();
    else if (auto* push = dynamic_cast<DesktopButton*>(control.Get()))
      label = GTK_LABEL(gtk_bin_get_child(GTK_BIN(push->ButtonWidget())));
    else if (auto* bevel = dynamic_cast<DesktopBevelButton*>(control.Get()))
      label = GTK_LABEL(gtk_bin_get_child(GTK_BIN(bevel->ButtonWidget())));

    if (label) {
      EXPECT_TRUE(InkInside(label));
      EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(label)));
      std::printf("  %-20s %6.2f px  \"%s\"\n", control->Name().c_str(), DrawnSize(label),
                  gtk_label_get_text(label));
    } else if (dynamic_cast<DesktopCustomButton*>(control.Get())) {
      GtkWidget* face = control->Widget();
      auto [first, last] = CaptionColumns(face);
      int width = gtk_widget_get_allocated_width(face);
      // Nothing of the caption on the face's two outer columns each side.
      EXPECT_GE(first, 2);
      EXPECT_LT(last, width - 2);
      std::printf("  %-20s caption in columns %d..%d of %d\n", control->Name().c_str(), first,
                  last, width);
    }
  }
}

class TextWhole : public ::testing::Test {
protected:
  void SetUp() override { StartProgramOnce(); }
};

TEST_F(TextWhole, TheCalculatorsLongestResultsAreDrawnWhole) {
  Ref<class Window1> window = Window1();
  struct Case {
    const char* temperature;
    const char* second;  // relative humidity, and wind speed
  };
  // The fields take three and two characters: these give the longest
  // results of both calculations.
  for (Case c : {Case{"110", "95"}, Case{"999", "99"}, Case{"-99", "99"}}) {
    SCOPED_TRACE(c.temperature);
    CalculateBoth(*window, c.temperature, c.second, c.temperature, c.second);
    Settle(std::chrono::milliseconds(150));
    std::printf("T %s, %s:\n", c.temperature, c.second);
    ExpectTextsWhole(*window);
  }
}

TEST_F(TextWhole, TheInformationWindowsTextsAreDrawnWhole) {
  Click(Window1()->btnAbout()->Widget());
  Click(Window1()->btnLicense()->Widget());
  Settle(std::chrono::milliseconds(200));
  for (const char* name : {"winAbout.winAbout", "winLicense.winLicense"}) {
    SCOPED_TRACE(name);
    Ref<DesktopWindow> window = GetImplicitDesktopWindow_(name);
    ASSERT_TRUE(window);
    std::printf("%s:\n", name);
    ExpectTextsWhole(*window);
  }
}

}  // namespace
