#pragma once

// Whether this build runs under AddressSanitizer, whose shadow memory, quarantine of freed memory
// and bookkeeping of each allocation change what a process's time and memory say about the code:
// the decoder's memory limit and the tests' time and memory bounds do not hold there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderAddressSanitizer = true;
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif
