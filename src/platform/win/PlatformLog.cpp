#include "platform/win/PlatformLog.h"

#include <exception>

Q_LOGGING_CATEGORY(lcPlatform, "quill.platform")

QString CurrentExceptionText() {
  // Thrown again only to be named: the catch that called this one handles it.
  try {
    throw;
  } catch (const std::exception& E) {
    return QString::fromLocal8Bit(E.what());
  } catch (...) {
    return QStringLiteral("an exception of unknown type");
  }
}
