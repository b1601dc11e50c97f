#pragma once
// Exceptions at the binding's edges. No exception may cross into the runtime's C
// frames: every function the runtime calls catches at its boundary, reports once
// and answers its default. ReRaiseExceptions (never set by this program) only lets
// C++ callers of the binding's own operations see the exception again.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Logs aText to the binding's logging category.
void TraceMessage(const QString& aText);
// Reports "<aWhere> error : <message>" and answers whether to raise it again.
[[nodiscard]] bool ReportBindingException(const char* aWhere, const std::exception& aError);
[[nodiscard]] bool ReportBindingException(const char* aWhere, const QString& aMessage);

[[nodiscard]] bool CefReRaiseExceptions();
void SetCefReRaiseExceptions(bool aReRaise);

// The body of a function the runtime calls: any exception is reported under aWhere
// and the runtime gets aDefault.
template <class TResult, class TBody>
TResult CefCallbackBoundary(const char* aWhere, TResult aDefault, TBody&& aBody) noexcept {
  try {
    return std::forward<TBody>(aBody)();
  } catch (const std::exception& error) {
    (void)ReportBindingException(aWhere, error);
  } catch (...) {
    (void)ReportBindingException(aWhere, QStringLiteral("unknown exception"));
  }
  return aDefault;
}

template <class TBody>
void CefCallbackBoundary(const char* aWhere, TBody&& aBody) noexcept {
  try {
    std::forward<TBody>(aBody)();
  } catch (const std::exception& error) {
    (void)ReportBindingException(aWhere, error);
  } catch (...) {
    (void)ReportBindingException(aWhere, QStringLiteral("unknown exception"));
  }
}

// A binding operation called from C++ that catches what its body throws: reported
// under aWhere, thrown again only with ReRaiseExceptions, else aDefault.
template <class TResult, class TBody>
TResult CefGuarded(const char* aWhere, TResult aDefault, TBody&& aBody) {
  try {
    return std::invoke(std::forward<TBody>(aBody));
  } catch (const std::exception& error) {
    if (ReportBindingException(aWhere, error)) throw;
  }
  return aDefault;
}

template <class TBody>
void CefGuarded(const char* aWhere, TBody&& aBody) {
  try {
    std::invoke(std::forward<TBody>(aBody));
  } catch (const std::exception& error) {
    if (ReportBindingException(aWhere, error)) throw;
  }
}
