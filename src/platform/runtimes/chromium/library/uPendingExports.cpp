// Data families whose objects land next.
#include "platform/runtimes/chromium/capi/cef_exports.h"

CEF_EXPORT cef_image_t* cef_image_create(void) { return nullptr; }
CEF_EXPORT int cef_parse_url(const cef_string_t*, cef_urlparts_t*) { return 0; }
CEF_EXPORT int cef_create_url(const cef_urlparts_t*, cef_string_t*) { return 0; }
CEF_EXPORT cef_string_userfree_t cef_format_url_for_security_display(const cef_string_t*) { return nullptr; }
CEF_EXPORT cef_string_userfree_t cef_get_mime_type(const cef_string_t*) { return nullptr; }
CEF_EXPORT void cef_get_extensions_for_mime_type(const cef_string_t*, cef_string_list_t) {}
CEF_EXPORT cef_string_userfree_t cef_base64encode(const void*, size_t) { return nullptr; }
CEF_EXPORT cef_binary_value_t* cef_base64decode(const cef_string_t*) { return nullptr; }
CEF_EXPORT cef_string_userfree_t cef_uriencode(const cef_string_t*, int) { return nullptr; }
CEF_EXPORT cef_string_userfree_t cef_uridecode(const cef_string_t*, int, int) { return nullptr; }
CEF_EXPORT cef_request_t* cef_request_create(void) { return nullptr; }
CEF_EXPORT cef_post_data_t* cef_post_data_create(void) { return nullptr; }
CEF_EXPORT cef_post_data_element_t* cef_post_data_element_create(void) { return nullptr; }
CEF_EXPORT cef_response_t* cef_response_create(void) { return nullptr; }
