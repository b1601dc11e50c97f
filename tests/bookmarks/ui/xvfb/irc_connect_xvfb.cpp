// The IRC connect dialog in the real program on a virtual X screen: xdotool
// clicks into each box and types it as X key presses; Ok must be enabled as
// soon as the last box holds its text, with the caret still in it. Run under
// xvfb-run; exit code 0 when Ok followed the typing.
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "../../../app/xvfb/XvfbProgram.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"

namespace {

constexpr const char* kName = "irc-connect-xvfb";

// A click into the box, then its text as key presses (xdotool's "type" takes
// the rest of its command line, so it runs on its own).
bool Type(TEdit& aEdit, const QString& aText) {
  QWidget* Box = aEdit.Widget();
  QStringList Steps;
  AddPointerMove(Steps, Box->mapToGlobal(QPoint(Box->width() / 2, Box->height() / 2)), "0.2");
  Steps << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  return RunXdotool(Steps) && RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), aText});
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  if (Window == nullptr) return XvfbFail(kName, "no tabbed window appeared");
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  bool Shown = false;
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TIRCConnectFrm*>(&aForm);
    if (Dialog == nullptr) return;
    Shown = true;
    XvfbPump(500);
    if (Dialog->OkBtn->Enabled()) Fail("Ok is enabled before anything was typed");
    const bool Typed =
        RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                    QString::number(Dialog->Widget()->window()->winId())}) &&
        Type(*Dialog->HostEdt, QStringLiteral("127.0.0.1")) && Type(*Dialog->NicknameEdt, QStringLiteral("quill")) &&
        Type(*Dialog->AltNicknameEdt, QStringLiteral("quill_")) &&
        Type(*Dialog->RealnameEdt, QStringLiteral("Quill User"));
    if (!Typed) Fail("xdotool failed");
    XvfbPump(300);
    if (Dialog->RealnameEdt->Text() != QStringLiteral("Quill User"))
      Fail(qPrintable(QStringLiteral("the last box holds \"%1\"").arg(Dialog->RealnameEdt->Text())));
    if (!Dialog->RealnameEdt->Focused()) Fail("the last box lost the caret");
    if (!Dialog->OkBtn->Enabled()) Fail("Ok stayed disabled after the last box was typed");
    Dialog->CancelBtnClick(Dialog->CancelBtn);
  });
  TIRCConnectFrmViewer Viewer;
  static_cast<void>(Viewer.Execute(Window, false, false));
  SetModalRunner(nullptr);
  if (!Shown) Fail("the dialog did not show");
  if (Result == 0) std::printf("%s: Ok enabled once the last box was typed\n", kName);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
