#pragma once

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
