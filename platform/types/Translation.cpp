/*
 * Sends every lookup through one replaceable function and builds texts from numbered parts. The
 * function starts as Untranslated, so Translate works before a translator is installed.
 */
#include "platform/types/Translation.h"

namespace {

std::string Untranslated(const char*, const char* text) {
    return text;
}

Translator installed = Untranslated;

// A closing %, %0 and numbers beyond the arguments are ordinary text: with two arguments, %3 stays
// as it is.
bool IsPlaceholder(std::string_view text, std::size_t at, std::size_t argumentCount) {
    return text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' &&
           static_cast<std::size_t>(text[at + 1] - '0') <= argumentCount;
}

}  // namespace

std::string Translate(const char* context, const char* text) {
    return installed(context, text);
}

void InstallTranslator(Translator translator) {
    installed = translator;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsPlaceholder(text, at, arguments.size())) {
            filled += arguments.begin()[text[at + 1] - '1'];
            // Skips the digit as well. Only one digit counts, so %12 becomes argument 1 followed
            // by "2".
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    std::string_view separator;
    for (const std::string_view line : lines) {
        joined += separator;
        joined += line;
        separator = "\n";
    }
    return joined;
}
