// The media player's tests under AddressSanitizer: Qt Multimedia, GStreamer and
// PulseAudio are built without frame pointers, so the fast unwinder stops at their
// first frame and the leak suppressions that name their callers (scripts/lsan.supp)
// could not match. This program unwinds every allocation in full instead.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif
