#include "imaging/ImageCommands.h"

#include <algorithm>
#include <cstring>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/types/NumberFormat.h"

namespace {

void ClearImagePanel(ImagePanel panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

void LoadPicture(ImagePanel panel) {
    // The previous image is never shown again (the panel keeps its own pixels), so it is let go
    // before the file is read: a large photo never needs two image buffers at once.
    panel.shownAs.reset();
    panel.obrazok = Bitmap();
    panel.fileCorner = Bitmap();
    DescribeImagePanel(panel);
    panel.obrazok = LoadBitmap(PictureFileName);
}

// The image's top-left corner of at most `size`, copied row by row.
Bitmap CopyCorner(const Bitmap& image, Size size) {
    const std::int32_t width = std::min(image.Width(), size.width);
    const std::int32_t height = std::min(image.Height(), size.height);
    Bitmap corner = Bitmap::WithUnsetPixels(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        std::memcpy(corner.ScanLine(y), image.ScanLine(y),
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    return corner;
}

void ShowImage(ImagePanel panel, ShownAs shown) {
    panel.shownAs = shown;
    panel.g2.DrawImage(panel.obrazok, 0, 0);
    DescribeImagePanel(panel);
}

}  // namespace

void OpenCommand(ImagePanel panel) {
    ClearImagePanel(panel);
    LoadPicture(panel);
    ShowImage(panel, ShownAs::Unchanged);
}

void FilteredImageCommand(ImagePanel panel, PixelMap map, ShownAs shown) {
    LoadPicture(panel);
    ClearImagePanel(panel);
    panel.fileCorner =
        CopyCorner(panel.obrazok, {panel.pictureBox2.width(), panel.pictureBox2.height()});
    FilterImage(panel.obrazok, map);
    ShowImage(panel, shown);
}

// The hint reads the picture as it is whenever it shows, and the panel shows the picture one
// pixel per image pixel from its top-left corner. Setting it afresh tells screen readers of a
// changed description.
void DescribeImagePanel(ImagePanel panel) {
    panel.pictureBox2.SetPointedHint([panel](std::optional<Point> pointer) {
        return ImagePanelReadout(PictureOnPanel(panel), pointer, UserNumberFormat());
    });
}

std::optional<PanelPicture> PictureOnPanel(ImagePanel panel) {
    if (!panel.shownAs) {
        return std::nullopt;
    }
    return PanelPicture{PictureFileName, *panel.shownAs, panel.obrazok, panel.fileCorner};
}
