#include "resources/elements/uResourcesLog.h"

Q_LOGGING_CATEGORY(lcResources, "quill.resources")
