// The news tab in the real program on a virtual X screen, on a profile of its own,
// against inn2 on loopback: Go lists the server's groups with their article
// counts, the check box subscribes a group (kept in newsgroups.db) and loads its
// headers, and an article opens in the viewer with its header rows, the header
// marked read, without an error box. With QUILL_WRITE_PICTURES set, the picture
// of the tab goes to docs/. Run under xvfb-run; exit code 0 when all held.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/ui/uNNTPPanel.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerThreads.h"
#include "support/NewsServer.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/tabs/uTabBody.h"
#include "../../../app/xvfb/XvfbProgram.h"
#include "XvfbScriptedDialogs.h"

namespace {

constexpr const char* kName = "news-tab-xvfb";
constexpr int kPatienceMs = 60000;
constexpr int kArticles = 40;
const QByteArray kGroup = "test.xvfb";

bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = kPatienceMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > aTimeoutMs) return false;
    XvfbPump(50);
  }
  return true;
}

// Article n of the group (LF line ends, as rnews takes them), dated now: the
// server refuses articles older than its cut-off.
QByteArray Article(int aNumber) {
  const QByteArray N = QByteArray::number(aNumber);
  return "From: A. Writer <writer@test.invalid>\nNewsgroups: " + kGroup + "\nSubject: Loopback story " + N +
         "\nMessage-ID: <" + N + "@xvfb.invalid>\nDate: " +
         QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() +
         "\nPath: test.invalid!not-for-mail\n\nThe text of story " + N + ".\n";
}

TNNTPPanel* NewsPanel(TTabbedForm& aWindow) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TNNTPPanel*>(Page->Panel())) return Panel;
  return nullptr;
}

bool Idle(TNNTPPanel& aPanel) {
  return WaitFor([&] { return aPanel.ThreadInitialized() && aPanel.Model().Tasks() == 0; });
}

int RowOf(TNNTPPanel& aPanel, const QString& aName) {
  for (int Row = 0; Row < aPanel.NewsGroupsLb()->Count(); ++Row)
    if (aPanel.NewsGroupsLb()->ItemText(Row) == aName) return Row;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  QTemporaryDir NewsFolder;
  TInnServer Server(NewsFolder.path());
  Server.AddGroup(kGroup, QDateTime::currentSecsSinceEpoch() - 86400, 1);
  if (!Server.Start()) return XvfbFail(kName, qPrintable(QStringLiteral("inn2 did not start: ") + Server.Error()));
  QList<QByteArray> Articles;
  for (int I = 1; I <= kArticles; ++I) Articles << Article(I);
  if (!Server.Feed(Articles)) return XvfbFail(kName, "inn2 did not take the articles");

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  const unsigned Ready = ManagedThreadRow(TManagedThread::NNTPDB).ReadyBit;
  if (!WaitFor([&] { return (Manager->InitializedThreads() & Ready) != 0; }))
    return XvfbFail(kName, "newsgroups.db did not open");

  const auto Service = std::make_shared<TScriptedDialogService>(kName, DialogService());
  SetDialogService(Service);
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  Window->AddPageType(kPageTypeNNTP);
  TNNTPPanel* Panel = nullptr;
  if (!WaitFor([&] { return (Panel = NewsPanel(*Window)) != nullptr; })) Fail("the news tab did not open");
  if (Result == 0 && !Idle(*Panel)) Fail("the news tab did not end its start-up reads");

  // Go: the server's groups with their article counts.
  int Row = -1;
  if (Result == 0) {
    Panel->HostCb()->SetText(QStringLiteral("127.0.0.1"));
    Panel->PortEdt()->SetText(QString::number(Server.Port()));
    Panel->GoBtn()->Click();
    if (!Idle(*Panel)) Fail("the group list did not download");
    Row = RowOf(*Panel, QString::fromLatin1(kGroup));
    QString Name;
    bool Allowed = false;
    bool Subscribed = true;
    qint64 High = 0;
    qint64 Low = 0;
    if (Row < 0 || !Panel->GetNewsgroupItem(Row, Name, Allowed, Subscribed, High, Low))
      Fail("the group is not listed");
    else if (Subscribed || High - Low + 1 != kArticles)
      Fail("the group is listed subscribed or with the wrong count");
  }
  // Its check box: subscribed, and its headers fill the list.
  if (Result == 0) {
    TListBoxEx* List = Panel->NewsGroupsLb();
    List->SetItemIndex(Row);
    Panel->NewsGroupsLbMouseDown(List->Width() - 40);
    Panel->NewsGroupsLbClick();
    if (!Idle(*Panel)) Fail("the headers did not download");
    else if (!Panel->GetNewsgroupSubscribed(Row)) Fail("the check box did not subscribe the group");
    else if (Panel->MessageEnumerator()->ListCount() != kArticles) Fail("the header list is not full");
    TNNTPSubscriptionInfoArray Stored;
    bool Kept = false;
    if (Result == 0 && Manager->NNTP_GetNewsgroupSubscription(Stored))
      for (const auto& Subscription : Stored) Kept = Kept || Subscription.newsgroup == QString::fromLatin1(kGroup);
    if (Result == 0 && !Kept) Fail("newsgroups.db does not keep the subscription");
  }
  // An article: fetched from the server into the viewer, its header marked read.
  if (Result == 0) {
    TMessageEnumerator* List = Panel->MessageEnumerator();
    List->SetListItemIndex(0);
    List->SetListSelItem(0, true);
    Panel->EnumeratorListClick();
    if (!Idle(*Panel)) Fail("the article did not download");
  }
  if (Result == 0) {
    const QString MessageID = Panel->Model().GetHeaderText(3, 0);
    TMessageViewer* Viewer = Panel->MessageViewer();
    if (MessageID.isEmpty() || Viewer->MsgID() != MessageID) Fail("the viewer does not show the article");
    else if (!Panel->HasArticleContents()) Fail("the viewer holds no article");
    else if (!Viewer->SubjectRow()->PanelValue().startsWith(QStringLiteral("Loopback story ")))
      Fail("the article's subject is not shown");
    else if ((Panel->Model().GetHeaderFlags(0) & 0x20) == 0) Fail("the header is not marked read");
  }
  if (Result == 0 && !Service->Boxes.isEmpty()) Fail("a box was shown");
  // The documentation's picture only when asked for: every run differs in port
  // and time.
  if (Result == 0 && qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    XvfbPump(500);
    QScreen* Screen = QGuiApplication::primaryScreen();
    const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(Window->Widget()->winId()) : QPixmap();
    if (Shot.isNull() || !Shot.save(QStringLiteral(QUILL_SOURCE_DIR "/docs/news-tab-program.png")))
      Fail("the picture could not be saved");
  }
  if (Result == 0) std::printf("%s: groups listed, one subscribed, its headers loaded, an article read\n", kName);
  SetDialogService(nullptr);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
