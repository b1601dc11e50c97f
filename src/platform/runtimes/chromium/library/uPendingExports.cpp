// Data families whose objects land next.
#include "platform/runtimes/chromium/capi/cef_exports.h"

CEF_EXPORT cef_image_t* cef_image_create(void) { return nullptr; }
