/*
 * Turns an absolute path into an open library with its exports bound, and reports each outcome in
 * one record. Both early returns leave Status at its initial asErrorLoadingLibrary.
 */
#include "chromium/wrappers/uCEFLibraryLoader.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>

TCefLibraryLoad LoadCefRuntimeLibrary(const QString& aAbsolutePath, TCefExportTable& aTable) {
  TCefLibraryLoad result;
  if (aAbsolutePath.isEmpty() || !QDir::isAbsolutePath(aAbsolutePath)) {
    result.Error = QStringLiteral("not an absolute path: \"%1\"").arg(aAbsolutePath);
    return result;
  }
  // RTLD_LOCAL: two runtimes opened side by side (the tests do) keep their own symbols.
  result.Handle = dlopen(QFile::encodeName(aAbsolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
  if (result.Handle == nullptr) {
    // dlerror clears the message it returns, so it is called once and the pointer, which may be
    // null, is kept.
    const char* error = dlerror();
    result.Error = error != nullptr ? QString::fromLocal8Bit(error) : QString();
    return result;
  }
  result.FailedGroup = BindCefExports(aTable, result.Handle);
  result.Status = result.FailedGroup == 0 ? TCefAplicationStatus::asLoaded : TCefAplicationStatus::asErrorDLLVersion;
  return result;
}
