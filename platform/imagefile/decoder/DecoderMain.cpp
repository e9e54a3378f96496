// colourlab-decoder: decodes one image file for ColourLab's window, in a process of its own that
// the kernel bounds. The window starts it with the descriptors of DecoderChannel.h and reads the
// image, or why there is none, from the ring and its messages; it takes no arguments.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>

#include "BufferFill.h"
#include "DecodeFailure.h"
#include "DecodeImage.h"
#include "DecoderChannel.h"
#include "InputFile.h"
#include "QtDecoder.h"
#include "RingSink.h"
#include "Sandbox.h"

// The process ends with _exit: nothing it holds needs tearing down, and the sandbox would refuse
// what Qt's and the sanitizers' exit handlers do.
int main() {
    try {
        LoadQtDecoders();
        RingSink sink;
        EnterSandbox();
        const InputFile file(ImageDescriptor);
        DecodeImage(file, sink, BufferFill::ForProgram());
    } catch (const DecodeFailure& failure) {
        RingSink::SendFailure(failure);
        _exit(1);
    } catch (const std::bad_alloc&) {
        RingSink::SendFailure(DecodeFailure(FailureKind::OutOfMemory));
        _exit(1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "colourlab-decoder: %s\n", error.what());
        _exit(2);
    }
    _exit(0);
}
