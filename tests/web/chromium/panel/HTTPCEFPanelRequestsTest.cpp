// The runtime's requests that need the user, kept from the runtime's thread and
// answered on the main thread through the program's dialogs: script dialogs, the
// leave-page question, file choosers, the lock's certificate rule and downloads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "web/common/uCertErrorFrm.h"
#include "web/common/uCertificateSelector.h"
#include "web/common/uCustomInputQueryFrm.h"

namespace {

using namespace Qt::StringLiterals;

// Requests are stored on the runtime's thread together with a callback, and pumping the main
// thread then shows the dialog and answers that callback. Recording callbacks keep each answer as
// text, some also the thread it came on, so a test pumps until an answer appears and compares it.
// Message boxes and file choosers are answered by the fixture's Dialogs, while the program's own
// forms are driven by a TModalUser. That user, and any queued answer, must be in place before the
// pumping that opens the dialog.
class CEFPanelRequests : public HTTPCEFPanelTasksFixture {
 protected:
  // Serves the main thread until aDone holds.
  void ServeUntil(const std::function<bool()>& aDone) { ASSERT_TRUE(PumpUntil(aDone)); }
};

// Plays the user on the modal forms shown while it lives.
struct TModalUser {
  // The runner is shared state outside this object, so the object has to live through the pumping
  // that opens the form.
  explicit TModalUser(TModalRunner aRunner) { SetModalRunner(std::move(aRunner)); }
  // Sets no runner rather than the one before, so two of these must not overlap.
  ~TModalUser() { SetModalRunner(nullptr); }
  // A copy's destructor would remove the runner while the first object still counts on it.
  TModalUser(const TModalUser&) = delete;
  TModalUser& operator=(const TModalUser&) = delete;
};

}  // namespace

TEST_F(CEFPanelRequests, AnAlertShowsTheFirst300CharactersOfItsOriginAndIsAnsweredOnTheMainThread) {
  TTaskPanel& P = MakeTaskPanel();
  // 8 characters of scheme and 342 letters make 350, which is 50 more than the box shows.
  const QString Origin = u"https://"_s + QString(342, u'o');
  ASSERT_EQ(Origin.size(), 350);
  const auto Callback = MakeCounted<TRecordingJsCallback>();
  bool Stored = false;
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { Stored = P.StoreJSDialogInfo(Origin, TCefJsDialogType::Alert, u"Hello"_s, {}, Callback); }));
  EXPECT_TRUE(Stored);
  ServeUntil([&] { return !Callback->Answers().isEmpty(); });
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(1580));
  EXPECT_EQ(Dialogs->Boxes[0].Text, Tr(1581) + u"\r\n"_s + Origin.left(300) + u"...\r\n\r\nHello"_s);
  // The 1 stands for acceptance; the text after it is empty because an alert returns none.
  EXPECT_EQ(Callback->Answers(), QStringList{u"cont 1 "_s});
  EXPECT_EQ(Callback->AnswerThread(), std::this_thread::get_id());
}

TEST_F(CEFPanelRequests, ASecondScriptDialogWhileOneIsHeldIsNotStoredAndACancelledPromptAnswersFalse) {
  TTaskPanel& P = MakeTaskPanel();
  const auto First = MakeCounted<TRecordingJsCallback>();
  const auto Second = MakeCounted<TRecordingJsCallback>();
  // Starts true, so the false expected below must come from the refused call.
  bool SecondStored = true;
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    EXPECT_TRUE(P.StoreJSDialogInfo(u"https://one.example.test"_s, TCefJsDialogType::Prompt, u"Name?"_s, u"Ada"_s,
                                    First));
    SecondStored = P.StoreJSDialogInfo({}, TCefJsDialogType::Alert, u"Again"_s, {}, Second);
  }));
  EXPECT_FALSE(SecondStored);
  QString Origin, Message, Prompt;
  int Type = -1;
  // Read before anything is pumped, because serving the request would open the question and use up
  // the record.
  ASSERT_TRUE(P.GetJSDialogInfo(Origin, Message, Prompt, Type)) << "the record keeps the first";
  EXPECT_EQ(Message, u"Name?"_s);
  // The form opens with the page's origin as its subtitle and the page's default text as its
  // answer. The text is changed before cancelling, so the refusal is tested on an edited prompt.
  const TModalUser User([](TCustomForm& aForm) {
    auto* Query = dynamic_cast<TCustomInputQueryFrm*>(&aForm);
    ASSERT_NE(Query, nullptr);
    EXPECT_EQ(Query->SubTitle(), u"https://one.example.test"_s);
    EXPECT_EQ(Query->Answer(), u"Ada"_s);
    Query->AnswerEdt->SetText(u"Grace"_s);
    Query->CancelBtnClick(Query->CancelBtn);
  });
  ServeUntil([&] { return !First->Answers().isEmpty(); });
  // The question keeps the page's default text when cancelled; the runtime reads
  // no text with a refusal.
  ASSERT_EQ(First->Answers().size(), 1);
  EXPECT_TRUE(First->Answers()[0].startsWith(u"cont 0 "_s)) << First->Answers()[0].toStdString();
  // The refused request was reported by the false return alone; its callback is left unanswered.
  EXPECT_TRUE(Second->Answers().isEmpty());
}

TEST_F(CEFPanelRequests, TheLeavePageQuestionAnsweredNoKeepsThePage) {
  TTaskPanel& P = MakeTaskPanel();
  // Set before the request is stored, so that the box finds its answer when it opens.
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  const auto Callback = MakeCounted<TRecordingJsCallback>();
  ASSERT_TRUE(RunOnRuntimeThread([&] { EXPECT_TRUE(P.StoreBeforeUnloadInfo(u"Unsaved text"_s, false, Callback)); }));
  ServeUntil([&] { return !Callback->Answers().isEmpty(); });
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(1579));
  EXPECT_EQ(Dialogs->Boxes[0].Text, u"Unsaved text"_s);
  EXPECT_EQ(Callback->Answers(), QStringList{u"cont 0 "_s});
  QString Message;
  EXPECT_FALSE(P.GetBeforeUnloadInfo(Message)) << "the record is emptied";
}

TEST_F(CEFPanelRequests, FileChoosersByModeAndAReplacedRequestIsCancelled) {
  TTaskPanel& P = MakeTaskPanel();
  // Of the modes used below, 1 asks for several files, 2 for a folder and 3 for a name to save
  // under. The extension list is the same each time.
  const auto Store = [&](std::uint32_t aMode, const QString& aDefault, const TRefPtr<ICefFileDialogCallback>& aCb) {
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { EXPECT_TRUE(P.StoreFileDialogInfo(aMode, u"Title"_s, aDefault, {u".txt"_s}, aCb)); }));
  };
  // Several files, confirmed with three.
  Dialogs->FilesAnswers.push_back({u"/tmp/a.txt"_s, u"/tmp/b.txt"_s, u"/tmp/c.txt"_s});
  const auto Several = MakeCounted<TRecordingFileCallback>();
  Store(1, u"/tmp"_s, Several);
  ServeUntil([&] { return !Several->Answers().isEmpty(); });
  // The recording callback joins the paths with a bar, so this checks their number and order as
  // well.
  EXPECT_EQ(Several->Answers(), QStringList{u"cont /tmp/a.txt|/tmp/b.txt|/tmp/c.txt"_s});
  EXPECT_EQ(Several->AnswerThread(), std::this_thread::get_id());
  // Cancelled.
  const auto Cancelled = MakeCounted<TRecordingFileCallback>();
  // No answer is queued for this chooser, which stands for a user who cancels it.
  Store(0, u"/tmp"_s, Cancelled);
  ServeUntil([&] { return !Cancelled->Answers().isEmpty(); });
  EXPECT_EQ(Cancelled->Answers(), QStringList{u"cancel"_s});
  // A save request with a bare name proposes it in the dialog's current folder.
  Dialogs->FileDialogs.clear();
  const auto Save = MakeCounted<TRecordingFileCallback>();
  // The default here is a bare name, not a folder as before, so it fills the file name and leaves
  // the initial folder empty.
  Store(3, u"report.txt"_s, Save);
  ServeUntil([&] { return !Save->Answers().isEmpty(); });
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs[0].Kind, TFileDialogKind::Save);
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.FileName, u"report.txt"_s);
  EXPECT_TRUE(Dialogs->FileDialogs[0].Options.InitialDir.isEmpty());
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.Title, u"Title"_s) << "the page's title heads the chooser";
  // A request replaced before the main thread showed it is cancelled, not forgotten.
  const auto Replaced = MakeCounted<TRecordingFileCallback>();
  const auto Replacing = MakeCounted<TRecordingFileCallback>();
  Dialogs->FolderAnswers.push_back(u"/tmp/chosen"_s);
  // Both requests are stored in one task of the runtime's thread, so the second arrives before the
  // main thread has shown the first. The queued folder therefore goes to the second request.
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    EXPECT_TRUE(P.StoreFileDialogInfo(0, {}, {}, {}, Replaced));
    EXPECT_TRUE(P.StoreFileDialogInfo(2, {}, u"/tmp"_s, {}, Replacing));
  }));
  ServeUntil([&] { return !Replacing->Answers().isEmpty(); });
  EXPECT_EQ(Replaced->Answers(), QStringList{u"cancel"_s});
  // The folder is returned with a closing slash that the chooser's answer did not have.
  EXPECT_EQ(Replacing->Answers(), QStringList{u"cont /tmp/chosen/"_s});
}

TEST_F(CEFPanelRequests, TheLockShowsOnlyForACertificateStatusWithoutAnErrorBit) {
  // One error bit is enough to lose the lock, whatever else is set: 0x10000 alone keeps it, while
  // 0x10004, the same bit with 0x4 added, does not.
  const struct {
    std::uint32_t Status;
    bool Lock;
  } Rows[] = {{0, true}, {0x10000, true}, {0x10004, false}, {1, false}, {0x8000, false}, {0x4000, false}};
  for (const auto& Row : Rows) EXPECT_EQ(THTTPCEFPanel::SecureCertStatus(Row.Status), Row.Lock) << Row.Status;
}

TEST_F(CEFPanelRequests, RuntimeDownloadsTakeTheNextFreeNameAndASecondOneWaitsForTheFirst) {
  QTemporaryDir Downloads;
  ASSERT_TRUE(Downloads.isValid());
  Settings().SetDownloadsDir(Downloads.path());
  Settings().SetAskForDownloadDir(false);
  {
    // Creates an empty file.bin, so that the plain name is already taken and the first download
    // has to become file (1).bin.
    QFile Taken(QDir(Downloads.path()).filePath(u"file.bin"_s));
    ASSERT_TRUE(Taken.open(QIODevice::WriteOnly));
  }
  TTaskPanel& P = MakeTaskPanel();
  const auto First = MakeCounted<TRecordingDownloadCallback>();
  const auto Second = MakeCounted<TRecordingDownloadCallback>();
  // The runtime makes the file as it continues.
  First->OnCont = [](const QString& aPath) { QFile(aPath).open(QIODevice::WriteOnly); };
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    // Both requests ask for the same name and differ in address and id, so only the order of
    // serving decides which number each one gets.
    P.StoreDownloadRequest(u"blob:https://one.example.test/1"_s, u"file.bin"_s, First, 11);
    P.StoreDownloadRequest(u"blob:https://one.example.test/2"_s, u"file.bin"_s, Second, 12);
  }));
  ServeUntil([&] { return !First->Answers().isEmpty(); });
  const QString One = QDir(Downloads.path()).filePath(u"file (1).bin"_s);
  EXPECT_EQ(First->Answers(), QStringList{u"cont %1 0"_s.arg(One)});
  // The second comes once the first is answered; its file exists by then.
  ServeUntil([&] { return !Second->Answers().isEmpty(); });
  // The number 2 depends on the first callback having created file (1).bin when it was continued;
  // without that file the name would still be free.
  EXPECT_EQ(Second->Answers(), QStringList{u"cont %1 0"_s.arg(QDir(Downloads.path()).filePath(u"file (2).bin"_s))});
}

TEST_F(CEFPanelRequests, ACancelledSaveDialogEndsTheRuntimeDownload) {
  // With asking switched on and no file answer queued, the save dialog opens and comes back
  // cancelled.
  Settings().SetAskForDownloadDir(true);
  TTaskPanel& P = MakeTaskPanel();
  const auto Callback = MakeCounted<TRecordingDownloadCallback>();
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { P.StoreDownloadRequest(u"blob:https://one.example.test/1"_s, u"a.bin"_s, Callback, 3); }));
  ServeUntil([&] { return Dialogs->FileDialogs.size() == 1; });
  // The wait above ends as soon as the dialog is recorded, so this further pumping lets the tab
  // act on the cancelled result before the checks.
  Pump();
  EXPECT_TRUE(Callback->Answers().isEmpty()) << "never continued";
  // The one reference left is the test's own.
  EXPECT_EQ(Callback->RefCount(), 1) << "the tab let the runtime's callback go: the download ends";
  QString URL, Name;
  quint32 ID = 0;
  EXPECT_FALSE(P.GetBlobDownloadInfo(URL, Name, ID));
}

TEST_F(CEFPanelRequests, SuggestedNamesAndAFailingPrint) {
  // The name in the address comes first: cat.png is taken although x is given. An address ending
  // in a slash has none, so the given name is used, and with neither a translated text is chosen
  // by the last argument.
  EXPECT_EQ(THTTPCEFPanel::GetSuggestedFileName(u"https://one.example.test/pics/cat.png"_s, u"x"_s, 26508),
            u"cat.png"_s);
  EXPECT_EQ(THTTPCEFPanel::GetSuggestedFileName(u"https://one.example.test/"_s, u"given.png"_s, 26508),
            u"given.png"_s);
  EXPECT_EQ(THTTPCEFPanel::GetSuggestedFileName(u"https://one.example.test/"_s, {}, 26508), Tr(3));
  EXPECT_EQ(THTTPCEFPanel::GetSuggestedFileName(u"https://one.example.test/"_s, {}, 1), Tr(2));
  TTaskPanel& P = MakeTaskPanel();
  // The finished message is posted with both parameters zero, which the tab reports as an error.
  ASSERT_TRUE(win::PostMessage(P.Handle(), CEF_PDF_PRINT_FINISHED, 0, 0));
  ServeUntil([&] { return !Dialogs->Boxes.empty(); });
  EXPECT_EQ(Dialogs->Boxes[0].Title, u"Print to PDF"_s);
  EXPECT_EQ(Dialogs->Boxes[0].Icon, TMessageBoxIcon::Error);
}

TEST_F(CEFPanelRequests, ACertificateErrorWithoutAChainStillAsksAndTheRuntimeNeverWaitsWhileItIsOpen) {
  TTaskPanel& P = MakeTaskPanel();
  const auto Callback = MakeCounted<TRecordingCallback>();
  // The certificate has bytes but an empty chain, so the dialog must open with the bytes filled in
  // and no chain to show.
  const auto Ssl = MakeCounted<TFakeSslInfo>(0x1, MakeCounted<TFakeCertificate>(QByteArray("DER", 3), QList<QByteArray>{}));
  bool Stored = false;
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { Stored = P.StoreCertErrorInfo(-202, u"https://bad.example.test/"_s, Ssl, Callback); }));
  ASSERT_TRUE(Stored);
  // Set by the form itself, because a cancel answer alone would not prove that the question was
  // ever shown.
  bool Shown = false;
  bool RuntimeRan = false;
  const TModalUser User([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCertErrorFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Shown = true;
    EXPECT_EQ(Dialog->CertErrorInfo().URL, u"https://bad.example.test/"_s);
    EXPECT_EQ(Dialog->CertErrorInfo().Certificate, QByteArray("DER"));
    EXPECT_TRUE(Dialog->CertErrorInfo().CertChain.isEmpty());
    EXPECT_EQ(Dialog->CertErrorInfo().Issuer, u"CA"_s);
    // While the user decides, the runtime's thread takes the tab's page-state
    // lock and raises a hundred events, which reach the bar.
    RuntimeRan = RunOnRuntimeThread([&] {
      P.SetCurrentURI(u"https://bad.example.test/"_s);
      for (int I = 0; I < 100; ++I) P.PendingTaskStatusBar(u"event %1"_s.arg(I));
    });
    // Pumping inside the dialog shows that the tab's events are served while the question is open.
    // Event 99 is the last one raised, so the bar has then caught up.
    EXPECT_TRUE(PumpUntil([&] { return P.StatusBarText() == u"event 99"_s; }));
    Dialog->CancelBtnClick(Dialog->CancelBtn);
  });
  ServeUntil([&] { return !Callback->Answers().isEmpty(); });
  EXPECT_TRUE(Shown);
  EXPECT_TRUE(RuntimeRan);
  EXPECT_EQ(Callback->Answers(), QStringList{u"cancel"_s});
  EXPECT_EQ(Callback->AnswerThread(), std::this_thread::get_id());
}

TEST_F(CEFPanelRequests, TheClientCertificateChosenIsSentAndACancelledChooserSendsNone) {
  TTaskPanel& P = MakeTaskPanel();
  const TCefX509CertificateArray Candidates{MakeCounted<TFakeCertificate>(QByteArray("A"), QList<QByteArray>{}, u"Ada"_s),
                                            MakeCounted<TFakeCertificate>(QByteArray("B"), QList<QByteArray>{}, u"Bob"_s)};
  // Runs one whole selection with a callback of its own, so the second call cannot see the first
  // one's answer. The aUser argument decides what the user does in the chooser.
  const auto Ask = [&](const std::function<void(TCertificateSelectorFrm&)>& aUser) {
    const auto Callback = MakeCounted<TRecordingCertSelectCallback>();
    bool Stored = false;
    EXPECT_TRUE(RunOnRuntimeThread(
        [&] { Stored = P.StoreCertSelection(u"tls.example.test"_s, 443, false, Candidates, Callback); }));
    EXPECT_TRUE(Stored);
    const TModalUser User([&](TCustomForm& aForm) {
      auto* Chooser = dynamic_cast<TCertificateSelectorFrm*>(&aForm);
      ASSERT_NE(Chooser, nullptr);
      EXPECT_EQ(Chooser->Host(), u"tls.example.test"_s);
      aUser(*Chooser);
    });
    EXPECT_TRUE(PumpUntil([&] { return !Callback->Answers().isEmpty(); }));
    return Callback->Answers();
  };
  EXPECT_EQ(Ask([](TCertificateSelectorFrm& aChooser) {
              // Index 1 is Bob, as the chooser lists the candidates in the order they were given.
              // The click handler is called by hand after the index is set, to act as the user's
              // click.
              aChooser.CertificatesLb->SetItemIndex(1);
              aChooser.CertificatesLbClick(aChooser.CertificatesLb);
              aChooser.OkBtnClick(aChooser.OkBtn);
            }),
            QStringList{u"select Bob"_s});
  // Cancelling still answers the callback, with no certificate, so the request is not left
  // waiting.
  EXPECT_EQ(Ask([](TCertificateSelectorFrm& aChooser) { aChooser.CancelBtnClick(aChooser.CancelBtn); }),
            QStringList{u"none"_s});
  QString Host;
  QStringList Names, Issuers, Validities;
  EXPECT_FALSE(P.CopyCertSelection(Host, Names, Issuers, Validities)) << "cleared after each answer";
}

TEST_F(CEFPanelRequests, ACertificateDialogOpenInOneTabDoesNotStopTheOtherTabsEvents) {
  TTaskPanel& Held = MakeTaskPanel();
  TTaskPanel& Other = AddTaskPanel();
  const auto Callback = MakeCounted<TRecordingCallback>();
  const auto Ssl = MakeCounted<TFakeSslInfo>(0x4, MakeCounted<TFakeCertificate>(QByteArray("DER", 3), QList<QByteArray>{}));
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { EXPECT_TRUE(Held.StoreCertErrorInfo(-202, u"https://bad.example.test/"_s, Ssl, Callback)); }));
  bool RuntimeRan = false;
  bool BarUpdated = false;
  const TModalUser User([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCertErrorFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    // While the first tab's question is open, the runtime's thread, which both
    // tabs share, raises the first tab's address and a hundred status events of
    // the second, which its bar shows.
    RuntimeRan = RunOnRuntimeThread([&] {
      TChromium& First = *Held.WebBrowser();
      // The event is raised through the browser component's own handler, with no browser or frame.
      // It changes the address of the very tab whose question is open, so that tab must not be
      // holding its page state.
      First.OnAddressChange(First, TRefPtr<ICefBrowser>(), TRefPtr<ICefFrame>(), u"https://bad.example.test/next"_s);
      TChromium& Second = *Other.WebBrowser();
      for (int I = 0; I < 100; ++I) Second.OnStatusMessage(Second, TRefPtr<ICefBrowser>(), u"event %1"_s.arg(I));
    });
    // The result is kept and checked after the form has closed, so a failure here still reaches
    // the cancel below and the dialog ends.
    BarUpdated = PumpUntil([&] { return Other.StatusBarText() == u"event 99"_s; });
    Dialog->CancelBtnClick(Dialog->CancelBtn);
  });
  ServeUntil([&] { return !Callback->Answers().isEmpty(); });
  EXPECT_TRUE(RuntimeRan);
  EXPECT_TRUE(BarUpdated) << Other.StatusBarText().toStdString();
  // The address raised during the question was stored, not dropped.
  EXPECT_EQ(Held.CurrentURI(), u"https://bad.example.test/next"_s);
  EXPECT_EQ(Callback->Answers(), QStringList{u"cancel"_s});
}

TEST_F(CEFPanelRequests, APlainDownloadIsQueuedAndClosesATabThePageOpenedOnlyForIt) {
  QTemporaryDir Downloads;
  ASSERT_TRUE(Downloads.isValid());
  Settings().SetDownloadsDir(Downloads.path());
  Settings().SetAskForDownloadDir(false);
  // Closed only when the page opened the tab, the tab shows no document of its
  // own (the main frame's answer was the download) and other tabs are left.
  const struct {
    bool ByUser;
    bool SecondTab;
    const char* MainType;
    // The first row meets all three conditions and each later row breaks exactly one: the user
    // started the navigation, no other tab is left, or the main frame's answer was a page. Each
    // condition is thus shown to be needed.
    bool Closes;
  } Rows[] = {{false, true, "application/octet-stream", true},
              {true, true, "application/octet-stream", false},
              {false, false, "application/octet-stream", false},
              {false, true, "text/html", false}};
  TabStrip = true;
  for (const auto& Row : Rows) {
    TTaskPanel& P = MakeTaskPanel();
    if (Row.SecondTab) (void)AddTaskPanel();
    ASSERT_TRUE(CreateBrowserAndWait(P));
    const TRefPtr<ICefBrowser> Browser = P.WebBrowser()->Browser();
    ASSERT_TRUE(Browser);
    const TRefPtr<ICefResponse> Response = TCefResponseRef::New();
    ASSERT_TRUE(Response);
    Response->SetMimeType(QString::fromLatin1(Row.MainType));
    // Taken anew for each row, because the downloads queued by earlier rows stay in the count.
    const int Before = Service->DownloaderList_Count();
    const QString URL = u"https://files.example.test/report.pdf"_s;
    ASSERT_TRUE(RunOnRuntimeThread([&] {
      // The navigation (started by the user's click or by the page), its answer, the download.
      TChromium& B = *P.WebBrowser();
      // Starts true, so the false expected after the call shows that the handler let the
      // navigation go on.
      bool Cancel = true;
      B.OnBeforeBrowse(B, Browser, Browser->GetMainFrame(), NavigationRequest(URL), Row.ByUser, false, Cancel);
      EXPECT_FALSE(Cancel);
      bool Handled = true;
      B.OnResourceResponse(B, Browser, Browser->GetMainFrame(), NavigationRequest(URL), Response, Handled);
      // There is no runtime callback and the id is 0, so the download is expected in the program's
      // own list, whose count is awaited below.
      P.StoreDownloadRequest(URL, u"report.pdf"_s, nullptr, 0);
    }));
    ServeUntil([&] { return Service->DownloaderList_Count() == Before + 1; });
    // The wait ends once the download is queued; pumping again gives a close that follows it time
    // to reach the strip.
    Pump();
    EXPECT_EQ(Body->Calls.contains(u"close %1"_s.arg(P.PageID())), Row.Closes)
        << Row.ByUser << Row.SecondTab << Row.MainType << " " << Body->Calls.join(u',').toStdString();
  }
}

TEST_F(CEFPanelRequests, TheLockFollowsAVerifiedConnectionAndNeverOneLetThrough) {
  TTaskPanel& P = MakeTaskPanel();
  // Builds an entry for one fixed address. Without a certificate the status holds a null one,
  // which the second row uses to show that the lock does not depend on it.
  const auto Entry = [](bool aSecure, std::uint32_t aStatus, bool aCertificate) {
    const auto Certificate =
        aCertificate ? MakeCounted<TFakeCertificate>(QByteArray("DER"), QList<QByteArray>{})
                     : TRefPtr<TFakeCertificate>();
    return MakeCounted<TFakeNavigationEntry>(u"https://site.example.test/"_s,
                                             MakeCounted<TFakeSSLStatus>(aSecure, aStatus, Certificate));
  };
  struct TRow {
    const char* Name;
    bool Secure;
    std::uint32_t Status;
    bool Certificate;
    bool Lock;
  };
  for (const TRow& Row : {TRow{"verified, with its certificate", true, 0, true, true},
                          TRow{"verified, the certificate not handed out", true, 0, false, true},
                          TRow{"a fault let through", true, 0x1, true, false},
                          TRow{"not over TLS", false, 0, false, false}}) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(P.CaptureServerCertificate(Entry(Row.Secure, Row.Status, Row.Certificate)), Row.Lock);
    QByteArray Kept;
    // A certificate is kept only with a lock: the third row has one but also a fault, so nothing
    // can be copied. The rows share one tab, so the false in row two also shows that the
    // certificate from row one is gone.
    EXPECT_EQ(P.CopyServerCertificate(Kept), Row.Lock && Row.Certificate);
  }
  EXPECT_FALSE(P.CaptureServerCertificate(nullptr)) << "no entry, no lock";
  // The user let a fault of this address through: even a clean status shows no lock.
  const auto Callback = MakeCounted<TRecordingCallback>();
  const auto Ssl =
      MakeCounted<TFakeSslInfo>(0x1, MakeCounted<TFakeCertificate>(QByteArray("DER"), QList<QByteArray>{}));
  const TModalUser User([](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TCertErrorFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Dialog->OkBtnClick(Dialog->OkBtn);
  });
  // The error is raised for the same address that Entry uses, and the user accepts it, which the
  // answer cont confirms before the last check.
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { (void)P.StoreCertErrorInfo(-202, u"https://site.example.test/"_s, Ssl, Callback); }));
  ServeUntil([&] { return !Callback->Answers().isEmpty(); });
  ASSERT_EQ(Callback->Answers(), QStringList{u"cont"_s});
  // These are the values of the first row, which gave a lock; only the accepted fault has changed
  // since then.
  EXPECT_FALSE(P.CaptureServerCertificate(Entry(true, 0, true)));
}
