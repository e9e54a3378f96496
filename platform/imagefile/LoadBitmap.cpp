#include "platform/imagefile/LoadBitmap.h"

#include <filesystem>
#include <new>

#include "platform/imagefile/internal/DecoderProcess.h"
#include "platform/imagefile/internal/LoadErrors.h"
#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/Translation.h"

namespace {

// The decoder program, found from the running program, never through PATH or the working
// directory: libexec/colourlab/colourlab-decoder beside the folder that holds the program, as
// installed (/usr/bin/colourlab, /usr/libexec/colourlab/colourlab-decoder) and in the build tree
// (build/release/app/colourlab, build/release/libexec/colourlab/colourlab-decoder).
std::string DecoderPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / COLOURLAB_DECODER_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

Bitmap LoadBitmap(const std::string& path, const LoadWatch& watch) {
    const OpenedFile file(path);
    if (file.Size() > MaxFileBytes) {
        throw FileTooLarge(path, file.Size());
    }
    try {
        return DecodeInDecoderProcess(file, DecoderPath(), std::chrono::seconds(DecoderWallSeconds),
                                      watch);
    } catch (const std::bad_alloc&) {
        throw CannotRead(path, Translate("LoadErrors", "there is not enough memory to show it"));
    }
}
