/*
 * Runs the work and turns its outcome into a last message on the stream and an exit status.
 */
#include "platform/imagefile/decoder/DecoderRun.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>

#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

void RunDecoder(const std::function<void()>& work) {
    try {
        work();
        StreamSink::SendEnd();
    } catch (const DecodeFailure& failure) {
        StreamSink::SendFailure(failure);
        _exit(1);
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, the base of std::bad_alloc,
        // or running out of memory would end with status 2.
        StreamSink::SendFailure(DecodeFailure(FailureKind::OutOfMemory));
        _exit(1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "colourlab-decoder: %s\n", error.what());
        _exit(2);
    }
    _exit(0);
}
