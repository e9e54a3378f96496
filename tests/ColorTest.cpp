/*
 * Checks how a colour is built from its channels, packed, written as hexadecimal and laid over an
 * opaque background. Construction comes first, since the later tests build both their inputs and
 * their expected results with Color::FromArgb. Blending is checked twice, against a few worked
 * colours and then against a floating-point formula over a grid of alphas, levels and backgrounds.
 */
#include <gtest/gtest.h>

#include "platform/types/Color.h"
#include "platform/types/Errors.h"
#include "tests/TestPrinting.h"

TEST(Color, FromArgbKeepsChannelsAndMakesOpaqueByDefault) {
    const Color opaque = Color::FromArgb(255, 128, 0);
    EXPECT_EQ(opaque.A(), 255);
    EXPECT_EQ(opaque.R(), 255);
    EXPECT_EQ(opaque.G(), 128);
    EXPECT_EQ(opaque.B(), 0);

    // With four arguments alpha comes first, and the packed word keeps that order from the top
    // byte down: 7, 1, 2, 3 gives 0x07010203.
    const Color translucent = Color::FromArgb(7, 1, 2, 3);
    EXPECT_EQ(translucent.ToArgb(), 0x07010203u);
}

TEST(Color, BlueIsOpaquePureBlue) {
    EXPECT_EQ(Color::Blue(), Color::FromArgb(255, 0, 0, 255));
}

TEST(Color, ChannelOutsideRangeIsAnArgumentErrorNamingIt) {
    struct Case {
        std::int32_t a, r, g, b;
        const char* named;
    };
    // Each case puts one channel out of range, just past an end or at the least int32. `named` is
    // matched as a part of the message, so a negative number there needs the minus sign U+2212,
    // not a hyphen.
    for (const Case& c : {Case{256, 0, 0, 0, "alpha channel must lie in 0..255, but it is 256"},
                          Case{255, -1, 0, 0, "red channel must lie in 0..255, but it is −1"},
                          Case{255, 0, 256, 0, "green"},
                          Case{255, 0, 0, -2147483648,
                               "blue channel must lie in 0..255, but it "
                               "is −2147483648"}}) {
        try {
            Color::FromArgb(c.a, c.r, c.g, c.b);
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(HexRgb, WritesRedGreenAndBlueInCapitalHexadecimalLeavingAlphaOut) {
    EXPECT_EQ(HexRgb(Color::FromArgb(212, 140, 37)), "#D48C25");
    EXPECT_EQ(HexRgb(Color::FromArgb(7, 0, 10, 255)), "#000AFF");
}

TEST(Over, BlendsEachChannelOnceRoundedToTheNearest) {
    struct Case {
        Color colour, background, shown;
    };
    for (const Case& c : {
             // 82/255 of (255, 0, 8) and 173/255 of 239: 244.1, 162.1 and 164.7.
             Case{Color::FromArgb(82, 255, 0, 8), Color::FromArgb(239, 239, 239),
                  Color::FromArgb(244, 162, 165)},
             Case{Color::FromArgb(255, 1, 2, 3), Color::FromArgb(200, 0, 9),
                  Color::FromArgb(1, 2, 3)},
             Case{Color::FromArgb(0, 1, 2, 3), Color::FromArgb(200, 0, 9),
                  Color::FromArgb(200, 0, 9)},
             // 128/255 of 255 is 128 and 127/255 of 255 is 127; 128/255 of 128 is 64.3.
             Case{Color::FromArgb(128, 255, 0, 128), Color::FromArgb(0, 255, 0),
                  Color::FromArgb(128, 127, 64)},
         }) {
        EXPECT_EQ(Over(c.colour, c.background), c.shown) << HexRgb(c.colour);
    }
}

// Every alpha and every level, each channel of its own, over backgrounds whose channels differ.
TEST(Over, AgreesWithTheDefinitionEverywhere) {
    // Adding 0.5 and cutting off the fraction rounds to the nearest, as no term is negative. A tie
    // cannot occur: 255 is odd, so a whole number divided by it never ends in exactly one half.
    // For 82, 255 and 239 the sum is 62257, which gives 244.1 and so 244.
    const auto exact = [](int alpha, int level, int under) {
        return static_cast<int>((alpha * level + (255 - alpha) * under) / 255.0 + 0.5);
    };
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            for (int under : {0, 1, 127, 239, 255}) {
                // The channels follow different levels, so a blend that mixed them up would show.
                const Color colour = Color::FromArgb(alpha, value, 255 - value, value / 2);
                const Color background = Color::FromArgb(under, 255 - under, under / 3);
                const Color shown = Over(colour, background);
                ASSERT_EQ(shown.A(), 255);
                ASSERT_EQ(shown.R(), exact(alpha, value, under)) << alpha << ", " << value;
                ASSERT_EQ(shown.G(), exact(alpha, 255 - value, 255 - under))
                    << alpha << ", " << value;
                ASSERT_EQ(shown.B(), exact(alpha, value / 2, under / 3)) << alpha << ", " << value;
            }
        }
    }
}
