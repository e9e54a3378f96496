#include "platform/toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <new>

#include "platform/toolkit/BitmapImage.h"

namespace Clipboard {

void CopyImage(const Bitmap& image) {
    // The clipboard must own its pixels: the bitmap's are let go at the next load.
    QImage copy = ImageOverBitmap(image).copy();
    if (copy.isNull()) {
        throw std::bad_alloc();
    }
    QGuiApplication::clipboard()->setImage(copy);
}

void CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace Clipboard
