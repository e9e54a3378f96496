#include "platform/imagefile/decoder/XbmDecoder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

constexpr std::uint32_t Black = 0xff000000u;
constexpr std::uint32_t White = 0xffffffffu;

// Reads the text front to back through a buffer.
class TextCursor {
public:
    explicit TextCursor(const InputFile& file) : file_(file), buffer_(64 * 1024) {}

    // The next character, or nothing at the end of the file.
    std::optional<char> Next() {
        if (at_ == count_) {
            const ssize_t got = file_.ReadAt(offset_, buffer_);
            if (got < 0) {
                throw ReadFailure(errno);
            }
            offset_ += got;
            at_ = 0;
            count_ = static_cast<std::size_t>(got);
            if (count_ == 0) {
                return std::nullopt;
            }
        }
        return static_cast<char>(buffer_[at_++]);
    }

    // The next word: a run of letters, digits, underscores, or one other character; white space
    // between words is skipped. Nothing at the end of the file.
    std::optional<std::string> Word() {
        std::optional<char> c = pending_ ? std::exchange(pending_, std::nullopt) : Next();
        while (c && std::isspace(static_cast<unsigned char>(*c))) {
            c = Next();
        }
        if (!c) {
            return std::nullopt;
        }
        std::string word(1, *c);
        while (IsWordCharacter(*c) && (c = Next()) && IsWordCharacter(*c)) {
            word += *c;
        }
        if (c && IsWordCharacter(word.back()) && !IsWordCharacter(*c)) {
            pending_ = c;
        }
        return word;
    }

private:
    static bool IsWordCharacter(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }

    const InputFile& file_;
    std::vector<unsigned char> buffer_;
    std::int64_t offset_ = 0;
    std::size_t at_ = 0;
    std::size_t count_ = 0;
    std::optional<char> pending_;
};

[[noreturn]] void Truncated() {
    throw DecodeFailure(FailureKind::Truncated, ImageFormat::Xbm);
}

[[noreturn]] void Corrupt() {
    throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Xbm);
}

std::uint64_t Number(const std::string& word) {
    if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), ::isdigit)) {
        Corrupt();
    }
    return std::stoull(word);
}

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// Reads the #defines up to the list's opening brace.
Size ReadSize(TextCursor& text) {
    Size size;
    for (std::optional<std::string> word = text.Word(); word != "{"; word = text.Word()) {
        if (!word) {
            Truncated();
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
            size.width = Number(*value);
        } else if (name->ends_with("_height")) {
            size.height = Number(*value);
        }
    }
    if (!IsWithinPixelLimit(size.width, size.height)) {
        if (size.width == 0 || size.height == 0) {
            Corrupt();
        }
        throw DecodeFailure(FailureKind::TooManyPixels, size.width, size.height);
    }
    return size;
}

// The next byte of the list, with the comma after it.
unsigned NextByte(TextCursor& text) {
    const std::optional<std::string> word = text.Word();
    if (!word) {
        Truncated();
    }
    if (*word == "}") {
        Corrupt();
    }
    if (word->size() < 3 || word->size() > 4 || (*word)[0] != '0' ||
        std::tolower(static_cast<unsigned char>((*word)[1])) != 'x' ||
        !std::all_of(word->begin() + 2, word->end(), ::isxdigit)) {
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

bool HasXbmSignature(std::span<const unsigned char> start) {
    return start.size() >= 7 && std::memcmp(start.data(), "#define", 7) == 0;
}

void DecodeXbm(const InputFile& file, RowSink& sink) {
    TextCursor text(file);
    const Size size = ReadSize(text);
    const auto width = static_cast<std::int32_t>(size.width);
    const auto height = static_cast<std::int32_t>(size.height);
    sink.Begin(width, height);
    for (std::int32_t first = 0; first < height;) {
        const std::int32_t count = std::min(sink.BandRows(), height - first);
        std::uint32_t* pixel = sink.Band(first, count).data();
        for (std::int32_t row = 0; row < count; ++row) {
            for (std::int32_t x = 0; x < width; x += 8) {
                const unsigned bits = NextByte(text);
                for (std::int32_t bit = 0; bit < 8 && x + bit < width; ++bit) {
                    *pixel++ = (bits >> bit & 1u) != 0 ? Black : White;
                }
            }
        }
        sink.Written(count);
        first += count;
    }
}
