/*
 * Tests the text helpers of Translation.h: filling placeholders, translating through an installed
 * function and joining lines. The translator is shared by the whole process, so the order of steps
 * in its test matters.
 */
#include <gtest/gtest.h>

#include "platform/types/Translation.h"

TEST(FillIn, ReplacesEachNumberedPlaceholderOnceLeftToRight) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"The %1 field holds %2.", {"first", "\"x\""}, "The first field holds \"x\"."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"a"}, "a and a"},
        {"%1", {"%2"}, "%2"},                      // an argument is never filled in again
        {"100% of %3", {"a", "b"}, "100% of %3"},  // no such argument: left as it stands
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillIn(c.text, c.arguments), c.filled) << c.text;
    }
}

TEST(Translate, AsksTheInstalledTranslatorAndGivesTheTextItselfWithoutOne) {
    // Holds only while nothing in this process has installed a translator yet.
    EXPECT_EQ(Translate("Color", "red"), "red");
    InstallTranslator(
        [](const char* context, const char* text) { return std::string(context) + ":" + text; });
    EXPECT_EQ(Translate("Color", "red"), "Color:red");
    // Leaves a translator that returns the text unchanged, so later tests don't see the "Color:"
    // prefix.
    InstallTranslator([](const char*, const char* text) { return std::string(text); });
}

TEST(Lines, JoinsTextsOneALine) {
    // An empty text keeps its line, and no newline follows the last.
    EXPECT_EQ(Lines({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(Lines({"one"}), "one");
    EXPECT_EQ(Lines({}), "");
}
