/*
 * Turns a picked pixel's colour into three field values, and words the texts that tell the user
 * about it. PutPixelNote takes its numbers from FieldValues, so the note agrees with what that
 * function returns for the same colour and model. Alpha takes no part in the values and is only
 * mentioned in the note.
 */
#include "colour/FieldsFromPixel.h"

#include "colour/ColourModels.h"
#include "platform/types/Translation.h"

std::array<std::int32_t, 3> FieldValues(Color colour, FieldsAs as) {
    const Channels rgb{colour.R(), colour.G(), colour.B()};
    if (as == FieldsAs::Rgb) {
        return {rgb.R, rgb.G, rgb.B};
    }
    // An orange of (255, 128, 0) becomes cyan 0, magenta 127 and yellow 255.
    const CmyComponents cmy = RgbToCmy(rgb);
    return {cmy.C, cmy.M, cmy.Y};
}

std::string PutCommandsLine(const std::string& rgbKey, const std::string& cmyKey) {
    return FillIn(Translate("FieldsFromPixel",
                            "%1 puts the colour shown here into the main window's fields as red, "
                            "green and blue, for RGB; %2 as cyan, magenta and yellow, 255 minus "
                            "each, for CMY."),
                  {rgbKey, cmyKey});
}

std::string PutPixelNote(Point pixel, Color colour, FieldsAs as, const NumberFormat& format) {
    // Both texts use %1 to %6 for the same things in the same order, so a single FillIn below
    // serves either; a changed text must keep to that numbering.
    const char* text =
        as == FieldsAs::Rgb
            ? Translatable("FieldsFromPixel",
                           "The whole-picture window put pixel (%1, %2), %3, into the fields as "
                           "red %4, green %5 and blue %6: RGB fills the swatch with that colour.")
            : Translatable("FieldsFromPixel",
                           "The whole-picture window put pixel (%1, %2), %3, into the fields as "
                           "cyan %4, magenta %5 and yellow %6: CMY fills the swatch with that "
                           "colour.");
    const auto [first, second, third] = FieldValues(colour, as);
    const std::string note = FillIn(
        Translate("FieldsFromPixel", text),
        {WholeNumber(pixel.x, format), WholeNumber(pixel.y, format), HexRgb(colour),
         WholeNumber(first, format), WholeNumber(second, format), WholeNumber(third, format)});
    if (colour.A() == 255) {
        return note;
    }
    // The alpha sentence is filled in on its own, where its %1 means the alpha, and is then joined
    // to the finished note with a space.
    return FillIn("%1 %2", {note, FillIn(Translate("FieldsFromPixel",
                                                   "Its alpha of %1 is left out: the swatch is "
                                                   "opaque."),
                                         {WholeNumber(colour.A(), format)})});
}
