/*
 * Defines the quill.net logging category once for the whole network layer.
 */
#include "platform/net/NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "quill.net")
