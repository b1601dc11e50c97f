#pragma once
// The network layer's logging category: failures caught at its C callbacks.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNet)
