/* The runtime's whole C interface, for the binding and the tests. */
#ifndef QUILL_CEF_CAPI_H
#define QUILL_CEF_CAPI_H

#include "platform/runtimes/chromium/capi/cef_app.h"
#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_browser_handlers.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"
#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/chromium/capi/cef_command_line.h"
#include "platform/runtimes/chromium/capi/cef_dom.h"
#include "platform/runtimes/chromium/capi/cef_drag_data.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"
#include "platform/runtimes/chromium/capi/cef_extension.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/capi/cef_image.h"
#include "platform/runtimes/chromium/capi/cef_menu_download_dialogs.h"
#include "platform/runtimes/chromium/capi/cef_menu_model.h"
#include "platform/runtimes/chromium/capi/cef_print_settings.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/capi/cef_records.h"
#include "platform/runtimes/chromium/capi/cef_request.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"
#include "platform/runtimes/chromium/capi/cef_request_handler.h"
#include "platform/runtimes/chromium/capi/cef_resource.h"
#include "platform/runtimes/chromium/capi/cef_small_handlers.h"
#include "platform/runtimes/chromium/capi/cef_stream.h"
#include "platform/runtimes/chromium/capi/cef_urlrequest.h"
#include "platform/runtimes/chromium/capi/cef_v8.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/chromium/capi/cef_values.h"

#endif
