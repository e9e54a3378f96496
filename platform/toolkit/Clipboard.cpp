#include "platform/toolkit/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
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

// PNG's quality 80 is zlib's fastest compression: a large picture is ready soon, still smaller
// than its pixels.
constexpr int PngQuality = 80;

// The hold tests put on encoding, if any, and how many encodings are running; both change under
// the one mutex.
std::mutex encodingMutex;
std::condition_variable encodingChanged;
bool holding = false;
int running = 0;

void WaitWhileHeld() {
    std::unique_lock lock(encodingMutex);
    encodingChanged.wait(lock, [] { return !holding; });
}

// Run as Qt's application ends, before Qt's own globals go, which the encoding threads use.
void WaitForEncodings() {
    std::unique_lock lock(encodingMutex);
    encodingChanged.wait(lock, [] { return running == 0; });
}

void EncodingStarted() {
    [[maybe_unused]] static const bool waited = (qAddPostRoutine(WaitForEncodings), true);
    const std::lock_guard lock(encodingMutex);
    ++running;
}

void EncodingEnded() {
    {
        const std::lock_guard lock(encodingMutex);
        --running;
    }
    encodingChanged.notify_all();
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
        // this copy, replaced on the clipboard meanwhile, without touching it. Every Qt object it
        // uses is gone before it says it has ended.
        EncodingStarted();
        std::thread([picture = picture_, encoded = encoded_]() mutable {
            Encode(std::move(picture), *encoded);
            EncodingEnded();
        }).detach();
    }

    QStringList formats() const override {
        const std::lock_guard lock(encoded_->mutex);
        return encoded_->ready ? QStringList{PngType} : QStringList{};
    }

protected:
    static void Encode(QImage picture, Encoded& encoded) {
        WaitWhileHeld();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const bool saved = picture.save(&buffer, "PNG", PngQuality);
        const std::lock_guard lock(encoded.mutex);
        encoded.ready = saved;
        encoded.png = std::move(png);
    }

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
    const std::lock_guard lock(encodingMutex);
    holding = true;
}

EncodingHold::~EncodingHold() {
    Release();
}

void EncodingHold::Release() {
    {
        const std::lock_guard lock(encodingMutex);
        holding = false;
    }
    encodingChanged.notify_all();
}

}  // namespace Clipboard
