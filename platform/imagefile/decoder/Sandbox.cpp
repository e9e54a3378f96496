#include "platform/imagefile/decoder/Sandbox.h"

#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/imagefile/protocol/DecoderChannel.h"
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

// The address space the process has now: its code and libraries.
rlim_t AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    if (!(statm >> pages)) {
        throw std::runtime_error("cannot read the decoder's own size from /proc/self/statm");
    }
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Makes an empty, read-only file system the process's root, the old root unmounted: no path
// leads anywhere. Any folder serves as the mount point; /tmp is on every system.
bool EnterEmptyRoot() {
    constexpr unsigned long Sealed = MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("colourlab-decoder", "/tmp", "tmpfs", Sealed, "size=4k,mode=0555") == 0 &&
           chdir("/tmp") == 0 && syscall(SYS_pivot_root, ".", ".") == 0 &&
           umount2(".", MNT_DETACH) == 0 && chdir("/") == 0;
}

// Namespaces of the process's own, where the system lets an unprivileged process make them (not
// inside a chroot, say, nor where an administrator or a security module forbids it); the
// system-call filter holds either way.
bool EnterNamespaces() {
    return unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC) == 0 &&
           EnterEmptyRoot();
}

// A rule on a call's first argument: a descriptor, or the process a signal goes to.
scmp_arg_cmp FirstArgument(scmp_compare comparison, scmp_datum_t value) {
    return {0, comparison, value, 0};
}

void Allow(scmp_filter_ctx filter, int call, std::initializer_list<scmp_arg_cmp> arguments = {}) {
    if (seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, call,
                               static_cast<unsigned>(arguments.size()), arguments.begin()) != 0) {
        throw std::runtime_error("cannot build the decoder's system-call filter");
    }
}

// The system calls decoding needs. Reading is from the image file alone and writing to the
// window's stream alone. No call that takes a path is allowed: glibc's fstat of a descriptor is a
// newfstatat whose path the filter cannot see, so the decoders take the file's size before the
// filter. Signals reach only the process itself (raise, abort). The sanitizers find out whether
// memory is readable by writing it to a pipe of their own, and read it back.
void AllowDecoding(scmp_filter_ctx filter) {
    for (const int call :
         {SCMP_SYS(lseek),        SCMP_SYS(close),         SCMP_SYS(fstat),
          SCMP_SYS(mmap),         SCMP_SYS(munmap),        SCMP_SYS(mremap),
          SCMP_SYS(mprotect),     SCMP_SYS(brk),           SCMP_SYS(madvise),
          SCMP_SYS(futex),        SCMP_SYS(rt_sigreturn),  SCMP_SYS(rt_sigprocmask),
          SCMP_SYS(rt_sigaction), SCMP_SYS(sigaltstack),   SCMP_SYS(getpid),
          SCMP_SYS(gettid),       SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres),
          SCMP_SYS(gettimeofday), SCMP_SYS(getrandom),     SCMP_SYS(sched_yield),
          SCMP_SYS(exit),         SCMP_SYS(exit_group)}) {
        Allow(filter, call);
    }
    const auto descriptorIs = [](int descriptor) {
        return FirstArgument(SCMP_CMP_EQ, static_cast<scmp_datum_t>(descriptor));
    };
    for (const int call : {SCMP_SYS(read), SCMP_SYS(readv), SCMP_SYS(pread64)}) {
        Allow(filter, call, {descriptorIs(ImageDescriptor)});
    }
    for (const int call : {SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(vmsplice)}) {
        Allow(filter, call, {descriptorIs(ToWindowDescriptor)});
    }
    Allow(filter, SCMP_SYS(tgkill),
          {FirstArgument(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid()))});
    if (UnderAddressSanitizer) {
        const scmp_arg_cmp ownPipe = FirstArgument(SCMP_CMP_GT, ToWindowDescriptor);
        for (const int call : {SCMP_SYS(read), SCMP_SYS(write)}) {
            Allow(filter, call, {ownPipe});
        }
        Allow(filter, SCMP_SYS(pipe));
        Allow(filter, SCMP_SYS(pipe2));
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

// Whether the window still holds the stream's reading end: a pipe whose last reader has gone
// reports an error to its writer.
bool WindowHoldsStream() {
    pollfd stream{ToWindowDescriptor, 0, 0};
    return poll(&stream, 1, 0) == 0 || (stream.revents & (POLLERR | POLLNVAL)) == 0;
}

}  // namespace

void EndWithTheWindow() {
    const pid_t parent = getppid();
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent || !WindowHoldsStream()) {
        _exit(3);
    }
}

bool EnterSandbox() {
    Limit(RLIMIT_CORE, 0, 0, "core files");
    // At the soft limit the kernel sends SIGXCPU, which ends the process; a second later, SIGKILL.
    Limit(RLIMIT_CPU, DecoderCpuSeconds, DecoderCpuSeconds + 1, "processor time");
    if (!UnderAddressSanitizer) {
        const rlim_t bytes =
            AddressSpaceBytes() + static_cast<rlim_t>(MemoryBudgetBytes) + SmallBuffersBytes;
        Limit(RLIMIT_AS, bytes, bytes, "memory");
    }
    const bool namespaces = EnterNamespaces();
    FilterSystemCalls();
    return namespaces;
}
