#pragma once

#include "platform/types/Color.h"

// A brush that fills with one colour, which may change between fills.
class SolidBrush {
public:
    explicit SolidBrush(Color color) : color_(color) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    Color color_;
};
