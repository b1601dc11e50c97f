#include "support/LogCapture.h"

namespace {
// Guards gCapture and a handler's use of the capture it names, so that a capture
// goes only once no thread logs into it (the engines' threads log until the process
// ends). Taken before a capture's FLock.
std::mutex gCaptureLock;
// The capture in force; one at a time.
TLogCapture* gCapture = nullptr;

std::mutex gAllLock;  // guards gAll
QStringList gAll;
}  // namespace

TLogCapture::TLogCapture() {
  const std::lock_guard lock(gCaptureLock);
  gCapture = this;
  FPrevious = qInstallMessageHandler(&TLogCapture::Handler);
}

TLogCapture::~TLogCapture() {
  const std::lock_guard lock(gCaptureLock);
  qInstallMessageHandler(FPrevious);
  gCapture = nullptr;
}

void TLogCapture::Handler(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage) {
  const std::lock_guard lifetime(gCaptureLock);
  TLogCapture* capture = gCapture;
  if (capture == nullptr) return;
  if (aType != QtDebugMsg && aType != QtInfoMsg) {
    const std::lock_guard lock(capture->FLock);
    capture->FLines.append(QString::fromLatin1(aContext.category ? aContext.category : "default") +
                           QStringLiteral(": ") + aMessage);
  }
  if (capture->FPrevious != nullptr) capture->FPrevious(aType, aContext, aMessage);
}

QStringList TLogCapture::Warnings() const {
  const std::lock_guard lock(FLock);
  return FLines;
}

QStringList TLogCapture::WarningsOf(const char* aCategory, const QString& aText) const {
  const QString prefix = QString::fromLatin1(aCategory) + QStringLiteral(": ");
  QStringList result;
  for (const QString& line : Warnings()) {
    if (line.startsWith(prefix) && line.contains(aText)) result.append(line);
  }
  return result;
}

TAllMessages::TAllMessages() {
  {
    const std::lock_guard lock(gAllLock);
    gAll.clear();
  }
  FPrevious = qInstallMessageHandler(&TAllMessages::Handler);
}

TAllMessages::~TAllMessages() { qInstallMessageHandler(FPrevious); }

QStringList TAllMessages::Lines() {
  const std::lock_guard lock(gAllLock);
  return gAll;
}

void TAllMessages::Handler(QtMsgType, const QMessageLogContext&, const QString& aMessage) {
  const std::lock_guard lock(gAllLock);
  gAll.append(aMessage);
}
