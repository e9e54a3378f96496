#pragma once

#include <string>
#include <string_view>

// A text the user typed, in the quotation marks of the user's language, fit to stand inside a
// message: control characters, NUL, bidirectional controls and other invisible formatting
// characters are shown as escapes (\n, \0, \u202E), a backslash as \\, bytes that are not UTF-8
// as \xFF; a text of more than 40 characters is cut after its 40th character, never inside one,
// and ends in "...".
std::string QuotedText(std::string_view text);
