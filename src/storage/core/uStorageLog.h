#pragma once
// The logging category of the databases: failures caught in their thread bodies and
// statements that do not compile.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)
// A new database file's tables as they are made; debug messages only, off unless
// asked for ("quill.storage.creation.debug=true"): they tell how far a first start got.
Q_DECLARE_LOGGING_CATEGORY(lcStorageCreation)
