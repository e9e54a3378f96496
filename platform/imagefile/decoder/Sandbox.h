#pragma once

// Confines the decoder process before it reads a byte of the image file. The kernel holds it to
// the memory budget (unless it runs under AddressSanitizer, whose shadow memory takes terabytes of
// address space) and the processor-time limit, and lets it write no core file; a system-call
// filter then leaves it only what decoding needs: reading and writing the descriptors it has,
// taking and giving back memory, and ending. Every other call fails with EPERM: it can open no
// file, reach no network and start no program. Called once the libraries and Qt's plugins are
// loaded. Throws std::runtime_error when the kernel refuses a limit or the filter.
void EnterSandbox();
