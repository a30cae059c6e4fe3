#pragma once
// The framework's picture: an image decoded into memory.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"

class ClassRecord;

class Picture : public Object {
 public:
  static constexpr const char* ClassName = "Picture";
  static const ClassRecord& Lookup_();

  // A picture decoded from an image file; nil when the file is missing,
  // unreadable or not a picture.
  static Ref<Picture> FromFile(const Text& path);

  std::int32_t Width() const;
  std::int32_t Height() const;
  GdkPixbuf* Pixbuf() const { return pixbuf_; }

  Picture() = default;
  ~Picture() override;

 private:
  GdkPixbuf* pixbuf_ = nullptr;
};
