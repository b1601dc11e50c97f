// Renders the windows of the resource layer as the program builds them: the login
// dialog with and without its remember box, a downloads window filled with rows in
// every state, and the domain list editor over the cookie-allowed domains
// (docs/controls/login-dialog.png, login-dialog-download.png, downloads-window.png,
// domain-editor.png). Offscreen unless a display is given; everything the
// render writes stays in a temporary folder.
// Usage: resources-render [output folder], default docs/controls.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <mutex>
#include <vector>

#include "TempDataFolders.h"
#include "foundation/uBaseThread.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"
#include "platform/win/Messages.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/downloads/uFileDownloaderRows.h"
#include "resources/ui/uDomainEditorFrm.h"
#include "resources/ui/uDownloadForm.h"
#include "resources/ui/uLoginDialog.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uSQLite3Lib.h"
#include "ui/controls/uImgLibrary.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uResourceFormRegistry.h"

namespace {

// Date-times here count in days, so one second is 1/86400 of a day and the 94 seconds of the first
// sample row come to about 0.00109.
constexpr double kSecond = 1.0 / 86400.0;

// Download rows in every state, kept on the service object's file-downloader row.
class TSampleRows final : public TBaseThread, public IFileDownloaderRows {
 public:
  explicit TSampleRows(std::vector<TDownloaderThreadInfo> aRows) : FRows(std::move(aRows)) {}
  // The order matters: Terminate() sets the flag Execute() tests, the posted WM_QUIT wakes a
  // thread blocked in GetMessage(), and WaitFor() holds FRows alive until the thread has ended.
  ~TSampleRows() override {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  // Copies the row out and returns true, or returns false and leaves aItem untouched. With the
  // seven rows built in main, 0 to 6 succeed and 7 or -1 fail. FRows is const, so reading it takes
  // no lock.
  bool GetItem(int aIndex, TDownloaderThreadInfo& aItem) override {
    if (aIndex < 0 || aIndex >= static_cast<int>(FRows.size())) return false;
    aItem = FRows[static_cast<std::size_t>(aIndex)];
    return true;
  }
  int SearchItem(const QString&) override { return -1; }
  // Counts the whole list, finished, failed and cancelled rows included, so the seven samples give
  // 7.
  int ActiveDownloads() override { return static_cast<int>(FRows.size()); }
  bool HasActiveDownloads() override { return true; }
  void ResumeDownloads(const QString&, const QString&) override {}

 protected:
  void Execute() override {
    win::MSG Msg{};
    // As in Win32, peeking makes the thread's message queue exist so that posted messages can
    // reach it; PM_NOREMOVE takes nothing out.
    win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    // Messages are fetched and dropped. The thread exists only to be alive while its rows are
    // read, and it leaves on the flag or on WM_QUIT.
    while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    }
  }

 private:
  const std::vector<TDownloaderThreadInfo> FRows;
};

// Builds one row whose start lies aSecondsAgo before the moment of the call, so elapsed times look
// alike in every run. The photos.zip row has 1536 * 60 bytes after 60 seconds, an average of 1536
// bytes per second.
TDownloaderThreadInfo Sample(const char* aName, const char* aURI, int aStatus, qint64 aCount, qint64 aTotal,
                             double aSecondsAgo, int aType = DOWNLOAD_ITEM_OWN_THREAD, bool aDownloading = true) {
  TDownloaderThreadInfo Row;
  Row.FileName = QString::fromUtf8(aName);
  Row.URI = QString::fromUtf8(aURI);
  Row.Status = aStatus;
  Row.WorkCount = aCount;
  Row.WorkCountMax = aTotal;
  Row.StartTime = NowUTC() - aSecondsAgo * kSecond;
  Row.ItemType = aType;
  Row.Downloading = aDownloading;
  return Row;
}

// Has the widget paint itself into a pixmap instead of reading the screen, which is why it also
// works offscreen.
QImage Grab(TWinControl& aControl) { return aControl.Widget()->grab().toImage(); }

// Swaps the modal loop for a function that fills in the dialog, takes its picture and closes it,
// so Execute() returns without a user. The viewer must be fully set up before the call, since the
// dialog is built from it.
QImage ShotOfLogin(TLoginDialogViewer& aViewer) {
  QImage Shot;
  SetModalRunner([&](TCustomForm& aForm) {
    // The reference cast throws std::bad_cast if some other form is run modally while this runner
    // is set.
    auto& Dialog = dynamic_cast<TLoginDialog&>(aForm);
    Dialog.UsernameCb->SetText(QStringLiteral("ann.example"));
    Dialog.PasswordEdt->SetText(QStringLiteral("correct horse"));
    // Lets pending layout and paint events run, so the picture shows the texts just set.
    QCoreApplication::processEvents();
    Shot = Grab(aForm);
    aForm.Close();
  });
  aViewer.Execute(0);
  // The runner holds a reference to the local Shot and must be removed before this function
  // returns.
  SetModalRunner(nullptr);
  return Shot;
}

}  // namespace

int main(int argc, char** argv) {
  // Declared first and so destroyed last: the folder is deleted only after the application object
  // and the windows are gone.
  QTemporaryDir Root;
  if (!Root.isValid()) return 1;
  // Both variables are set before the application object exists, so that paths looked up from its
  // construction onwards already lead into the temporary folder.
  qputenv("XDG_DATA_HOME", (Root.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (Root.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
  TApplication App(argc, argv);
  // A fixed 96 pixels per inch keeps the size of the pictures independent of the display.
  App.DialogService().SetPixelsPerInch(96);
  const QString Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Out);
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Root.path()));
  QDir().mkpath(Root.path() + QStringLiteral("/data/Quillmere"));
  // A failed load still counts as success when the library is already loaded; otherwise the run
  // ends here with 1.
  if (!LoadSQLiteLibrary() && !SQLiteLibraryLoaded()) return 1;
  CreateGlobalImgLibrary();
  GlobalTranslations().DefaultEnglishValues();
  const auto Save = [&](const QImage& aImage, const char* aName) {
    const QString Path = Out + u'/' + QString::fromLatin1(aName);
    if (!aImage.save(Path)) std::fprintf(stderr, "resources-render: could not write %s\n", qPrintable(Path));
    std::printf("resources-render: wrote %s (%dx%d)\n", qPrintable(Path), aImage.width(), aImage.height());
  };

  {
    // One viewer serves both pictures; between the two shots only the flag for the check box
    // changes.
    TLoginDialogViewer Viewer;
    Viewer.SetCaption(GlobalTranslations().GetItem(955));
    Viewer.SetTitle(GlobalTranslations().GetItem(956) +
                    QStringLiteral(" \r\n'Staff area' (https://intranet.example.org/reports/q3.pdf)"));
    Viewer.SetHost(QStringLiteral("intranet.example.org"));
    Viewer.SetRealm(QStringLiteral("Staff area"));
    Viewer.SetPort(443);
    Viewer.SetShowAutoFillCheck(true);
    Save(ShotOfLogin(Viewer), "login-dialog.png");
    Viewer.SetShowAutoFillCheck(false);
    Save(ShotOfLogin(Viewer), "login-dialog-download.png");
  }

  {
    TManagerFixture Manager(nullptr);
    // The factory below captures this list by reference, so it has to outlive the StartThread()
    // call. Sizes are multiplied as int before they widen to qint64: 658 * 1024 * 1024 is
    // 689963008 and fits, while 2048 MiB would overflow.
    const std::vector<TDownloaderThreadInfo> Rows = {
        Sample("debian-12-netinst.iso", "https://cdimage.example.org/debian-12-netinst.iso", DOWNLOAD_ROW_RUNNING,
               412 * 1024 * 1024, 658 * 1024 * 1024, 94),
        Sample("report.pdf", "https://intranet.example.org/reports/report.pdf", DOWNLOAD_ROW_WAITING_LOGIN, -1, -1,
               3),
        Sample("photos.zip", "ftp://ftp.example.org/pub/photos.zip", DOWNLOAD_ROW_RUNNING, 1536 * 60, -1, 60),
        Sample("video.mp4", "https://media.example.org/video.mp4", DOWNLOAD_ROW_RUNNING, 80 * 1024 * 1024,
               200 * 1024 * 1024, 40, DOWNLOAD_ITEM_CHROMIUM, false),
        Sample("manual.html", "https://docs.example.org/manual.html", DOWNLOAD_ROW_FINISHED, 48 * 1024, 48 * 1024, 2),
        Sample("archive.tar.gz", "https://example.org/missing/archive.tar.gz", DOWNLOAD_ROW_ERROR, 0, -1, 1),
        Sample("backup.7z", "https://files.example.org/backup.7z", DOWNLOAD_ROW_CANCELLED, 3 * 1024 * 1024,
               90 * 1024 * 1024, 20),
    };
    // The factory has to be in place before StartThread() asks for the thread, or the sample rows
    // would not be used.
    Manager.SetThreadFactory(TManagedThread::FileDownloaderManager,
                             [&Rows](TDownloadManager&) -> std::unique_ptr<win::TThread> {
                               return std::make_unique<TSampleRows>(Rows);
                             });
    Manager.StartThread(TManagedThread::FileDownloaderManager);
    auto Launcher = std::make_unique<TDownloadFormViewer>();
    // The plain pointer is taken before ownership moves to the registry, because the form is
    // fetched through it afterwards.
    TDownloadFormViewer* Viewer = Launcher.get();
    ResourceFormRegistry(Manager.Get())->SetDownloadFormViewer(std::move(Launcher));
    DocumentPanelCalls(Manager.Get())->ShowDownloadDlg();
    if (TDownloadForm* Form = Viewer->DownloadsForm()) {
      // Indexes count from zero, so 4 is the fifth entry: the finished manual.html, if the list
      // keeps the order of Rows.
      Form->FQueueLb->SetItemIndex(4);
      Form->UpdateButtons();
      // Handling one event can queue another, so several passes are made before the picture is
      // taken.
      for (int I = 0; I < 10; ++I) QCoreApplication::processEvents();
      Save(Grab(*Form), "downloads-window.png");
    }
    // The window goes while the fixture it was opened through still exists; the fixture itself
    // ends with this block.
    Manager.DestroyDownloadDlg();
  }

  {
    TDomainEditorLauncher Launcher;
    QStringList Domains = {QStringLiteral("bank.example.org"), QStringLiteral("example.com"),
                           QStringLiteral("mail.example.net"), QStringLiteral("shop.example.co.uk"),
                           QStringLiteral("intranet.example.org")};
    QImage Shot;
    // The same replacement of the modal loop as in ShotOfLogin(): the function runs inside
    // Execute() and leaves its picture in Shot.
    SetModalRunner([&](TCustomForm& aForm) {
      auto& Editor = dynamic_cast<TDomainEditorFrm&>(aForm);
      Editor.DomainLb->SetSelected(1, true);
      Editor.UpdateToolButtons();
      for (int I = 0; I < 10; ++I) QCoreApplication::processEvents();
      Shot = Grab(aForm);
      aForm.Close();
    });
    (void)Launcher.Execute(nullptr, GlobalTranslations().GetItem(1875), &Domains);
    SetModalRunner(nullptr);
    Save(Shot, "domain-editor.png");
  }
  // Comes after the blocks above, so the viewers and forms that may use the images have already
  // left scope.
  DestroyGlobalImgLibrary();
  return 0;
}
