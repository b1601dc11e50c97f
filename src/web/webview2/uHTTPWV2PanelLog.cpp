/*
 * Defines the logging category under the name that filter rules match.
 */
#include "web/webview2/uHTTPWV2PanelLog.h"

Q_LOGGING_CATEGORY(lcWebWebView2, "quill.web.webview2")
