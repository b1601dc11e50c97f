#pragma once
// The binding's free-standing routines: version texts, the texts of the runtime's
// failure codes, the logging interface query, the exception reporter and debug
// trace, task-allocator text copies, JSON escaping, editing-command names, colour
// rotation, the screen's scale and the program's folder. They keep no state; the
// global loader they read is set by the loader on the main thread.
#include <QLoggingCategory>
#include <QString>
#include <cstdint>
#include <exception>

#include "platform/runtimes/com/uUnknown.h"
#include "webview2/uWVTypes.h"

namespace webview2 {
class ICoreWebView2Environment;
}

Q_DECLARE_LOGGING_CATEGORY(lcWebView2)

// What these routines need of the global loader; the loader implements it and
// installs itself for as long as it lives.
class IWVGlobalLoader {
 public:
  // Adds one line to the loader's error log.
  virtual void AppendErrorLog(const wvstring& aText) = 0;
  // Whether a reported exception is to be raised again (never set by the program).
  [[nodiscard]] virtual bool ReRaiseExceptions() const = 0;
  // Whether the shared environment in which browsers are made exists yet, and that
  // environment (nullptr before).
  [[nodiscard]] virtual bool Initialized() const = 0;
  [[nodiscard]] virtual webview2::ICoreWebView2Environment* Environment() const = 0;

 protected:
  ~IWVGlobalLoader() = default;
};

// The installed global loader; nullptr while none lives.
[[nodiscard]] IWVGlobalLoader* GlobalWebView2Loader();
// Installs the loader (nullptr: it goes).
void SetGlobalWebView2Loader(IWVGlobalLoader* aLoader);

[[nodiscard]] wvstring ExpectedRuntimeVersionText();
[[nodiscard]] wvstring ExpectedLoaderVersionText();

// The texts of failed environment, controller and composition-controller creation.
[[nodiscard]] wvstring EnvironmentErrorText(com::HRESULT aErrorCode);
[[nodiscard]] wvstring ControllerErrorText(com::HRESULT aErrorCode);
[[nodiscard]] wvstring CompositionControllerErrorText(com::HRESULT aErrorCode);

// Asks aSource for aIid into aResult; a refusal adds one line to the global loader's
// error log (none when no loader lives, or aSource is nullptr).
[[nodiscard]] bool QueryInterfaceLogged(com::IUnknown* aSource, com::REFIID aIid, void** aResult);

// Reports "aName error : message" through DebugTrace, aName being "Class.Method";
// true asks the caller to raise the exception again.
[[nodiscard]] bool ReportException(const wvstring& aName, const std::exception& aException);
// Where the binding meets the runtime (a call into it, or one of its callbacks):
// aBody's exception stops here, reported under aName, and aFailure is answered. A
// request to raise it again cannot be honoured across the runtime.
template <typename Result, typename Body>
Result Guard(const wvstring& aName, Result aFailure, Body&& aBody) noexcept {
  try {
    return aBody();
  } catch (const std::exception& aException) {
    (void)ReportException(aName, aException);
  } catch (...) {
    qCWarning(lcWebView2).noquote() << aName << "error : unknown exception";
  }
  return aFailure;
}
// Writes aText at debug level to the binding's logging category (off by default).
void DebugTrace(const wvstring& aText);

// A zero-terminated UTF-16 copy in task-allocator memory that the receiver frees;
// nullptr for an empty text.
[[nodiscard]] webview2::LPWSTR CopyToTaskMemText(const wvstring& aText);
// The text escaped for a JSON string, without the quotes.
[[nodiscard]] wvstring EscapeJsonText(const wvstring& aText);
// The command's name; empty for a value outside the commands.
[[nodiscard]] wvstring EditingCommandName(TWV2EditingCommand aCommand);

// The binding's colour (0xAABBGGRR) and the runtime's (bytes alpha, red, green,
// blue read as one little-endian value) turn into each other by 8-bit rotations.
[[nodiscard]] std::uint32_t RuntimeColorToColor(std::uint32_t aColor);
[[nodiscard]] std::uint32_t ColorToRuntimeColor(std::uint32_t aColor);

// The screen's logical pixels per inch (96 when the screen cannot be asked) and that
// over 96.
[[nodiscard]] int ScreenPixelsPerInch();
[[nodiscard]] float ScreenScaleFactor();
// The folder of the program's own file, ending in "/".
[[nodiscard]] wvstring ModuleFolder();
