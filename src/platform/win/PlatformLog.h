#pragma once
// The logging category of the platform layer (threads, windows, controls): the
// failures caught where the program's code is called from a thread body, a window
// procedure or a Qt event handler.
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// What the exception being handled says of itself, for the log line of the catch
// that holds it; call it only inside a catch block.
QString CurrentExceptionText();
