// Data families whose objects land next.
#include "platform/runtimes/chromium/capi/cef_exports.h"

CEF_EXPORT cef_image_t* cef_image_create(void) { return nullptr; }
CEF_EXPORT cef_request_t* cef_request_create(void) { return nullptr; }
CEF_EXPORT cef_post_data_t* cef_post_data_create(void) { return nullptr; }
CEF_EXPORT cef_post_data_element_t* cef_post_data_element_create(void) { return nullptr; }
CEF_EXPORT cef_response_t* cef_response_create(void) { return nullptr; }
