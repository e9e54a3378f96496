#include "platform/imagefile/decoder/Sandbox.h"

#include <fcntl.h>
#include <seccomp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/AddressSanitizer.h"

namespace {

// Room beside the budget for what the decoders take in small pieces: row buffers, tables, stacks.
constexpr rlim_t SmallBuffersBytes = 64 * MiB;

void Limit(int resource, rlim_t soft, rlim_t hard, const char* what) {
    const rlimit limit{soft, hard};
    if (setrlimit(resource, &limit) != 0) {
        throw std::runtime_error(std::string("cannot limit the decoder's ") + what + ": " +
                                 std::strerror(errno));
    }
}

// The address space the process has now: its code, libraries and the ring.
rlim_t AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    if (!(statm >> pages)) {
        throw std::runtime_error("cannot read the decoder's own size from /proc/self/statm");
    }
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// The system calls decoding needs; glibc's fstat is an fstatat of the descriptor itself. A pipe
// reaches nothing outside the process; the sanitizers probe whether memory is readable through
// one.
void AllowDecoding(scmp_filter_ctx filter) {
    for (const int call : {SCMP_SYS(read),         SCMP_SYS(pread64),        SCMP_SYS(readv),
                           SCMP_SYS(write),        SCMP_SYS(writev),         SCMP_SYS(lseek),
                           SCMP_SYS(close),        SCMP_SYS(fstat),          SCMP_SYS(mmap),
                           SCMP_SYS(munmap),       SCMP_SYS(mremap),         SCMP_SYS(mprotect),
                           SCMP_SYS(brk),          SCMP_SYS(madvise),        SCMP_SYS(futex),
                           SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigaction),
                           SCMP_SYS(sigaltstack),  SCMP_SYS(getpid),         SCMP_SYS(gettid),
                           SCMP_SYS(tgkill),       SCMP_SYS(clock_gettime),  SCMP_SYS(clock_getres),
                           SCMP_SYS(gettimeofday), SCMP_SYS(getrandom),      SCMP_SYS(sched_yield),
                           SCMP_SYS(exit),         SCMP_SYS(exit_group),     SCMP_SYS(pipe),
                           SCMP_SYS(pipe2)}) {
        if (seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) != 0) {
            throw std::runtime_error("cannot build the decoder's system-call filter");
        }
    }
    // Only for the descriptor itself: its flags hold AT_EMPTY_PATH.
    const scmp_arg_cmp newfstatatFlags{3, SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH};
    const scmp_arg_cmp statxFlags{2, SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH};
    if (seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, SCMP_SYS(newfstatat), 1, &newfstatatFlags) !=
            0 ||
        seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, SCMP_SYS(statx), 1, &statxFlags) != 0) {
        throw std::runtime_error("cannot build the decoder's system-call filter");
    }
}

void FilterSystemCalls() {
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (filter == nullptr) {
        throw std::runtime_error("cannot make the decoder's system-call filter");
    }
    try {
        AllowDecoding(filter);
        const int error = seccomp_load(filter);
        if (error != 0) {
            throw std::runtime_error(std::string("the kernel refuses the decoder's system-call "
                                                 "filter: ") +
                                     std::strerror(-error));
        }
    } catch (...) {
        seccomp_release(filter);
        throw;
    }
    seccomp_release(filter);
}

}  // namespace

void EnterSandbox() {
    Limit(RLIMIT_CORE, 0, 0, "core files");
    // At the soft limit the kernel sends SIGXCPU, which ends the process; a second later, SIGKILL.
    Limit(RLIMIT_CPU, DecoderCpuSeconds, DecoderCpuSeconds + 1, "processor time");
    if (!UnderAddressSanitizer) {
        const rlim_t bytes =
            AddressSpaceBytes() + static_cast<rlim_t>(MemoryBudgetBytes) + SmallBuffersBytes;
        Limit(RLIMIT_AS, bytes, bytes, "memory");
    }
    FilterSystemCalls();
}
