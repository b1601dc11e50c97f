// Shows three notification pop-ups of the service object on a real screen, as the
// program shows them, and saves a screenshot of the screen's top right corner
// once the first has faded in (docs/controls/notification-popups.png). Run it
// under a display, for instance xvfb-run -a -s "-screen 0 1280x800x24".
// Usage: announcer-shot [output folder], default docs/controls.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "TempDataFolders.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/QtDialogService.h"
#include "resources/ui/uAnnouncerForm.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uSQLite3Lib.h"
#include "service/manager/uResourceFormRegistry.h"

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!Root.isValid()) return 1;
  qputenv("XDG_DATA_HOME", (Root.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (Root.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
  TApplication App(argc, argv);
  const QString Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Out);
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Root.path()));
  if (!LoadSQLiteLibrary() && !SQLiteLibraryLoaded()) return 1;
  TManagerFixture Manager(nullptr);
  ResourceFormRegistry(Manager.Get())->SetAnnouncerFormFactory(std::make_unique<TAnnouncerFormFactory>());
  Manager.ShowAnnouncerForm(QStringLiteral("Quillmere (Mail)"), QStringLiteral("3 new messages in the Work account"),
                            0x00F0E0C8, 2);
  Manager.ShowAnnouncerForm(QStringLiteral("Debian news"), QStringLiteral("12 new items"), 0x00404040, 2);
  // Shown within the first one's life: it stacks in the third slot.
  Manager.ShowAnnouncerForm(QStringLiteral("Threat check results"),
                            QStringLiteral("http://example.test/ is considered safe."), 0x0000C000, 2);
  // Fully shown once its fade-in (9 steps of 150 ms) is over; taken in the second it stays.
  QElapsedTimer Clock;
  Clock.start();
  while (Clock.elapsed() < 1900) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QScreen* Screen = QGuiApplication::primaryScreen();
  if (Screen == nullptr) {
    std::fprintf(stderr, "announcer-shot: no screen; run it under a display\n");
    return 1;
  }
  const QRect Area = Screen->geometry();
  const QImage Shot = Screen->grabWindow(0, Area.width() - 340, 0, 340, 210).toImage();
  const QString Path = Out + QStringLiteral("/notification-popups.png");
  if (!Shot.save(Path)) {
    std::fprintf(stderr, "announcer-shot: could not write %s\n", qPrintable(Path));
    return 1;
  }
  std::printf("announcer-shot: wrote %s (%dx%d)\n", qPrintable(Path), Shot.width(), Shot.height());
  return 0;
}
