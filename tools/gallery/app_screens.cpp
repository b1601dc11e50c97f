// Screenshots of the program: the loader form part-way through the start-up
// (docs/loader.png, and in the default style docs/loader-onyx-blue.png), the first tabbed window with its blank tab
// (docs/tabbed-window.png), the About box, the text viewer and the appearance
// dialog on both its pages (docs/about-box.png, text-viewer.png,
// visual-style-chooser.png, visual-style-chooser-images.png), each taken from
// the screen. The program starts for real, its Chromium runtime first, with its
// data and settings in a temporary folder. Run it under a display:
// xvfb-run -a -s "-screen 0 1280x800x24" app-screens docs
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "app/uAboutFrm.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabLinks.h"
#include "app/uLoaderForm.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "app/uTextViewerFrm.h"
#include "app/uVisualStyleChooser.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StyleManager.h"
#include "platform/win/Messages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "uToolRuntime.h"

namespace {

void Pump(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

bool Grab(TWinControl& aWindow, const QString& aFile) {
  QScreen* Screen = aWindow.Widget()->screen();
  const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(aWindow.Widget()->winId()) : QPixmap();
  if (Shot.isNull() || !Shot.save(aFile)) {
    std::fprintf(stderr, "app-screens: %s could not be taken\n", qPrintable(aFile));
    return false;
  }
  std::printf("app-screens: %s\n", qPrintable(aFile));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> SubProcess = RunToolSubProcess(argc, argv)) return *SubProcess;
  QTemporaryDir Root;
  for (const char* Name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(Name, (Root.path() + QLatin1Char('/') + QString::fromLatin1(Name)).toLocal8Bit());
  win::InitMainThread();
  // The runtime's folders are in the temporary folder too.
  QString Error;
  const std::unique_ptr<TQuillmereProcess> Runtime = StartToolRuntime(Error);
  if (!Runtime) {
    std::fprintf(stderr, "app-screens: the browser runtime did not start: %s\n", qPrintable(Error));
    return 1;
  }
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  // The program reads its command line as pages to open: it gets none.
  int Arguments = 1;
  TApplication App(Arguments, argv);
  bool Ok = true;

  // The loader, twelve of its 23 bits in and a database being created.
  CreateGlobalImgLibrary();
  {
    auto Loader = TComponent::Create<TLoaderForm>();
    Loader->AfterCreation();
    Loader->UpdateProgressBar(0x0003FF | 0x400000 | 0x100000);
    Loader->ShowLoaderText(GlobalTranslations().GetItem(1662));
    Loader->Show();
    Pump(600);
    Ok = Grab(*Loader, Folder + QStringLiteral("/loader.png")) && Ok;
    // The same in the default style, as a first start shows it.
    if (TrySetStyle(QStringLiteral("Onyx Blue"))) {
      Loader->Invalidate();
      Pump(600);
      Ok = Grab(*Loader, Folder + QStringLiteral("/loader-onyx-blue.png")) && Ok;
      Ok = TrySetStyle(QString::fromLatin1(kSystemStyleName)) && Ok;
    }
  }
  DestroyGlobalImgLibrary();

  // The program's own start, up to its first window, with the main window's
  // own strip and body as the program makes them.
  SetBrowserTabFactory(std::make_shared<TBrowserTabFactory>());
  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  MainForm->CreateMainDataModule(TMainModuleServices::Defaults());
  TMainDataModule* Module = MainForm->Module();
  QElapsedTimer Waited;
  Waited.start();
  TTabbedForm* Window = nullptr;
  while (Window == nullptr && Waited.elapsed() < 60000) {
    Pump(50);
    Module->Forms().GetLastTabbedForm(Window);
  }
  if (Window == nullptr) {
    std::fputs("app-screens: no tabbed window appeared\n", stderr);
    Ok = false;
  } else {
    Window->SetBounds(60, 40, 960, 600);
    Pump(800);
    Ok = Grab(*Window, Folder + QStringLiteral("/tabbed-window.png")) && Ok;

    // Tabs of several kinds, as addresses and the tab menu open them; a kind
    // whose panel is not built yet shows its notice (docs/main-window-tabs.png).
    if (auto* Strip = dynamic_cast<IBrowserTabHeader*>(Window->TabHeader())) {
      (void)Strip->RequestNewTab_URL(QStringLiteral("https://example.test/"));
      (void)Strip->RequestNewTab_URL(QStringLiteral("mailto:someone@example.test"));
      (void)Strip->RequestNewTab_URL(QStringLiteral("ftp://files.example.test/pub"));
      (void)Strip->RequestNewTab_URL(QStringLiteral("whois://example.test"));
      (void)Strip->OpenBlankPageType(2);
      Window->SetBounds(60, 40, 1180, 600);
      Pump(800);
      Ok = Grab(*Window, Folder + QStringLiteral("/main-window-tabs.png")) && Ok;
    }

    // The dialogs, shown as the program shows them (not modal here, so that
    // they can be taken).
    auto About = std::make_unique<TAboutFrm>(MainForm.get());
    About->AfterConstruction();
    About->AfterCreation();
    About->Show();
    Pump(600);
    Ok = Grab(*About, Folder + QStringLiteral("/about-box.png")) && Ok;
    About.reset();

    auto Viewer = std::make_unique<TTextViewerFrm>(MainForm.get());
    Viewer->AfterConstruction();
    Viewer->SetFormCaption(QStringLiteral("Connection details"));
    Viewer->SetTextString(QStringLiteral(
        "The server's certificate could not be verified.\r\n\r\nHost: mail.example.org, port 993\r\n"
        "Subject: CN=mail.example.org\r\nIssuer: CN=Example Test CA\r\nValid from 2024-01-01 to 2025-01-01\r\n"
        "Error: the certificate has expired (certificate has expired)\r\n\r\nThe connection was closed."));
    Viewer->AfterCreation();
    Viewer->Show();
    Pump(400);
    Ok = Grab(*Viewer, Folder + QStringLiteral("/text-viewer.png")) && Ok;
    Viewer.reset();

    auto Chooser = std::make_unique<TVisualStyleChooser>(MainForm.get());
    Chooser->AfterConstruction();
    Chooser->SetManager(Module->DownloadManager());
    Chooser->AfterCreation();
    Chooser->Show();
    // The program's own default style in the preview.
    Chooser->VisualStylesCbx->SetItemIndex(
        static_cast<int>(Chooser->VisualStylesCbx->Items().indexOf(QStringLiteral("Onyx Blue"))));
    Chooser->VisualStylesCbxChange(nullptr);
    Pump(600);
    Ok = Grab(*Chooser, Folder + QStringLiteral("/visual-style-chooser.png")) && Ok;
    Chooser->GenericTabHeader1->ShowPageIndex(1);
    Chooser->ImagesLv->SetItemIndex(20);
    Chooser->ImagesLvClick(nullptr);
    Pump(600);
    Ok = Grab(*Chooser, Folder + QStringLiteral("/visual-style-chooser-images.png")) && Ok;
    Chooser.reset();
  }
  // The program's own close, asking nothing: the hidden browser goes through the
  // runtime, and the main form's close ends the loop.
  if (!Module->CloseQuery(true)) (void)App.Run();
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Ok ? 0 : 1;
}
