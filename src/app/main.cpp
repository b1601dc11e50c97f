// Quillmere's start-up. The main window does not exist yet: the program runs the
// start-up steps that exist and says so.
#include <QCoreApplication>
#include <cstdio>

#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"

int main(int argc, char* argv[]) {
  // Portable or installed decides where everything else looks, so it comes first.
  InitStartUpFlags();
  QCoreApplication app(argc, argv);
  win::InitMainThread();
  std::puts("Quillmere: the message layer and the foundation are ready; "
            "the main window is not built yet, so the program stops here.");
  return 0;
}
