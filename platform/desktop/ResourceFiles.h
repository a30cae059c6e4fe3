#pragma once
// The application's resource files: the pictures and texts that ship with
// its executable.
//
// The resources are found from the folder of the executable as the operating
// system reports it: beside the executable (a build tree) or in
// ../share/brumaline/ from it (an installed tree, /usr/bin/brumaline with
// /usr/share/brumaline/). They never depend on the working directory or on
// the environment, so a file planted elsewhere is never picked up in place
// of one of ours.
#include <vector>

#include "platform/desktop/Picture.h"
#include "platform/runtime/Text.h"

// The folders the resource files are looked for in, in order, for an
// executable in `executableFolder` (an absolute path).
std::vector<Text> ResourceFoldersOf(const Text& executableFolder);

// The folders the resource files are looked for in, in order; none when the
// system cannot say where the executable is.
std::vector<Text> ResourceFolders();

// Makes the resources come from the folders of an executable in `folder`
// instead (an empty text restores the real executable's folder). Only tests
// call it: the program itself has no way to move its resources.
void SetExecutableFolderForTesting(const Text& folder);

// The framework's _OpenFilesFromApp: the first of the named pictures that
// loads from a resources folder, or nil when none does. Each name must be a
// plain file name; a name with a folder in it ("../x.png", "/etc/passwd") or
// an empty one is refused, never looked up.
Ref<Picture> OpenFilesFromApp_(const std::vector<Text>& fileNames);

// Whether `name` names a file directly inside a folder.
bool IsPlainFileName(const Text& name);
