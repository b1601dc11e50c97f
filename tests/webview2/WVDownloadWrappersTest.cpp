// The window-features, request and download-operation wrappers over the scripted
// runtime's objects, with its call log as the witness; the end-time conversion over
// an operation that gives a chosen text.
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2DownloadOperation.h"
#include "webview2/uWVCoreWebView2WebResourceRequest.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"

#include "foundation/uDateTime.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "support/PinnedTimeZone.h"
#include "webview2/WVWrapperBrowsers.h"

#include <ctime>

namespace {

using webview2test::MakeEventArgs;
using webview2test::Runtime;
using namespace webview2;

// The interface name under which the runtime's call log files the operation's calls; the tests use
// it to pick those out.
constexpr QLatin1StringView kOperation("ICoreWebView2DownloadOperation");

// A download whose only answer is the end time it was given (or a failure).
class TEndTimeOperation final : public com::TComObject<TEndTimeOperation, ICoreWebView2DownloadOperation> {
 public:
  // aText may be malformed or empty, as nothing is checked here; judging it is the wrapper's job.
  // With aFail set the text is never handed out.
  explicit TEndTimeOperation(QString aEndTime, bool aFail = false) : fEndTime(std::move(aEndTime)), fFail(aFail) {}

  // The failure returns before aValue is written, so the wrapper has to go by the result and not
  // by the pointer. On success the text is a fresh allocation which, by WebView2's convention, the
  // caller frees.
  HRESULT get_EstimatedEndTime(LPWSTR* aValue) override {
    if (fFail) return com::E_FAIL;
    *aValue = com::TaskMemText(fEndTime);
    return com::S_OK;
  }
  // From here on the members exist because the interface demands them. They answer E_NOTIMPL, so a
  // wrapper that leaned on one of them for the end time would get a failure.
  HRESULT add_BytesReceivedChanged(ICoreWebView2BytesReceivedChangedEventHandler*, EventRegistrationToken*) override {
    return com::E_NOTIMPL;
  }
  HRESULT remove_BytesReceivedChanged(EventRegistrationToken) override { return com::E_NOTIMPL; }
  HRESULT add_EstimatedEndTimeChanged(ICoreWebView2EstimatedEndTimeChangedEventHandler*,
                                      EventRegistrationToken*) override {
    return com::E_NOTIMPL;
  }
  HRESULT remove_EstimatedEndTimeChanged(EventRegistrationToken) override { return com::E_NOTIMPL; }
  HRESULT add_StateChanged(ICoreWebView2StateChangedEventHandler*, EventRegistrationToken*) override {
    return com::E_NOTIMPL;
  }
  HRESULT remove_StateChanged(EventRegistrationToken) override { return com::E_NOTIMPL; }
  HRESULT get_Uri(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_ContentDisposition(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_MimeType(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_TotalBytesToReceive(std::int64_t*) override { return com::E_NOTIMPL; }
  HRESULT get_BytesReceived(std::int64_t*) override { return com::E_NOTIMPL; }
  HRESULT get_ResultFilePath(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_State(COREWEBVIEW2_DOWNLOAD_STATE*) override { return com::E_NOTIMPL; }
  HRESULT get_InterruptReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON*) override { return com::E_NOTIMPL; }
  HRESULT Cancel() override { return com::E_NOTIMPL; }
  HRESULT Pause() override { return com::E_NOTIMPL; }
  HRESULT Resume() override { return com::E_NOTIMPL; }
  HRESULT get_CanResume(BOOL*) override { return com::E_NOTIMPL; }

 private:
  QString fEndTime;
  bool fFail;
};

class WVDownloadWrappers : public webview2test::WVWrapperBrowsers {
 protected:
  // Every runtime object the wrappers took a reference to is gone with the fixture's own.
  void TearDown() override {
    // The fixture's own reference has to go before the count below, or the event arguments would
    // still be counted as alive.
    fStarting.Reset();
    WVWrapperBrowsers::TearDown();
    EXPECT_EQ(Runtime().liveObjects(), 0);
  }
  // The operation of a download the runtime starts (1024 bytes to "file.bin").
  com::TComPtr<ICoreWebView2DownloadOperation> Operation() {
    // Kept in the fixture, so the event arguments outlive the operation pointer a test holds in
    // its body. A second call in the same test would replace them.
    fStarting = MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(webview2test::TEventArgsKind::DownloadStarting,
                                                                      QStringLiteral("https://example.test/file.bin"));
    // Gives null when the arguments could not be made, which is why the callers assert on the
    // result before using it.
    return fStarting ? TCoreWebView2DownloadStartingEventArgs(fStarting.Get()).DownloadOperation()
                     : com::TComPtr<ICoreWebView2DownloadOperation>();
  }

  com::TComPtr<ICoreWebView2DownloadStartingEventArgs> fStarting;
};

TEST_F(WVDownloadWrappers, WindowFeaturesCopyFalseAndZeroFromNothingAndTheTenValuesFromTheRuntime) {
  TWVWindowFeatures record;
  // The record starts out dirty, so a copy from nothing that simply returned early would leave
  // these values behind and be noticed.
  record.HasPosition = record.ShouldDisplayStatus = true;
  record.Left = record.Height = 7;
  TCoreWebView2WindowFeatures(nullptr).CopyToRecord(record);
  EXPECT_FALSE(record.HasPosition || record.HasSize || record.ShouldDisplayMenuBar || record.ShouldDisplayStatus ||
               record.ShouldDisplayToolbar || record.ShouldDisplayScrollBars);
  // One sum stands for the four numbers: with the two 7s left in place it would be 14.
  EXPECT_EQ(record.Left + record.Top + record.Width + record.Height, 0u);

  // The stand-in's request: at (10, 20), 640 by 480, status and scroll bars only.
  const auto args = MakeEventArgs<ICoreWebView2NewWindowRequestedEventArgs>(
      webview2test::TEventArgsKind::NewWindowRequested, QStringLiteral("https://example.test/popup"));
  ASSERT_TRUE(args);
  // The temporary wrapper and pointer end with this statement, while features is used after it, so
  // it cannot lean on them.
  const TCoreWebView2WindowFeatures features(TCoreWebView2NewWindowRequestedEventArgs(args.Get()).WindowFeatures().Get());
  ASSERT_TRUE(features.Initialized());
  // The same record again, now all false and zero, so the values checked below must come from this
  // copy.
  features.CopyToRecord(record);
  EXPECT_TRUE(record.HasPosition);
  EXPECT_TRUE(record.HasSize);
  EXPECT_EQ(record.Left, 10u);
  EXPECT_EQ(record.Top, 20u);
  EXPECT_EQ(record.Width, 640u);
  EXPECT_EQ(record.Height, 480u);
  EXPECT_FALSE(record.ShouldDisplayMenuBar);
  EXPECT_TRUE(record.ShouldDisplayStatus);
  EXPECT_FALSE(record.ShouldDisplayToolbar);
  EXPECT_TRUE(record.ShouldDisplayScrollBars);
}

TEST_F(WVDownloadWrappers, ARequestReadsAndRewritesItsAddressAndMethod) {
  const auto args = MakeEventArgs<ICoreWebView2WebResourceRequestedEventArgs>(
      webview2test::TEventArgsKind::WebResourceRequested, QStringLiteral("https://example.test/page"));
  ASSERT_TRUE(args);
  TCoreWebView2WebResourceRequestRef request(TCoreWebView2WebResourceRequestedEventArgs(args.Get()).Request().Get());
  ASSERT_TRUE(request.Initialized());
  EXPECT_EQ(request.URI(), QStringLiteral("https://example.test/page"));
  EXPECT_EQ(request.Method(), QStringLiteral("GET"));
  // A plain GET carries no body, so there is no content stream, while the headers object is there.
  EXPECT_FALSE(request.Content());
  EXPECT_TRUE(request.Headers());
  request.SetURI(QStringLiteral("https://example.test/other"));
  request.SetMethod(QStringLiteral("POST"));
  EXPECT_EQ(request.URI(), QStringLiteral("https://example.test/other"));
  EXPECT_EQ(request.Method(), QStringLiteral("POST"));
  // Reading the method back could be satisfied by a value kept in the wrapper; the logged argument
  // of put_Method proves that it reached the runtime's object.
  EXPECT_EQ(LastArguments(QStringLiteral("ICoreWebView2WebResourceRequest"), QStringLiteral("put_Method"))
                .value(u"value")
                .toString(),
            QStringLiteral("POST"));

  // Writing over nothing must neither fail loudly nor be remembered: the address stays empty
  // afterwards.
  TCoreWebView2WebResourceRequestRef none(nullptr);
  none.SetURI(QStringLiteral("https://example.test/x"));
  EXPECT_TRUE(none.URI().isEmpty());
  EXPECT_TRUE(none.Method().isEmpty());
}

TEST_F(WVDownloadWrappers, ADownloadOverNothingReadsEmptyAndZeroAndKeepsItsId) {
  TCoreWebView2DownloadOperation download(nullptr, 42);
  EXPECT_FALSE(download.Initialized());
  // The id belongs to the wrapper and not to the runtime's object, so it is there even without
  // one.
  EXPECT_EQ(download.DownloadID(), 42);
  EXPECT_TRUE(download.URI().isEmpty());
  EXPECT_EQ(download.TotalBytesToReceive(), 0);
  EXPECT_EQ(download.BytesReceived(), 0);
  EXPECT_EQ(download.EstimatedEndTime(), 0.0);
  EXPECT_FALSE(download.Cancel());
  EXPECT_FALSE(download.Pause());
  // The owner is valid here, so the refusal comes from the missing operation.
  EXPECT_FALSE(download.AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_TRUE(CallLog().isEmpty());
}

TEST_F(WVDownloadWrappers, ADownloadReadsTheRuntimesValuesAndCancels) {
  // The wrapper gives the end time in local time. With the zone pinned to UTC the runtime's 21:00
  // is read back as 21:00 on any machine.
  const TPinnedTimeZone zone("UTC0");
  const auto operation = Operation();
  ASSERT_TRUE(operation);
  TCoreWebView2DownloadOperation download(operation.Get(), 0);
  EXPECT_EQ(download.URI(), QStringLiteral("https://example.test/file.bin"));
  EXPECT_EQ(download.MimeType(), QStringLiteral("application/octet-stream"));
  EXPECT_TRUE(download.ContentDisposition().contains(QStringLiteral("file.bin")));
  EXPECT_EQ(download.TotalBytesToReceive(), 1024);
  EXPECT_EQ(download.BytesReceived(), 0);
  EXPECT_TRUE(download.ResultFilePath().endsWith(QStringLiteral("file.bin")));
  EXPECT_EQ(download.State(), COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS);
  // 2026-12-29T21:00:00Z
  EXPECT_EQ(QDateTimeFromUTCDateTime(download.EstimatedEndTime()),
            QDateTime(QDate(2026, 12, 29), QTime(21, 0), Qt::UTC));
  // Cancelling changes the runtime's object, and the state, reason and resumability below are read
  // anew from it.
  EXPECT_TRUE(download.Cancel());
  EXPECT_EQ(download.State(), COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED);
  EXPECT_EQ(download.InterruptReason(), COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED);
  EXPECT_FALSE(download.CanResume());
  EXPECT_TRUE(Calls(kOperation).contains(QStringLiteral("Cancel")));
}

TEST_F(WVDownloadWrappers, TheEndTimeIsTheLocalTimeOfAnIsoTextAndZeroForAnythingElse) {
  // Written in the POSIX form, where -1 means one hour ahead of UTC. Summer time runs from the
  // last Sunday of March to the last Sunday of October.
  const TPinnedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Each call wraps a new scripted operation. The temporary lives until the end of the full
  // expression, so it is still there when the end time is read.
  const auto local = [](const QString& aText, bool aFail = false) {
    return TCoreWebView2DownloadOperation(com::MakeComObject<TEndTimeOperation>(aText, aFail).Get(), 0)
        .EstimatedEndTime();
  };
  // Summer time on that day (two hours), whatever the season of the test run.
  EXPECT_EQ(QDateTimeFromUTCDateTime(local(QStringLiteral("2022-07-01T12:00:00Z"))),
            QDateTime(QDate(2022, 7, 1), QTime(14, 0), Qt::UTC));
  // Winter adds one hour, 12:00 to 13:00, and the half second survives as 500 ms. Qt::UTC merely
  // labels the local clock reading, so that it is not shifted a second time.
  EXPECT_EQ(QDateTimeFromUTCDateTime(local(QStringLiteral("2022-01-01T12:00:00.500Z"))),
            QDateTime(QDate(2022, 1, 1), QTime(13, 0, 0, 500), Qt::UTC));
  // A word, an empty text and a well-shaped text with a month 13: each must give zero and not a
  // date rolled over into the next year.
  for (const QString& bad : {QStringLiteral("tomorrow"), QString(), QStringLiteral("2022-13-01T12:00:00Z")})
    EXPECT_EQ(local(bad), 0.0) << bad.toStdString();
  // The text is a good one, so the zero can only come from the failed call.
  EXPECT_EQ(local(QStringLiteral("2022-07-01T12:00:00Z"), true), 0.0);
}

TEST_F(WVDownloadWrappers, RegisteredEventsCarryTheDownloadIdAndAllThreeAreRemovedWhenFreed) {
  const auto operation = Operation();
  ASSERT_TRUE(operation);
  // Drops what creating the operation logged, so the comparison below sees the registrations
  // alone.
  Runtime().clearCallLog();
  {
    TCoreWebView2DownloadOperation download(operation.Get(), 7);
    // A refused null owner must not count as a registration, or the next call would fail.
    EXPECT_FALSE(download.AddAllBrowserEvents(nullptr));
    ASSERT_TRUE(download.AddAllBrowserEvents(&fBrowserEvents));
    EXPECT_FALSE(download.AddAllBrowserEvents(&fBrowserEvents)) << "registered once";
    // Three entries and not six: the repeated attempt just above did not reach the runtime.
    EXPECT_EQ(Calls(kOperation), (QStringList{"add_BytesReceivedChanged", "add_EstimatedEndTimeChanged",
                                              "add_StateChanged"}));
    EXPECT_TRUE(download.Pause());
    // The event arrives through the message loop, so the test pumps until it is recorded or the
    // time is up. The assert matters, as last() on an empty list is not allowed.
    ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, webview2test::kPumpMs));
    EXPECT_TRUE(fRecord.calls.last().startsWith(QStringLiteral("browser.HandleDownloadStateChanged(")));
    EXPECT_TRUE(fRecord.calls.last().endsWith(QStringLiteral(", 7)"))) << fRecord.calls.last().toStdString();
    Runtime().clearCallLog();
  }
  // The wrapper went out of scope at the brace above, and its destruction alone must have made
  // these three calls.
  EXPECT_EQ(Calls(kOperation), (QStringList{"remove_BytesReceivedChanged", "remove_EstimatedEndTimeChanged",
                                            "remove_StateChanged"}));
  // Nobody hears the download any more.
  fRecord.calls.clear();
  // Called on the operation itself, which the test still holds. Messages are pumped before the
  // check, so a handler left registered would have had its chance to record something.
  EXPECT_EQ(operation->Resume(), com::S_OK);
  (void)win::ProcessMessages();
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

}  // namespace
