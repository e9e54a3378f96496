#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/types/Errors.h"

// The wording of every image load error, the window's own: nothing the decoder process could
// write reaches the user. Each reason means exactly what it says: the file is truncated only when
// it ends before its image data does, corrupt only when its data is complete but wrong, too large
// only when a limit of ours refuses it, and so on.

// Cannot open "path": reason.
ImageLoadError CannotOpen(const std::string& path, const std::string& reason);
// Cannot read "path": reason. The general form of the errors below.
ImageLoadError CannotRead(const std::string& path, const std::string& reason);

// The file is larger than MaxFileBytes.
ImageLoadError FileTooLarge(const std::string& path, std::int64_t bytes);
// Why the decoder could not make an image of the file, in the user's words.
ImageLoadError DecoderFailed(const std::string& path, const DecodeFailure& failure);
// The decoder ran past its processor time.
ImageLoadError DecoderTookTooLong(const std::string& path);
// The decoder ran out of the memory a load may take.
ImageLoadError DecoderOutOfMemory(const std::string& path);
// The decoder sent nothing at all, and had not ended, by the load's deadline; it was ended.
ImageLoadError DecoderSentNothing(const std::string& path, std::chrono::seconds deadline);
// The decoder had sent part of what it must, without its end, by the load's deadline: it sent
// too slowly, or went quiet, or kept sending records that never finish the image. It was ended.
ImageLoadError DecoderDidNotFinish(const std::string& path, std::chrono::seconds deadline);
// The decoder closed its stream before its image or a reason, then did not end by itself in the
// time `waited` it was given, and was ended.
ImageLoadError DecoderLingered(const std::string& path, std::chrono::steady_clock::duration waited);
// The decoder sent something the protocol does not allow, and was ended.
ImageLoadError DecoderBrokeProtocol(const std::string& path);
// The decoder ended on a signal of its own making: it crashed.
ImageLoadError DecoderCrashed(const std::string& path, int signal);
// The decoder ended with an exit status before it sent the whole image or a reason.
ImageLoadError DecoderEndedEarly(const std::string& path, int status);
// The decoder was killed from outside, by the system or another program.
ImageLoadError DecoderKilled(const std::string& path);
// The decoder program could not be started.
ImageLoadError DecoderNotStarted(const std::string& path, const std::string& decoder, int error);

// What the system says of an error number, in the user's language where the system has it.
std::string SystemText(int error);
// A byte count in MiB, rounded up, for messages.
std::string MiBText(std::uint64_t bytes);
