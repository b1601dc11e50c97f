#include "chromium/wrappers/uCEFExceptions.h"

#include <atomic>

#include "chromium/wrappers/uCEFLog.h"

namespace {

std::atomic<bool> GReRaiseExceptions{false};

}  // namespace

void TraceMessage(const QString& aText) { qCWarning(lcChromium).noquote() << aText; }

bool ReportBindingException(const char* aWhere, const QString& aMessage) {
  TraceMessage(QString::fromUtf8(aWhere) + QStringLiteral(" error : ") + aMessage);
  return CefReRaiseExceptions();
}

bool ReportBindingException(const char* aWhere, const std::exception& aError) {
  return ReportBindingException(aWhere, QString::fromUtf8(aError.what()));
}

bool CefReRaiseExceptions() { return GReRaiseExceptions.load(std::memory_order_relaxed); }

void SetCefReRaiseExceptions(bool aReRaise) { GReRaiseExceptions.store(aReRaise, std::memory_order_relaxed); }
