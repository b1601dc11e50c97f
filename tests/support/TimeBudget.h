#pragma once
// How many times a test's budget in wall time stretches under a sanitizer: the
// address sanitizer checks every memory access against its shadow, the thread
// sanitizer also records each one for the threads' histories (the 100,000-deep page
// lays out about ten times slower there, on a loaded machine near three times past
// its minute). A budget that shows code is not quadratic stays as it is: both sides
// of such a ratio slow alike.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerTimeFactor = 3;
#elif defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerTimeFactor = 10;
#else
inline constexpr int kSanitizerTimeFactor = 1;
#endif
