/*
 * Brings up the environment in two stages, so that a program can write its pages and set server
 * options between Prepare and Start. Prepare makes the application and the server object whose
 * document folder Write fills; Start runs them and puts the view over the download manager. Finish
 * takes the view down before the window and the server.
 */
#include "DocViewXvfb.h"

#include <QDir>
#include <QFile>

#include "XvfbProgram.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/vcl/Application.h"
#include "uDocViewForm.h"

TDocViewXvfb::TDocViewXvfb(const char* aName) : FName(aName) {}

TDocViewXvfb::~TDocViewXvfb() { Finish(); }

bool TDocViewXvfb::Prepare(char** argv) {
  if (!PrepareXvfbProgram(FRoot)) return XvfbFail(FName, "no X display (run it under xvfb-run)") == 0;
  // As the program does before any of the engine's tables is made.
  RegisterHtmlGlobalLists();
  // Static, because the application made from it outlives this call.
  static int Arguments = 1;
  FApp = std::make_unique<TApplication>(Arguments, argv);
  FServer = std::make_unique<TNginxServer>(FRoot.path() + QStringLiteral("/nginx"));
  return QDir().mkpath(FServer->DocumentRoot());
}

bool TDocViewXvfb::Write(const char* aName, const QByteArray& aBytes) const {
  QFile File(FServer->DocumentRoot() + u'/' + QLatin1StringView(aName));
  return File.open(QIODevice::WriteOnly) && File.write(aBytes) == aBytes.size();
}

bool TDocViewXvfb::Start() {
  if (!FServer->Start()) return XvfbFail(FName, qPrintable(FServer->Error())) == 0;
  FMainForm = TComponent::Create<TMainDataModuleForm>();
  FApp->SetMainForm(FMainForm.get());
  FManager = StartXvfbService(*FMainForm, FWindow);
  if (FManager == nullptr) return XvfbFail(FName, "the program did not start") == 0;
  FView = TComponent::Create<TDocViewForm>(*FManager);
  return true;
}

void TDocViewXvfb::Finish() {
  // The destructor calls Finish again after a program has done so; with view and window gone, the
  // second call ends here.
  if (!FView && FWindow == nullptr) return;
  FView.reset();
  if (FWindow != nullptr) FWindow->Close();
  FWindow = nullptr;
  XvfbPump(500);
  if (FServer) (void)FServer->Stop();
}
