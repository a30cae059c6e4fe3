#include "platform/desktop/ResourceFiles.h"

#include <unistd.h>

#include <cstdio>

namespace {

Text& FolderForTesting() {
  static Text folder;
  return folder;
}

Text ExecutableFolder() {
  // The link's target is the executable's absolute path; its size is only
  // known by trying.
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return Text();
    if (static_cast<std::size_t>(length) < buffer.size()) {
      Text path(buffer.data(), static_cast<std::size_t>(length));
      std::size_t slash = path.rfind('/');
      if (slash == Text::npos) return Text();
      return slash == 0 ? Text("/") : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

Text JoinedNames(const std::vector<Text>& fileNames) {
  Text joined;
  for (const Text& name : fileNames) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? Text("(no file name)") : joined;
}

}  // namespace

bool IsPlainFileName(const Text& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == Text::npos &&
         name.find('\0') == Text::npos;
}

Text ResourceFolder() {
  if (!FolderForTesting().empty()) return FolderForTesting();
  static const Text folder = ExecutableFolder();
  return folder;
}

void SetResourceFolderForTesting(const Text& folder) { FolderForTesting() = folder; }

Ref<Picture> OpenFilesFromApp_(const std::vector<Text>& fileNames) {
  const Text folder = ResourceFolder();
  if (!folder.empty()) {
    for (const Text& name : fileNames) {
      if (!IsPlainFileName(name)) continue;
      if (Ref<Picture> picture = Picture::FromFile(folder + "/" + name)) return picture;
    }
  }
  // The program goes on without the picture; say once why it is missing.
  std::fprintf(stderr, "Cannot load the picture %s from the resources folder %s\n",
               JoinedNames(fileNames).c_str(), folder.empty() ? "(unknown)" : folder.c_str());
  return nullptr;
}
