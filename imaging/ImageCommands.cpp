#include "ImageCommands.h"

#include "BitmapFile.h"

namespace {

void ClearImagePanel(ImagePanel panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

void LoadImageFile(ImagePanel panel) {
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

void FilteredImageCommand(ImagePanel panel, PixelMap map) {
    LoadImageFile(panel);
    ClearImagePanel(panel);
    FilterImage(panel.obrazok, map);
    ShowImage(panel);
}
