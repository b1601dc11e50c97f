// Typing in the Telnet tab of the real program on a virtual X screen: the tab
// connects to inetutils telnetd on loopback (under socat), the tab puts the
// focus into its command box and xdotool types a line and Enter as X key
// presses; the program on the server's terminal must receive the line. Run under
// xvfb-run; exit code 0 when the server got the typed line.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "../../../app/xvfb/XvfbProgram.h"
#include "ui/pages/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "ftp/ui/uTelnetPanel.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "support/TelnetdServer.h"
#include "ui/tabs/uTabBody.h"

namespace {

constexpr const char* kName = "telnet-typing-xvfb";
constexpr int kPatienceMs = 30000;

TTelnetPanel* TelnetPanel(TTabbedForm& aWindow) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TTelnetPanel*>(Page->Panel())) return Panel;
  return nullptr;
}

QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  // The terminal's program greets, then files every line it reads.
  const QString Received = Root.filePath(QStringLiteral("received.txt"));
  TTelnetdServer Telnetd(Root.filePath(QStringLiteral("telnetd")));
  const QByteArray Program = "echo 'Welcome to the test host'\nwhile read -r Line; do printf '%s\\n' \"$Line\" >> '" +
                             QFile::encodeName(Received) + "'; echo \"got $Line\"; done\n";
  if (!Telnetd.Start(Program)) return XvfbFail(kName, qPrintable(QStringLiteral("telnetd: ") + Telnetd.Error()));

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  if (Window == nullptr) return XvfbFail(kName, "no tabbed window appeared");
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  Window->SetBounds(0, 0, 900, 600);
  Window->AddPageType(kPageTypeTelnet);
  TTelnetPanel* Panel = nullptr;
  if (!XvfbWaitFor([&] { return (Panel = TelnetPanel(*Window)) != nullptr && !Panel->Initializing(); }, kPatienceMs))
    Fail("no Telnet tab");
  if (Result == 0 && !Panel->OpenURI(QStringLiteral("telnet://127.0.0.1:%1").arg(Telnetd.Port()), false))
    Fail("the address was refused");
  if (Result == 0 && !XvfbWaitFor([&] {
        return Panel->TerminalLines().contains(QStringLiteral("Welcome to the test host")) &&
               Panel->Status() == kPanelStatusIdle;
      }, kPatienceMs))
    Fail("the server's greeting did not show");
  if (Result == 0) {
    // The tab puts the focus where the user types, as it does whenever it is
    // chosen; the user types there: X key presses, through the program's own
    // input path.
    XvfbPump(500);
    if (!RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                     QString::number(Window->Widget()->window()->winId())}))
      Fail("xdotool failed");
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Panel->Owner())) Page->SetFocusedComponent();
    XvfbPump(300);
    // "type" takes the rest of xdotool's command line: it runs on its own.
    if (!RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("hello there")}))
      Fail("xdotool failed");
    XvfbPump(300);
    if (Result == 0 && Panel->CommandCb()->Text() != QStringLiteral("hello there"))
      Fail(qPrintable(QStringLiteral("the command box shows \"%1\"").arg(Panel->CommandCb()->Text())));
    if (Result == 0 && !RunXdotool({QStringLiteral("key"), QStringLiteral("Return")})) Fail("xdotool failed");
    if (Result == 0 &&
        !XvfbWaitFor([&] { return ReadAll(Received).contains("hello there\n"); }, kPatienceMs))
      Fail(qPrintable(QStringLiteral("the server received \"%1\"").arg(QString::fromUtf8(ReadAll(Received)))));
    if (Result == 0 && !Panel->CommandCb()->Text().isEmpty()) Fail("the command box kept the sent line");
  }
  if (Result == 0) std::printf("%s: the typed line reached telnetd\n", kName);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
