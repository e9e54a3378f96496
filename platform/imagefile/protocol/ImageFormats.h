#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The image formats that ColourLab names, each with its row in Formats below, in this order.
enum class ImageFormat : std::uint32_t {
    Jpeg,
    Png,
    Gif,
    Xbm,
    Bmp,
    Ico,
    Cur,
    Pbm,
    Pgm,
    Ppm,
    Xpm,
    Unnamed,  // a format Qt reads that has no name here
};

// The decoder's readers: the format libraries, readers of our own, and Qt's readers, which only
// the decoder program made for them loads.
enum class Reader { Jpeg, Png, Gif, Bmp, Ico, Xbm, Qt };

// One image format: how a file of it is recognised, which reader decodes it and how reports
// name it. A format recognised by its signature is decoded by its reader whatever the file's name
// says; one without a signature is recognised by Qt's readers (an X bitmap, whose text may start
// with any amount of white space and comments, by its own reader: see DecodeImage.h).
struct FormatRow {
    ImageFormat format;
    std::string_view name;    // in reports, the same in every language
    std::string_view qtName;  // as Qt's readers name it
    Reader reader;
    std::string_view signature;  // the bytes every file of it starts with; none if it has none
};

// Every format ColourLab names, ImageFormat::Unnamed (a format Qt reads that has no name here)
// apart.
inline constexpr FormatRow Formats[] = {
    {ImageFormat::Jpeg, "JPEG", "jpeg", Reader::Jpeg, "\xff\xd8"},
    {ImageFormat::Png, "PNG", "png", Reader::Png, "\x89PNG\r\n\x1a\n"},
    {ImageFormat::Gif, "GIF", "gif", Reader::Gif, "GIF8"},
    {ImageFormat::Xbm, "XBM", "xbm", Reader::Xbm, {}},
    {ImageFormat::Bmp, "BMP", "bmp", Reader::Bmp, "BM"},
    {ImageFormat::Ico, "ICO", "ico", Reader::Ico, {"\0\0\1\0", 4}},
    {ImageFormat::Cur, "CUR", "cur", Reader::Ico, {"\0\0\2\0", 4}},
    {ImageFormat::Pbm, "PBM", "pbm", Reader::Qt, {}},
    {ImageFormat::Pgm, "PGM", "pgm", Reader::Qt, {}},
    {ImageFormat::Ppm, "PPM", "ppm", Reader::Qt, {}},
    {ImageFormat::Xpm, "XPM", "xpm", Reader::Qt, {}},
};

// The row of a format with a signature that the file's first bytes start with; nullptr if none.
const FormatRow* FormatStartingAs(std::span<const unsigned char> leading);
// Whether the file's first bytes start with the format's signature.
bool StartsAs(ImageFormat format, std::span<const unsigned char> leading);
// The row of the format; nullptr for Unnamed.
const FormatRow* RowOf(ImageFormat format);
// The format Qt's readers name so; Unnamed if it is none of ours.
ImageFormat FormatQtNames(std::string_view qtName);
