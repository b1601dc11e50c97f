// The e-mail composer from end to end on a virtual X screen: the program is
// started for real with "-e" and a mailto: address, on a profile whose email.db
// holds one account whose outgoing server is the SMTP helper on loopback. The
// composer tab opens with the link's recipient and subject; xdotool types the
// body; the test adds a CC row, a BCC row and an attachment, clicks Send, and
// the helper must get the message with To and Cc headers, no Bcc header and
// every address in the envelope, while Sent holds the copy. The composer is
// grabbed as it looked before the send: into the file named by the one argument
// (the documentation's picture is made so), else into the run's own folder, so
// that a test run leaves the source tree as it was.
// Run under xvfb-run; exit code 0 when the message arrived and was filed.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTextEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "XvfbProgram.h"
#include "ui/pages/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uMainModuleServices.h"
#include "app/uTabbedForm.h"
#include "editors/composers/uEmailAddressList.h"
#include "editors/composers/uEmailMsgEditorPanel.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "foundation/uEmailConfig.h"
#include "mail/uArticleModel.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/MailServers.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabPage.h"

namespace {

constexpr const char* kName = "composer-send-xvfb";

bool WaitFor(const std::function<bool()>& aDone, int aMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone() && Waited.elapsed() < aMs) XvfbPump(50);
  return aDone();
}

// email.db of the profile gets the account before the program starts, through
// a service object of its own that runs only the e-mail database thread.
bool SeedAccount(int aSmtpPort) {
  TMainModuleDouble Owner;
  TManagerFixture Seeder(&Owner);
  if (!LoadSQLiteLibrary()) return false;
  Seeder.SetMessageModel(std::make_shared<TArticleModel>());
  Seeder.StartThread(TManagedThread::EmailDB);
  // Storing accounts tells the job scheduler about their check jobs.
  Seeder.StartThread(TManagedThread::JobScheduler);
  const unsigned Ready = ManagedThreadRow(TManagedThread::EmailDB).ReadyBit;
  if (!WaitFor([&] { return (Seeder.InitializedThreads() & Ready) != 0; }, 20000)) return false;
  auto Account = std::make_unique<TEmailConfig>();
  Account->Name = QStringLiteral("Work");
  Account->Address = QStringLiteral("alice@test.invalid");
  Account->DefaultCfg = true;
  Account->Modified = true;
  Account->Incoming.acctype = EMAIL_ACCTYPE_POP3;
  Account->Incoming.host = QStringLiteral("127.0.0.1");
  Account->Incoming.port = 1;
  Account->Outgoing.acctype = EMAIL_ACCTYPE_SMTP;
  Account->Outgoing.host = QStringLiteral("127.0.0.1");
  Account->Outgoing.port = aSmtpPort;
  Account->Outgoing.usetls = EMAIL_USETLS_NONE;
  Account->Outgoing.secauth = EMAIL_SECAUTH_USER_PASSWORD;
  Account->Outgoing.user = QStringLiteral("alice");
  Account->Outgoing.password = QStringLiteral("secret");
  TFastObjectList<TEmailConfig> List;
  List.Add(Account.release());
  (void)EmailDatabaseCalls(Seeder.Get())->EMAIL_SetAccounts(&List);
  TFastObjectList<TEmailConfig> Stored;
  const bool Found = EmailDatabaseCalls(Seeder.Get())->EMAIL_GetAccounts(Stored) && Stored.Count() == 1;
  Seeder.StopAllThreads();
  // The program loads the library itself when it starts.
  FreeSQLiteLibrary();
  return Found;
}

// The composer of the window's composer tab; nullptr while there is none.
TEmailMsgEditorPanel* Composer(TTabbedForm& aWindow) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I) {
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I));
    if (auto* Panel = Page != nullptr ? dynamic_cast<TEmailMsgEditorPanel*>(Page->Panel()) : nullptr) return Panel;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  const QString Smtp = Root.path() + QStringLiteral("/smtp");
  TSmtpHelperServer Server(Smtp);
  if (!Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) return XvfbFail(kName, "no SMTP helper");
  const QString Picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : Root.path() + QStringLiteral("/composer.png");
  QByteArray Program(argv[0]), Switch("-e"), Link("mailto:bob@test.invalid?subject=Quarterly%20figures");
  char* Arguments[] = {Program.data(), Switch.data(), Link.data(), nullptr};
  int Count = 3;
  TApplication App(Count, Arguments);
  if (!SeedAccount(Server.Port())) return XvfbFail(kName, "the account could not be stored");

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  // The main module does not give the service object the message model yet,
  // without which email.db stores no message; the program's start-up hook
  // supplies it here.
  TMainModuleServices Services = XvfbServices();
  Services.PrepareDownloadManager = [](TDownloadManager& aManager) {
    SetMessageModel(aManager, std::make_shared<TArticleModel>());
  };
  MainForm->CreateMainDataModule(Services);
  TMainDataModule* Module = MainForm->Module();
  TTabbedForm* Window = nullptr;
  WaitFor([&] { return Module->Forms().GetLastTabbedForm(Window) && Window != nullptr; }, 60000);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  // Boxes are recorded, not shown: one would stop this program until answered.
  auto Boxes = std::make_shared<TTestDialogService>();
  SetDialogService(Boxes);
  TEmailMsgEditorPanel* Panel = nullptr;
  if (!WaitFor([&] { return (Panel = Composer(*Window)) != nullptr && Panel->Tasks() == 0 &&
                            Panel->FromCb()->Text() == QStringLiteral("alice@test.invalid"); }, 60000))
    return XvfbFail(kName, "no composer tab with the account's address");
  if (Panel->Addresses().TypeValue(kAddressTo) != QStringLiteral("bob@test.invalid"))
    return XvfbFail(kName, "the link's recipient is not a To row");

  // The body is typed: a click into the editor with xdotool, then the keys
  // through Qt's key events (without a window manager the X keyboard focus
  // does not follow into the tab's editor).
  QTextEdit* Body = Panel->MsgEditorPnl()->Editor()->TextEdit();
  const QPoint Click = Body->viewport()->mapToGlobal(QPoint(40, 30));
  QStringList Steps;
  AddPointerMove(Steps, Click, "0.3");
  Steps << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  if (!RunXdotool(Steps)) return XvfbFail(kName, "xdotool failed");
  // A window manager would activate the window and so the tab's page, which
  // opens disabled until its tab takes the focus.
  if (auto* Page = dynamic_cast<TBrowserTabPage*>(Panel->Owner())) Page->SetFocusedComponent();
  Body->setFocus();
  for (const QChar Char : QStringLiteral("The figures are attached.")) {
    // Qt's codes of the printable ASCII keys are those of their upper case.
    const int Code = Char.toUpper().unicode();
    QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier, QString(Char));
    QKeyEvent Release(QEvent::KeyRelease, Code, Qt::NoModifier, QString(Char));
    QCoreApplication::sendEvent(Body, &Press);
    QCoreApplication::sendEvent(Body, &Release);
    XvfbPump(10);
  }
  XvfbPump(500);
  if (Panel->MsgEditorPnl()->SaveToPlainText().trimmed() != QStringLiteral("The figures are attached."))
    return XvfbFail(kName, "the typed body is not in the editor");
  Panel->SetCCValue(QStringLiteral("carol@test.invalid"));
  Panel->SetBCCValue(QStringLiteral("dave@test.invalid"));
  const QString Sheet = Root.path() + QStringLiteral("/figures.csv");
  QFile File(Sheet);
  if (!File.open(QIODevice::WriteOnly) || File.write("a,b\n1,2\n") != 8) return XvfbFail(kName, "no attachment");
  File.close();
  Panel->AddAttachmentFiles({Sheet});
  XvfbPump(500);
  if (!Window->Widget()->grab().save(Picture))
    return XvfbFail(kName, "the picture could not be saved");

  Panel->SendBtn()->OnClick(nullptr);
  int Result = 0;
  // The tab closes once the message was sent and filed.
  // With its last tab the window goes as well: it is looked up by its number before
  // it is read.
  const int WindowID = Window->FormID();
  const auto WindowOpen = [&] {
    TTabbedForm* Found = nullptr;
    return Module->Forms().SearchTabbedFormByID(WindowID, Found) && Found == Window;
  };
  if (!WaitFor([&] { return !WindowOpen() || Composer(*Window) == nullptr || !Boxes->Boxes.empty(); }, 30000))
    Result = XvfbFail(kName, "the composer did not finish the send");
  for (const auto& Box : Boxes->Boxes)
    Result = XvfbFail(kName, qPrintable(QStringLiteral("a box: ") + Box.Title + QStringLiteral(": ") + Box.Text));
  if (Result == 0 && !QFile::exists(Server.Messages() + QStringLiteral("/1.env")))
    Result = XvfbFail(kName, "the SMTP helper got no message");
  const QByteArray Received = Server.Message(1);
  if (Result == 0 && (!Received.contains("To: bob@test.invalid") || !Received.contains("Cc: carol@test.invalid") ||
                      Received.contains("dave@") || !Received.contains("figures.csv") ||
                      !Received.contains("The figures are attached.")))
    Result = XvfbFail(kName, qPrintable(QStringLiteral("the message is not the one composed:\n") +
                                        QString::fromUtf8(Received)));
  if (Result == 0 && Server.Envelope(1) != QList<QByteArray>{"alice@test.invalid", "bob@test.invalid",
                                                            "carol@test.invalid", "dave@test.invalid"})
    Result = XvfbFail(kName, "the envelope misses a recipient");
  TEmailConfig Account;
  if (Result == 0) {
    TFastObjectList<TEmailConfig> Accounts;
    TIntegerDynArray Sent;
    const bool Filed = WaitFor(
        [&] {
          return EmailDatabaseCalls(Manager)->EMAIL_GetAccounts(Accounts) && Accounts.Count() == 1 &&
                 EmailDatabaseCalls(Manager)->EMAIL_GetMsgIDs(
                     EmailDatabaseCalls(Manager)->EMAIL_GetFolderID(Accounts[0]->ID, EMAIL_FOLDER_SENT), Sent) &&
                 Sent.size() == 1;
        },
        20000);
    if (!Filed) Result = XvfbFail(kName, "Sent holds no copy");
  }
  if (Result == 0) std::printf("%s: sent to To, CC and BCC and filed in Sent\n", kName);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
