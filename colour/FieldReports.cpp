/*
 * Words the errors about the three component fields, and turns low-level failures into messages
 * that say which field to mend. SwatchColour and ReduceFields first try the plain operation; only
 * when it throws do they work out the field at fault and throw the same type of error again, with
 * a translated message and the field's place. Places count from 0 and index the fields, the
 * channels and the name tables alike, so the orders of these must agree.
 */
#include "colour/FieldReports.h"

#include <array>
#include <cstdint>

#include "platform/types/Errors.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

// The first row serves Rgb, the second both Cmy and Cmyk; FieldName picks the row and translates
// the entry when it is asked for.
constexpr std::array<std::array<const char*, 3>, 2> FieldNames = {{
    {Translatable("FieldReports", "The first field, red,"),
     Translatable("FieldReports", "The second field, green,"),
     Translatable("FieldReports", "The third field, blue,")},
    {Translatable("FieldReports", "The first field, cyan,"),
     Translatable("FieldReports", "The second field, magenta,"),
     Translatable("FieldReports", "The third field, yellow,")},
}};

constexpr std::array<const char*, 3> ChannelNames = {Translatable("FieldReports", "red"),
                                                     Translatable("FieldReports", "green"),
                                                     Translatable("FieldReports", "blue")};

// The place must be 0, 1 or 2, since the array's [] does not check it.
std::int32_t Field(const CmyComponents& fields, std::size_t place) {
    return std::array{fields.C, fields.M, fields.Y}[place];
}

std::string Number(std::int32_t value) {
    return WholeNumber(value, UserNumberFormat());
}

// A field's number as the user types it, with the keyboard's hyphen-minus, which is what the
// field holds; the program's own numbers are written with the minus sign.
std::string AsTyped(std::int32_t value) {
    // Only the minus sign is replaced; the separators and the grouping stay as in the user's
    // format.
    const NumberFormat& user = UserNumberFormat();
    return WholeNumber(value,
                       {"-", user.decimalPoint, user.groupSeparator, user.minimumGroupingDigits});
}

// The first channel outside 0..255, which is the one Color::FromArgb rejects.
std::size_t FirstChannelOutOfRange(Channels channels) {
    const std::array values{channels.R, channels.G, channels.B};
    std::size_t place = 0;
    // The last place is not tested: once red and green are in range, blue must be the one at
    // fault. That holds only because this is called after a colour has been rejected; for three
    // good channels it would also answer 2.
    while (place + 1 < values.size() && values[place] >= 0 && values[place] <= 255) {
        ++place;
    }
    return place;
}

// The placeholders are %1 the field's name, %2 what it holds, %3 the channel's name and %4 the
// channel's value. The Rgb text leaves out the last two, because there the field is the channel
// itself.
const char* ChannelMessage(FieldModel model) {
    switch (model) {
        case FieldModel::Rgb:
            return Translatable("FieldReports",
                                "%1 holds %2, but a colour channel must lie in 0 to 255. Type a "
                                "number from 0 to 255 in it.");
        case FieldModel::Cmy:
            return Translatable("FieldReports",
                                "%1 holds %2, which gives a %3 channel of %4 (255 minus the "
                                "field), but a channel must lie in 0 to 255. Type a number from 0 "
                                "to 255 in it.");
        case FieldModel::Cmyk:
            // Cmyk leaves the switch for the return below it, which also gives the function a
            // result on every path.
            break;
    }
    return Translatable("FieldReports",
                        "%1 holds %2, which gives a %3 channel of %4 once the black part is taken "
                        "out, but a channel must lie in 0 to 255. Type numbers from 0 to 255 in "
                        "all three fields.");
}

}  // namespace

std::string FieldName(FieldModel model, std::size_t place) {
    return Translate("FieldReports", FieldNames[model == FieldModel::Rgb ? 0 : 1][place]);
}

Color SwatchColour(FieldModel model, const CmyComponents& fields, Channels channels) {
    try {
        return Color::FromArgb(channels.R, channels.G, channels.B);
    } catch (const ChannelRangeError&) {
        // For Cmy fields 300, 0, 0 the red channel is 255 - 300 = -45, so the place is 0 and the
        // message names the cyan field, its 300 and the red channel of -45.
        const std::size_t place = FirstChannelOutOfRange(channels);
        const std::int32_t channel = std::array{channels.R, channels.G, channels.B}[place];
        throw ChannelRangeError(
            FillIn(Translate("FieldReports", ChannelMessage(model)),
                   {FieldName(model, place), AsTyped(Field(fields, place)),
                    Translate("FieldReports", ChannelNames[place]), Number(channel)}),
            place);
    }
}

CmykComponents ReduceFields(const CmyComponents& fields) {
    try {
        return CmyToCmyk(fields.C, fields.M, fields.Y);
    } catch (const DivideByZeroError&) {
        // CmyToCmyk throws only when the smallest field is 255, so this is 255 here.
        const std::int32_t black = MIN(fields.C, fields.M, fields.Y);
        std::size_t place = 0;
        // The search needs no bound, as the smallest value is one of the three. Fields 300, 255,
        // 400 stop it at place 1, magenta; with equal fields the first is taken.
        while (Field(fields, place) != black) {
            ++place;
        }
        // Fields such as 255, 300, 255 have the same black part but are not plain black, so they
        // get the message that names a field.
        const bool plainBlack = fields.C == 255 && fields.M == 255 && fields.Y == 255;
        const std::string message =
            plainBlack
                ? Translate("FieldReports",
                            "Cyan, magenta and yellow all 255 make plain black, which has no CMYK "
                            "form: its black part is 255, and 255 − 255 leaves nothing to divide "
                            "the rest by. Type numbers from 0 to 255 in the three fields, at least "
                            "one of them below 255.")
                : FillIn(Translate("FieldReports",
                                   "%1 holds 255, the smallest of the three fields, so the black "
                                   "part is 255, and 255 − 255 leaves nothing to divide the rest "
                                   "by. Type numbers from 0 to 255 in the three fields, at least "
                                   "one of them below 255."),
                         {FieldName(FieldModel::Cmyk, place)});
        // For plain black the place is 0, since the first field already matches.
        throw DivideByZeroError(message, place);
    }
}
