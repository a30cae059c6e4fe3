#pragma once
// The framework's text type: UTF-8 bytes, compared and concatenated as bytes.
#include <string>

using Text = std::string;

// RuntimeAddString: the left text followed by the right one.
inline Text RuntimeAddString(const Text& left, const Text& right) { return left + right; }
