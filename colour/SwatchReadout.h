#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "colour/ColourModels.h"
#include "platform/types/Color.h"
#include "platform/types/NumberFormat.h"

// What the swatch panel shows, in numbers: the text of its hint and of its description for screen
// readers, made from the values a colour command computed. Every text but the empty panel's gives
// the colour drawn last in RGB (also as #RRGGBB), CMY, CMYK and HSV, with the working.

// What the panel will show, while it shows only its background: before any colour command and
// once a command has cleared it.
std::string EmptySwatchReadout(std::int32_t width, std::int32_t height);

// After "RGB", which fills the swatch with the fields read as channels.
std::string RgbSwatchReadout(Channels rgb, const NumberFormat& format);

// After "CMY": the fields read as components, and the channels they give.
std::string CmySwatchReadout(CmyComponents cmy, Channels rgb, const NumberFormat& format);

// After "CMYK": the step from the fields read as components to the reduced components, and the
// channels those give.
std::string CmykSwatchReadout(CmyComponents read, Channels rgb, const NumberFormat& format);

// After "ALFA", whose last frame draws green of alpha 0 over the swatch in `swatch`.
std::string AlfaSwatchReadout(Color swatch, const NumberFormat& format);

// After "Color" is accepted: the swatch's colour, which Copy colour copies, if the panel shows a
// swatch, then the ellipse's colour, each named as what it is.
std::string ChosenColourReadout(Color chosen, std::optional<Color> swatch,
                                const NumberFormat& format);
