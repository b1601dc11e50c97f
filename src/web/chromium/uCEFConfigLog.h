#pragma once
// The logging category of the Chromium web tab's dialogs, and the boundary of
// their steps: a step that fails ends alone, logged.
#include <QLoggingCategory>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcWebChromium)

template <typename F>
void RunGuarded(const char* aWhat, F&& aStep) {
  try {
    aStep();
  } catch (const std::exception& E) {
    qCWarning(lcWebChromium) << aWhat << "failed:" << E.what();
  } catch (...) {
    qCWarning(lcWebChromium) << aWhat << "failed";
  }
}
