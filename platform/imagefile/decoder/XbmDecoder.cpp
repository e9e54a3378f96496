#include "platform/imagefile/decoder/XbmDecoder.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

constexpr std::uint32_t Black = 0xff000000u;
constexpr std::uint32_t White = 0xffffffffu;

[[noreturn]] void Truncated() {
    throw DecodeFailure(FailureKind::Truncated, ImageFormat::Xbm);
}

// The text as C's tokens, roughly: white space and comments are skipped.
class TextCursor {
public:
    explicit TextCursor(const InputFile& file) : bytes_(file) {}

    // Skips white space and comments up to the next token; false when it took a slash that
    // starts no comment. An unfinished comment runs to the end of the file.
    bool SkipSpaceAndComments() {
        for (;;) {
            while (IsSpace(bytes_.Peek())) {
                bytes_.Next();
            }
            if (bytes_.Peek() != '/') {
                return true;
            }
            bytes_.Next();
            const std::optional<unsigned char> second = bytes_.Next();
            if (second == '/') {
                bytes_.SkipPast('\n');
            } else if (second != '*') {
                return false;
            } else {
                SkipPastCommentEnd();
            }
        }
    }

    std::optional<char> Next() {
        const std::optional<unsigned char> byte = bytes_.Next();
        return byte ? std::optional<char>(static_cast<char>(*byte)) : std::nullopt;
    }

    // The next word: a run of letters, digits, underscores, or one other character. Nothing at
    // the end of the file.
    std::optional<std::string> Word() {
        if (!SkipSpaceAndComments()) {
            return "/";
        }
        const std::optional<char> first = Next();
        if (!first) {
            return std::nullopt;
        }
        std::string word(1, *first);
        while (IsWordCharacter(*first) && IsWordCharacter(bytes_.Peek())) {
            word += *Next();
        }
        return word;
    }

private:
    static bool IsSpace(std::optional<unsigned char> c) { return c && std::isspace(*c); }
    static bool IsWordCharacter(std::optional<unsigned char> c) {
        return c && (std::isalnum(*c) || *c == '_');
    }

    void SkipPastCommentEnd() {
        while (bytes_.SkipPast('*')) {
            if (bytes_.Peek() == '/') {
                bytes_.Next();
                return;
            }
        }
    }

    FileCursor bytes_;
};

[[noreturn]] void Corrupt() {
    throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Xbm);
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::uint64_t Number(const std::string& word) {
    if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), IsDigit)) {
        Corrupt();
    }
    return std::stoull(word);
}

// What the text before the list declares: the size, and the bits each number of the list holds,
// 8 in an X11 bitmap's bytes and 16 in an X10 bitmap's shorts.
struct Layout {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    int unitBits = 8;
};

// Reads the #defines and the list's declaration up to its opening brace. Anything but white space
// and comments before the first #define, and the text is no X bitmap.
Layout ReadLayout(TextCursor& text) {
    if (!text.SkipSpaceAndComments() || text.Next() != '#') {
        throw DecodeFailure(FailureKind::NotAnImage);
    }
    std::optional<std::string> word = text.Word();
    if (word != "define") {
        throw DecodeFailure(FailureKind::NotAnImage);
    }
    Layout layout;
    for (; word != "{"; word = text.Word()) {
        if (!word) {
            Truncated();
        }
        if (*word == "short") {
            layout.unitBits = 16;
        }
        if (*word != "define") {
            continue;
        }
        const std::optional<std::string> name = text.Word();
        const std::optional<std::string> value = text.Word();
        if (!name || !value) {
            Truncated();
        }
        if (name->ends_with("_width")) {
            layout.width = Number(*value);
        } else if (name->ends_with("_height")) {
            layout.height = Number(*value);
        }
    }
    if (!IsWithinPixelLimit(layout.width, layout.height)) {
        if (layout.width == 0 || layout.height == 0) {
            Corrupt();
        }
        throw DecodeFailure(FailureKind::TooManyPixels, layout.width, layout.height);
    }
    return layout;
}

// The next number of the list, of unitBits bits, with the comma after it.
unsigned NextUnit(TextCursor& text, int unitBits) {
    const std::optional<std::string> word = text.Word();
    if (!word) {
        Truncated();
    }
    if (*word == "}") {
        Corrupt();
    }
    const auto mostDigits = static_cast<std::size_t>(unitBits / 4);
    if (word->size() < 3 || word->size() > 2 + mostDigits || (*word)[0] != '0' ||
        std::tolower(static_cast<unsigned char>((*word)[1])) != 'x' ||
        !std::all_of(word->begin() + 2, word->end(), IsHexDigit)) {
        Corrupt();
    }
    const std::optional<std::string> separator = text.Word();
    if (!separator) {
        Truncated();
    }
    if (*separator != "," && *separator != "}") {
        Corrupt();
    }
    return static_cast<unsigned>(std::stoul(word->substr(2), nullptr, 16));
}

}  // namespace

bool MayBeXbm(std::span<const unsigned char> leading) {
    const std::string_view text(reinterpret_cast<const char*>(leading.data()), leading.size());
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
        if (at == text.size() || text[at] != '/') {
            break;
        }
        if (at + 1 == text.size()) {
            return true;  // a slash that may start a comment past the bytes
        }
        const char second = text[at + 1];
        if (second != '/' && second != '*') {
            return false;  // a slash that starts no comment
        }
        const std::string_view end = second == '/' ? "\n" : "*/";
        const std::size_t found = text.find(end, at + 2);
        if (found == std::string_view::npos) {
            return true;  // a comment that runs past the bytes
        }
        at = found + end.size();
    }
    const std::string_view define = "#define";
    return define.starts_with(text.substr(at, define.size()));
}

void DecodeXbm(const InputFile& file, RowSink& sink) {
    TextCursor text(file);
    const Layout layout = ReadLayout(text);
    const auto width = static_cast<std::int32_t>(layout.width);
    const auto height = static_cast<std::int32_t>(layout.height);
    sink.Begin(width, height);
    for (std::int32_t first = 0; first < height;) {
        const std::int32_t count = std::min(sink.BandRows(), height - first);
        std::uint32_t* pixel = sink.Band(first, count).data();
        for (std::int32_t row = 0; row < count; ++row) {
            for (std::int32_t x = 0; x < width; x += layout.unitBits) {
                const unsigned bits = NextUnit(text, layout.unitBits);
                for (std::int32_t bit = 0; bit < layout.unitBits && x + bit < width; ++bit) {
                    *pixel++ = (bits >> bit & 1u) != 0 ? Black : White;
                }
            }
        }
        sink.Written(count);
        first += count;
    }
}
