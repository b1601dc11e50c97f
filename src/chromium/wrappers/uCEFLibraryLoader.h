#pragma once
// Opening the runtime library and binding its exports. The library is opened by
// its absolute path only: a bare name would let the loader's search path (and
// whatever lies in the working folder) decide which code the program runs.
#include <QString>

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFTypes.h"

struct TCefLibraryLoad {
  // asLoaded, asErrorLoadingLibrary (no such library, not absolute, not loadable)
  // or asErrorDLLVersion (an export group is incomplete).
  TCefAplicationStatus Status = TCefAplicationStatus::asErrorLoadingLibrary;
  void* Handle = nullptr;  // the open library; stays open on a binding failure
  int FailedGroup = 0;     // the group that failed to bind, 0 when none did
  QString Error;           // the loader's own text when the library did not open
};

// Opens aAbsolutePath and binds aTable from it (the process's table by default).
// Nothing is opened for a relative path.
[[nodiscard]] TCefLibraryLoad LoadCefRuntimeLibrary(const QString& aAbsolutePath,
                                                     TCefExportTable& aTable = GCefExports);
