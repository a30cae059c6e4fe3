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

Text JoinedNames(const std::vector<Text>& names) {
  Text joined;
  for (const Text& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined.empty() ? Text("(no file name)") : joined;
}

}  // namespace

bool IsPlainFileName(const Text& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == Text::npos &&
         name.find('\0') == Text::npos;
}

std::vector<Text> ResourceFoldersOf(const Text& executableFolder) {
  // An installed executable sits in <prefix>/bin and its data, which is the
  // same on every architecture, in <prefix>/share/brumaline. The folder is
  // the kernel's canonical path, so its parent is found by its text.
  const std::size_t slash = executableFolder.rfind('/');
  const Text prefix = slash == Text::npos ? Text() : executableFolder.substr(0, slash);
  return {executableFolder, prefix + "/share/brumaline"};
}

std::vector<Text> ResourceFolders() {
  if (!FolderForTesting().empty()) return ResourceFoldersOf(FolderForTesting());
  static const Text folder = ExecutableFolder();
  if (folder.empty()) return {};
  return ResourceFoldersOf(folder);
}

void SetExecutableFolderForTesting(const Text& folder) { FolderForTesting() = folder; }

Ref<Picture> OpenFilesFromApp_(const std::vector<Text>& fileNames) {
  const std::vector<Text> folders = ResourceFolders();
  for (const Text& name : fileNames) {
    if (!IsPlainFileName(name)) continue;
    for (const Text& folder : folders)
      if (Ref<Picture> picture = Picture::FromFile(folder + "/" + name)) return picture;
  }
  // The program goes on without the picture; say once why it is missing.
  std::fprintf(stderr, "Cannot load the picture %s from the resources folders %s\n",
               JoinedNames(fileNames).c_str(),
               folders.empty() ? "(unknown)" : JoinedNames(folders).c_str());
  return nullptr;
}
