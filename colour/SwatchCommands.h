#pragma once

#include <cstdint>
#include <optional>

#include "platform/toolkit/Graphics.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/SolidBrush.h"
#include "platform/toolkit/TextBox.h"

// The component values of the running swatch command, each stored the moment it is known.
struct ComponentValues {
    std::int32_t R = 0, G = 0, B = 0;
    std::int32_t C = 0, M = 0, Y = 0;
    std::int32_t K = 0;
};

// The parts of the main window that the swatch commands read and draw on. The panel's hint gives
// the numbers behind what a command drew, worded by SwatchReadout.h.
struct SwatchPanel {
    PictureBox& pictureBox1;
    const TextBox& textBox1;
    const TextBox& textBox2;
    const TextBox& textBox3;
    Graphics& g;
    SolidBrush& Stetec;
    ComponentValues& values;
    std::int32_t a;  // swatch width
    std::int32_t b;  // swatch height
    // The colour the swatch shows; none while the panel shows no swatch.
    std::optional<Color>& swatchColour;
};

// "RGB": clears the panel, then fills the swatch with the fields read as red, green and blue.
void RgbCommand(SwatchPanel panel);
// "CMY": fills the swatch with the fields read as cyan, magenta and yellow.
void CmyCommand(SwatchPanel panel);
// "CMYK": fills the swatch with the fields' CMY colour once their black part is taken out.
void CmykCommand(SwatchPanel panel);
// "ALFA": 256 frames, 50 ms apart, of a green rectangle fading out over the blue swatch. Closing
// the main window meanwhile ends it after the frame it is in.
void AlfaCommand(SwatchPanel panel);
// "Color": draws an ellipse in the colour the user picks, unless the dialog is cancelled.
void ColorCommand(SwatchPanel panel);
