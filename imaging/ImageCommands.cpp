#include "ImageCommands.h"

#include "LoadBitmap.h"

namespace {

void ClearImagePanel(ImagePanel panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

void LoadImageFile(ImagePanel panel) {
    // The previous image is never shown again (the panel keeps its own pixels), so it is let go
    // before the file is read: a large photo never needs two image buffers at once.
    panel.obrazok = Bitmap();
    panel.obrazok = LoadBitmap(ImageFileName);
}

void ShowImage(ImagePanel panel) {
    panel.g2.DrawImage(panel.obrazok, 0, 0);
}

}  // namespace

void OpenCommand(ImagePanel panel) {
    ClearImagePanel(panel);
    LoadImageFile(panel);
    ShowImage(panel);
}

void FilteredImageCommand(ImagePanel panel, const PixelFilter& filter) {
    LoadImageFile(panel);
    ClearImagePanel(panel);
    FilterImage(panel.obrazok, filter);
    ShowImage(panel);
}
