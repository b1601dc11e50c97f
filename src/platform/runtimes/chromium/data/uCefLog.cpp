/*
 * Defines the logging category that the header declares, named "quill.runtime.chromium".
 */
#include "platform/runtimes/chromium/data/uCefLog.h"

Q_LOGGING_CATEGORY(lcRuntimeChromium, "quill.runtime.chromium")
