/*
 * Words the numbers behind each drawing as translated, multi-line text. A readout opens with what
 * its command did, adds the working where there is some, and closes with the drawn colour in RGB,
 * CMY, CMYK and HSV through InEveryModel; only the empty panel's text has no colour. The functions
 * keep no state and draw nothing: they work from the values passed in. The channels handed over
 * with CMY or CMYK components must therefore belong to those components, since the text states
 * them as results without checking.
 */
#include "colour/SwatchReadout.h"

#include <array>
#include <optional>

#include "platform/types/Translation.h"

namespace {

// A number as the operand of a subtraction or a division: in brackets when negative, so that
// "0 − (−10)" reads as it is meant.
std::string Operand(std::int32_t value, const NumberFormat& format) {
    const std::string number = WholeNumber(value, format);
    return value < 0 ? FillIn("(%1)", {number}) : number;
}

// The four placeholders are the three channels and the hexadecimal form of the same colour; alpha
// is not mentioned.
std::string RgbLine(Color colour, const NumberFormat& format) {
    return FillIn(Translate("SwatchReadout", "RGB: %1, %2, %3 · %4"),
                  {WholeNumber(colour.R(), format), WholeNumber(colour.G(), format),
                   WholeNumber(colour.B(), format), HexRgb(colour)});
}

// The components must come from RgbToCmy for the wording to hold: channels 200, 100, 50 give 55,
// 155, 205.
std::string CmyLine(CmyComponents cmy, const NumberFormat& format) {
    return FillIn(
        Translate("SwatchReadout", "CMY: %1, %2, %3 · each is 255 minus its channel"),
        {WholeNumber(cmy.C, format), WholeNumber(cmy.M, format), WholeNumber(cmy.Y, format)});
}

std::string CmykLine(CmyComponents cmy, const NumberFormat& format) {
    const CmykWorking cmyk = WorkOutCmyk(cmy.C, cmy.M, cmy.Y);
    // Without reductions there is nothing to divide by. InEveryModel passes components made from
    // channels, so K reaches 255 only when all three are 255, which is black.
    if (!cmyk.reductions) {
        return FillIn(Translate("SwatchReadout",
                                "CMYK: K = %1, the smallest of %2, %3, %4 · 255 − K is 0, so "
                                "nothing can be rescaled: CMYK refuses this colour"),
                      {WholeNumber(cmyk.K, format), WholeNumber(cmy.C, format),
                       WholeNumber(cmy.M, format), WholeNumber(cmy.Y, format)});
    }
    // Components 55, 155, 205 give K = 55 and a divisor of 200, so the rescaled values are 0, 127
    // (from 127.5) and 191 (from 191.25).
    const auto& [c, m, y] = *cmyk.reductions;
    return FillIn(
        Translate("SwatchReadout",
                  "CMYK: K = %1, the smallest of %2, %3, %4 · rescaled by "
                  "(X − K) × 255 / (255 − K): %5, %6, %7"),
        {WholeNumber(cmyk.K, format), WholeNumber(cmy.C, format), WholeNumber(cmy.M, format),
         WholeNumber(cmy.Y, format), WholeNumber(c.reduced, format), WholeNumber(m.reduced, format),
         WholeNumber(y.reduced, format)});
}

std::string HsvLine(Channels rgb, const NumberFormat& format) {
    const Hsv hsv = RgbToHsv(rgb);
    // A grey has equal channels and so no hue to dereference; its saturation is fixed at 0 in the
    // wording, and only the value is filled in.
    if (!hsv.hue) {
        return FillIn(Translate("SwatchReadout", "HSV: no hue (a grey), saturation 0%, value %1%"),
                      {WholeNumber(hsv.value, format)});
    }
    return FillIn(Translate("SwatchReadout", "HSV: hue %1°, saturation %2%, value %3%"),
                  {WholeNumber(*hsv.hue, format), WholeNumber(hsv.saturation, format),
                   WholeNumber(hsv.value, format)});
}

// The colour in every model the program teaches, one model a line.
std::string InEveryModel(Color colour, const NumberFormat& format) {
    // All the lines start from the drawn colour's channels, not from the fields. After CMYK has
    // read 100, 50, 200 and drawn 62, 0, 186, the CMY line therefore shows 62, 0, 186, and the
    // CMYK line shows K = 0 because the black part is already gone.
    const Channels rgb{colour.R(), colour.G(), colour.B()};
    const CmyComponents cmy = RgbToCmy(rgb);
    return Lines({RgbLine(colour, format), CmyLine(cmy, format), CmykLine(cmy, format),
                  HsvLine(rgb, format)});
}

// red = 255 − C = R, and so on: the channels of a CMY colour.
std::string ChannelsOfCmy(CmyComponents cmy, Channels rgb, const NumberFormat& format) {
    // Only the components go through Operand, since they stand after a minus sign; the channels
    // stand alone after an equals sign and need no brackets.
    return FillIn(Translate("SwatchReadout",
                            "red = 255 − %1 = %2, green = 255 − %3 = %4, blue = 255 − %5 = %6"),
                  {Operand(cmy.C, format), WholeNumber(rgb.R, format), Operand(cmy.M, format),
                   WholeNumber(rgb.G, format), Operand(cmy.Y, format), WholeNumber(rgb.B, format)});
}

// One component's line of the CMYK step; `text` is marked Translatable.
std::string ReductionLine(const char* text, std::int32_t component, const Reduction& reduction,
                          const CmykWorking& cmyk, const NumberFormat& format) {
    // K and the divisor can both be negative, hence Operand. Fields 300, 310, 400 give K = 300 and
    // the divisor −45, so magenta reads "(310 − 300) × 255 / (−45) = 2550 / (−45) = −56". The
    // divisor fills %3, which the text uses twice.
    return FillIn(
        Translate("SwatchReadout", text),
        {WholeNumber(component, format), Operand(cmyk.K, format), Operand(cmyk.divisor, format),
         WholeNumber(reduction.product, format), WholeNumber(reduction.reduced, format)});
}

// Truncation drops the fraction on either side of zero: 62.19 becomes 62 and −56.67 becomes −56.
// The sentence about wrapping is added only when the working is marked as wrapped, because the
// printed steps then don't agree with ordinary arithmetic.
std::string TruncationLine(const CmykWorking& cmyk) {
    const std::string truncated =
        Translate("SwatchReadout", "Each division is truncated toward zero.");
    if (!cmyk.wrapped) {
        return truncated;
    }
    return FillIn("%1 %2", {truncated, Translate("SwatchReadout",
                                                 "Some of these steps passed the 32-bit range "
                                                 "and wrapped around, as whole numbers in "
                                                 "ColourLab do.")});
}

// The CMYK command's step from the components it read to the reduced ones.
std::string CmykStep(CmyComponents read, const CmykWorking& cmyk,
                     const std::array<Reduction, 3>& reductions, const NumberFormat& format) {
    const auto& [c, m, y] = reductions;
    return Lines({
        FillIn(Translate("SwatchReadout",
                         "CMYK takes the black part out of cyan %1, magenta %2 and yellow %3:"),
               {WholeNumber(read.C, format), WholeNumber(read.M, format),
                WholeNumber(read.Y, format)}),
        FillIn(Translate("SwatchReadout", "K = the smallest of the three = %1, so 255 − K = %2"),
               {WholeNumber(cmyk.K, format), WholeNumber(cmyk.divisor, format)}),
        ReductionLine(Translatable("SwatchReadout", "C' = (%1 − %2) × 255 / %3 = %4 / %3 = %5"),
                      read.C, c, cmyk, format),
        ReductionLine(Translatable("SwatchReadout", "M' = (%1 − %2) × 255 / %3 = %4 / %3 = %5"),
                      read.M, m, cmyk, format),
        ReductionLine(Translatable("SwatchReadout", "Y' = (%1 − %2) × 255 / %3 = %4 / %3 = %5"),
                      read.Y, y, cmyk, format),
        TruncationLine(cmyk),
    });
}

bool IsChannel(std::int32_t value) {
    return value >= 0 && value <= 255;
}

// What the black part does: the swatch leaves it out, and printed over the swatch it gives back
// the colour the fields name in CMY, up to the truncation of the rescaling.
std::string BlackPartLine(CmyComponents read, std::int32_t K, const NumberFormat& format) {
    // This check must come first: the texts below present the fields as a CMY colour, which holds
    // only within 0..255. Fields −10, 0, 20 end here, although their reduced values 0, 9, 28 are
    // within the range.
    if (!IsChannel(read.C) || !IsChannel(read.M) || !IsChannel(read.Y)) {
        return FillIn(Translate("SwatchReadout",
                                "The swatch leaves the black part K = %1 out. The fields %2, %3, "
                                "%4 lie outside 0..255, so they name no CMY colour that printing "
                                "K over the swatch could give back."),
                      {WholeNumber(K, format), WholeNumber(read.C, format),
                       WholeNumber(read.M, format), WholeNumber(read.Y, format)});
    }
    const Channels fields = CmyToRgb(read.C, read.M, read.Y);
    // With K = 0 the rescaling is X × 255 / 255, which leaves each field as it was, so the swatch
    // and the fields name the same colour.
    if (K == 0) {
        return FillIn(Translate("SwatchReadout",
                                "K is 0: there is no black part to leave out, so the swatch is "
                                "the CMY colour of the fields, red %1, green %2, blue %3."),
                      {WholeNumber(fields.R, format), WholeNumber(fields.G, format),
                       WholeNumber(fields.B, format)});
    }
    // Printing K back over the swatch undoes the rescaling: with K = 50, a yellow of 200 was
    // reduced to 186, and 186 × 205 / 255 + 50 is about 199.5, short of 200 only by the
    // truncation.
    return FillIn(Translate("SwatchReadout",
                            "The swatch leaves the black part out: printing K = %1 over it would "
                            "give back, to within the truncation, the CMY colour of the fields, "
                            "%2, %3, %4, which is red %5, green %6, blue %7."),
                  {WholeNumber(K, format), WholeNumber(read.C, format), WholeNumber(read.M, format),
                   WholeNumber(read.Y, format), WholeNumber(fields.R, format),
                   WholeNumber(fields.G, format), WholeNumber(fields.B, format)});
}

}  // namespace

// The size is written in plain digits, as this text takes no number format.
std::string EmptySwatchReadout(std::int32_t width, std::int32_t height) {
    return FillIn(Translate("SwatchReadout",
                            "Shows the %1 × %2 swatch that RGB, CMY and CMYK fill at its top "
                            "left, the fading green rectangle of ALFA and the ellipse that Color "
                            "draws. After each of these, this text gives the colour drawn in RGB, "
                            "CMY, CMYK and HSV."),
                  {std::to_string(width), std::to_string(height)});
}

// The first line repeats the values as passed in, while the lines below it are taken from the
// Color made of them.
std::string RgbSwatchReadout(Channels rgb, const NumberFormat& format) {
    return Lines(
        {FillIn(
             Translate("SwatchReadout", "RGB fills the swatch with red %1, green %2 and blue %3."),
             {WholeNumber(rgb.R, format), WholeNumber(rgb.G, format), WholeNumber(rgb.B, format)}),
         InEveryModel(Color::FromArgb(rgb.R, rgb.G, rgb.B), format)});
}

// ChannelsOfCmy prints each channel as the result of its subtraction, so `rgb` must be what
// CmyToRgb gives for `cmy`.
std::string CmySwatchReadout(CmyComponents cmy, Channels rgb, const NumberFormat& format) {
    return Lines({FillIn(Translate("SwatchReadout",
                                   "CMY fills the swatch with cyan %1, magenta %2 and yellow %3:"),
                         {WholeNumber(cmy.C, format), WholeNumber(cmy.M, format),
                          WholeNumber(cmy.Y, format)}),
                  ChannelsOfCmy(cmy, rgb, format),
                  InEveryModel(Color::FromArgb(rgb.R, rgb.G, rgb.B), format)});
}

std::string CmykSwatchReadout(CmyComponents read, Channels rgb, const NumberFormat& format) {
    // The working is done again from the fields as read, since the caller passes neither K nor the
    // reduced components. `rgb` must belong to the reduced components, not to `read`.
    const CmykWorking cmyk = WorkOutCmyk(read.C, read.M, read.Y);
    // Throws std::bad_optional_access if there are no reductions, so this may be called only for
    // fields whose 255 − K is not 0.
    const std::array<Reduction, 3>& reductions = cmyk.reductions.value();
    const CmyComponents reduced{reductions[0].reduced, reductions[1].reduced,
                                reductions[2].reduced};
    return Lines({CmykStep(read, cmyk, reductions, format),
                  FillIn(Translate("SwatchReadout", "The swatch is the CMY colour of %1, %2, %3:"),
                         {WholeNumber(reduced.C, format), WholeNumber(reduced.M, format),
                          WholeNumber(reduced.Y, format)}),
                  ChannelsOfCmy(reduced, rgb, format), BlackPartLine(read, cmyk.K, format),
                  InEveryModel(Color::FromArgb(rgb.R, rgb.G, rgb.B), format)});
}

// The opening text names a blue swatch outright, so `swatch` has to be that blue; it is used only
// for the lines in every model.
std::string AlfaSwatchReadout(Color swatch, const NumberFormat& format) {
    return Lines({Translate("SwatchReadout",
                            "ALFA's last frame draws green of alpha 0 over the blue swatch, which "
                            "lets none of the green through: where the two overlap, the panel "
                            "shows the swatch's blue. The rest of the green rectangle stays "
                            "opaque green."),
                  InEveryModel(swatch, format)});
}

std::string ChosenColourReadout(Color chosen, std::optional<Color> swatch,
                                const NumberFormat& format) {
    // Built first because both outcomes below end with it.
    const std::string ellipse =
        Lines({Translate("SwatchReadout", "The ellipse, in the colour you picked in Color:"),
               InEveryModel(chosen, format)});
    // No swatch is the state after the panel is cleared, and an ellipse drawn then does not count
    // as one.
    if (!swatch) {
        return Lines({Translate("SwatchReadout",
                                "The panel shows no swatch, so Copy colour has nothing to copy."),
                      ellipse});
    }
    return Lines(
        {FillIn(Translate("SwatchReadout", "The swatch, whose colour Copy colour copies as %1:"),
                {HexRgb(*swatch)}),
         InEveryModel(*swatch, format), ellipse});
}
