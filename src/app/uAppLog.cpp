#include "app/uAppLog.h"

Q_LOGGING_CATEGORY(lcApp, "quill.app")
