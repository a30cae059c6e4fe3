// The framework's image view with the About window's donation picture:
// the picture fitted and centred, nil showing nothing, MouseDown with its
// position and its handler's answer, and a click from accessibility clients.
#include <glib/gstdio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "info/winAboutRows.h"
#include "platform/desktop/DesktopImageViewer.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"
#include "tests/platform/RealInput.h"

namespace {

// The test data folder is fixed at build time, and the shipped picture is found by walking up from
// it to the program's resources.
const Text DataFolder = BRUMALINE_TEST_DATA;
// The donation picture the program ships.
const Text ShippedPicture = DataFolder + "/../../../resources/DonatePayPal.png";

// The About window's image view.
Text ImgDonateTable() {
  // The About window's layout table for the donation view; the class test expects it to be 310
  // bytes long.
  return PlainControlTable(winAboutRows::imgDonate);
}

// One MouseDown as the handler received it. The defaulted equality lets a whole vector of them be
// compared against the expected list in one expectation.
struct MouseDown {
  DesktopImageViewer* viewer;
  std::int32_t x, y;
  friend bool operator==(const MouseDown&, const MouseDown&) = default;
};
// Shared by every test in this file. SetUp clears both the record and the answer, so a press from
// one test cannot show up in the next.
std::vector<MouseDown> mouseDowns;
bool handlerAnswer = false;

// Records each MouseDown and returns handlerAnswer. Returning true is what keeps the press from
// reaching the window behind the view.
bool OnMouseDown(Ref<DesktopImageViewer> viewer, std::int32_t x, std::int32_t y) {
  mouseDowns.push_back({viewer.Get(), x, y});
  return handlerAnswer;
}

// A picture file of one colour, written for the test.
Text WritePicture(int width, int height, guint32 rgba) {
  // Only the unique temporary path is wanted, so the descriptor is closed at once and
  // gdk_pixbuf_save writes the file by name.
  gchar* path = nullptr;
  gint descriptor = g_file_open_tmp("brumaline-picture-XXXXXX.png", &path, nullptr);
  if (descriptor >= 0) close(descriptor);
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  // gdk_pixbuf_fill takes an RGBA word, so the low byte is alpha. A caller's 0xC02020FF fills
  // opaque pixels that read back as 0xC02020.
  gdk_pixbuf_fill(pixbuf, rgba);
  EXPECT_TRUE(gdk_pixbuf_save(pixbuf, path, "png", nullptr, nullptr));
  g_object_unref(pixbuf);
  Text made = path;
  g_free(path);
  return made;
}

class DonationImage : public ControlsOnWindow {
 protected:
  void SetUp() override {
    ControlsOnWindow::SetUp();
    // The window gets its size before any control is made on it.
    window_->SetWidth(234);
    window_->SetHeight(398);
    mouseDowns.clear();
    handlerAnswer = false;
  }

  // As the About window makes it: the picture in code, then the table,
  // then its MouseDown handler.
  void MakeWith(Ref<Picture> picture) {
    viewer_ = Make<DesktopImageViewer>("imgDonate");
    // A nil picture is passed as an empty Value rather than as an object reference wrapping nil.
    SetProperty(*viewer_, "Image", picture ? Value(Ref<Object>(picture)) : Value());
    // The table comes after the picture, so its size (190 by 105 in these tests) is the one the
    // view ends with.
    SetProperties_(*viewer_, ImgDonateTable());
    Binding handler = BindOf<&OnMouseDown>();
    // The handler is registered at MouseDown's index with that event's own Dispatch, so presses
    // reach OnMouseDown.
    RuntimeAddEventHandler(
        *viewer_, DesktopImageViewer::Events::MouseDown.index,
        &decltype(DesktopImageViewer::Events::MouseDown)::Dispatch,
        RuntimeCreateDelegate(handler.invoker, handler.code, nullptr,
                              "( DesktopImageViewer, Integer, Integer ) as Boolean", 0));
  }

  // The pixbuf the view shows, once the view has settled.
  // The picture as the view shows it once the view has its table size: until
  // then (long, on a slow or emulated machine) it may show a fit to GTK's
  // first placeholder size.
  GdkPixbuf* Shown() {
    // The result of RunUntil is ignored. If the 10 seconds run out, the check below still returns
    // nullptr for a view holding no pixbuf, and callers assert on that.
    RunUntil(
        [&] {
          GtkImage* image = viewer_->ImageWidget();
          GtkWidget* box = viewer_->Widget();
          if (gtk_widget_get_allocated_width(box) != viewer_->Width() ||
              gtk_widget_get_allocated_height(box) != viewer_->Height() ||
              gtk_image_get_storage_type(image) != GTK_IMAGE_PIXBUF)
            return false;
          GdkPixbuf* pixbuf = gtk_image_get_pixbuf(image);
          return gdk_pixbuf_get_width(pixbuf) > 1 && gdk_pixbuf_get_height(pixbuf) > 1;
        },
        std::chrono::milliseconds(10000));
    // The picture is in place; let the layout it started finish too.
    Settle(std::chrono::milliseconds(200));
    if (gtk_image_get_storage_type(viewer_->ImageWidget()) != GTK_IMAGE_PIXBUF) return nullptr;
    return gtk_image_get_pixbuf(viewer_->ImageWidget());
  }

  Ref<DesktopImageViewer> viewer_;
};

// Events are kept sorted by name, and MouseDown must sit at index 20 with the signature the
// delegate needs.
TEST(ImageViewerClass, NumbersMouseDownTwentyAndReadsTheDonationImagesTable) {
  const ClassRecord& record = DesktopImageViewer::Lookup_();
  EXPECT_TRUE(record.IsA(DesktopUIControl::Lookup_()));
  EXPECT_EQ(record.FindEvent("MouseDown"), DesktopImageViewer::Events::MouseDown.index);
  EXPECT_EQ(DesktopImageViewer::Events::MouseDown.index, 20);
  EXPECT_EQ(record.events[20].signature, "%b%o<DesktopImageViewer>i4i4");
  EXPECT_TRUE(
      std::is_sorted(record.events.begin(), record.events.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
  EXPECT_EQ(record.FindProperty("Image")->type, "o<Picture>");
  EXPECT_EQ(ImgDonateTable().size(), 310u);
}

TEST_F(DonationImage, ShowsTheShippedDonationPicture) {
  Ref<Picture> picture = Picture::FromFile(ShippedPicture);
  ASSERT_TRUE(picture) << ShippedPicture;
  EXPECT_EQ(picture->Width(), 190);
  EXPECT_EQ(picture->Height(), 105);
  MakeWith(picture);
  ShowAndSettle();
  EXPECT_EQ(viewer_->Image(), picture);
  EXPECT_EQ(viewer_->Width(), 190);
  EXPECT_EQ(viewer_->Height(), 105);
  // The picture's size equals the view's, so the view shows the picture's own pixbuf and not a
  // scaled copy; the check compares pointers.
  EXPECT_EQ(Shown(), picture->Pixbuf()) << "a picture that fits is shown as it is";
}

TEST_F(DonationImage, NilShowsNothing) {
  MakeWith(nullptr);
  ShowAndSettle();
  EXPECT_FALSE(viewer_->Image());
  EXPECT_EQ(gtk_image_get_storage_type(viewer_->ImageWidget()), GTK_IMAGE_EMPTY);

  Ref<Picture> picture = Picture::FromFile(ShippedPicture);
  viewer_->SetImage(picture);
  ASSERT_NE(Shown(), nullptr);
  // Clearing the image after one was shown must return the GtkImage to empty, not leave the old
  // pixbuf in place.
  viewer_->SetImage(nullptr);
  Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(gtk_image_get_storage_type(viewer_->ImageWidget()), GTK_IMAGE_EMPTY);
}

TEST_F(DonationImage, ALargerPictureIsScaledDownWholeAndCentred) {
  // Twice as wide and four times as high as the view: it fits at a quarter.
  Text path = WritePicture(380, 420, 0xC02020FF);
  Ref<Picture> picture = Picture::FromFile(path);
  // The file is deleted as soon as it is loaded, so everything that follows works from the decoded
  // picture alone.
  std::remove(path.c_str());
  ASSERT_TRUE(picture);
  MakeWith(picture);
  ShowAndSettle();
  GdkPixbuf* shown = Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(shown), 95);
  EXPECT_EQ(gdk_pixbuf_get_height(shown), 105);

  GtkWidget* box = viewer_->Widget();
  EXPECT_EQ(gtk_widget_get_allocated_width(box), 190) << "the picture did not widen the view";
  EXPECT_EQ(gtk_widget_get_allocated_height(box), 105);
  // The surface is painted blue first, so any pixel the view leaves undrawn reads blue and cannot
  // be mistaken for the picture's red.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 190, 105);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  gtk_widget_draw(box, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // The row is found through the stride, not width times 4. The mask drops the unused top byte of
  // RGB24.
  auto pixel = [&](int x, int y) {
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(95, 52), 0xC02020u) << "the middle shows the picture";
  // The 95-pixel picture centred in 190 leaves (190 - 95) / 2 = 47.5 pixels on each side. The
  // probes at 45 and 145 fall just outside it, and 50 and 140 just inside.
  EXPECT_EQ(pixel(50, 52), 0xC02020u) << "its left edge is at 47";
  EXPECT_NE(pixel(45, 52), 0xC02020u);
  EXPECT_EQ(pixel(140, 52), 0xC02020u) << "its right edge is at 142";
  EXPECT_NE(pixel(145, 52), 0xC02020u);
  cairo_surface_destroy(surface);
}

TEST_F(DonationImage, MouseDownGivesThePositionAndTakesTheHandlersAnswer) {
  MakeWith(Picture::FromFile(ShippedPicture));
  ShowAndSettle();
  // What reaches the window behind the view: only presses the view's
  // handler did not take.
  int reachedWindow = 0;
  // The window's handler counts single presses only and returns FALSE, so it never stops a press
  // itself.
  g_signal_connect(window_->GtkWindowWidget(), "button-press-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventButton* event, gpointer count) -> gboolean {
                     if (event->type == GDK_BUTTON_PRESS) ++*static_cast<int*>(count);
                     return FALSE;
                   }),
                   &reachedWindow);

  // With answer false the press goes on to the window (count 1). With true the view's handler
  // takes it (count 0). Both cases expect exactly one MouseDown at the clicked point.
  for (bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "handler answers true" : "handler answers false");
    mouseDowns.clear();
    reachedWindow = 0;
    handlerAnswer = answer;
    ClickAt(viewer_->Widget(), 30, 40);
    ASSERT_TRUE(RunUntil([] { return !mouseDowns.empty(); }));
    // The short wait after the first MouseDown gives any second delivery time to appear before the
    // vector is compared.
    Settle(std::chrono::milliseconds(100));
    EXPECT_EQ(mouseDowns, (std::vector<MouseDown>{{viewer_.Get(), 30, 40}}));
    EXPECT_EQ(reachedWindow, answer ? 0 : 1);
  }
  // The counter lives on this test's stack, so its handler must be disconnected before the test
  // returns.
  g_signal_handlers_disconnect_by_data(window_->GtkWindowWidget(), &reachedWindow);
}

TEST_F(DonationImage, IsAClickableImageToAccessibilityClients) {
  MakeWith(Picture::FromFile(ShippedPicture));
  ShowAndSettle();
  AtkObject* accessible = gtk_widget_get_accessible(viewer_->Widget());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_IMAGE);
  EXPECT_EQ(atk_object_get_n_accessible_children(accessible), 0) << "one image, not two";
  ASSERT_TRUE(ATK_IS_ACTION(accessible));
  AtkAction* action = ATK_ACTION(accessible);
  ASSERT_EQ(atk_action_get_n_actions(action), 1);
  EXPECT_STREQ(atk_action_get_name(action, 0), "click");

  EXPECT_TRUE(atk_action_do_action(action, 0));
  ASSERT_TRUE(RunUntil([] { return !mouseDowns.empty(); }));
  // The accessible click presses the view's middle: 190 / 2 = 95 and 105 / 2 = 52 in whole pixels.
  EXPECT_EQ(mouseDowns, (std::vector<MouseDown>{{viewer_.Get(), 95, 52}}))
      << "a press in the middle";

  // A disabled view cannot be clicked this way either.
  mouseDowns.clear();
  viewer_->SetEnabled(false);
  // Disabled, the action itself reports failure as well as raising no MouseDown.
  EXPECT_FALSE(atk_action_do_action(action, 0));
  Settle(std::chrono::milliseconds(50));
  EXPECT_TRUE(mouseDowns.empty());
}

TEST_F(DonationImage, StillTakesAPictureOnceItsWindowClosed) {
  MakeWith(nullptr);
  ShowAndSettle();
  // The window is closed first; setting an image afterwards must still be kept by the view.
  Call(*window_, DesktopWindow::Slots::Close);
  Settle(std::chrono::milliseconds(20));
  Ref<Picture> picture = Picture::FromFile(ShippedPicture);
  viewer_->SetImage(picture);
  Settle(std::chrono::milliseconds(20));
  EXPECT_EQ(viewer_->Image(), picture);
}

}  // namespace
