// A download a scenario step starts: held while the owner's deferral is open, then the
// bytes move forward (BytesReceivedChanged, EstimatedEndTimeChanged) and the file is
// written where the answer said; cancelled, paused, taken over or unwritable.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace webview2test {
namespace {

using TDownloadStartingHandler =
    TViewEventHandler<ICoreWebView2DownloadStartingEventHandler, ICoreWebView2DownloadStartingEventArgs>;
using TDialogHandler = TViewEventHandler<ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler, IUnknown>;
// The events of a download operation share one signature, with the operation and not the view as
// sender, so only the handler interface varies.
template <typename Handler>
using TOperationHandler = TTestHandler<Handler, ICoreWebView2DownloadOperation*, IUnknown*>;
using TBytesHandler = TOperationHandler<ICoreWebView2BytesReceivedChangedEventHandler>;
using TEndTimeHandler = TOperationHandler<ICoreWebView2EstimatedEndTimeChangedEventHandler>;
using TStateHandler = TOperationHandler<ICoreWebView2StateChangedEventHandler>;

// What the owner does with a download when it starts.
struct TAnswer {
  // Labels the row in failure output; Start and Answer do not use it.
  const char* name;
  // When set, Start takes a deferral and gives no answer. The test then has to call Answer and
  // Complete itself, in that order.
  bool defer = false;
  bool cancel = false;
  // True unless a row says otherwise, because an unhandled download opens the runtime's own
  // dialog, which the table below counts.
  bool handled = true;
  const char* resultFile = "out.txt";  // in the fixture's folder; null: not set
  // Pauses from inside the first BytesReceivedChanged, so the download stops after one chunk.
  bool pauseOnFirstBytes = false;
};

// The owner's side of one download: its handlers on the operation.
struct TWatchedDownload {
  // Kept beyond the event so that a deferred answer can still be written to the same arguments.
  com::TComPtr<ICoreWebView2DownloadStartingEventArgs> args;
  com::TComPtr<ICoreWebView2DownloadOperation> operation;
  com::TComPtr<ICoreWebView2Deferral> deferral;
  com::TComPtr<TBytesHandler> bytes;
  com::TComPtr<TEndTimeHandler> endTime;
  com::TComPtr<TStateHandler> state;
  // With 15 bytes in three chunks a full download leaves 5, 10, 15 here; the length of the list
  // also tells how many chunks have moved.
  std::vector<std::int64_t> received;  // bytes received as each change came

  // Starts from -1, which is no state at all, so a getter that fails without writing cannot pass
  // for a real one.
  [[nodiscard]] COREWEBVIEW2_DOWNLOAD_STATE State() const {
    auto value = static_cast<COREWEBVIEW2_DOWNLOAD_STATE>(-1);
    EXPECT_EQ(operation->get_State(&value), com::S_OK);
    return value;
  }
};

// Start plays a scenario with one download and returns once the owner's DownloadStarting handler
// has run. By then the operation is in TWatchedDownload and the answer is either given or held by
// a deferral; the test pumps from there to the state it expects. The browser and the dialog
// handler are members, replaced by each Start, so one test can run several downloads in turn.
class WebView2DownloadSteps : public WebView2Scenarios {
 protected:
  // A browser whose steps start one download of aContent, answered as aAnswer says.
  void Start(const TAnswer& aAnswer, TWatchedDownload& aDownload) {
    // The content is 15 bytes long, which three chunks divide into steps of five.
    QJsonObject step = Step("download", "starting",
                            {{"uri", "https://example.test/file.txt"},
                             {"mime_type", "text/plain"},
                             {"content", "hello, download"},
                             {"chunks", 3}});
    step.insert(QStringLiteral("wait"), 5000);
    // The second step serves as a marker: its record appears only after the scenario has moved
    // past the download, so one record means the download still holds it up.
    UseScenario({step, Step("page", "status_bar_text", {{"text", "after the download"}})});
    fBrowser = Browser();
    ASSERT_TRUE(fBrowser.webView);
    // The answer is captured by value because the handlers outlive this call, and a caller may
    // pass a temporary, as Start({"dropped"}, download) does. The download is captured by
    // reference, so the variable has to live as long as its events may come.
    auto handler = com::MakeComObject<TDownloadStartingHandler>(
        [&, aAnswer](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* aArgs) {
          // The event only lends its arguments, so a reference of one's own is taken to keep them.
          aDownload.args = com::TComPtr<ICoreWebView2DownloadStartingEventArgs>::Retain(aArgs);
          EXPECT_EQ(aArgs->get_DownloadOperation(aDownload.operation.Put()), com::S_OK);
          EventRegistrationToken token;
          aDownload.bytes = com::MakeComObject<TBytesHandler>([&, aAnswer](ICoreWebView2DownloadOperation* aOp, IUnknown*) {
            std::int64_t received = 0;
            EXPECT_EQ(aOp->get_BytesReceived(&received), com::S_OK);
            aDownload.received.push_back(received);
            // Tested against the size just after the append, so only the first change pauses; the
            // changes after a Resume pass through.
            if (aAnswer.pauseOnFirstBytes && aDownload.received.size() == 1) {
              EXPECT_EQ(aOp->Pause(), com::S_OK);
            }
            return com::S_OK;
          });
          aDownload.endTime = com::MakeComObject<TEndTimeHandler>();
          aDownload.state = com::MakeComObject<TStateHandler>();
          // The operation's handlers are attached before any answer is given, so no change that
          // follows from the answer is missed.
          EXPECT_EQ(aDownload.operation->add_BytesReceivedChanged(aDownload.bytes.Get(), &token), com::S_OK);
          EXPECT_EQ(aDownload.operation->add_EstimatedEndTimeChanged(aDownload.endTime.Get(), &token), com::S_OK);
          EXPECT_EQ(aDownload.operation->add_StateChanged(aDownload.state.Get(), &token), com::S_OK);
          if (aAnswer.defer) {
            EXPECT_EQ(aArgs->GetDeferral(aDownload.deferral.Put()), com::S_OK);
          } else {
            Answer(aAnswer, *aArgs);
          }
          return com::S_OK;
        });
    EventRegistrationToken token;
    auto view4 = As<ICoreWebView2_4>(fBrowser.webView);
    ASSERT_TRUE(view4);
    ASSERT_EQ(view4->add_DownloadStarting(handler.Get(), &token), com::S_OK);
    // A fresh counter for each Start, which lets the table below expect 0 or 1 for each row
    // instead of a running total.
    fDialog = com::MakeComObject<TDialogHandler>();
    auto view9 = As<ICoreWebView2_9>(fBrowser.webView);
    ASSERT_TRUE(view9);
    ASSERT_EQ(view9->add_IsDefaultDownloadDialogOpenChanged(fDialog.Get(), &token), com::S_OK);
    // Played only now, with both subscriptions in place; a download started earlier could find no
    // handler.
    Play(fBrowser.webView);
    ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() == 1; }, kPumpMs));
  }

  // Writes only what the answer asks for. A null file name leaves the path alone, and a false flag
  // makes no call at all, so the call log counts just the answers really given.
  void Answer(const TAnswer& aAnswer, ICoreWebView2DownloadStartingEventArgs& aArgs) {
    if (aAnswer.resultFile) {
      EXPECT_EQ(aArgs.put_ResultFilePath(Wide(fFolder.filePath(QLatin1String(aAnswer.resultFile)))), com::S_OK);
    }
    if (aAnswer.cancel) {
      EXPECT_EQ(aArgs.put_Cancel(1), com::S_OK);
    }
    if (aAnswer.handled) {
      EXPECT_EQ(aArgs.put_Handled(1), com::S_OK);
    }
  }

  // The controller is closed before the references go and before the base class cleans up. It may
  // be null, because the table test has closed and cleared its browser already.
  void TearDown() override {
    if (fBrowser.controller) (void)fBrowser.controller->Close();
    fBrowser = {};
    WebView2Scenarios::TearDown();
  }

  TBrowser fBrowser;
  com::TComPtr<TDialogHandler> fDialog;
};

TEST_F(WebView2DownloadSteps, ADownloadHeldByItsDeferralResumesAndWritesTheResultPath) {
  TWatchedDownload download;
  const TAnswer answer{"deferred", true};
  Start(answer, download);
  ASSERT_TRUE(download.deferral);
  (void)win::ProcessMessages();
  // The pump above gave the next step and the first bytes their chance to appear; that neither did
  // shows the deferral holding both.
  ASSERT_EQ(Record().size(), 1) << "the next step waits for the answer";
  EXPECT_TRUE(download.received.empty()) << "no byte moves while the deferral is open";
  const QString path = fFolder.filePath(QStringLiteral("out.txt"));
  EXPECT_FALSE(QFile::exists(path));

  // The answer must be on the arguments before Complete, since completing the deferral is what
  // lets the download read it.
  Answer(answer, *download.args.Get());
  ASSERT_EQ(download.deferral->Complete(), com::S_OK);
  const QJsonArray records = WaitForRecords(2);
  // The "later" list of a step's record grows as things happen: entry 0 is the owner's answer,
  // entry 1 the finish.
  const QJsonObject answered = records.at(0).toObject().value("later").toArray().at(0).toObject();
  EXPECT_FALSE(answered.value("cancel").toBool());
  EXPECT_TRUE(answered.value("handled").toBool());
  EXPECT_EQ(answered.value("result_file_path").toString(), path);

  ASSERT_TRUE(win::RunUntil([&] { return download.State() == COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED; }, kPumpMs));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("hello, download"));
  EXPECT_EQ(download.received, (std::vector<std::int64_t>{5, 10, 15})) << "three steps forward";
  EXPECT_GE(download.endTime->Calls(), 1);
  // The state changes just once on this path, into completed.
  EXPECT_EQ(download.state->Calls(), 1);
  EXPECT_EQ(fDialog->Calls(), 0) << "a handled download shows no dialog of the runtime's";
  // Record() is read again, because the records fetched above are a copy from the moment the
  // second step was recorded, and the finish may be added to the first after that.
  ASSERT_TRUE(win::RunUntil(
      [&] { return Record().at(0).toObject().value("later").toArray().size() == 2; }, kPumpMs));
  const QJsonObject finished = Record().at(0).toObject().value("later").toArray().at(1).toObject();
  EXPECT_EQ(finished.value("call").toString(), QStringLiteral("finished"));
  EXPECT_EQ(finished.value("bytes_received").toInt(), 15);

  const QJsonArray paths = CallsTo(QStringLiteral("put_ResultFilePath"));
  ASSERT_EQ(paths.size(), 1);
  EXPECT_EQ(paths.at(0).toObject().value("arguments").toObject().value("value").toString(), path);
  EXPECT_EQ(CallsTo(QStringLiteral("put_Handled")).size(), 1);
  EXPECT_EQ(CallsTo(QStringLiteral("Complete")).size(), 1);
}

// The runtime, not the owner, keeps a download going: an owner that lets go of the
// operation and its arguments still gets the file.
TEST_F(WebView2DownloadSteps, ADownloadWhoseOperationTheOwnerDropsStillCompletes) {
  TWatchedDownload download;
  Start({"dropped"}, download);
  // Lets go of the arguments, the operation and the handlers, so the scenario's record is what
  // remains to show the end. The variable itself stays in scope, because the subscribed bytes
  // handler still appends to its list.
  download = {};
  const QString path = fFolder.filePath(QStringLiteral("out.txt"));
  ASSERT_TRUE(win::RunUntil(
      [&] { return Record().at(0).toObject().value("later").toArray().size() == 2; }, kPumpMs));
  const QJsonObject finished = Record().at(0).toObject().value("later").toArray().at(1).toObject();
  EXPECT_EQ(finished.value("call").toString(), QStringLiteral("finished"));
  EXPECT_EQ(finished.value("state").toInt(), COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("hello, download"));
}

// How a download ends by the owner's answer: each row one fresh download.
TEST_F(WebView2DownloadSteps, CancelledPausedUntakenAndUnwritableDownloadsEndAsTheyShould) {
  struct TRow {
    TAnswer answer;
    // The state to wait for. For the paused row it is a resting point and not the end, which is
    // why that row goes on below.
    COREWEBVIEW2_DOWNLOAD_STATE state;
    COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason;
    bool written;
    bool dialog;
  };
  // The initialisers follow the field order of TAnswer: name, defer, cancel, handled, result file,
  // pause. So "untaken" only turns handled off, and "unwritable" keeps it on but names a file in a
  // folder that does not exist.
  const TRow rows[] = {
      {{"cancelled", false, true}, COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
       COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED, false, false},
      {{"untaken", false, false, false}, COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED, COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE,
       true, true},
      {{"unwritable", false, false, true, "missing/out.txt"}, COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
       COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_FAILED, false, false},
      {{"paused", false, false, true, "out.txt", true}, COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
       COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_PAUSED, false, false},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.answer.name);
    // The rows share one folder. Without this the file written by "untaken" would still be there
    // when "unwritable" checks that none exists.
    QFile::remove(fFolder.filePath(QStringLiteral("out.txt")));
    TWatchedDownload download;
    Start(row.answer, download);
    ASSERT_TRUE(win::RunUntil([&] { return download.State() == row.state; }, kPumpMs));
    (void)WaitForRecords(2);
    (void)win::ProcessMessages();
    // Starts outside the reasons expected below, so a getter that writes nothing fails the
    // comparison.
    COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason = -1;
    EXPECT_EQ(download.operation->get_InterruptReason(&reason), com::S_OK);
    EXPECT_EQ(reason, row.reason);
    EXPECT_EQ(QFile::exists(fFolder.filePath(QStringLiteral("out.txt"))), row.written);
    EXPECT_EQ(fDialog->Calls(), row.dialog ? 1 : 0);
    if (row.answer.pauseOnFirstBytes) {
      // Paused after the first bytes: it waits, and goes on to the end when resumed.
      EXPECT_EQ(download.received.size(), 1u);
      // The paused download has moved 5 of 15 bytes, one change. Resuming brings the changes at 10
      // and 15, three in all, and only then is the file there.
      ASSERT_EQ(download.operation->Resume(), com::S_OK);
      ASSERT_TRUE(
          win::RunUntil([&] { return download.State() == COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED; }, kPumpMs));
      EXPECT_EQ(download.received.size(), 3u);
      EXPECT_TRUE(QFile::exists(fFolder.filePath(QStringLiteral("out.txt"))));
    }
    if (row.answer.cancel) {
      EXPECT_TRUE(download.received.empty());
    }
    (void)fBrowser.controller->Close();
    // Each row ends with its browser closed and released, so the next Start begins with a new one.
    fBrowser = {};
  }
  // The log runs across all rows, and only the cancelled one calls put_Cancel.
  EXPECT_EQ(CallsTo(QStringLiteral("put_Cancel")).size(), 1);
}

}  // namespace
}  // namespace webview2test
