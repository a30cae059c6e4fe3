#pragma once
// The application's resource files: the pictures and texts that ship beside
// its executable.
//
// The resources folder is the folder of the executable as the operating
// system reports it. It never depends on the working directory or on the
// environment, so a file planted elsewhere is never picked up in place of
// one of ours.
#include <vector>

#include "platform/desktop/Picture.h"
#include "platform/runtime/Text.h"

// The folder the resource files are in; empty when the system cannot say
// where the executable is.
Text ResourceFolder();

// Makes the resources come from `folder` instead (an empty text restores the
// executable's folder). Only tests call it: the program itself has no way to
// move its resources.
void SetResourceFolderForTesting(const Text& folder);

// The framework's _OpenFilesFromApp: the first of the named pictures that
// loads from the resources folder, or nil when none does. Each name must be a
// plain file name; a name with a folder in it ("../x.png", "/etc/passwd") or
// an empty one is refused, never looked up.
Ref<Picture> OpenFilesFromApp_(const std::vector<Text>& fileNames);

// Whether `name` names a file directly inside a folder.
bool IsPlainFileName(const Text& name);
