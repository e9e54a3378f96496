#pragma once

#include "imaging/PixelFilters.h"
#include "imaging/PixelReadout.h"
#include "platform/toolkit/Graphics.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/types/Bitmap.h"

// The image file every image command reads afresh, relative to the working directory.
inline constexpr const char* PictureFileName = "motyl.jpg";

// The parts of the main window that the image commands read and draw on. The panel's hint and
// description say which picture it shows and how, worded by PixelReadout.h.
struct ImagePanel {
    PictureBox& pictureBox2;
    Graphics& g2;
    // The image of the last successful load; none while a load runs, nor after a failed one.
    Bitmap& obrazok;
};

// "Open": clears the panel, then loads the image file and shows it unchanged.
void OpenCommand(ImagePanel panel);
// "BW" and "Sepia": loads the image file, then clears the panel, filters the whole image and
// shows it `shown`, grey or sepia, as `map` makes it. A failed load leaves the panel as it was.
void FilteredImageCommand(ImagePanel panel, PixelMap map, ShownAs shown);
// Has the panel's hint and description say that it holds no picture, as before the first command.
void DescribeNoPicture(ImagePanel panel);
