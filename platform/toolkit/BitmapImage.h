#pragma once

#include <QImage>
#include <QRect>

#include "platform/types/Bitmap.h"

// A Qt image over a bitmap's own pixels, the whole image or one part of it: nothing is copied,
// however large the image. It is valid only while the bitmap keeps those pixels, so it is made
// where it is drawn and never kept.
QImage ImageOverBitmap(const Bitmap& bitmap, QRect part);
QImage ImageOverBitmap(const Bitmap& bitmap);
