#pragma once
// The logging category of the contacts library: failures caught at its boundaries
// (the loads of outside vCard text) are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcContacts)
