#pragma once

#include <QImage>

// A picture with a different colour in every pixel, alpha included.
inline QImage TestPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x + y) % 256, 255 - x % 2));
        }
    }
    return picture;
}
