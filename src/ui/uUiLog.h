#pragma once
// The logging category of the drawing routines and the program's controls: failures
// caught in their paint and event handlers.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)
