// The news tab in the real program on a virtual X screen, on a fresh profile of
// its own, against inn2 on loopback. The program is started with a news address
// on its command line, which opens that article in a news tab although no
// subscription is stored yet. The server list then offers the groups with their
// article counts, and its check box, clicked with the pointer, subscribes a
// group (kept in newsgroups.db) and loads its headers. An article of it is
// answered in the news composer, which quotes the text the viewer's document
// shows, and posted: the server holds the answer (read back over a reader's
// socket) and so does the local Sent folder. Last, the
// stored answer is dragged with the pointer into a local folder made for it.
// With QUILL_WRITE_PICTURES set, the tab and the composer are pictured in docs/.
// Run under xvfb-run; exit code 0 when all held.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "NewsServerReader.h"
#include "ui/pages/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "editors/composers/uNNTPMsgEditorPanel.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "support/NewsServer.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "../../../app/xvfb/XvfbProgram.h"
#include "XvfbScriptedDialogs.h"

namespace {

constexpr const char* kName = "news-tab-xvfb";
constexpr int kPatienceMs = 30000;
// The command line's article is number 123 of the server's own group.
constexpr int kLocalArticles = 125;
constexpr int kArticles = 12;
const QByteArray kGroup = "test.xvfb";
constexpr int kSentFlag = 2;

bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = kPatienceMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > aTimeoutMs) return false;
    XvfbPump(50);
  }
  return true;
}

// Article n of a group (LF line ends, as rnews takes them), dated now: the
// server refuses articles older than its cut-off.
QByteArray Article(const QByteArray& aGroup, const QByteArray& aIDHost, const QByteArray& aSubject, int aNumber) {
  const QByteArray N = QByteArray::number(aNumber);
  return "From: A. Writer <writer@test.invalid>\nNewsgroups: " + aGroup + "\nSubject: " + aSubject + ' ' + N +
         "\nMessage-ID: <" + N + '@' + aIDHost + ">\nDate: " +
         QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() +
         "\nPath: test.invalid!not-for-mail\n\nThe text of " + aSubject.toLower() + ' ' + N + ", with <cake> & tea.\n";
}

template <typename TPanel>
TPanel* PanelOfWindow(TTabbedForm& aWindow) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TPanel*>(Page->Panel())) return Panel;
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

TTreeNode* Child(const TTreeNode* aParent, const std::function<bool(const TTreeNode&)>& aWhich) {
  for (int I = 0; aParent != nullptr && I < aParent->Count(); ++I)
    if (aWhich(*aParent->Item(I))) return aParent->Item(I);
  return nullptr;
}

TTreeNode* LocalFolder(TNNTPPanel& aPanel, const QString& aCaption) {
  return Child(aPanel.LocalFoldersTN(), [&](const TTreeNode& aNode) { return aNode.Text() == aCaption; });
}

TTreeNode* SentFolder(TNNTPPanel& aPanel) {
  return Child(aPanel.LocalFoldersTN(), [](const TTreeNode& aNode) { return aNode.ImageIndex() == NNTP_IMAGE_SENT; });
}

void ShowFolder(TNNTPPanel& aPanel, TTreeNode* aNode) {
  aPanel.SubscriptionsTV()->SetSelected(aNode);
  aPanel.SubscriptionsTVClick();
}

int StoredCount(TDownloadManager& aManager, int aFolderID) {
  TNNTPHeaderInfoArray Headers;
  return NewsDatabaseCalls(&aManager)->NNTP_GetLocalArtHeaders(aFolderID, 0, Headers) ? static_cast<int>(Headers.size())
                                                                                      : -1;
}

QPoint Centre(const TWinControl& aControl, const TRect& aRect) {
  return aControl.Widget()->mapToGlobal(QPoint((aRect.Left + aRect.Right) / 2, (aRect.Top + aRect.Bottom) / 2));
}

// The first header row of the list pressed, carried onto aTarget of the tree
// and let go there, with the pointer: the drag has to see it leave the row.
bool DragFirstHeader(TNNTPPanel& aPanel, TTreeNode* aTarget) {
  TListBoxEx* List = aPanel.MessageEnumerator()->List();
  TRect Target;
  if (List == nullptr || !aPanel.SubscriptionsTV()->CustomGetItemRect(aTarget, true, Target)) return false;
  const QPoint From = Centre(*List, List->ItemRect(0));
  const QPoint To = Centre(*aPanel.SubscriptionsTV(), Target);
  QStringList Steps;
  AddPointerMove(Steps, From, "0.3");
  Steps << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
  for (int Step = 1; Step <= 4; ++Step) AddPointerMove(Steps, From + QPoint(0, Step * 4), "0.1");
  for (int Step = 1; Step <= 4; ++Step) AddPointerMove(Steps, From + (To - From) * Step / 4, "0.15");
  AddPointerMove(Steps, To + QPoint(2, 0), "0.2");
  Steps << QStringLiteral("mouseup") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
  return RunXdotool(Steps);
}

// A click into the editor with xdotool, then the keys through Qt's key events:
// without a window manager the X keyboard focus does not follow into the tab.
bool TypeIntoBody(TNNTPMsgEditorPanel& aComposer, const QString& aText) {
  QTextEdit* Body = aComposer.MsgEditorPnl()->Editor()->TextEdit();
  QStringList Steps;
  AddPointerMove(Steps, Body->viewport()->mapToGlobal(QPoint(40, 12)), "0.3");
  Steps << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
  if (!RunXdotool(Steps)) return false;
  Body->setFocus();
  Body->moveCursor(QTextCursor::Start);
  for (const QChar Char : aText) {
    // Qt's codes of the printable ASCII keys are those of their upper case.
    const int Code = Char == u'\n' ? int{Qt::Key_Return} : int{Char.toUpper().unicode()};
    QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier, QString(Char));
    QKeyEvent Release(QEvent::KeyRelease, Code, Qt::NoModifier, QString(Char));
    QCoreApplication::sendEvent(Body, &Press);
    QCoreApplication::sendEvent(Body, &Release);
  }
  XvfbPump(50);
  return aComposer.MsgEditorPnl()->SaveToPlainText().startsWith(aText.trimmed());
}

// The composer's quoted lines joined into one text, wherever the viewer's
// layout wrapped them.
QString Quote(TNNTPMsgEditorPanel& aComposer) {
  QStringList Quoted;
  for (const QString& Line : aComposer.MsgEditorPnl()->SaveToPlainText().split(u'\n'))
    if (Line.trimmed().startsWith(u'>')) Quoted << Line.trimmed().mid(1).trimmed();
  return Quoted.join(u' ').simplified();
}

bool Picture(TTabbedForm& aWindow, const char* aFile) {
  XvfbPump(300);
  QScreen* Screen = QGuiApplication::primaryScreen();
  const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(aWindow.Widget()->winId()) : QPixmap();
  return !Shot.isNull() && Shot.save(QStringLiteral(QUILL_SOURCE_DIR "/docs/") + QString::fromLatin1(aFile));
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  QTemporaryDir NewsFolder;
  TInnServer Server(NewsFolder.path());
  Server.AddGroup(kGroup, QDateTime::currentSecsSinceEpoch() - 86400, 1);
  if (!Server.Start()) return XvfbFail(kName, qPrintable(QStringLiteral("inn2 did not start: ") + Server.Error()));
  QList<QByteArray> Articles;
  for (int I = 1; I <= kLocalArticles; ++I) Articles << Article("test.local", "local.invalid", "Local note", I);
  for (int I = 1; I <= kArticles; ++I) Articles << Article(kGroup, "xvfb.invalid", "Loopback story", I);
  if (!Server.Feed(Articles)) return XvfbFail(kName, "inn2 did not take the articles");

  QByteArray Program(argv[0]);
  QByteArray Link = "nntp://127.0.0.1:" + QByteArray::number(Server.Port()) + "/test.local/123";
  char* Arguments[] = {Program.data(), Link.data(), nullptr};
  int Count = 2;
  TApplication App(Count, Arguments);
  (void)argc;

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  // Room for the viewer beside the tree and the list, as on a desktop.
  Window->SetBounds(0, 0, 1240, 780);

  const auto Service = std::make_shared<TScriptedDialogService>(kName, DialogService());
  SetDialogService(Service);
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  // The command line's address: a news tab, and in it the article.
  TNNTPPanel* Panel = nullptr;
  if (!WaitFor([&] { return (Panel = PanelOfWindow<TNNTPPanel>(*Window)) != nullptr; }))
    Fail("the command line opened no news tab");
  if (Result == 0 && !WaitFor([&] {
        return Panel->Model().PendingURI().isEmpty() && Panel->MessageViewer()->MsgID() == "<123@local.invalid>";
      }))
    Fail("the command line's article is not shown");
  if (Result == 0 && !Idle(*Panel)) Fail("the news tab did not end its start-up reads");
  // A window manager would activate the window and so the tab's page, which
  // opens disabled until its tab takes the focus.
  if (auto* Page = Result == 0 ? dynamic_cast<TBrowserTabPage*>(Panel->Owner()) : nullptr) Page->SetFocusedComponent();
  if (Result == 0 && !Panel->MessageViewer()->SubjectRow()->PanelValue().startsWith(QStringLiteral("Local note 123")))
    Fail("the article's subject is not shown");

  // The server list, which the address filled: the group with its count.
  int Row = Result == 0 ? RowOf(*Panel, QString::fromLatin1(kGroup)) : -1;
  if (Result == 0) {
    QString Name;
    bool Allowed = false;
    bool Subscribed = true;
    qint64 High = 0;
    qint64 Low = 0;
    if (Row < 0 || !Panel->GetNewsgroupItem(Row, Name, Allowed, Subscribed, High, Low))
      Fail("the server list does not offer the group");
    else if (Subscribed || High - Low + 1 != kArticles)
      Fail("the group is listed subscribed or with the wrong count");
  }
  // Its check box, clicked with the pointer: subscribed, its headers listed.
  if (Result == 0) {
    TListBoxEx* List = Panel->NewsGroupsLb();
    List->SetTopIndex(Row);
    const TRect Item = List->ItemRect(Row);
    const QPoint At = List->Widget()->mapToGlobal(QPoint(List->ClientWidth() - 40, (Item.Top + Item.Bottom) / 2));
    QStringList Steps;
    AddPointerMove(Steps, At, "0.3");
    Steps << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
    if (!RunXdotool(Steps)) Fail("xdotool could not click the check box");
    else if (!WaitFor([&] { return Panel->GetNewsgroupSubscribed(Row); })) Fail("the check box did not subscribe");
    else if (!Idle(*Panel) || !WaitFor([&] { return Panel->MessageEnumerator()->ListCount() == kArticles; }))
      Fail("the group's headers are not listed");
    TNNTPSubscriptionInfoArray Stored;
    bool Kept = false;
    if (Result == 0 && NewsDatabaseCalls(Manager)->NNTP_GetNewsgroupSubscription(Stored))
      for (const auto& Subscription : Stored) Kept = Kept || Subscription.newsgroup == QString::fromLatin1(kGroup);
    if (Result == 0 && !Kept) Fail("newsgroups.db does not keep the subscription");
  }
  // An article of it, fetched into the viewer, its header marked read.
  QString Answered;
  if (Result == 0) {
    TMessageEnumerator* List = Panel->MessageEnumerator();
    List->SetListItemIndex(0);
    List->SetListSelItem(0, true);
    Panel->EnumeratorListClick();
    Answered = Panel->Model().GetHeaderText(3, 0);
    if (!Idle(*Panel) || !WaitFor([&] { return Panel->MessageViewer()->MsgID() == Answered; }))
      Fail("the article did not download");
    else if ((Panel->Model().GetHeaderFlags(0) & 0x20) == 0) Fail("the header is not marked read");
  }
  // A reader answers what the viewer shows: the body's document has its text once laid out.
  if (Result == 0) {
    auto* Body = dynamic_cast<TMessageBodyPanel*>(Panel->MessageViewer()->TabBody()->BodyPanel());
    if (Body == nullptr || !WaitFor([&] {
          const TDocument* Document = Body->DocPanel()->Document();
          return Document != nullptr && Document->DocStatus() == 0;
        }))
      Fail("the article's body was not laid out");
  }
  // The answer: the composer opens on the group, and is posted.
  TNNTPMsgEditorPanel* Composer = nullptr;
  if (Result == 0) {
    // The composer opens once the viewer's document has handed its text over.
    Panel->MessageViewerReplyClick();
    if (!WaitFor([&] {
          Composer = PanelOfWindow<TNNTPMsgEditorPanel>(*Window);
          return Composer != nullptr && Composer->Thread() != nullptr && Composer->Tasks() == 0 &&
                 Composer->CompCreated() && Composer->NewsgroupCb()->ItemIndex() >= 0;
        }))
      Fail("the reply opened no composer on the group");
  }
  const QString Typed = QStringLiteral("Agreed, and thanks for the story.\n\n");
  if (Result == 0) {
    Window->TabBody()->TabHeader()->ShowPageID(Composer->PageID());
    if (Composer->NewsgroupCb()->ItemText(Composer->NewsgroupCb()->ItemIndex()) !=
        QString::fromLatin1(kGroup) + QStringLiteral(" (127.0.0.1)"))
      Fail("the composer does not post to the answered group");
    else if (Composer->SubjectEdt()->Text() != QStringLiteral("Re: Loopback story 1"))
      Fail("the composer's subject is not the answer's");
    // Quoted as text: what looks like markup stays as written.
    else if (!Quote(*Composer).contains(QStringLiteral("The text of loopback story 1, with <cake> & tea.")))
      Fail(qPrintable(QStringLiteral("the composer does not quote the answered article:\n") +
                      Composer->MsgEditorPnl()->SaveToPlainText()));
    Composer->FromCb()->SetText(QStringLiteral("Poster <poster@test.invalid>"));
    if (Result == 0 && !TypeIntoBody(*Composer, Typed)) Fail("the typed answer is not in the editor");
  }
  if (Result == 0 && qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES") && !Picture(*Window, "news-composer.png"))
    Fail("the composer's picture could not be saved");
  const int Before = ServerHigh(Server.Port(), kGroup);
  if (Result == 0) {
    Composer->SubmitMessage();
    if (!WaitFor([&] { return PanelOfWindow<TNNTPMsgEditorPanel>(*Window) == nullptr; }))
      Fail("the composer did not finish the post");
    else if (Service->Boxes.size() != 1 || !Service->Boxes[0].endsWith(QStringLiteral(": Article sent successfully.")))
      Fail("the post was not reported sent");
  }
  // The server holds the answer, and so does Sent.
  if (Result == 0) {
    const QByteArray Posted = ServerArticle(Server.Port(), kGroup, Before + 1);
    if (Before != kArticles || !Posted.contains("Subject: Re: Loopback story 1\n") ||
        !Posted.contains("References: " + Answered.toLatin1()) || !Posted.contains(Typed.trimmed().toUtf8()) ||
        !Posted.contains("> The text of loopback"))
      Fail(qPrintable(QStringLiteral("the server does not hold the answer:\n") + QString::fromUtf8(Posted)));
  }
  Service->Boxes.clear();
  TTreeNode* Sent = Result == 0 ? SentFolder(*Panel) : nullptr;
  if (Result == 0) {
    Window->TabBody()->TabHeader()->ShowPageID(Panel->PageID());
    if (Sent == nullptr || StoredCount(*Manager, static_cast<int>(Sent->Data())) != 1)
      Fail("Sent does not keep the answer");
  }
  // A local folder of its own, and the answer dragged into it with the pointer.
  TTreeNode* Filed = nullptr;
  if (Result == 0) {
    // The address opened the server's list; the tree is in the other panel.
    if (Panel->SubscriptionsPanel()->Collapsed()) {
      Panel->SubscriptionsPanel()->Expand();
      Panel->SubscriptionsPanelExpand();
    }
    SetModalRunner([](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        Box->Edit1->SetText(QStringLiteral("Answers"));
        Box->OkBtnClick(nullptr);
      }
    });
    Panel->SubscriptionsTV()->SetSelected(Panel->LocalFoldersTN());
    Panel->AskNewFolder();
    SetModalRunner(nullptr);
    if (!Idle(*Panel) || !WaitFor([&] { return (Filed = LocalFolder(*Panel, QStringLiteral("Answers"))) != nullptr; }))
      Fail("the new local folder is not in the tree");
  }
  if (Result == 0) {
    Sent = SentFolder(*Panel);
    ShowFolder(*Panel, Sent);
    if (!Idle(*Panel) || Panel->MessageEnumerator()->ListCount() != 1) Fail("Sent does not list the answer");
  }
  if (Result == 0) {
    TMessageEnumerator* List = Panel->MessageEnumerator();
    List->SetListItemIndex(0);
    List->SetListSelItem(0, true);
    Panel->EnumeratorListClick();
    if (!Idle(*Panel) || !WaitFor([&] { return Panel->HasArticleContents(); })) Fail("the stored answer did not open");
  }
  if (Result == 0) {
    const int FiledID = static_cast<int>(Filed->Data());
    if (!DragFirstHeader(*Panel, Filed)) Fail("xdotool could not drag the header");
    else if (!WaitFor([&] { return StoredCount(*Manager, FiledID) == 1 && Idle(*Panel); }))
      Fail("the dragged answer is not in the new folder");
    else if (StoredCount(*Manager, static_cast<int>(SentFolder(*Panel)->Data())) != 0)
      Fail("the dragged answer is still in Sent");
  }
  if (Result == 0) {
    ShowFolder(*Panel, LocalFolder(*Panel, QStringLiteral("Answers")));
    if (!Idle(*Panel) || Panel->MessageEnumerator()->ListCount() != 1) Fail("the new folder does not list the answer");
  }
  if (Result == 0 && !Service->Boxes.isEmpty()) Fail(qPrintable(QStringLiteral("a box: ") + Service->Boxes.first()));
  // The documentation's picture only when asked for: every run differs in port
  // and time.
  if (Result == 0 && qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    TMessageEnumerator* List = Panel->MessageEnumerator();
    List->SetListItemIndex(0);
    List->SetListSelItem(0, true);
    Panel->EnumeratorListClick();
    (void)Idle(*Panel);
    if (!Picture(*Window, "news-tab-program.png")) Fail("the tab's picture could not be saved");
  }
  if (Result == 0)
    std::printf("%s: the command line's article shown, a group subscribed, an answer posted and filed, then "
                "dragged into a new folder\n",
                kName);
  SetDialogService(nullptr);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
