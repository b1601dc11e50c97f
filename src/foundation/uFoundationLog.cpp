/*
 * Defines the logging category under which the foundation's messages are written.
 */
#include "foundation/uFoundationLog.h"

Q_LOGGING_CATEGORY(lcFoundation, "quill.foundation")
