#include "ImageCommands.h"

#include "BitmapFile.h"

namespace {

void ClearImagePanel(const ImagePanel& panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

void LoadImageFile(const ImagePanel& panel) {
    panel.obrazok = LoadBitmap(ImageFileName);
}

void ShowImage(const ImagePanel& panel) {
    panel.g2.DrawImage(panel.obrazok, 0, 0);
}

}  // namespace

void OpenCommand(const ImagePanel& panel) {
    ClearImagePanel(panel);
    LoadImageFile(panel);
    ShowImage(panel);
}

void FilteredImageCommand(const ImagePanel& panel, PixelMap map) {
    LoadImageFile(panel);
    ClearImagePanel(panel);
    FilterImage(panel.obrazok, map);
    ShowImage(panel);
}
