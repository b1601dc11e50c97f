#include "storage/core/uStorageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "quill.storage")
