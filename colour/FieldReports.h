#pragma once

#include <cstddef>
#include <string>

#include "colour/ColourModels.h"
#include "platform/types/Color.h"

// What the three component fields stand for: red, green and blue, or cyan, magenta and yellow,
// with or without the black part taken out.
enum class FieldModel { Rgb, Cmy, Cmyk };

// A field's place (0 for the first) and its meaning in the model, as a sentence begins with
// them: "The first field, cyan,".
std::string FieldName(FieldModel model, std::size_t place);

// The opaque colour of channels that come from the fields' values in the model. A channel outside
// 0..255 fails with ChannelRangeError, which names the field that gives that channel (the first
// gives red, the second green, the third blue, in every model), what it holds and what to type.
Color SwatchColour(FieldModel model, const CmyComponents& fields, Channels channels);

// CmyToCmyk of the fields' values. When the black part is 255 it fails with DivideByZeroError,
// which names the first field that holds it and says that plain black has no CMYK form.
CmykComponents ReduceFields(const CmyComponents& fields);
