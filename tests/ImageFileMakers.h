#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

// Small generators of image files, well-formed and hostile, for the loader's tests and its fuzzer's
// seeds. Each builds the file's bytes from a few parameters, so a case that declares a huge image
// needs no large file in the repository.

// A progressive JPEG header declaring width x height with components channels (4 makes CMYK),
// each at full resolution, followed by scans DC scans of dataBytes entropy bytes each; it ends
// with an end marker if withEnd is set, else the file just stops.
QByteArray ProgressiveJpeg(int width, int height, int components, int scans, int dataBytes,
                           bool withEnd);

// A valid 8 x 8 grey progressive JPEG of mid-grey (128) with 1 + 14 x bands scans: a DC scan,
// then each of the first bands AC coefficients in 14 successive-approximation scans.
QByteArray ManyScanGrayJpeg(int bands);

// A JPEG of the image in CMYK (components stored inverted, as Adobe writes them) or YCCK, as
// libjpeg writes it; progressive if asked.
QByteArray CmykJpeg(const QImage& image, bool ycck, bool progressive);

// A 24-bit BMP declaring width x height whose pixel data stops after rowsPresent rows (bottom
// rows first, as BMP stores them).
QByteArray Bmp24(int width, int height, int rowsPresent);

// A GIF with a 2-colour table (red, blue) whose first image, at the top left of a screen of
// screenWidth x screenHeight, is width x height pixels of a checkerboard. dataPixels limits how
// many pixels the image data gives (-1: all of them), the rest being left out of its LZW data.
QByteArray CheckerGif(int screenWidth, int screenHeight, int width, int height,
                      std::int64_t dataPixels = -1);

// The colour of pixel (x, y) of CheckerGif's checkerboard, as 0xAARRGGBB.
std::uint32_t CheckerColour(int x, int y);
