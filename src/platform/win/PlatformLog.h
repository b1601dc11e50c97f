#pragma once
// The logging category of the platform layer (threads, windows, controls): the
// failures caught where the program's code is called from a thread body, a window
// procedure or a Qt event handler.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
