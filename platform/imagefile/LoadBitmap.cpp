#include "LoadBitmap.h"

#include <new>

#include "internal/BufferFill.h"
#include "internal/ImageFile.h"
#include "internal/JpegDecoder.h"
#include "internal/LoadErrors.h"
#include "internal/LoadLimits.h"
#include "internal/QtDecoder.h"

Bitmap LoadBitmap(const std::string& path) {
    return LoadBitmap(path, BufferFill::ForProgram());
}

Bitmap LoadBitmap(const std::string& path, const BufferFill& fill) {
    const ImageFile file(path);
    CheckFileSize(path, file.Size());
    try {
        return HasJpegSignature(file) ? DecodeJpeg(file, fill) : DecodeWithQt(file, fill);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(path);
    }
}
