// colourlab-decoder-qt: decodes, as colourlab-decoder does, a file of a format that only Qt's
// readers read; colourlab-decoder hands such files on to it, with the same descriptors.

#include "DecoderChannel.h"
#include "DecoderRun.h"
#include "InputFile.h"
#include "QtDecoder.h"
#include "RingSink.h"
#include "Sandbox.h"

int main() {
    RunDecoder([] {
        LoadQtDecoders();
        RingSink sink;
        EnterSandbox();
        const InputFile file(ImageDescriptor);
        DecodeWithQt(file, sink);
    });
}
