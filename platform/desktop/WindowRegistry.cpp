#include "platform/desktop/WindowRegistry.h"

#include <algorithm>
#include <cstdint>

#include "platform/desktop/DesktopWindow.h"

namespace {

struct LiveWindow {
  Ref<DesktopWindow> window;
  std::uint64_t raisedAt = 0;
};

// Never destroyed: windows left at exit go with the process, not through
// static destructors that would run after the display is gone.
std::vector<LiveWindow>& Registry() {
  static auto* windows = new std::vector<LiveWindow>();
  return *windows;
}

std::uint64_t raiseCounter = 0;

}  // namespace

void RegisterLiveWindow(DesktopWindow& window) {
  for (const LiveWindow& live : Registry())
    if (live.window.Get() == &window) return;
  Registry().push_back({Ref<DesktopWindow>(&window), 0});
}

void UnregisterLiveWindow(DesktopWindow& window) {
  auto& windows = Registry();
  auto found = std::find_if(windows.begin(), windows.end(),
                            [&](const LiveWindow& live) { return live.window.Get() == &window; });
  if (found == windows.end()) return;
  // The reference goes after the entry: releasing it may destroy the window.
  Ref<DesktopWindow> leaving = std::move(found->window);
  windows.erase(found);
}

void NoteWindowRaised(DesktopWindow& window) {
  for (LiveWindow& live : Registry())
    if (live.window.Get() == &window) live.raisedAt = ++raiseCounter;
}

std::vector<Ref<DesktopWindow>> LiveWindows() {
  std::vector<Ref<DesktopWindow>> windows;
  for (const LiveWindow& live : Registry()) windows.push_back(live.window);
  return windows;
}

std::vector<Ref<DesktopWindow>> LiveWindowsFrontToBack() {
  std::vector<LiveWindow> ordered = Registry();
  // Newer windows open on top of older ones until one is raised.
  std::reverse(ordered.begin(), ordered.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const LiveWindow& a, const LiveWindow& b) {
    return a.raisedAt > b.raisedAt;
  });
  std::vector<Ref<DesktopWindow>> windows;
  for (const LiveWindow& live : ordered) windows.push_back(live.window);
  return windows;
}

Ref<DesktopWindow> GetImplicitDesktopWindow_(const Text& qualifiedClassName) {
  for (const LiveWindow& live : Registry())
    if (!live.window->IsClosed() && live.window->Class().name == qualifiedClassName)
      return live.window;
  return nullptr;
}
