/*
 * Defines the logging category under which the shared web panels write.
 */
#include "web/common/uWebCommonLog.h"

Q_LOGGING_CATEGORY(lcWebCommon, "quill.web.common")
