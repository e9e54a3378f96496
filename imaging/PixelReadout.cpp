#include "imaging/PixelReadout.h"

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

std::string PictureShown(const Bitmap& picture, const ShownPicture& shown,
                         const NumberFormat& format) {
    return Lines({FillIn(Translate("PixelReadout", ShownText(shown.as)),
                         {shown.file, WholeNumber(picture.Width(), format),
                          WholeNumber(picture.Height(), format)}),
                  Translate("PixelReadout",
                            "Rest the pointer on the picture to see the pixel under it and what "
                            "BW and Sepia make of it.")});
}

std::string PixelLine(const Bitmap& picture, PanelPoint point, Color pixel,
                      const NumberFormat& format) {
    const std::string position =
        FillIn(Translate("PixelReadout",
                         "Pixel (%1, %2) of the %3 × %4 picture: %5 · red %6, green %7, blue %8"),
               {WholeNumber(point.x, format), WholeNumber(point.y, format),
                WholeNumber(picture.Width(), format), WholeNumber(picture.Height(), format),
                HexRgb(pixel), WholeNumber(pixel.R(), format), WholeNumber(pixel.G(), format),
                WholeNumber(pixel.B(), format)});
    if (pixel.A() == 255) {
        return position;
    }
    return Lines(
        {position,
         FillIn(Translate("PixelReadout", "Its alpha is %1 of 255: BW and Sepia make it opaque."),
                {WholeNumber(pixel.A(), format)})});
}

std::string GrayLine(Color pixel, const NumberFormat& format) {
    return FillIn(Translate("PixelReadout",
                            "BW: grey = (%1 × %2 + %3 × %4) + %5 × %6 = %7, "
                            "truncated: %8"),
                  {DecimalNumber(GrayWeights::red, format), WholeNumber(pixel.R(), format),
                   DecimalNumber(GrayWeights::green, format), WholeNumber(pixel.G(), format),
                   DecimalNumber(GrayWeights::blue, format), WholeNumber(pixel.B(), format),
                   DecimalNumber(GraySum(pixel.R(), pixel.G(), pixel.B()), format),
                   WholeNumber(GrayLevel(pixel.R(), pixel.G(), pixel.B()), format)});
}

std::string SepiaLine(Color pixel, const NumberFormat& format) {
    const Color sepia = SepiaPixel(pixel);
    return FillIn(Translate("PixelReadout",
                            "Sepia: (%1, %2, %3): red and green are the grey raised by %4, at "
                            "most 255; blue is the grey"),
                  {WholeNumber(sepia.R(), format), WholeNumber(sepia.G(), format),
                   WholeNumber(sepia.B(), format), WholeNumber(2 * SepiaDepth, format)});
}

}  // namespace

std::string ImagePanelReadout(const Bitmap& picture, const std::optional<ShownPicture>& shown,
                              std::optional<PanelPoint> pointer, const NumberFormat& format) {
    if (!shown || picture.Width() == 0) {
        return NoPicture();
    }
    if (!pointer) {
        return PictureShown(picture, *shown, format);
    }
    const PanelPoint point = *pointer;
    if (point.x < 0 || point.y < 0 || point.x >= picture.Width() || point.y >= picture.Height()) {
        return FillIn(
            Translate("PixelReadout",
                      "(%1, %2) lies beyond the %3 × %4 picture: there is no pixel "
                      "here."),
            {WholeNumber(point.x, format), WholeNumber(point.y, format),
             WholeNumber(picture.Width(), format), WholeNumber(picture.Height(), format)});
    }
    const Color pixel = picture.GetPixel(point.x, point.y);
    return Lines({PixelLine(picture, point, pixel, format), GrayLine(pixel, format),
                  SepiaLine(pixel, format)});
}
