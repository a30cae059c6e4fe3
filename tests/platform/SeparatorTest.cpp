// Separators made from the calculator window's layout tables.
#include <gtest/gtest.h>

#include "calculator/Window1Rows.h"
#include "platform/desktop/DesktopSeparator.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"

namespace {

using SeparatorTest = ControlsOnWindow;

TEST_F(SeparatorTest, CalculatorSeparatorsDrawALineAcrossTheMiddle) {
  // Both separators share the 422-point width and differ only in their Top, which is 145 for the
  // first and 311 for the second.
  const PlainControlRow rows[] = {Window1Rows::Separator1, Window1Rows::Separator2};
  const std::int32_t tops[] = {145, 311};
  std::vector<Ref<DesktopSeparator>> separators;
  for (const PlainControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    Text table = PlainControlTable(row);
    ASSERT_EQ(table.size(), 311u);
    separators.push_back(Make<DesktopSeparator>(row.name));
    SetProperties_(*separators.back(), table);
    // Each separator is pushed before this check, so separators.size() - 1 is the current row's
    // index into `tops`.
    EXPECT_EQ(separators.back()->Top(), tops[separators.size() - 1]);
    EXPECT_EQ(separators.back()->Width(), 422);
    EXPECT_EQ(std::get<bool>(GetProperty(*separators.back(), "AllowTabStop")), false);
  }

  ShowAndSettle();
  GtkWidget* content = window_->ContentArea();
  for (std::size_t i = 0; i < separators.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    GtkWidget* line = separators[i]->Widget();
    ASSERT_TRUE(GTK_IS_SEPARATOR(line));
    EXPECT_EQ(gtk_orientable_get_orientation(GTK_ORIENTABLE(line)), GTK_ORIENTATION_HORIZONTAL);
    EXPECT_FALSE(gtk_widget_get_can_focus(line));
    // A thin line, the window's full width, centred in its 20-point band:
    // not a grey bar and not nothing.
    GtkAllocation drawn;
    gtk_widget_get_allocation(line, &drawn);
    int x = 0, y = 0;
    // The offset is taken in content-area coordinates, which is where the table's Left and Top are
    // measured.
    gtk_widget_translate_coordinates(line, content, 0, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(drawn.width, 422);
    EXPECT_GE(drawn.height, 1);
    EXPECT_LE(drawn.height, 4);
    // For Top 145 the band's middle is 145 + 10 = 155. A 2-point line placed at y 154 has its
    // centre at 155, so it passes.
    EXPECT_NEAR(y + drawn.height / 2.0, tops[i] + 10, 1.0);
  }
}

}  // namespace
