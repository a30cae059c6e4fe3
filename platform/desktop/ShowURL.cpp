#include "platform/desktop/ShowURL.h"

#include <gtk/gtk.h>

#include <cstdio>

namespace {

void ReportCannotOpen(const Text& url, const char* reason) {
  std::fprintf(stderr, "Cannot open %s: %s\n", url.c_str(), reason);
}

}  // namespace

void ShowURL(const Text& url) {
  GError* error = nullptr;
  if (url.find('\0') != Text::npos) {
    ReportCannotOpen(url, "the URL holds a NUL character");
    return;
  }
  if (!g_uri_is_valid(url.c_str(), G_URI_FLAGS_NONE, &error)) {
    ReportCannotOpen(url, error->message);
    g_error_free(error);
    return;
  }
  // With a display, the launch context lets the desktop show that the
  // browser is starting and bring it to the front.
  GAppLaunchContext* context = nullptr;
  if (GdkDisplay* display = gdk_display_get_default())
    context = G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display));
  if (!g_app_info_launch_default_for_uri(url.c_str(), context, &error)) {
    ReportCannotOpen(url, error ? error->message : "no application opens it");
    g_clear_error(&error);
  }
  if (context) g_object_unref(context);
}
