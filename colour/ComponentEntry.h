#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types/NumberSigns.h"

// The text of one component field with the field's place (0 for the first) and its name in the
// command's model as a sentence begins with it ("The first field, cyan,"), which every error
// about it names.
struct ComponentText {
    std::size_t place;
    std::string name;
    std::string_view text;
};

// Converts one field's text to a component value: optional white space (tab, line feed,
// vertical tab, form feed, carriage return, space) around an optional sign and ASCII decimal
// digits. Throws FormatError for any other text, the empty text included, and OverflowError
// for a number outside -2147483648..2147483647, each naming the field's place as the one to mend.
std::int32_t ParseComponent(const ComponentText& component, const NumberSigns& signs);

// Converts the three field texts in order, storing each value the moment it is converted, so
// a failure leaves the earlier values stored and the later texts unread.
void ReadComponents(const ComponentText& first, const ComponentText& second,
                    const ComponentText& third, const NumberSigns& signs, std::int32_t& firstValue,
                    std::int32_t& secondValue, std::int32_t& thirdValue);
