#include "media/ui/uMediaUiLog.h"

Q_LOGGING_CATEGORY(lcMediaUi, "quill.media.ui")
