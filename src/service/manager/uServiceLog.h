#pragma once
// The logging category of the service library: failures caught at its boundaries
// (the dispatcher threads' bodies and loops, the hidden window's procedure, the
// thread starters and the destructor) are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService)
