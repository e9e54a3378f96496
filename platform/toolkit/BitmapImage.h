#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "platform/types/Bitmap.h"

// A Qt image over a bitmap's own pixels, the whole image or one part of it: nothing is copied,
// however large the image. It is valid only while the bitmap keeps those pixels, so it is made
// where it is drawn and never kept.
QImage ImageOverBitmap(const Bitmap& bitmap, QRect part);
QImage ImageOverBitmap(const Bitmap& bitmap);

// Blends `layer`, an ARGB32 image of straight alpha, once over `opaque`, an RGB32 image, with the
// layer's top-left corner at `at` in `opaque`'s own pixels: each pixel as Over makes it, so that
// what the screen shows is what the readouts say. What lies outside `opaque` is left out.
void BlendOnto(QImage& opaque, QPoint at, const QImage& layer);
