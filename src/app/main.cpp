// Quillmere's start-up. The main window does not exist yet: the program runs the
// start-up steps that exist and says what it found.
#include <QCoreApplication>
#include <cstdio>

#include "foundation/uDamagedFiles.h"
#include "foundation/uFileNames.h"
#include "foundation/uProcesses.h"
#include "foundation/uStartUpFlags.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/win/Messages.h"
#include "storage/core/uSQLite3Lib.h"

int main(int argc, char* argv[]) {
  // Portable or installed decides where everything else looks, so it comes first.
  InitStartUpFlags();
  // A settings store found damaged from here on is kept aside and the user told.
  InstallDamagedFileNotice();
  // Engine sub-processes started from here on carry this run's marker, by which
  // a later start-up tells the ones this run leaves behind.
  MarkThisRun();
  // The engine's tables join the process-wide lookup lists before any of them is made.
  RegisterHtmlGlobalLists();
  QCoreApplication app(argc, argv);
  win::InitMainThread();
  std::printf("Quillmere: %s mode, data folder %s\n", PortableMode() ? "portable" : "installed",
              qPrintable(GetAppDataFolder()));
  if (!LoadSQLiteLibrary()) {
    std::puts("Quillmere: the SQLite library could not be loaded; the program cannot start.");
    return 1;
  }
  std::puts("Quillmere: the message layer, the foundation and SQLite are ready; "
            "the main window is not built yet, so the program stops here.");
  return 0;
}
