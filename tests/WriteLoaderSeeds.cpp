// Writes the small hostile and unusual image files of the loader's tests into a folder, as seeds
// for the loader's fuzzer: write_loader_seeds fuzz/corpus/bitmap_file_fuzzer

#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>

#include "ImageFileMakers.h"

namespace {

// A gradient whose channels each vary differently. The largest values are 15 * 16 = 240, 11 * 20 =
// 220 and 26 * 9 = 234, so none passes 255 and wraps.
QImage SmallPhoto() {
    QImage photo(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x * 16, y * 20, (x + y) * 9));
        }
    }
    return photo;
}

}  // namespace

// Returns 2 for a wrong call, 1 when a file cannot be written and 0 once all are. The folder must
// already exist, since opening a file does not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Kept in a variable, like the GIF below, because a seed is cut from it: the first half of the
    // bytes, so the file starts normally and breaks off midway.
    const QByteArray cmyk = CmykJpeg(SmallPhoto(), false, false);
    const QByteArray gif = CheckerGif(16, 16, 16, 16);
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"progressive-11584-many-scans.jpg", ProgressiveJpeg(11584, 11584, 1, 1000, 1, true)},
        {"progressive-11584-data-stops.jpg", ProgressiveJpeg(11584, 11584, 3, 1, 16, true)},
        {"progressive-11584-file-stops.jpg", ProgressiveJpeg(11584, 11584, 3, 1, 16, false)},
        {"progressive-cmyk-11584.jpg", ProgressiveJpeg(11584, 11584, 4, 1, 16, true)},
        {"progressive-491-scans.jpg", ManyScanGrayJpeg(35)},
        {"progressive-883-scans.jpg", ManyScanGrayJpeg(63)},
        {"cmyk-truncated.jpg", cmyk.first(cmyk.size() / 2)},
        {"ycck-progressive.jpg", CmykJpeg(SmallPhoto(), true, true)},
        {"bmp-20-of-200-rows.bmp", Bmp24(16, 200, 20)},
        {"bmp-header-11584.bmp", Bmp24(11584, 11584, 0)},
        {"bmp-1-by-134-million.bmp", Bmp24(1, 134000000, 240)},
        {"gif-11000-in-35-bytes.gif", CheckerGif(11000, 11000, 11000, 11000, 1)},
        {"gif-65535.gif", CheckerGif(65535, 65535, 65535, 65535, 1)},
        {"gif-truncated.gif", gif.first(gif.size() / 2)},
        {"gif-checker.gif", gif},
    };
    for (const auto& seed : seeds) {
        QFile file(QString::fromLocal8Bit(argv[1]) + "/" + seed.name);
        // WriteOnly empties an existing file, so a second run replaces the seeds. A failed write
        // returns -1 and a partial one a smaller count, so both differ from the size and stop the
        // run; files written earlier stay.
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
