#include "imaging/ImageCommands.h"

#include <optional>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/toolkit/UserLocale.h"

namespace {

std::optional<PanelPoint> OnImagePanel(std::optional<Point> pointer) {
    if (!pointer) {
        return std::nullopt;
    }
    return PanelPoint{pointer->x, pointer->y};
}

// The hint reads the pixel from the picture itself, which the panel shows one pixel per image
// pixel from its top-left corner.
void DescribePanel(ImagePanel panel, std::optional<ShownPicture> shown) {
    panel.pictureBox2.SetPointedHint(
        [&picture = panel.obrazok, shown](std::optional<Point> pointer) {
            return ImagePanelReadout(picture, shown, OnImagePanel(pointer), CurrentNumberFormat());
        });
}

void ClearImagePanel(ImagePanel panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

void LoadPicture(ImagePanel panel) {
    // The previous image is never shown again (the panel keeps its own pixels), so it is let go
    // before the file is read: a large photo never needs two image buffers at once.
    panel.obrazok = Bitmap();
    DescribeNoPicture(panel);
    panel.obrazok = LoadBitmap(PictureFileName);
}

void ShowImage(ImagePanel panel, ShownAs shown) {
    panel.g2.DrawImage(panel.obrazok, 0, 0);
    DescribePanel(panel, ShownPicture{PictureFileName, shown});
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
    FilterImage(panel.obrazok, map);
    ShowImage(panel, shown);
}

void DescribeNoPicture(ImagePanel panel) {
    DescribePanel(panel, std::nullopt);
}
