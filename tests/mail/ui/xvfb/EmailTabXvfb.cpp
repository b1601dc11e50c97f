// The e-mail tab in the real program on a virtual X screen, on a profile of its
// own, against dovecot and the SMTP helper on loopback: the wizard, which opens
// once for want of accounts, is filled in for an IMAP account; the connect
// button clicked with the pointer brings the server's mailboxes with the
// inbox's unread count into the tree, a message opens in the viewer and its
// body is laid out by the own engine, a reply written in the composer reaches
// the SMTP helper and is filed in Sent, the filter narrows the list, a message
// dropped on a folder and a folder renamed are both found so on the server
// (imaplib), the button disconnects again, and the compose button opens a
// composer tab, and a POP3 account added beside it fills its Inbox on a check;
// all without an error box. With QUILL_WRITE_PICTURES set, the
// picture of the tab (the filter open, a body shown) goes to docs/. Run under
// xvfb-run; exit code 0 when all held.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "ImaplibPeer.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uBrowserTabPages.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "editors/composers/uEmailMsgEditorPanel.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "editors/uArticleInfo.h"
#include "foundation/uEmailConfig.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/ui/uEmailConfigWizard.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uThreadFactories.h"
#include "support/MailServers.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "../../../app/xvfb/XvfbProgram.h"
#include "../../../news/ui/xvfb/XvfbScriptedDialogs.h"

namespace {

constexpr const char* kName = "email-tab-xvfb";
constexpr int kPatienceMs = 60000;

bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = kPatienceMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > aTimeoutMs) return false;
    XvfbPump(50);
  }
  return true;
}

TEmailPanel* EmailPanel(TTabbedForm& aWindow) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TEmailPanel*>(Page->Panel())) return Panel;
  return nullptr;
}

bool Idle(TEmailPanel& aPanel) {
  return WaitFor([&] {
    return aPanel.ThreadInitialized() && aPanel.State().PanelTasks() == 0 && aPanel.State().NoAccountTasks(-1);
  });
}

TTreeNode* Named(TEmailPanel& aPanel, const QString& aCaption) {
  TTreeNode* Found = nullptr;
  const std::function<void(TTreeNode*)> Walk = [&](TTreeNode* aNode) {
    if (Found == nullptr && aNode->Text() == aCaption) Found = aNode;
    for (int I = 0; I < aNode->Count(); ++I) Walk(aNode->Item(I));
  };
  for (int R = 0; R < aPanel.AccountsTV()->Items().RootCount(); ++R) Walk(aPanel.AccountsTV()->Items().Root(R));
  return Found;
}

// A click with the pointer in the middle of the remote folders' connect button.
bool ClickConnectButton(TEmailPanel& aPanel) {
  TTreeNode* Remote = Named(aPanel, QStringLiteral("Remote folders"));
  TRect Button;
  if (Remote == nullptr || !aPanel.ConnectButtonRect(Remote, Button)) return false;
  const QPoint At = aPanel.AccountsTV()->Widget()->mapToGlobal(
      QPoint((Button.Left + Button.Right) / 2, (Button.Top + Button.Bottom) / 2));
  QStringList Steps;
  AddPointerMove(Steps, At, "0.3");
  Steps << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.3");
  return RunXdotool(Steps);
}

// The window's composer tab of that action; nullptr while there is none.
TEmailMsgEditorPanel* Composer(TTabbedForm& aWindow, int aEditorAction) {
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TEmailMsgEditorPanel*>(Page->Panel());
          Panel != nullptr && Panel->EditorAction() == aEditorAction)
        return Panel;
  return nullptr;
}

// Types aText into the composer's body through Qt's key events (without a window
// manager the X keyboard focus does not follow into the tab's editor).
void TypeBody(TEmailMsgEditorPanel& aComposer, const QString& aText) {
  if (auto* Page = dynamic_cast<TBrowserTabPage*>(aComposer.Owner())) Page->SetFocusedComponent();
  QTextEdit* Body = aComposer.MsgEditorPnl()->Editor()->TextEdit();
  Body->setFocus();
  Body->moveCursor(QTextCursor::Start);
  for (const QChar Char : aText) {
    // Qt's codes of the printable ASCII keys are those of their upper case.
    const int Code = Char.toUpper().unicode();
    QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier, QString(Char));
    QKeyEvent Release(QEvent::KeyRelease, Code, Qt::NoModifier, QString(Char));
    QCoreApplication::sendEvent(Body, &Press);
    QCoreApplication::sendEvent(Body, &Release);
    XvfbPump(10);
  }
}

// A press and release of the left button in the control's corner, through its widget.
void ClickWithTheMouse(TWinControl& aControl) {
  QWidget* Widget = aControl.Widget();
  for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPointF At(3, 3);
    QMouseEvent Event(Type, At, Widget->mapToGlobal(At), Qt::LeftButton,
                      Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &Event);
  }
  XvfbPump(10);
}

void Type(TEdit& aEdit, const QString& aText) {
  aEdit.SetText(aText);
  if (aEdit.OnExit) aEdit.OnExit(&aEdit);
}

void Choose(TComboBox& aBox, int aIndex) {
  aBox.SetItemIndex(aIndex);
  if (aBox.OnChange) aBox.OnChange(&aBox);
}

// The wizard's three steps for an IMAP account on dovecot that sends through the
// SMTP helper, then Save.
void FillWizard(TEmailConfigWizard& aForm, int aImapPort, int aSmtpPort) {
  Type(*aForm.GenNameEdt, QStringLiteral("Loopback"));
  Type(*aForm.GenAddressEdt, QStringLiteral("alice@test.invalid"));
  Type(*aForm.GenPasswordEdt, QStringLiteral("secret"));
  aForm.NextBtnClick(aForm.NextBtn);
  Choose(*aForm.InAccountTypeCb, 1);  // IMAP
  Choose(*aForm.InTLSSSLCb, 0);
  aForm.InHostEdt->SetText(QStringLiteral("127.0.0.1"));
  aForm.InUsernameEdt->SetText(QStringLiteral("alice"));
  aForm.InPortEdt->SetText(QString::number(aImapPort));
  aForm.NextBtnClick(aForm.NextBtn);
  Choose(*aForm.OutTLSSSLCb, 0);
  aForm.OutHostEdt->SetText(QStringLiteral("127.0.0.1"));
  aForm.OutUsernameEdt->SetText(QStringLiteral("alice"));
  aForm.OutPortEdt->SetText(QString::number(aSmtpPort));
  Choose(*aForm.OutAuthenticationCb, 1);  // user name and password
  aForm.SaveBtnClick(aForm.SaveBtn);
}

void Click(TEmailPanel& aPanel, TTreeNode* aNode) {
  aPanel.AccountsTV()->SetSelected(aNode);
  aPanel.AccountsTVMouseDown(aNode, false);
  aPanel.HandleTreeClick(aNode, false);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  QTemporaryDir MailFolder;
  TDovecotServer Dovecot(MailFolder.path());
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (const char* Subject : {"Loopback one", "Loopback two", "Loopback three"})
    Dovecot.AddMessage(QStringLiteral("alice"), SampleMessage(Subject));
  Dovecot.AddMessage(QStringLiteral("alice"), QStringLiteral("Work"), SampleMessage("Plan"));
  Dovecot.AddMessage(QStringLiteral("alice"), QStringLiteral("Work/2024"), SampleMessage("Old plan"));
  Dovecot.AddMessage(QStringLiteral("alice"), QStringLiteral("Lists"), SampleMessage("Digest"));
  if (!Dovecot.Start()) return XvfbFail(kName, "dovecot did not start");
  TSmtpHelperServer Smtp(MailFolder.path() + QStringLiteral("/smtp"));
  if (!Smtp.Start(QStringLiteral("alice"), QStringLiteral("secret"))) return XvfbFail(kName, "no SMTP helper");

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  const unsigned Ready = ManagedThreadRow(TManagedThread::EmailDB).ReadyBit;
  if (!WaitFor([&] { return (InitializedThreads(Manager) & Ready) != 0; }))
    return XvfbFail(kName, "email.db did not open");
  const auto Service = std::make_shared<TScriptedDialogService>(kName, DialogService());
  SetDialogService(Service);
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  // Wide enough for the viewer beside the list and the filter.
  Window->SetBounds(0, 0, 1280, 800);
  // With no account yet the tab opens the wizard, which is filled in as a user would.
  int Wizards = 0;
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Wizard = dynamic_cast<TEmailConfigWizard*>(&aForm);
    if (Wizard == nullptr) {
      aForm.SetModalResult(mrCancel);
      return;
    }
    ++Wizards;
    FillWizard(*Wizard, Dovecot.ImapPort(), Smtp.Port());
  });
  Window->AddPageType(kPageTypeEmail);
  TEmailPanel* Panel = nullptr;
  if (!WaitFor([&] { return (Panel = EmailPanel(*Window)) != nullptr; })) Fail("the e-mail tab did not open");
  if (Result == 0 && !Idle(*Panel)) Fail("the e-mail tab did not end its start-up reads");
  if (Result == 0 && Wizards != 1) Fail("the wizard did not open once");
  if (Result == 0 && !WaitFor([&] { return Named(*Panel, QStringLiteral("Remote folders")) != nullptr && Idle(*Panel); }))
    Fail("the wizard's account has no node");
  SetModalRunner(nullptr);
  const int Account = Result == 0 ? Panel->SelectedAccountID() : 0;

  // The connect button, clicked with the pointer: the server's mailboxes.
  if (Result == 0) {
    XvfbPump(300);
    if (!ClickConnectButton(*Panel)) Fail("xdotool could not click the connect button");
    else if (!WaitFor([&] { return Panel->State().GetAccountConnected(Account); })) Fail("the account did not connect");
    else if (!Idle(*Panel)) Fail("the folders did not synchronise");
  }
  TTreeNode* Inbox = Result == 0 ? Named(*Panel, QStringLiteral("INBOX")) : nullptr;
  if (Result == 0) {
    TTreeNode* Work = Named(*Panel, QStringLiteral("Work"));
    TTreeNode* Nested = Named(*Panel, QStringLiteral("2024"));
    if (Inbox == nullptr || Work == nullptr || Nested == nullptr || Nested->Parent() != Work ||
        Named(*Panel, QStringLiteral("Lists")) == nullptr)
      Fail("the tree lacks the server's mailboxes");
  }
  // A message opens in the viewer; the inbox shows its unread count.
  if (Result == 0) {
    Click(*Panel, Inbox);
    if (!Idle(*Panel)) Fail("the inbox's headers did not load");
    else if (Panel->MessageEnumerator()->ListCount() != 3) Fail("the inbox does not list its three messages");
    else if (!WaitFor([&] { return Panel->State().GetFolderUnseen(static_cast<int>(Inbox->Data())) == 3; }))
      Fail("the inbox does not count three unread messages");
  }
  if (Result == 0) {
    TMessageEnumerator& List = *Panel->MessageEnumerator();
    List.SetListItemIndex(0);
    List.SetListSelItem(0, true);
    Panel->LoadMessage(false);
    if (!Idle(*Panel)) Fail("the message did not load");
    else if (!WaitFor([&] { return Panel->MessageViewer()->HasContents(); })) Fail("the viewer holds no message");
    else if (!Panel->MessageViewer()->SubjectRow()->PanelValue().startsWith(QStringLiteral("Loopback ")))
      Fail("the viewer does not show the message's subject");
  }
  // The body is the own engine's document of the message.
  QString Subject;
  if (Result == 0) {
    Subject = Panel->MessageViewer()->SubjectRow()->PanelValue();
    auto* Body = dynamic_cast<TMessageBodyPanel*>(Panel->MessageViewer()->TabBody()->BodyPanel());
    if (Body == nullptr || !WaitFor([&] {
          const TDocument* Document = Body->DocPanel()->Document();
          return Document != nullptr && Document->DocStatus() == 0 && Document->FMsgSubject == Subject;
        }))
      Fail("the message's body was not laid out by the own engine");
  }
  // A reply, written in its composer, goes out through the SMTP helper and is
  // filed in Sent; the e-mail tab is shown again afterwards.
  if (Result == 0) {
    Panel->MessageViewerReplyClick(kEditorActionReply);
    TEmailMsgEditorPanel* Reply = nullptr;
    if (!WaitFor([&] {
          return (Reply = Composer(*Window, kEditorActionReply)) != nullptr && Reply->CompCreated() &&
                 Reply->Tasks() == 0;
        }))
      Fail("the reply opened no composer");
    if (Result == 0) {
      TypeBody(*Reply, QStringLiteral("Thanks, noted. "));
      XvfbPump(300);
      Reply->SendBtn()->OnClick(nullptr);
      if (!WaitFor([&] { return Composer(*Window, kEditorActionReply) == nullptr || !Service->Boxes.isEmpty(); }))
        Fail("the reply was not sent");
    }
    const QByteArray Sent = Result == 0 ? Smtp.Message(1) : QByteArray();
    // The answered body, quoted as the engine laid it out.
    if (Result == 0 && (!Sent.contains(("Subject: Re: " + Subject).toUtf8()) || !Sent.contains("Thanks, noted.") ||
                        !Sent.contains("> The body of") || !Sent.contains((Subject + '.').toUtf8()) ||
                        Smtp.Envelope(1) != QList<QByteArray>{"alice@test.invalid", "sender@example.org"}))
      Fail(qPrintable(QStringLiteral("the SMTP helper did not get the reply:\n") + QString::fromUtf8(Sent)));
    TIntegerDynArray Filed;
    if (Result == 0 && !WaitFor([&] {
          return EmailDatabaseCalls(Manager)->EMAIL_GetMsgIDs(
                     EmailDatabaseCalls(Manager)->EMAIL_GetFolderID(Account, EMAIL_FOLDER_SENT), Filed) &&
                 Filed.size() == 1;
        }))
      Fail("Sent holds no copy of the reply");
    Window->TabHeader()->ShowPageID(Panel->PageID());
    XvfbPump(300);
  }
  // The filter narrows the list, and the picture shows it open.
  if (Result == 0) {
    TFilterParameters Filter;
    Filter.MsgSubject = QStringLiteral("Loopback two");
    ClickWithTheMouse(*Panel->FilterBtn());
    if (!Panel->FilterBtn()->Down() || !Panel->FilterPanel()->Visible())
      Fail("a click on the filter button opened no filter");
    Panel->ApplyFilter(Filter);
    if (!Idle(*Panel) || Panel->MessageEnumerator()->ListCount() != 1) Fail("the filter did not narrow the list");
    if (Result == 0 && qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      // The listed message shown, for a picture with a body in it.
      Panel->MessageEnumerator()->SetListItemIndex(0);
      Panel->MessageEnumerator()->SetListSelItem(0, true);
      Panel->LoadMessage(false);
      auto* Body = dynamic_cast<TMessageBodyPanel*>(Panel->MessageViewer()->TabBody()->BodyPanel());
      if (!Idle(*Panel) || Body == nullptr || !WaitFor([&] {
            const TDocument* Document = Body->DocPanel()->Document();
            return Document != nullptr && Document->DocStatus() == 0 &&
                   Document->FMsgSubject == QStringLiteral("Loopback two");
          }))
        Fail("the filtered message was not shown");
      XvfbPump(500);
      QScreen* Screen = QGuiApplication::primaryScreen();
      const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(Window->Widget()->winId()) : QPixmap();
      if (Shot.isNull() || !Shot.save(QStringLiteral(QUILL_SOURCE_DIR "/docs/email-tab-program.png")))
        Fail("the picture could not be saved");
    }
    ClickWithTheMouse(*Panel->FilterBtn());
    if (Result == 0 && (Panel->FilterBtn()->Down() || Panel->FilterPanel()->Visible()))
      Fail("a second click on the filter button left the filter open");
    if (Result == 0 && (!Idle(*Panel) || Panel->MessageEnumerator()->ListCount() != 3))
      Fail("the list did not come back whole");
  }
  // A message dropped on a folder moves on the server; a folder renamed too.
  if (Result == 0) {
    TMessageEnumerator& List = *Panel->MessageEnumerator();
    List.SetListItemIndex(0);
    List.SetListSelItem(0, true);
    Panel->LoadMessage(false);
    if (!Idle(*Panel)) Fail("the message to move did not load");
  }
  if (Result == 0) {
    TTreeNode* Lists = Named(*Panel, QStringLiteral("Lists"));
    if (!Panel->CanDropOn(true, Lists)) Fail("the folder refuses the message");
    Panel->AccountsTVDragDrop(true, Lists);
    if (Result == 0 && !Idle(*Panel)) Fail("the move did not end");
    const TImaplibResult Moved =
        RunImaplib(Dovecot.ImapPort(), QStringLiteral("alice"), "print(len(uids('Lists')), len(uids('INBOX')))");
    if (Result == 0 && Moved.Output != "2 2") Fail("the server does not hold the moved message in its folder");
  }
  if (Result == 0) {
    TTreeNode* Work = Named(*Panel, QStringLiteral("Work"));
    Panel->AccountsTV()->SetSelected(Work);
    QString NewName = QStringLiteral("Jobs");
    Panel->AccountsTVEdited(Work, NewName);
    if (!Idle(*Panel)) Fail("the rename did not end");
    const TImaplibResult Listed =
        RunImaplib(Dovecot.ImapPort(), QStringLiteral("alice"), "typ, data = M.list()\nprint(b' '.join(data).decode())");
    if (Result == 0 && (!Listed.Output.contains("Jobs") || Listed.Output.contains("\"Work\"")))
      Fail("the server does not list the renamed folder");
  }
  // The button disconnects again.
  if (Result == 0) {
    if (!ClickConnectButton(*Panel)) Fail("xdotool could not click the connect button again");
    else if (!WaitFor([&] { return !Panel->State().GetAccountConnected(Account) && Idle(*Panel); }))
      Fail("the account did not disconnect");
  }
  // The viewer's compose button opens a composer tab for the account.
  if (Result == 0) {
    const auto Composers = [&] {
      int Count = 0;
      TTabBody* Body = Window->TabBody();
      for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
        if (dynamic_cast<TEmailMsgEditorTabPage*>(Body->Pages(I)) != nullptr) ++Count;
      return Count;
    };
    Panel->MessageViewerComposeClick(false);
    if (!WaitFor([&] { return Composers() == 1; })) Fail("the compose button opened no composer");
  }
  // A POP3 account on the same server, added beside it: its check fills its Inbox.
  if (Result == 0) {
    Window->TabHeader()->ShowPageID(Panel->PageID());
    TFastObjectList<TEmailConfig> Accounts;
    auto Pop = std::make_unique<TEmailConfig>();
    Pop->Name = QStringLiteral("Pop box");
    Pop->Address = QStringLiteral("alice@test.invalid");
    Pop->Incoming.acctype = EMAIL_ACCTYPE_POP3;
    Pop->Incoming.host = QStringLiteral("127.0.0.1");
    Pop->Incoming.port = Dovecot.Pop3Port();
    Pop->Incoming.usetls = EMAIL_USETLS_NONE;
    Pop->Incoming.secauth = EMAIL_SECAUTH_USER_PASSWORD;
    Pop->Incoming.user = QStringLiteral("alice");
    Pop->Incoming.password = QStringLiteral("secret");
    Pop->KeepAlive = 0;
    Pop->Used = true;
    Pop->Modified = true;
    if (!EmailDatabaseCalls(Manager)->EMAIL_GetAccounts(Accounts)) Fail("the accounts could not be read");
    Accounts.Add(Pop.release());
    if (Result == 0 && !EmailDatabaseCalls(Manager)->EMAIL_SetAccounts(&Accounts))
      Fail("the POP3 account could not be stored");
    int PopID = 0;
    TFastObjectList<TEmailConfig> Stored;
    if (Result == 0 && EmailDatabaseCalls(Manager)->EMAIL_GetAccounts(Stored))
      for (int I = 0; I < Stored.Count(); ++I)
        if (Stored[I]->Name == QStringLiteral("Pop box")) PopID = Stored[I]->ID;
    if (Result == 0 && PopID <= 0) Fail("the POP3 account has no id");
    TTreeNode* PopInbox = nullptr;
    if (Result == 0) {
      Panel->UpdateAccounts();
      const auto FindInbox = [&] {
        for (int R = 0; R < Panel->AccountsTV()->Items().RootCount(); ++R) {
          TTreeNode* Root = Panel->AccountsTV()->Items().Root(R);
          if (!Root->Text().startsWith(QStringLiteral("Pop box"))) continue;
          for (int I = 0; I < Root->Count(); ++I)
            if (Root->Item(I)->ImageIndex() == EMAIL_IMAGE_INBOX) return Root->Item(I);
        }
        return static_cast<TTreeNode*>(nullptr);
      };
      if (!WaitFor([&] { return Idle(*Panel) && (PopInbox = FindInbox()) != nullptr; }))
        Fail("the POP3 account has no Inbox in the tree");
    }
    if (Result == 0) {
      Panel->CheckAccounts(PopID);
      const int InboxID = static_cast<int>(PopInbox->Data());
      // The server's inbox holds the two messages left after the move.
      if (!Idle(*Panel) || !WaitFor([&] { return Panel->State().GetFolderUnseen(InboxID) == 2; }))
        Fail("the POP3 check did not fill its Inbox");
    }
  }
  if (Result == 0 && !Service->Boxes.isEmpty()) Fail(qPrintable(QStringLiteral("a box was shown: ") + Service->Boxes.first()));
  if (Result == 0)
    std::printf("%s: account made in the wizard, connected, mailboxes listed, a message read on the own engine and "
                "answered through SMTP, "
                "filtered, moved, a folder renamed, disconnected, a composer opened, a POP3 Inbox filled\n",
                kName);
  SetDialogService(nullptr);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
