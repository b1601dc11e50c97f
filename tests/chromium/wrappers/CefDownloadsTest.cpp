// The download handler with its item and callbacks: against structures the test
// plays in the runtime's place, and over a download the scripted copy plays.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <mutex>
#include <thread>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFDownloadHandler.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// The directory comes from the build as a string literal, so the two literals join into one path
// at compile time.
const char* const CDownloads = QUILL_SCENARIO_DIR "/downloads.json";

// Something of ours whose structure is not a download handler's.
class TNotAHandler : public TCefBaseRefCountedOwn {
 public:
  // The size is a download handler's, so a cast pointer to this structure fits wherever one is
  // expected, yet the object behind it is of another type. CanDownload is given it as a self that
  // is not the handler's own.
  TNotAHandler() : TCefBaseRefCountedOwn(sizeof(cef_download_handler_t)) {}
};

// A download item in the runtime's place whose times hold out-of-range fields.
class TRuntimeItem : public TCefBaseRefCountedOwn {
 public:
  TRuntimeItem() : TCefBaseRefCountedOwn(sizeof(cef_download_item_t)) {
    // The structure is filled with captureless lambdas, which convert to the plain function
    // pointers the runtime's structures hold. These two ignore self, since their answers are
    // fixed.
    auto* item = Data<cef_download_item_t>();
    item->get_start_time = [](cef_download_item_t*) {
      // Month 13 and hour 25 are past their ranges while the year, day and minute are within them,
      // so a reader that clamps field by field arrives at 31 December 2026, 23:30. The fields not
      // set here stay zero.
      cef_time_t time{};
      time.year = 2026;
      time.month = 13;
      time.day_of_month = 31;
      time.hour = 25;
      time.minute = 30;
      return time;
    };
    // Year, month and day are all zero here, each below its lowest valid value, which tries the
    // lower end of the clamping.
    item->get_end_time = [](cef_download_item_t*) { return cef_time_t{}; };
  }
};

// A before-download callback in the runtime's place: what Cont was handed.
class TRuntimeBeforeDownload : public TCefBaseRefCountedOwn {
 public:
  TRuntimeBeforeDownload() : TCefBaseRefCountedOwn(sizeof(cef_before_download_callback_t)) {
    Data<cef_before_download_callback_t>()->cont = [](cef_before_download_callback_t* aSelf,
                                                      const cef_string_t* aPath, int aShowDialog) {
      // The lambda captures nothing, so it finds its object through the structure it was called
      // with and leaves what it saw in that object's fields.
      auto* self = ObjectAs<TRuntimeBeforeDownload>(aSelf);
      // A null path is recorded as -1 and an empty one as 0, so the test can tell an empty record
      // from no record.
      self->PathLength = aPath != nullptr ? static_cast<int>(aPath->length) : -1;
      // This holds just for a record with a buffer whose first character is the terminator. A
      // length of 0 with a null buffer gives false.
      self->PathTerminated = aPath != nullptr && aPath->str != nullptr && aPath->str[0] == 0;
      self->ShowDialog = aShowDialog;
    };
  }
  // -2 differs from both the -1 of a null path and any real length, so a callback that never ran
  // shows up as such.
  int PathLength = -2;
  bool PathTerminated = false;
  int ShowDialog = -1;
};

class CefDownloads : public TCefBindingFixture {
 protected:
  // Declared before FCell, which is made with its address, so the component is built first and
  // destroyed last.
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

// Calls the member found in aStructure with aSelf as its object, so a test can pair a handler's
// function with a structure that is not its own. The browser is null throughout.
int CanDownload(cef_download_handler_t* aStructure, cef_download_handler_t* aSelf) {
  // The texts are named locals so that they outlive the records made from them for the length of
  // the call.
  const QString address = QStringLiteral("https://www.example.test/f.zip"), get = QStringLiteral("GET");
  const cef_string_t url = TextToCefString(address);
  const cef_string_t method = TextToCefString(get);
  return aStructure->can_download(aSelf, nullptr, &url, &method);
}

// The three cases run in a fixed order on one handler: a foreign self, the component's own
// answers, then the handler after RemoveReferences. The call counts build on each other, so a new
// call in between changes the later expectations.
TEST_F(CefDownloads, CanDownloadAnswersOneWithoutItsObjectWithoutTheEventAndAfterRemoveReferences) {
  const TRefPtr<TCustomDownloadHandler> handler = MakeCounted<TCustomDownloadHandler>(FCell);
  auto* structure = reinterpret_cast<cef_download_handler_t*>(handler->Wrap());
  const TRefPtr<TNotAHandler> other = MakeCounted<TNotAHandler>();
  auto* otherStructure = reinterpret_cast<cef_download_handler_t*>(other->Wrap());
  EXPECT_EQ(CanDownload(structure, otherStructure), 1);
  // Gives back the reference that Wrap handed out; the local pointer still holds the object
  // itself.
  otherStructure->base.release(&otherStructure->base);
  EXPECT_TRUE(FComponent.Calls().empty());

  // The component's own answer starts at true and stays so without OnCanDownload.
  FComponent.Answer(QStringLiteral("DoCanDownload"), true);
  EXPECT_EQ(CanDownload(structure, structure), 1);
  FComponent.Answer(QStringLiteral("DoCanDownload"), false);
  EXPECT_EQ(CanDownload(structure, structure), 0) << "the component's refusal";
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoCanDownload")), 2);
  // The missing browser is recorded as "null", and the address and method arrive as the texts that
  // CanDownload passed.
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "https://www.example.test/f.zip", "GET"}));

  // From here the component's last answer is still false, so the 1 expected next cannot have come
  // from it.
  handler->RemoveReferences();
  EXPECT_EQ(CanDownload(structure, structure), 1);
  structure->on_before_download(structure, nullptr, nullptr, nullptr, nullptr);
  structure->on_download_updated(structure, nullptr, nullptr, nullptr);
  // The two calls are those counted before; the three made since have added none.
  EXPECT_EQ(FComponent.Calls().size(), 2U) << "nothing reached the component after RemoveReferences";
  structure->base.release(&structure->base);
}

TEST_F(CefDownloads, OutOfRangeTimeFieldsAreClampedAndAnEmptyPathGoesAsAnEmptyRecord) {
  const TRefPtr<TRuntimeItem> runtimeItem = MakeCounted<TRuntimeItem>();
  // The wrapper takes over the reference that Wrap gives, so the test releases nothing by hand
  // here.
  const TRefPtr<ICefDownloadItem> item = TCefDownLoadItemRef::UnWrap(runtimeItem->Wrap());
  cef_time_t clamped{};
  clamped.year = 2026;
  clamped.month = 12;
  clamped.day_of_month = 31;
  clamped.hour = 23;
  clamped.minute = 30;
  EXPECT_DOUBLE_EQ(item->GetStartTime(), CefTimeToDateTime(clamped));
  EXPECT_GT(item->GetStartTime(), 0);
  // Dates count in days from 30 December 1899, and 1 January of year 1 lies 693593 days before
  // that.
  EXPECT_DOUBLE_EQ(item->GetEndTime(), -693593) << "an all-zero record is 1 January of year 1";

  const TRefPtr<TRuntimeBeforeDownload> runtimeCallback = MakeCounted<TRuntimeBeforeDownload>();
  const TRefPtr<ICefBeforeDownloadCallback> callback = TCefBeforeDownloadCallbackRef::UnWrap(runtimeCallback->Wrap());
  // The empty text must arrive as a record of length 0 with a readable terminator rather than as a
  // null pointer, and true must arrive as 1.
  callback->Cont(QString(), true);
  EXPECT_EQ(runtimeCallback->PathLength, 0);
  EXPECT_TRUE(runtimeCallback->PathTerminated);
  EXPECT_EQ(runtimeCallback->ShowDialog, 1);
}

// The component as the Chromium tab acts: it saves where the caller chose (here an
// empty path) and keeps the running download's callback for the download list.
class TDownloadingComponent : public TRecordingChromiumEvents {
 public:
  void DoBeforeDownload(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                        const QString& suggestedName, const TRefPtr<ICefBeforeDownloadCallback>& callback) override {
    // The recording comes first, since the test later compares the recorded names and threads with
    // the scenario's steps.
    TRecordingChromiumEvents::DoBeforeDownload(browser, downloadItem, suggestedName, callback);
    callback->Cont(QString(), false);
  }
  void DoDownloadUpdated(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                         const std::shared_ptr<ICefDownloadItemCallback>& callback) override {
    TRecordingChromiumEvents::DoDownloadUpdated(browser, downloadItem, callback);
    // The item is read while its event is still running and turned into texts, so the test thread
    // compares plain strings and never touches the item. The order here is the order of the
    // expected list.
    const QStringList fields{
        QString::number(downloadItem->IsValid()),      QString::number(downloadItem->IsInProgress()),
        QString::number(downloadItem->IsComplete()),   QString::number(downloadItem->IsCanceled()),
        QString::number(downloadItem->GetCurrentSpeed()), QString::number(downloadItem->GetPercentComplete()),
        QString::number(downloadItem->GetTotalBytes()), QString::number(downloadItem->GetReceivedBytes()),
        QString::number(downloadItem->GetId()),        downloadItem->GetUrl(),
        downloadItem->GetOriginalUrl()};
    // Both fields are set under one lock, so whoever finds Kept filled also finds the Fields of
    // the same event.
    const std::lock_guard lock(Lock);
    Fields = fields;
    Kept = callback;
  }
  std::mutex Lock;  // guards Fields and Kept
  QStringList Fields;
  std::shared_ptr<ICefDownloadItemCallback> Kept;
};

class CefScriptedDownloads : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedDownloads, TheKeptItemCallbackPausesResumesAndCancelsFromAnotherThread) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CDownloads));
  TDownloadingComponent component;
  // The answers are set before the cell and the client handler exist, so no event can arrive ahead
  // of them.
  component.Answer(QStringLiteral("MustCreateDownloadHandler"), true);
  component.Answer(QStringLiteral("DoCanDownload"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  // Taken on the runtime's UI thread and compared at the end with the thread of each recorded
  // event.
  std::thread::id ui;
  ASSERT_TRUE(RunOnCefUi([&] { ui = std::this_thread::get_id(); }));
  {
    // The browser lives in this inner block, so the test's reference to it is gone before
    // cef_shutdown runs.
    const TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), false);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitUntil([&] {
      const std::lock_guard lock(component.Lock);
      return component.Kept != nullptr;
    }));
    std::shared_ptr<ICefDownloadItemCallback> kept;
    {
      const std::lock_guard lock(component.Lock);
      // Moves the callback out, leaving the component's slot empty, so that the reset further down
      // drops the reference from the test's side.
      kept = std::exchange(component.Kept, nullptr);
      // In order: valid, in progress, not complete, not cancelled, speed 2048, 40 percent, 1000
      // bytes in total, 400 received, identifier 7, then the two addresses. 400 of 1000 bytes
      // agrees with the 40 percent.
      EXPECT_EQ(component.Fields,
                QStringList({"1", "1", "0", "0", "2048", "40", "1000", "400", "7",
                             "https://www.example.test/files/report.pdf", "https://www.example.test/get?file=report"}));
    }
    // The download list calls it from its own threads.
    std::thread list([&] {
      kept->Pause();
      kept->Resume();
      kept->Cancel();
    });
    // The thread captured kept by reference, so it must have ended before kept is reset.
    list.join();
    kept.reset();
    // Four steps are awaited because the record read below has one entry for each of them.
    ASSERT_TRUE(WaitScenarioPlayed(4));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  const QJsonArray record = ScriptedScenarioRecord();
  ASSERT_EQ(record.size(), 4);
  EXPECT_EQ(record.at(0)["answer"].toInt(), 1);
  EXPECT_EQ(record.at(1)["later"].toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}, {"download_path", ""}, {"show_dialog", 0}}}));
  QStringList calls;
  for (const QJsonValue& call : record.at(2)["later"].toArray()) calls << call["call"].toString();
  EXPECT_EQ(calls, QStringList({"pause", "resume", "cancel"}));
  EXPECT_TRUE(record.at(3)["delivered"].toBool()) << "the page went on after the kept callbacks";

  QStringList events;
  for (const TChromiumEventCall& call : component.Calls()) {
    // The component also records questions such as MustCreateDownloadHandler; just the Do events
    // are compared in order and checked for their thread.
    if (!call.Name.startsWith(QLatin1String("Do"))) continue;
    events << call.Name;
    EXPECT_EQ(call.Thread, ui) << call.Name.toStdString();
  }
  EXPECT_EQ(events, QStringList({"DoCanDownload", "DoBeforeDownload", "DoDownloadUpdated", "DoCanDownload"}));
  // The cell is cleared while the component it was made with is still alive, and before the
  // runtime shuts down.
  cell->Clear();
  GCefExports.cef_shutdown();
}

}  // namespace
