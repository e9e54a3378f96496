// colourlab-decoder-qt: decodes, as colourlab-decoder does, a file of a format that only Qt's
// readers read; colourlab-decoder hands such files on to it, with the same descriptors. Qt's
// readers give the image whole, so no corner goes ahead of its bands.

#include "platform/imagefile/decoder/DecoderRun.h"
#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/QtDecoder.h"
#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

int main() {
    RunDecoder([] {
        EndWithTheWindow();
        LoadQtDecoders();
        const InputFile file(ImageDescriptor);
        StreamSink sink({0, 0});
        EnterSandbox();
        DecodeWithQt(file, sink);
    });
}
