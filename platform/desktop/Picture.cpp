#include "platform/desktop/Picture.h"

#include <sys/stat.h>

#include "platform/runtime/FrameworkClass.h"

namespace {

// Pictures this program shows are small; a file that claims more pixels than
// this is refused before anything is decoded, so a damaged or hostile header
// cannot make the program try to allocate gigabytes.
constexpr std::int64_t MaximumPixels = 64LL * 1024 * 1024;

// Only a regular file is opened: a FIFO or device named like a picture would
// block the program or read forever.
bool IsRegularFile(const Text& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool HasAcceptableSize(const Text& path) {
  gint width = 0, height = 0;
  if (!gdk_pixbuf_get_file_info(path.c_str(), &width, &height)) return false;
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= MaximumPixels;
}

}  // namespace

const ClassRecord& Picture::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<Picture>,
      .instanceSize = sizeof(Picture),
  });
  return record;
}

Ref<Picture> Picture::FromFile(const Text& path) {
  // A path with a NUL in it would name a different file to the C library.
  if (path.empty() || path.find('\0') != Text::npos) return nullptr;
  if (!IsRegularFile(path) || !HasAcceptableSize(path)) return nullptr;

  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
  if (!pixbuf) {
    g_clear_error(&error);
    return nullptr;
  }
  Ref<Object> object = RuntimeNewObject(Lookup_());
  auto picture = Ref<Picture>(static_cast<Picture*>(object.Get()));
  picture->pixbuf_ = pixbuf;
  return picture;
}

std::int32_t Picture::Width() const { return pixbuf_ ? gdk_pixbuf_get_width(pixbuf_) : 0; }

std::int32_t Picture::Height() const { return pixbuf_ ? gdk_pixbuf_get_height(pixbuf_) : 0; }

Picture::~Picture() {
  if (pixbuf_) g_object_unref(pixbuf_);
}
