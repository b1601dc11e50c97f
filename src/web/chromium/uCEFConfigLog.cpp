/*
 * Defines the single logging category that the header declares for its includers.
 */
#include "web/chromium/uCEFConfigLog.h"

Q_LOGGING_CATEGORY(lcWebChromium, "quill.web.chromium")
