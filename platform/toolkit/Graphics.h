#pragma once

#include <cstdint>

#include "platform/toolkit/SolidBrush.h"
#include "platform/types/Bitmap.h"
#include "platform/types/Color.h"

class PictureBox;

// Draws on one panel. Every drawing shows on the screen the moment it is made, also in the
// middle of a long command. Fills blend colours with alpha below 255 over what the panel shows.
class Graphics {
public:
    explicit Graphics(PictureBox& panel) : panel_(&panel) {}

    // The whole panel becomes the one colour.
    void Clear(Color color);
    void FillRectangle(const SolidBrush& brush, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height);
    // Fills the ellipse inscribed in the rectangle, with hard edges so that a second ellipse in
    // the same place covers the first exactly.
    void FillEllipse(const SolidBrush& brush, std::int32_t x, std::int32_t y, std::int32_t width,
                     std::int32_t height);
    // Draws the image with its top-left corner at (x, y), one panel pixel per image pixel;
    // only the part that lies on the panel is drawn. Pixels with alpha below 255 are blended once
    // over what the panel shows, as Over blends them.
    void DrawImage(const Bitmap& image, std::int32_t x, std::int32_t y);

private:
    PictureBox* panel_;
};
