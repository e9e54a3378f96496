#pragma once

#include "Bitmap.h"
#include "Graphics.h"
#include "PictureBox.h"
#include "PixelFilters.h"

// The image file every image command reads afresh, relative to the working directory.
inline constexpr const char* ImageFileName = "motyl.jpg";

// The parts of the main window that the image commands read and draw on.
struct ImagePanel {
    const PictureBox& pictureBox2;
    Graphics& g2;
    // The image of the last successful load; none while a load runs, nor after a failed one.
    Bitmap& obrazok;
};

// "Open": clears the panel, then loads the image file and shows it unchanged.
void OpenCommand(ImagePanel panel);
// "BW" and "Sepia": loads the image file, then clears the panel, filters the whole image and
// shows it. A failed load leaves the panel as it was.
void FilteredImageCommand(ImagePanel panel, const PixelFilter& filter);
