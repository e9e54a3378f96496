/*
 * Checks how the text of an entry field becomes a 32-bit whole number, and how a refusal is
 * worded. The local Parse turns two kinds of failure into an Outcome, so that one table can hold
 * good and bad texts alike; the tests of wording call ParseComponent itself and read the
 * exception. QuotedText is checked alone and then inside those messages. The last test passes
 * three fields through ReadComponents, where their order matters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "colour/ComponentEntry.h"
#include "colour/QuotedText.h"
#include "platform/types/Errors.h"

using namespace std::string_view_literals;

namespace {

enum class Outcome { Value, Format, Overflow };

struct TextCase {
    std::string_view text;
    Outcome outcome;
    std::int32_t value = 0;
};

// `value` is assigned after ParseComponent returns, so a failure leaves the caller's number as it
// was. An exception of another type passes through and fails the test.
Outcome Parse(std::string_view text, const NumberSigns& signs, std::int32_t& value) {
    try {
        value = ParseComponent({0, "The first field,", text}, signs);
        return Outcome::Value;
    } catch (const FormatError&) {
        return Outcome::Format;
    } catch (const OverflowError&) {
        return Outcome::Overflow;
    }
}

}  // namespace

TEST(ParseComponent, FollowsTheWholeNumberTextRule) {
    // The range here is that of int32, not 0 to 255. Leading zeros do not count towards overflow,
    // and a stray character outweighs it: 99999999999x is a format error though its digits alone
    // would overflow. The `sv` suffix keeps a NUL inside the text, where a conversion from a plain
    // literal would stop at it. The NUL and the 7 after it are separate literals because \07 would
    // be read as one octal escape.
    const TextCase cases[] = {
        {"0", Outcome::Value, 0},
        {" 7 ", Outcome::Value, 7},
        {"+7", Outcome::Value, 7},
        {"-7", Outcome::Value, -7},
        {"\t\n\v\f\r 42\r\n", Outcome::Value, 42},
        {"007", Outcome::Value, 7},
        {"-0", Outcome::Value, 0},
        {"000000000000000000002147483647", Outcome::Value, 2147483647},
        {"2147483647", Outcome::Value, 2147483647},
        {"-2147483648", Outcome::Value, -2147483648},
        {"2147483648", Outcome::Overflow},
        {"-2147483649", Outcome::Overflow},
        {"99999999999999999999999", Outcome::Overflow},
        {"", Outcome::Format},
        {"   ", Outcome::Format},
        {"-", Outcome::Format},
        {"+-7", Outcome::Format},
        {"--7", Outcome::Format},
        {"- 7", Outcome::Format},
        {"7-", Outcome::Format},
        {"7 7", Outcome::Format},
        {"7.0", Outcome::Format},
        {"0x7", Outcome::Format},
        {"1,000", Outcome::Format},
        {"1e3", Outcome::Format},
        {"99999999999x", Outcome::Format},
        {"\xd9\xa3", Outcome::Format},  // an Arabic-Indic digit three: only ASCII digits count
        {"7\0"sv, Outcome::Format},     // NUL is not white space
        {"\0"
         "7"sv,
         Outcome::Format},
    };
    for (const TextCase& c : cases) {
        std::int32_t value = 0;
        EXPECT_EQ(Parse(c.text, NumberSigns{}, value), c.outcome) << QuotedText(c.text);
        if (c.outcome == Outcome::Value) {
            EXPECT_EQ(value, c.value) << QuotedText(c.text);
        }
    }
}

TEST(ParseComponent, AcceptsTheLocaleSignsBesidesPlusAndMinus) {
    const NumberSigns minusSign{"+", "\u2212"};
    std::int32_t value = 0;
    EXPECT_EQ(Parse("\u221212", minusSign, value), Outcome::Value);
    EXPECT_EQ(value, -12);
    EXPECT_EQ(Parse("-12", minusSign, value), Outcome::Value);
    EXPECT_EQ(value, -12);
    // `value` still holds -12 from the call above, so the outcome alone tells that the default
    // signs refuse U+2212.
    EXPECT_EQ(Parse("\u221212", NumberSigns{}, value), Outcome::Format);
}

TEST(ParseComponent, MessagesNameTheFieldItsTextTheRangeToTypeAndTheFieldToMend) {
    const struct {
        std::string_view text;
        const char* message;
    } cases[] = {
        {"7.0",
         "The second field, green, holds “7.0”, which is not a whole number. Type a whole number "
         "from 0 to 255 in it, in digits only, such as 128."},
        {"",
         "The second field, green, is empty. Type a whole number from 0 to 255 in it, such as "
         "128."},
        {"2147483648",
         "The second field, green, holds “2147483648”, a number far outside 0 to 255. Type a "
         "whole number from 0 to 255 in it."},
    };
    // CommandError catches the format and the overflow failures alike, and carries the index of
    // the field counted from 0, hence 1 for the second.
    for (const auto& c : cases) {
        try {
            ParseComponent({1, "The second field, green,", c.text}, NumberSigns{});
            ADD_FAILURE() << c.text;
        } catch (const CommandError& error) {
            EXPECT_STREQ(error.what(), c.message);
            EXPECT_EQ(error.FieldToMend(), 1u) << c.text;
        }
    }
}

TEST(QuotedText, ShowsInvisibleCharactersAsEscapesAndCutsLongTextBetweenCharacters) {
    const std::string letters39(39, 'a');
    // The limit of 40 counts characters of the text, not its bytes or the length of its escapes:
    // 39 letters and U+202E make 40 and stay whole, while 39 letters and two Arabic-Indic digits
    // make 41 and lose the last. A backslash is doubled, so that typed text cannot pass for an
    // escape. In "1\0002" the octal escape ends after three digits, which leaves the 2 as a
    // character of its own, and the length 3 carries the text past the NUL.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"128", "“128”"},
        {"", "“”"},
        {std::string("1\0002", 3), "“1\\02”"},
        {"\t1\r\n", "“\\t1\\r\\n”"},
        {"\x1b[2J\x7f", "“\\u001B[2J\\u007F”"},
        {"\u202e12", "“\\u202E12”"},  // right-to-left override
        {"a\u2066b\u200fc\ufeff", "“a\\u2066b\\u200Fc\\uFEFF”"},
        {"\u0085", "“\\u0085”"},  // a C1 control: next line
        {"C:\\x", "“C:\\\\x”"},
        {"\xff\xc3(", "“\\xFF\\xC3(”"},
        {"\xc0\xaf\xed\xa0\x80", "“\\xC0\\xAF\\xED\\xA0\\x80”"},  // overlong, surrogate
        {"\u0663\u0663", "“\u0663\u0663”"},  // Arabic-Indic digits stay as they are
        {std::string(40, 'x'), "“" + std::string(40, 'x') + "”"},
        {std::string(41, 'x'), "“" + std::string(40, 'x') + "...”"},
        {letters39 + "\u0663\u0663", "“" + letters39 + "\u0663...”"},
        {letters39 + "\u202e", "“" + letters39 + "\\u202E”"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedText(c.text), c.quoted);
    }
}

TEST(ParseComponent, MessagesQuoteTheTextVisiblyAndShortenIt) {
    try {
        ParseComponent({0, "The first field,", std::string(1000, 'x') + "\u202e"}, NumberSigns{});
        FAIL();
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("“" + std::string(40, 'x') + "...”"),
                  std::string::npos)
            << error.what();
    }
    try {
        ParseComponent({1, "The second field,",
                        "1\0"
                        "2"sv},
                       NumberSigns{});
        FAIL();
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("“1\\02”"), std::string::npos) << error.what();
    }
}

TEST(ReadComponents, StoresEachValueAsItIsReadAndStopsAtTheFirstFailure) {
    std::int32_t first = -1, second = -1, third = -1;
    ReadComponents({0, "The first field,", "10"}, {1, "The second field,", "20"},
                   {2, "The third field,", "30"}, NumberSigns{}, first, second, third);
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(10, 20, 30));

    first = second = third = -1;
    // The third text would overflow, so a FormatError shows that reading stopped at the second.
    // The first number keeps its 10: what was stored before the failure is not undone.
    EXPECT_THROW(
        ReadComponents({0, "The first field,", "10"}, {1, "The second field,", "x"},
                       {2, "The third field,", "99999999999"}, NumberSigns{}, first, second, third),
        FormatError);
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(10, -1, -1));
}
