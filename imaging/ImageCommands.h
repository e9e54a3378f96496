#pragma once

#include <optional>
#include <string>

#include "imaging/PixelFilters.h"
#include "imaging/PixelReadout.h"
#include "platform/toolkit/Graphics.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/types/Bitmap.h"

// The image file every image command reads afresh, relative to the working directory.
inline constexpr const char* PictureFileName = "motyl.jpg";

// The working directory, where the image commands read the picture from, as the user is shown it:
// the home folder, and what lies in it, begins with ~. Read afresh each time, since the commands
// read the file afresh.
std::string PictureFolder();

// The parts of the main window that the image commands read and draw on. The panel's hint and
// description say which picture it shows and how, worded by PixelReadout.h.
struct ImagePanel {
    PictureBox& pictureBox2;
    Graphics& g2;
    // The image of the last successful load; none while a load runs, nor after a failed one.
    Bitmap& obrazok;
    // The file's own colours of the corner of obrazok the panel shows, kept before BW or Sepia
    // filters it: no more than the panel's 296 x 200 pixels, whatever the image's size.
    Bitmap& fileCorner;
    // How the panel shows obrazok; none while it holds no picture.
    std::optional<ShownAs>& shownAs;
    // Whether the panel, holding no picture, still shows the corner of an earlier one, as a BW or
    // Sepia that failed or was stopped leaves it; those pixels are no longer held.
    bool& earlierCorner;
};

// "Open": clears the panel, then loads the image file and shows it unchanged. A failed load, here
// and in the commands below, is reported with the folder the picture was looked for in and what
// to put there.
void OpenCommand(ImagePanel panel);
// "BW" and "Sepia": loads the image file, filtering each run of rows in place as it arrives, grey
// or sepia as `map` makes it (the panel shows the picture so while it comes), then clears the
// panel and shows the filtered image `shown`. A failed load leaves the panel as it was.
void FilteredImageCommand(ImagePanel panel, PixelMap map, ShownAs shown);
// Has the panel's hint and description say what the panel holds now; each command calls it
// whenever that changes, so that screen readers hear of it.
void DescribeImagePanel(ImagePanel panel);
// The picture the panel shows, or none: the one answer to whether there is a picture, which the
// panel's readout, the whole-picture window and copying all take.
std::optional<PanelPicture> PictureOnPanel(ImagePanel panel);
