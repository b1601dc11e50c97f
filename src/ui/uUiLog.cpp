#include "ui/uUiLog.h"

Q_LOGGING_CATEGORY(lcUi, "quill.ui")
