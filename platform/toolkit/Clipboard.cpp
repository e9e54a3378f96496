#include "platform/toolkit/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "platform/toolkit/BitmapImage.h"

namespace {

constexpr const char* PngType = "image/png";
// The type under which Qt asks a clipboard's data for a QImage; offered to this program only.
constexpr const char* QtImageType = "application/x-qt-image";

// The hold tests put on encoding, if any, and whether it has been released.
std::mutex holdMutex;
std::condition_variable holdReleased;
bool holding = false;

void WaitWhileHeld() {
    std::unique_lock lock(holdMutex);
    holdReleased.wait(lock, [] { return !holding; });
}

// The PNG data of a copied picture, filled in by the thread that encodes it.
struct Encoded {
    std::mutex mutex;
    bool ready = false;
    QByteArray png;
};

// A copied picture on the clipboard. Qt asks it for its data on the window's thread whenever
// another program pastes; it answers from what is ready, and never encodes there. It offers the
// PNG data only once it is ready, and no image type Qt would encode on asking: Qt's own image
// data on a clipboard would be encoded, for each type asked, on the window's thread.
class CopiedPicture : public QMimeData {
public:
    explicit CopiedPicture(QImage picture)
        : picture_(std::move(picture)), encoded_(std::make_shared<Encoded>()) {
        // The thread holds its own reference to the pixels and to the result, so it may outlive
        // this copy, replaced on the clipboard meanwhile, without touching it.
        std::thread([picture = picture_, encoded = encoded_] {
            WaitWhileHeld();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            const bool saved = picture.save(&buffer, "PNG");
            const std::lock_guard lock(encoded->mutex);
            encoded->ready = saved;
            encoded->png = std::move(png);
        }).detach();
    }

    QStringList formats() const override {
        const std::lock_guard lock(encoded_->mutex);
        return encoded_->ready ? QStringList{PngType} : QStringList{};
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type == QtImageType) {
            return picture_;
        }
        if (type == PngType) {
            const std::lock_guard lock(encoded_->mutex);
            if (encoded_->ready) {
                return encoded_->png;
            }
        }
        return {};
    }

private:
    QImage picture_;
    std::shared_ptr<Encoded> encoded_;
};

}  // namespace

namespace Clipboard {

void CopyImage(const Bitmap& image) {
    // The clipboard must own its pixels: the bitmap's are let go at the next load.
    QImage copy = ImageOverBitmap(image).copy();
    if (copy.isNull()) {
        throw std::bad_alloc();
    }
    QGuiApplication::clipboard()->setMimeData(new CopiedPicture(std::move(copy)));
}

void CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

EncodingHold::EncodingHold() {
    const std::lock_guard lock(holdMutex);
    holding = true;
}

EncodingHold::~EncodingHold() {
    Release();
}

void EncodingHold::Release() {
    {
        const std::lock_guard lock(holdMutex);
        holding = false;
    }
    holdReleased.notify_all();
}

}  // namespace Clipboard
