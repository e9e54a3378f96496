#pragma once

// Ties the decoder's life to the window's, first thing, before any look at the file: the kernel
// kills the process (SIGKILL, which nothing can catch or ignore) the moment the window's thread
// that started it ends, the window crashing included, and the process ends at once should the
// window be gone already: since before the death signal was set, or before this was called at
// all, which the window's end of the stream being closed tells. The signal stays set through the
// exec of colourlab-decoder-qt.
void EndWithTheWindow();

// Confines the decoder process once its libraries and Qt's plugins are loaded, before it decodes
// the image file (it may have read the file's first LeadingBytes bytes, DecodeImage.h, to choose a
// reader, and parsed nothing more). The kernel holds it to the memory budget (unless it runs under
// AddressSanitizer, whose shadow memory takes terabytes of address space) and the processor-time
// limit, and lets it write no core file. Where the system allows a process new namespaces, it goes
// into a user, mount, network and IPC namespace of its own whose root is an empty, read-only
// folder. In every case a system-call filter then leaves it only what decoding needs: reading the
// image file, writing the window's stream, taking and giving back memory, signalling itself and
// ending. Every other call fails with EPERM: it can open, stat or look up no path, reach no
// network, start no program and signal no other process. Returns whether the namespaces apply.
// Throws std::runtime_error when the kernel refuses a limit or the filter.
bool EnterSandbox();
