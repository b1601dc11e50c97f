/*
 * Defines the lcChromium category, whose name logging filter rules use.
 */
#include "chromium/wrappers/uCEFLog.h"

Q_LOGGING_CATEGORY(lcChromium, "quill.chromium")
