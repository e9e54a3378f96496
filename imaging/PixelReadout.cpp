/*
 * Builds the text a user reads about the picture on the image panel: a notice when there is none,
 * a summary of the whole picture, or the details of one pixel. ImagePanelReadout picks between
 * these, and PixelReadout handles a single point, first refusing those outside the picture.
 * FileColour then decides the path: where the file's colour is known, FilePixel shows the working
 * of both filters from it, otherwise ShownPixelOnly reports just the displayed colour. The grey
 * and sepia values come from the filter functions themselves, so the text agrees with what the
 * filters produce. Nothing is stored between calls; the caller supplies picture, point and number
 * format each time.
 */
#include "imaging/PixelReadout.h"

#include <cmath>

#include "imaging/PixelFilters.h"
#include "platform/types/Translation.h"

namespace {

std::string NoPicture() {
    return Lines({Translate("PixelReadout",
                            "There are no pixels to see: no picture has been read yet, or the "
                            "last Open, BW or Sepia could not read its file."),
                  Translate("PixelReadout",
                            "Open, BW and Sepia show the picture from the panel's top-left "
                            "corner, one pixel per image pixel.")});
}

// Returns the text untranslated, marked by Translatable; PictureShown passes it to Translate. The
// three variants must keep the same placeholders, %1 file, %2 width and %3 height, because one
// argument list fills them all. A value other than Gray or Sepia gets the wording for an unchanged
// picture.
const char* ShownText(ShownAs as) {
    if (as == ShownAs::Gray) {
        return Translatable("PixelReadout",
                            "Shows %1 in grey, %2 × %3 pixels, from its top-left corner, one "
                            "pixel per image pixel.");
    }
    if (as == ShownAs::Sepia) {
        return Translatable("PixelReadout",
                            "Shows %1 in sepia, %2 × %3 pixels, from its top-left corner, one "
                            "pixel per image pixel.");
    }
    return Translatable("PixelReadout",
                        "Shows %1 unchanged, %2 × %3 pixels, from its top-left corner, one pixel "
                        "per image pixel.");
}

std::string PictureShown(const PanelPicture& picture, const NumberFormat& format) {
    return Lines({FillIn(Translate("PixelReadout", ShownText(picture.as)),
                         {picture.file, WholeNumber(picture.shown.Width(), format),
                          WholeNumber(picture.shown.Height(), format)}),
                  Translate("PixelReadout",
                            "Rest the pointer on the picture to see the pixel under it and what "
                            "BW and Sepia make of it.")});
}

// The pixel's colour in the file, where it is known: everywhere when the picture is shown
// unchanged, in the kept corner otherwise.
std::optional<Color> FileColour(const PanelPicture& picture, Point point) {
    // An unchanged picture holds the file's colours itself, and its fileCorner is 0 × 0, so this
    // case has to be settled before the corner is consulted.
    if (picture.as == ShownAs::Unchanged) {
        return picture.shown.GetPixel(point.x, point.y);
    }
    // Only the upper bounds are tested: PixelReadout has already turned away negative coordinates.
    // With a 296 × 200 corner, (295, 199) is found and (296, 0) is not.
    if (point.x < picture.fileCorner.Width() && point.y < picture.fileCorner.Height()) {
        return picture.fileCorner.GetPixel(point.x, point.y);
    }
    return std::nullopt;
}

// Fills the eight placeholders shared by its callers' texts: %1 and %2 position, %3 and %4 picture
// size, %5 the hex colour, %6 to %8 its channels. `pixel` is the file's colour or the displayed
// one, whichever `text` speaks of. Reordering the arguments would silently misstate both callers'
// lines.
std::string PositionLine(const char* text, const PanelPicture& picture, Point point, Color pixel,
                         const NumberFormat& format) {
    return FillIn(
        Translate("PixelReadout", text),
        {WholeNumber(point.x, format), WholeNumber(point.y, format),
         WholeNumber(picture.shown.Width(), format), WholeNumber(picture.shown.Height(), format),
         HexRgb(pixel), WholeNumber(pixel.R(), format), WholeNumber(pixel.G(), format),
         WholeNumber(pixel.B(), format)});
}

std::string AlphaLine(Color pixel, const NumberFormat& format) {
    return FillIn(Translate("PixelReadout", "Its alpha is %1 of 255: BW and Sepia make it opaque."),
                  {WholeNumber(pixel.A(), format)});
}

// Meant for filtered pictures: any value but Gray is worded as sepia, so FilePixel skips the call
// when the picture is unchanged.
std::string ShownLine(ShownAs as, Color pixel, const NumberFormat& format) {
    const char* text =
        as == ShownAs::Gray
            ? Translatable("PixelReadout", "Shown in grey: %1 · red %2, green %3, blue %4")
            : Translatable("PixelReadout", "Shown in sepia: %1 · red %2, green %3, blue %4");
    return FillIn(Translate("PixelReadout", text),
                  {HexRgb(pixel), WholeNumber(pixel.R(), format), WholeNumber(pixel.G(), format),
                   WholeNumber(pixel.B(), format)});
}

// Worked with the decimal weights, the grey sum is a multiple of 0.01; the doubles' rounding in
// five operations on channels of at most 255 moves it by far less than this.
constexpr double RoundingSlack = 1e-9;

// The whole number a grey sum falls just short of, when it does: then the decimal working gives
// that number exactly, and only the weights' rounding to doubles took the sum below it.
std::optional<std::int32_t> WholeJustAbove(double sum) {
    const double whole = std::ceil(sum);
    // A sum that is already whole truncates to itself and needs no explanation. Otherwise the
    // nearest a true decimal sum can lie below a whole number is 0.01, far more than the slack, so
    // the two cases cannot be confused: 28.999999999999996 gives 29, while 18.1 is 0.9 short of 19
    // and gives nothing.
    if (whole == sum || whole - sum > RoundingSlack) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

std::string BlendedLine(Color shown, const NumberFormat& format) {
    return FillIn(
        Translate("PixelReadout", "Shown over the background: %1 · red %2, green %3, blue %4"),
        {HexRgb(shown), WholeNumber(shown.R(), format), WholeNumber(shown.G(), format),
         WholeNumber(shown.B(), format)});
}

std::string GrayLine(Color pixel, const NumberFormat& format) {
    // The sum before truncation, from the same function GrayLevel truncates, so the two figures
    // printed agree. For (10, 20, 30) the sum is 3 + 11.8 + 3.3 = 18.1 and the level 18.
    const double sum = GraySum(pixel.R(), pixel.G(), pixel.B());
    const std::int32_t level = GrayLevel(pixel.R(), pixel.G(), pixel.B());
    const std::string working =
        FillIn(Translate("PixelReadout",
                         "BW: grey = (%1 × %2 + %3 × %4) + %5 × %6 = %7, "
                         "truncated: %8"),
               {DecimalNumber(GrayWeights::red, format), WholeNumber(pixel.R(), format),
                DecimalNumber(GrayWeights::green, format), WholeNumber(pixel.G(), format),
                DecimalNumber(GrayWeights::blue, format), WholeNumber(pixel.B(), format),
                DecimalNumber(sum, format), WholeNumber(level, format)});
    const std::optional<std::int32_t> whole = WholeJustAbove(sum);
    if (!whole) {
        return working;
    }
    return Lines(
        {working, FillIn(Translate("PixelReadout",
                                   "By hand the sum is exactly %1, but %2, %3 and %4 "
                                   "have no exact binary form: the three rounded "
                                   "products add up to just below %1, and truncation "
                                   "takes that down to %5."),
                         {WholeNumber(*whole, format), DecimalNumber(GrayWeights::red, format),
                          DecimalNumber(GrayWeights::green, format),
                          DecimalNumber(GrayWeights::blue, format), WholeNumber(level, format)})});
}

// Runs the real filter on the file's colour. Grey 18 gives (98, 98, 18); grey 200 gives (255, 255,
// 200), as 280 is capped. The sentence itself states equal lifts for red and green and none for
// blue, so it must change if SepiaPixel's lifts do.
std::string SepiaLine(Color pixel, const NumberFormat& format) {
    const Color sepia = SepiaPixel(pixel);
    return FillIn(Translate("PixelReadout",
                            "Sepia: (%1, %2, %3): red and green are the grey raised by %4, at "
                            "most 255; blue is the grey"),
                  {WholeNumber(sepia.R(), format), WholeNumber(sepia.G(), format),
                   WholeNumber(sepia.B(), format), WholeNumber(2 * SepiaDepth, format)});
}

// The working of both filters from the file's colour, which is what BW and Sepia start from.
std::string FilePixel(const PanelPicture& picture, Point point, Color file,
                      const NumberFormat& format) {
    std::string readout = PositionLine(
        Translatable("PixelReadout",
                     "Pixel (%1, %2) of the %3 × %4 picture, in the file: %5 · red %6, green %7, "
                     "blue %8"),
        picture, point, file, format);
    if (file.A() != 255) {
        readout = Lines({readout, AlphaLine(file, format)});
    }
    // Blending matters only for an unchanged picture: the filters give every pixel full alpha, so
    // a filtered one covers the background.
    if (picture.as == ShownAs::Unchanged && file.A() != 255) {
        readout = Lines({readout, BlendedLine(Over(file, picture.background), format)});
    }
    if (picture.as != ShownAs::Unchanged) {
        readout = Lines(
            {readout, ShownLine(picture.as, picture.shown.GetPixel(point.x, point.y), format)});
    }
    // Both lines start from the file's red, green and blue, never from the blended or filtered
    // colour, and alpha does not enter the sum.
    return Lines({readout, GrayLine(file, format), SepiaLine(file, format)});
}

// A filtered pixel beyond the kept corner: what is shown, and no guess at the file's colour.
std::string ShownPixelOnly(const PanelPicture& picture, Point point, const NumberFormat& format) {
    // Reached only for grey or sepia pictures, since FileColour has an answer for every pixel of
    // an unchanged one.
    const char* text = picture.as == ShownAs::Gray
                           ? Translatable("PixelReadout",
                                          "Pixel (%1, %2) of the %3 × %4 picture, shown in grey: "
                                          "%5 · red %6, green %7, blue %8")
                           : Translatable("PixelReadout",
                                          "Pixel (%1, %2) of the %3 × %4 picture, shown in "
                                          "sepia: %5 · red %6, green %7, blue %8");
    return Lines(
        {PositionLine(text, picture, point, picture.shown.GetPixel(point.x, point.y), format),
         FillIn(Translate("PixelReadout",
                          "The file's colour here is not kept: only that of the %1 × %2 corner "
                          "the image panel shows is. After Open, every pixel gives it."),
                {WholeNumber(picture.fileCorner.Width(), format),
                 WholeNumber(picture.fileCorner.Height(), format)})});
}

}  // namespace

std::string ImagePanelReadout(const std::optional<PanelPicture>& picture,
                              std::optional<Point> pointer, const NumberFormat& format) {
    // Checked before the pointer, so pointing at an empty panel also gets the notice that there
    // are no pixels.
    if (!picture) {
        return NoPicture();
    }
    if (!pointer) {
        return PictureShown(*picture, format);
    }
    return PixelReadout(*picture, *pointer, format);
}

std::string PixelReadout(const PanelPicture& picture, Point point, const NumberFormat& format) {
    const Bitmap& shown = picture.shown;
    // Must come before any pixel is fetched, as the helpers below rely on the point being inside
    // the picture. In a 640 × 480 picture (639, 479) is the last pixel and (640, 0) lies beyond.
    if (point.x < 0 || point.y < 0 || point.x >= shown.Width() || point.y >= shown.Height()) {
        return FillIn(Translate("PixelReadout",
                                "(%1, %2) lies beyond the %3 × %4 picture: there is no pixel "
                                "here."),
                      {WholeNumber(point.x, format), WholeNumber(point.y, format),
                       WholeNumber(shown.Width(), format), WholeNumber(shown.Height(), format)});
    }
    if (const std::optional<Color> file = FileColour(picture, point)) {
        return FilePixel(picture, point, *file, format);
    }
    return ShownPixelOnly(picture, point, format);
}
