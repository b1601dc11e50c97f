#include "platform/win/PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "quill.platform")
