#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text the user reads is written in English and passed through Translate, which looks it
// up in the user's language once the window layer has installed its translator. Qt's lupdate
// collects the texts when told that Translate is its translate() and Translatable its
// QT_TRANSLATE_NOOP (the README gives the whole command).

// Marks a text that is translated where it is shown, so that lupdate collects it too.
constexpr const char* Translatable(const char*, const char* text) {
    return text;
}

// The text in the user's language; the English text itself when there is no translation.
std::string Translate(const char* context, const char* text);

using Translator = std::string (*)(const char* context, const char* text);
// Makes every later Translate ask `translator`.
void InstallTranslator(Translator translator);

// The text with each %1 to %9 replaced by the argument of that number, once, left to right, so
// an argument that itself holds "%2" is shown as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

// The texts one a line, in order: joined by line breaks.
std::string Lines(std::initializer_list<std::string_view> lines);
