#pragma once
// What a test's memory budget allows beyond its own figure: under the address
// sanitizer freed blocks wait in its quarantine (256 MB by default) before they are
// reused, so resident memory grows past what the code itself keeps. Under the
// thread sanitizer every byte the code touches has shadow memory several times its
// size (a 50 MB flood peaks near 300 MB there).
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 kSanitizerMemorySlack = 256LL * 1024 * 1024;
#elif defined(__SANITIZE_THREAD__)
inline constexpr qint64 kSanitizerMemorySlack = 400LL * 1024 * 1024;
#else
inline constexpr qint64 kSanitizerMemorySlack = 0;
#endif
