#include "resources/ui/uResourcesUiLog.h"

Q_LOGGING_CATEGORY(lcResourcesUi, "quill.resources.ui")
