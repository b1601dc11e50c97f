#pragma once
// The IRC engine's logging category: failures caught at its thread boundaries.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcIrc)
