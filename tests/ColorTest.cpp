/*
 * Checks how Color packs and validates its four channels, and how HexRgb prints a colour.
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

    // With four arguments alpha comes first and ends up in the top byte: 7, 1, 2, 3 packs to
    // 0x07010203.
    const Color translucent = Color::FromArgb(7, 1, 2, 3);
    EXPECT_EQ(translucent.ToArgb(), 0x07010203u);
}

TEST(Color, BlueIsOpaquePureBlue) {
    EXPECT_EQ(Color::Blue(), Color::FromArgb(255, 0, 0, 255));
}

TEST(Color, ChannelOutsideRangeIsAnArgumentErrorNamingIt) {
    // The named text is searched for within the message, so a case may give a whole sentence or
    // just the channel's name.
    struct Case {
        std::int32_t a, r, g, b;
        const char* named;
    };
    for (const Case& c : {Case{256, 0, 0, 0, "alpha channel must lie in 0..255, but it is 256"},
                          Case{255, -1, 0, 0, "red channel must lie in 0..255, but it is -1"},
                          Case{255, 0, 256, 0, "green"},
                          Case{255, 0, 0, -2147483648,
                               "blue channel must lie in 0..255, but it "
                               "is -2147483648"}}) {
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
    // Small values are padded to two digits, 0 to 00 and 10 to 0A, and the alpha of 7 leaves no
    // trace.
    EXPECT_EQ(HexRgb(Color::FromArgb(7, 0, 10, 255)), "#000AFF");
}
