#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/types/Color.h"
#include "platform/types/Geometry.h"
#include "platform/types/NumberFormat.h"

// A picture's pixel put into the three component fields, so that a colour button then fills the
// swatch with that very colour, and what the readouts say of it.

// Which button the fields are put for: RGB reads them as red, green and blue, CMY as cyan,
// magenta and yellow.
enum class FieldsAs { Rgb, Cmy };

// The three field values, in field order, with which that button fills the swatch with `colour`;
// its alpha is left out, since the swatch is opaque.
std::array<std::int32_t, 3> FieldValues(Color colour, FieldsAs as);

// Names both put commands by their keys. It is the same for every pixel, so that the probe's
// readout keeps its height as the probe moves.
std::string PutCommandsLine(const std::string& rgbKey, const std::string& cmyKey);

// What the swatch's readout adds once `pixel` of the picture, of `colour`, has been put into the
// fields: the values put, and the button that then fills the swatch with it.
std::string PutPixelNote(Point pixel, Color colour, FieldsAs as, const NumberFormat& format);
