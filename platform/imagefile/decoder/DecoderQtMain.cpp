// colourlab-decoder-qt: decodes, as colourlab-decoder does, a file of a format that only Qt's
// readers read; colourlab-decoder hands such files on to it, with the same descriptors.

#include "platform/imagefile/decoder/DecoderRun.h"
#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/QtDecoder.h"
#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

int main() {
    RunDecoder([] {
        LoadQtDecoders();
        const InputFile file(ImageDescriptor);
        StreamSink sink;
        EnterSandbox();
        DecodeWithQt(file, sink);
    });
}
