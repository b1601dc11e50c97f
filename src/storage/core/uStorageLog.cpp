#include "storage/core/uStorageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "quill.storage")
Q_LOGGING_CATEGORY(lcStorageCreation, "quill.storage.creation", QtWarningMsg)
