#pragma once

// The kernel's record of this process's peak resident memory, for the benchmark's programs.

// Makes the record start again from what is resident now, so that a click's peak is its own and
// not that of an earlier, larger picture. Throws std::runtime_error where the kernel cannot.
void ResetPeakResident();

// The most memory this process has had resident since the record was last reset, in KiB.
long PeakResidentKiB();
