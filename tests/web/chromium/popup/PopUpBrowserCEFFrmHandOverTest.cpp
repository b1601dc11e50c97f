// The records through which the Chromium popup window's runtime threads hand
// data to its main thread: dialogs, downloads, blocked popups, response
// headers, request headers, certificate errors and the lock, the page state at
// a load's end, and the text helpers of the page's context menu.
#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "platform/win/Messages.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

namespace {

using namespace Qt::StringLiterals;

// The suite adds no set-up of its own. Its tests call the store methods and then the read or
// answer methods on one thread, so they check the records themselves and not the crossing between
// threads.
class PopUpBrowserCEFFrmHandOver : public PopUpBrowserCEFFrmFixture {};

const QString kPage = u"https://popup.example.test/"_s;
// A certificate status with the common-name error bit, and one with only an
// information bit above the error bits.
constexpr std::uint32_t kStatusCommonNameInvalid = 0x1;
constexpr std::uint32_t kStatusInformationOnly = 0x10000;

// Builds an entry for kPage whose three security facts vary independently. With aCertificate false
// the status holds a null certificate, which lets a test tell a verified connection apart from a
// certificate that can be copied.
TRefPtr<ICefNavigationEntry> EntryWithStatus(std::uint32_t aStatus, bool aSecure = true, bool aCertificate = true) {
  const auto Certificate =
      aCertificate ? MakeCounted<TFakeCertificate>("DER", QList<QByteArray>{}) : TRefPtr<TFakeCertificate>();
  return MakeCounted<TFakeNavigationEntry>(kPage, MakeCounted<TFakeSSLStatus>(aSecure, aStatus, Certificate));
}

}  // namespace

// A script dialog and a leave-page question are each held one at a time. A refused store changes
// nothing: the first text stays and the second callback gets no answer. First serves both halves,
// so its answers are compared only before the second half adds to them.
TEST_F(PopUpBrowserCEFFrmHandOver, ADialogWaitsAloneUntilItIsAnswered) {
  TTestCEFPopup& Popup = MakePopup();
  const auto First = MakeCounted<TRecordingJsCallback>();
  const auto Second = MakeCounted<TRecordingJsCallback>();
  // Nothing in this test pumps messages, so the record can be read and answered by hand before the
  // window's own handler gets to it.
  EXPECT_TRUE(Popup.StoreJSDialogInfo(kPage, TCefJsDialogType::Alert, u"one"_s, QString(), First));
  EXPECT_FALSE(Popup.StoreJSDialogInfo(kPage, TCefJsDialogType::Alert, u"two"_s, QString(), Second));
  QString Origin, Message, Prompt;
  TCefJsDialogType Type{};
  ASSERT_TRUE(Popup.GetJSDialogInfo(Origin, Type, Message, Prompt));
  EXPECT_EQ(Message, u"one"_s);
  Popup.AnswerJSDialog(true, QString());
  // The recorded text is the accept flag as 1, a space and the prompt text, which is empty here.
  // That is why the expected string ends in a space.
  EXPECT_EQ(First->Answers(), QStringList{u"cont 1 "_s});
  EXPECT_TRUE(Second->Answers().isEmpty());
  EXPECT_FALSE(Popup.GetJSDialogInfo(Origin, Type, Message, Prompt)) << "answered: the record is empty";

  EXPECT_TRUE(Popup.StoreBeforeUnloadInfo(u"leave?"_s, false, First));
  EXPECT_FALSE(Popup.StoreBeforeUnloadInfo(u"again?"_s, true, Second));
  ASSERT_TRUE(Popup.GetBeforeUnloadInfo(Message));
  EXPECT_EQ(Message, u"leave?"_s);
  Popup.AnswerBeforeUnloadDialog(false);
  EXPECT_FALSE(Popup.GetBeforeUnloadInfo(Message));
}

// File choosers follow the opposite rule to script dialogs: the newest request wins. The store
// must cancel the callback it displaces, or the runtime would keep waiting for an answer that can
// no longer come. Taking the request empties the record, so a second take returns false.
TEST_F(PopUpBrowserCEFFrmHandOver, ASecondFileChooserReplacesTheWaitingOne) {
  TTestCEFPopup& Popup = MakePopup();
  const auto First = MakeCounted<TRecordingFileCallback>();
  const auto Second = MakeCounted<TRecordingFileCallback>();
  EXPECT_TRUE(Popup.StoreFileDialogInfo(0, u"first"_s, QString(), {}, First));
  EXPECT_TRUE(Popup.StoreFileDialogInfo(0, u"second"_s, QString(), {u".txt"_s}, Second));
  EXPECT_EQ(First->Answers(), QStringList{u"cancel"_s});
  TPopUpBrowserCEFFrm::TFileDialogRequest Request;
  ASSERT_TRUE(Popup.TakeFileDialogInfo(Request));
  EXPECT_EQ(Request.Title, u"second"_s);
  EXPECT_TRUE(Request.Callback);
  EXPECT_FALSE(Popup.TakeFileDialogInfo(Request)) << "taken";
}

// A store that cannot post its message must drop the record again and return false. A record left
// behind would never be served and would block later script dialogs, which are refused while one
// waits.
TEST_F(PopUpBrowserCEFFrmHandOver, ARequestTheWindowCannotPostToItselfIsLeftToTheRuntimeAndNotKept) {
  TTestCEFPopup& Popup = MakePopup();
  // The window is gone: nothing it posts to itself arrives.
  ASSERT_TRUE(win::DestroyWindow(Popup.Handle()));
  const auto Alert = MakeCounted<TRecordingJsCallback>();
  const auto Leave = MakeCounted<TRecordingJsCallback>();
  const auto Chooser = MakeCounted<TRecordingFileCallback>();
  EXPECT_FALSE(Popup.StoreJSDialogInfo(u"https://one.test"_s, TCefJsDialogType::Alert, u"one"_s, QString(), Alert));
  EXPECT_FALSE(Popup.StoreBeforeUnloadInfo(u"leave?"_s, false, Leave));
  EXPECT_FALSE(Popup.StoreFileDialogInfo(0, u"Title"_s, QString(), {}, Chooser));
  QString Origin, Message, Prompt;
  TCefJsDialogType Type{};
  EXPECT_FALSE(Popup.GetJSDialogInfo(Origin, Type, Message, Prompt)) << "no record stays to refuse the next dialog";
  EXPECT_FALSE(Popup.GetBeforeUnloadInfo(Message));
  TPopUpBrowserCEFFrm::TFileDialogRequest Request;
  EXPECT_FALSE(Popup.TakeFileDialogInfo(Request));
  // A later chooser does not cancel the one the runtime took back.
  (void)Popup.StoreFileDialogInfo(0, QString(), QString(), {}, MakeCounted<TRecordingFileCallback>());
  // A false return leaves the request with the runtime, so the window must not use the callback as
  // well. An answer here would settle the same request twice.
  EXPECT_TRUE(Alert->Answers().isEmpty());
  EXPECT_TRUE(Leave->Answers().isEmpty());
  EXPECT_TRUE(Chooser->Answers().isEmpty());
}

// The check compares and clears in one step, and it clears on a mismatch too. One stored address
// can therefore excuse or refuse only a single later request.
TEST_F(PopUpBrowserCEFFrmHandOver, TheBlockedPopupIsForgottenWhenChecked) {
  TTestCEFPopup& Popup = MakePopup();
  struct TRow {
    const char* Name;
    QString Checked;
    bool Same;
  };
  for (const TRow& Row : {TRow{"another address", u"https://other.example.test/"_s, false},
                          TRow{"the same address", kPage, true}}) {
    SCOPED_TRACE(Row.Name);
    // Set again for each row, because the check in the row before has already emptied it.
    Popup.SetBlockedPopUpURL(kPage);
    EXPECT_EQ(Popup.CheckBlockedPopUpURL(Row.Checked), Row.Same);
    EXPECT_EQ(Popup.BlockedPopUpURL(), QString());
  }
}

// Names and values are parallel lists. One name with no values is refused before anything is
// overwritten, so the copy still returns both earlier values.
TEST_F(PopUpBrowserCEFFrmHandOver, HeadersWithoutValuesKeepTheSavedOnes) {
  TTestCEFPopup& Popup = MakePopup();
  ASSERT_TRUE(Popup.StoreServerInfoHeaders({u"URL"_s, u"Server"_s}, {kPage, u"nginx"_s}));
  EXPECT_FALSE(Popup.StoreServerInfoHeaders({u"URL"_s}, {}));
  QStringList Names, Values;
  ASSERT_TRUE(Popup.CopyServerInfoHeaders(Names, Values));
  EXPECT_EQ(Values, (QStringList{kPage, u"nginx"_s}));
}

// Header names match without regard to case. Accept takes place 0 and User-Agent place 1; setting
// accept then finds place 0 and replaces both the value and the spelling of the name, so the map
// keeps two entries in the same order.
TEST_F(PopUpBrowserCEFFrmHandOver, ARequestHeaderIsReplacedInPlaceOrAppendedLast) {
  const TRefPtr<ICefRequest> Request = NavigationRequest(kPage);
  ASSERT_TRUE(Request);
  // An empty value is refused and adds no entry. Had it added one, User-Agent would stand first
  // and the order checked at the end would differ.
  EXPECT_FALSE(ReplaceCEFRequestHeader(Request, u"User-Agent"_s, QString()));
  ASSERT_TRUE(ReplaceCEFRequestHeader(Request, u"Accept"_s, u"text/html"_s));
  ASSERT_TRUE(ReplaceCEFRequestHeader(Request, u"User-Agent"_s, u"Quill/1"_s));
  ASSERT_TRUE(ReplaceCEFRequestHeader(Request, u"accept"_s, u"*/*"_s));
  const auto Map = MakeCounted<TCefStringMultimapOwn>();
  Request->GetHeaderMap(*Map);
  ASSERT_EQ(Map->GetSize(), 2u);
  EXPECT_EQ(Map->GetKey(0), u"accept"_s);
  EXPECT_EQ(Map->GetValue(0), u"*/*"_s);
  EXPECT_EQ(Map->GetKey(1), u"User-Agent"_s);
}

// The callback and the id decide where a request goes. Without a callback and with id 0 it is a
// plain download, read by GetDownloadInfo. With either of them it belongs to the runtime and is
// read by GetBlobDownloadInfo.
TEST_F(PopUpBrowserCEFFrmHandOver, DownloadsGoToTheRuntimeOrTheManager) {
  TTestCEFPopup& Popup = MakePopup();
  QString URL, Name;
  quint32 ID = 0;
  Popup.StoreDownloadRequest(u"https://files.example.test/a.zip"_s, u"a.zip"_s, nullptr, 0);
  EXPECT_FALSE(Popup.GetBlobDownloadInfo(URL, Name, ID)) << "only a plain download";
  ASSERT_TRUE(Popup.GetDownloadInfo(URL, Name));
  EXPECT_EQ(Name, u"a.zip"_s);
  Popup.StoreDownloadRequest(u"blob:https://popup.example.test/0"_s, u"z.bin"_s, nullptr, 6);
  ASSERT_TRUE(Popup.GetBlobDownloadInfo(URL, Name, ID)) << "an id alone is the runtime's download";
  EXPECT_EQ(ID, 6u);
  const auto First = MakeCounted<TRecordingDownloadCallback>();
  // The request with id 6 has no callback to answer, so it gives way to this one at once. A
  // request that has a callback keeps its place, as the store of id 8 shows.
  Popup.StoreDownloadRequest(u"blob:https://popup.example.test/1"_s, u"b.bin"_s, First, 7);
  ASSERT_TRUE(Popup.GetBlobDownloadInfo(URL, Name, ID));
  EXPECT_EQ(ID, 7u);
  // A second waits behind the first; giving the first up cancels it and brings the next.
  const auto Next = MakeCounted<TRecordingDownloadCallback>();
  Popup.StoreDownloadRequest(u"blob:https://popup.example.test/2"_s, u"c.bin"_s, Next, 8);
  // Reading does not remove the record: id 7 comes back a second time. Only ContinueBlobDownload
  // moves on to the next request.
  ASSERT_TRUE(Popup.GetBlobDownloadInfo(URL, Name, ID));
  EXPECT_EQ(ID, 7u);
  Popup.ContinueBlobDownload(QString());
  EXPECT_TRUE(First->Answers().isEmpty()) << "given up without an answer: the runtime cancels it";
  ASSERT_TRUE(Popup.GetBlobDownloadInfo(URL, Name, ID));
  EXPECT_EQ(ID, 8u);
  Popup.ContinueBlobDownload(u"/tmp/c.bin"_s);
  EXPECT_EQ(Next->Answers(), QStringList{u"cont /tmp/c.bin 0"_s});
}

// GetDownloadInfo returns true even after the refused blob link, but with an empty address. A
// caller has to look at the address and not only at the result.
TEST_F(PopUpBrowserCEFFrmHandOver, ABlobLinkNeverReachesTheDownloadManager) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SaveLinkAs(u"blob:https://popup.example.test/9"_s, u"x.bin"_s);
  QString URL, Name;
  ASSERT_TRUE(Popup.GetDownloadInfo(URL, Name));
  EXPECT_EQ(URL, QString());
  Popup.SaveLinkAs(u"https://files.example.test/y.pdf"_s, u"y.pdf"_s);
  ASSERT_TRUE(Popup.GetDownloadInfo(URL, Name));
  EXPECT_EQ(URL, u"https://files.example.test/y.pdf"_s);
}

TEST_F(PopUpBrowserCEFFrmHandOver, TextHelpers) {
  // The path ends in a slash and so offers no file name, and the menu command supplies the name
  // video. In the next line the last path segment, a.webm, is used as it stands.
  EXPECT_EQ(TPopUpBrowserCEFFrm::GetSuggestedFileName(u"https://v.example.test/clips/"_s, CM_SAVE_VIDEO), u"video"_s);
  EXPECT_EQ(TPopUpBrowserCEFFrm::GetSuggestedFileName(u"https://v.example.test/a.webm"_s, CM_SAVE_VIDEO), u"a.webm"_s);
  EXPECT_TRUE(TPopUpBrowserCEFFrm::IsAboutBlank(u" About:Blank "_s));
}

// The first load end whose address matches the navigation uses up FirstCompleted; a load end for
// another address leaves it standing. Each further check therefore needs its own BeforeNavigation.
TEST_F(PopUpBrowserCEFFrmHandOver, OnlyTheFirstLoadEndOfTheCurrentAddressCounts) {
  TTestCEFPopup& Popup = MakePopup();
  ASSERT_TRUE(Popup.BeforeNavigation(u"about:blank"_s, true));
  ASSERT_TRUE(Popup.FirstCompleted());
  Popup.UpdateLoadEndState(nullptr, kPage);
  EXPECT_TRUE(Popup.FirstCompleted()) << "another address changes nothing";
  Popup.UpdateLoadEndState(nullptr, u"about:blank"_s);
  EXPECT_FALSE(Popup.FirstCompleted());
  EXPECT_FALSE(Popup.CanLoadChromeScheme()) << "about:blank opens no chrome page";
  ASSERT_TRUE(Popup.BeforeNavigation(kPage, true));
  Popup.UpdateLoadEndState(nullptr, kPage);
  EXPECT_TRUE(Popup.CanLoadChromeScheme());
}

// The copy is for display only and carries no callback, so the answer has to go through
// CertErrorCancel or CertErrorContinue. Either needs a waiting record: after the cancel,
// continuing returns false and First still has just one answer.
TEST_F(PopUpBrowserCEFFrmHandOver, OneCertificateErrorWaitsAtATime) {
  TTestCEFPopup& Popup = MakePopup();
  const auto Info = MakeCounted<TFakeSslInfo>(kStatusCommonNameInvalid,
                                              MakeCounted<TFakeCertificate>("DER", QList<QByteArray>{"CA"}));
  const auto First = MakeCounted<TRecordingCallback>();
  ASSERT_TRUE(Popup.StoreCertErrorInfo(-200, kPage, Info, First));
  EXPECT_FALSE(Popup.StoreCertErrorInfo(-200, kPage, Info, MakeCounted<TRecordingCallback>())) << "one waits";
  TCEFCertErrorInfo Copy;
  std::vector<std::unique_ptr<QBuffer>> Streams;
  ASSERT_TRUE(Popup.CopyCertErrorInfo(Copy, Streams));
  EXPECT_EQ(Copy.URL, kPage);
  // The fake certificate was made with one chain entry, CA. The count of 1 shows that the
  // certificate's own bytes are not counted in the chain.
  EXPECT_EQ(Copy.CertChain.size(), 1);
  EXPECT_FALSE(Copy.CallBack) << "the copy cannot answer";
  EXPECT_TRUE(Popup.CertErrorCancel());
  EXPECT_EQ(First->Answers(), QStringList{u"cancel"_s});
  EXPECT_FALSE(Popup.CertErrorContinue()) << "answered";
}

// The lock value is 6 for a verified connection and 0 otherwise. Status 0x1 has an error bit and
// gives 0, while 0x10000 lies above the error bits and still gives 6. A missing certificate does
// not take the lock away.
TEST_F(PopUpBrowserCEFFrmHandOver, TheLockFollowsTheVerifiedStatusOnly) {
  TTestCEFPopup& Popup = MakePopup();
  struct TRow {
    const char* Name;
    std::uint32_t Status;
    bool Secure;
    bool Certificate;
    int Lock;
  };
  for (const TRow& Row : {TRow{"an error bit", kStatusCommonNameInvalid, true, true, 0},
                          TRow{"information only", kStatusInformationOnly, true, true, 6},
                          TRow{"clean", 0, true, true, 6},
                          TRow{"verified, the certificate not handed out", 0, true, false, 6},
                          TRow{"not over TLS", 0, false, true, 0}}) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(Popup.CaptureServerCertificate(EntryWithStatus(Row.Status, Row.Secure, Row.Certificate)), Row.Lock);
    QByteArray Kept;
    // All rows use the same window, so a capture must also drop what an earlier row kept. The
    // fourth row shows it: the lock is 6, yet no certificate may be copied, although the row
    // before stored one.
    EXPECT_EQ(Popup.CopyServerCertificate(Kept), Row.Lock != 0 && Row.Certificate);
  }
  EXPECT_EQ(Popup.CaptureServerCertificate(nullptr), 0) << "no entry, no lock";
}
