// Shows one page through the browser component and the program's copy of the
// Chromium-style runtime library, in a window of its own:
//   quill_cefview [--grab FILE] URL
// The runtime starts before the application object, as in the program. What happens
// to the page is written to standard output, one line each ("title …",
// "load-end <status> <address>", "load-error <code> <address>", "closed"). With
// --grab, once the page has loaded and its picture stopped changing, the window's
// picture is saved to FILE ("grabbed FILE") and the window closes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "chromium/wrappers/uCEFApplication.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "uCefViewForm.h"
#include "uCefViewRuntime.h"

namespace {

constexpr int kContextWaitMs = 30000;
constexpr int kGrabIntervalMs = 150;
// A page that keeps changing is taken as it is after this long.
constexpr int kGrabSettleMs = 10000;

// One colour over the whole picture: nothing drawn yet.
bool Uniform(const QImage& aPicture) {
  if (aPicture.isNull()) return true;
  const QRgb first = aPicture.pixel(0, 0);
  for (int y = 0; y < aPicture.height(); ++y)
    for (int x = 0; x < aPicture.width(); ++x)
      if (aPicture.pixel(x, y) != first) return false;
  return true;
}

// Grabs the form's window until two pictures in a row agree and show something, then
// saves the last one and closes the form.
class TWindowGrab {
 public:
  TWindowGrab(TCefViewForm& aForm, QString aFile) : FForm(aForm), FFile(std::move(aFile)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Step(); });
  }
  void Start() {
    if (FTimer.isActive() || FDone) return;
    FWaited.start();
    FTimer.start(kGrabIntervalMs);
  }
  [[nodiscard]] bool Failed() const { return FFailed; }

 private:
  void Step() {
    QWidget* window = FForm.Widget();
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    const bool settled = !Uniform(picture) && picture == FLast;
    FLast = picture;
    if (!settled && FWaited.elapsed() < kGrabSettleMs) return;
    FTimer.stop();
    FDone = true;
    if (picture.save(FFile)) {
      std::printf("grabbed %s\n", qUtf8Printable(FFile));
    } else {
      std::fprintf(stderr, "quill_cefview: the picture could not be saved to %s\n", qUtf8Printable(FFile));
      FFailed = true;
    }
    std::fflush(stdout);
    FForm.Close();
  }

  TCefViewForm& FForm;
  const QString FFile;
  QTimer FTimer;
  QElapsedTimer FWaited;
  QImage FLast;
  bool FDone = false;
  bool FFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
  win::InitMainThread();
  QString error;
  TCefApplication* runtime = StartCefViewRuntime(error);
  if (runtime == nullptr) {
    // A runtime sub-process whose work has ended reports nothing.
    if (error.isEmpty()) return 0;
    std::fprintf(stderr, "quill_cefview: the browser runtime could not be started: %s\n", qUtf8Printable(error));
    return 1;
  }
  QString grabFile;
  QString address;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == QLatin1String("--grab") && i + 1 < argc)
      grabFile = QString::fromLocal8Bit(argv[++i]);
    else if (address.isEmpty() && !argument.startsWith(QLatin1String("--")))
      address = argument;
  }
  if (address.isEmpty()) {
    std::fputs("usage: quill_cefview [--grab FILE] URL\n", stderr);
    DestroyGlobalCEFApp();
    return 2;
  }
  int result = 0;
  {
    TApplication app(argc, argv);
    if (!WaitForCefViewContext(*runtime, kContextWaitMs)) {
      std::fputs("quill_cefview: the browser runtime's context did not become ready\n", stderr);
      DestroyGlobalCEFApp();
      return 1;
    }
    auto form = TComponent::Create<TCefViewForm>();
    app.SetMainForm(form.get());
    TWindowGrab grab(*form, grabFile);
    form->OnReport = [&](const QString& aLine) {
      std::printf("%s\n", qUtf8Printable(aLine));
      std::fflush(stdout);
      if (!grabFile.isEmpty() && (aLine.startsWith(QLatin1String("load-end ")) ||
                                  aLine.startsWith(QLatin1String("load-error "))))
        grab.Start();
    };
    form->OnClose = [](TObject*, TCloseAction&) { QCoreApplication::quit(); };
    form->Show();
    if (!form->Open(address)) {
      std::fprintf(stderr, "quill_cefview: no browser could be made for %s\n", qUtf8Printable(address));
      result = 1;
    } else {
      result = app.Run();
      if (grab.Failed()) result = 3;
    }
    app.SetMainForm(nullptr);
  }
  DestroyGlobalCEFApp();
  return result;
}
