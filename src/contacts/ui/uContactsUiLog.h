#pragma once
// The logging category of the contact editor's groups and rows: failures caught
// at their boundaries (event handlers, loading and storing a row) are logged
// here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcContactsUi)
