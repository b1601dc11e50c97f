// Shows one page with the engine's document panel in a window of its own, with
// the service object (and the Chromium runtime before it) started as the program
// starts them:
//   quill_docview URL
// Links navigate, the browser Back key goes back, Ctrl+W closes; the context
// menu's "Inspect element" opens the DOM inspector on the page.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uMainModuleServices.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "uDocViewForm.h"
#include "uToolRuntime.h"

int main(int argc, char** argv) {
  if (const std::optional<int> subProcess = RunToolSubProcess(argc, argv)) return *subProcess;
  if (argc != 2) {
    std::fputs("usage: quill_docview URL\n", stderr);
    return 2;
  }
  win::InitMainThread();
  RegisterHtmlGlobalLists();
  QString error;
  const std::unique_ptr<TQuillmereProcess> runtime = StartToolRuntime(error);
  if (!runtime) {
    std::fprintf(stderr, "quill_docview: the browser runtime did not start: %s\n", qUtf8Printable(error));
    return 1;
  }
  TApplication app(argc, argv);
  auto mainForm = TComponent::Create<TMainDataModuleForm>();
  app.SetMainForm(mainForm.get());
  mainForm->CreateMainDataModule(TMainModuleServices::Defaults());
  TMainDataModule* module = mainForm->Module();
  TDownloadManager* manager = module != nullptr ? module->DownloadManager() : nullptr;
  QElapsedTimer waited;
  waited.start();
  while ((manager == nullptr || DocumentPanelCalls(manager)->Status() != 0) && waited.elapsed() < 60000) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    manager = module != nullptr ? module->DownloadManager() : nullptr;
  }
  if (manager == nullptr || DocumentPanelCalls(manager)->Status() != 0) {
    std::fputs("quill_docview: the service object did not start\n", stderr);
    return 1;
  }
  auto view = TComponent::Create<TDocViewForm>(*manager);
  view->OnClose = [](TObject*, TCloseAction&) { QCoreApplication::quit(); };
  view->Show();
  if (view->Open(QString::fromLocal8Bit(argv[1])).isEmpty()) {
    std::fprintf(stderr, "quill_docview: %s makes no address\n", argv[1]);
    return 2;
  }
  const int result = app.Run();
  view.reset();
  // The program's own close, asking nothing: the hidden browser goes through the
  // runtime, and the main form's close ends the loop again.
  if (!module->CloseQuery(true)) (void)app.Run();
  return result;
}
