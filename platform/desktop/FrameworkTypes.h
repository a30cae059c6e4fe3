#pragma once
// Framework classes that appear in the signatures of members this platform
// keeps in its tables but does not offer (drawing into another graphics
// context, iterating controls, containers, documents, tray items). They can
// be named and cast to, never made.
#include "platform/runtime/Object.h"

class ClassRecord;

class Iterable : public Object {
public:
  static constexpr const char* ClassName = "Iterable";
  static const ClassRecord& Lookup_();
};

class Graphics : public Object {
public:
  static constexpr const char* ClassName = "Graphics";
  static const ClassRecord& Lookup_();
};

class DesktopContainer : public Object {
public:
  static constexpr const char* ClassName = "DesktopContainer";
  static const ClassRecord& Lookup_();
};

class FolderItem : public Object {
public:
  static constexpr const char* ClassName = "FolderItem";
  static const ClassRecord& Lookup_();
};

class DesktopTrayItem : public Object {
public:
  static constexpr const char* ClassName = "DesktopTrayItem";
  static const ClassRecord& Lookup_();
};

class TrayItem : public Object {
public:
  static constexpr const char* ClassName = "TrayItem";
  static const ClassRecord& Lookup_();
};

class Pollable_ : public Object {
public:
  static constexpr const char* ClassName = "_Pollable";
  static const ClassRecord& Lookup_();
};

// Raises UnsupportedOperationException for `member` of `className`.
[[noreturn]] void RaiseUnsupported(const char* className, const char* member);
