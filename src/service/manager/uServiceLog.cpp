#include "service/manager/uServiceLog.h"

Q_LOGGING_CATEGORY(lcService, "quill.service")
