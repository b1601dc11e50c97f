// The callbacks the runtime calls once when a PDF print, a file dialog it showed
// or some other job of the program ended, played in the runtime's place.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>
#include <stdexcept>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFCompletionCallback.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFPdfPrintCallback.h"
#include "chromium/wrappers/uCEFRunFileDialogCallback.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Drives callback objects from the runtime's side: a test takes the C structure out of a wrapper,
// calls its function pointer, gives the reference back and then looks at who was told. The custom
// forms report to a component through an events cell and do so once, while the Fast forms call
// their procedure every time they are called. In the last test a scripted browser makes the calls
// itself. Its answers come later and from other threads, so they are collected under a lock and
// waited for, and the browser is closed before shutdown.
const char* const CHostCalls = QUILL_SCENARIO_DIR "/host-calls.json";

class CefOneShotCallbacks : public TCefBindingFixture {
 protected:
  // Stands before the cell because the cell is made from its address. Members are destroyed in
  // reverse order, so the component also outlives the fixture's reference to the cell.
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

// Works for any structure whose base member carries release. The structure must not be used after
// the call, since this may have been its last reference.
template <class TStruct>
void Release(TStruct* aStructure) {
  aStructure->base.release(&aStructure->base);
}

// The runtime reports each finish through the structure, then gives its reference back.
void RuntimePrintsFinish(const TRefPtr<ICefPdfPrintCallback>& aCallback, std::initializer_list<int> aOks) {
  auto* structure = CefGetData<cef_pdf_print_callback_t>(aCallback);
  const QString path = QStringLiteral("/tmp/page.pdf");
  for (const int ok : aOks) {
    const cef_string_t view = TextToCefString(path);
    // The number is passed on unchanged, so a test can send values such as 2 or 7 and see them
    // read as true.
    structure->on_pdf_print_finished(structure, &view, ok);
  }
  Release(structure);
}

void RuntimeCompletes(const TRefPtr<ICefCompletionCallback>& aCallback, int aTimes) {
  auto* structure = CefGetData<cef_completion_callback_t>(aCallback);
  // All calls go through one structure and one reference, which is what lets a test see whether a
  // second completion is ignored.
  for (int time = 0; time < aTimes; ++time) structure->on_complete(structure);
  Release(structure);
}

TEST_F(CefOneShotCallbacks, APdfPrintReachesTheComponentOnceWithOkReadFromAnyNonZero) {
  // Of the three calls made here two may arrive. The first callback delivers its 0 as false and
  // drops the 2 that follows; the fresh one delivers its 2 as true.
  RuntimePrintsFinish(MakeCounted<TCefCustomPDFPrintCallBack>(FCell), {0, 2});
  RuntimePrintsFinish(MakeCounted<TCefCustomPDFPrintCallBack>(FCell), {2});
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoPdfPrintFinished")), 2) << "the second call of the first is ignored";
  EXPECT_EQ(FComponent.Calls()[0].Arguments, QStringList({"false"}));
  EXPECT_EQ(FComponent.Calls()[1].Arguments, QStringList({"true"}));
}

TEST_F(CefOneShotCallbacks, TheFastPdfCallbackGetsThePathAndWithoutAProcedureDoesNothing) {
  QStringList finishes;
  // There is no limit to one delivery here: 7 arrives as ok, and the 0 after it still arrives as
  // failed.
  RuntimePrintsFinish(MakeCounted<TCefFastPdfPrintCallback>([&](const QString& aPath, bool aOk) {
                        finishes << aPath + (aOk ? QStringLiteral(" ok") : QStringLiteral(" failed"));
                      }),
                      {7, 0});
  EXPECT_EQ(finishes, QStringList({"/tmp/page.pdf ok", "/tmp/page.pdf failed"}));
  // A callback may be made with an empty procedure; the finish then has to pass without calling
  // anything.
  RuntimePrintsFinish(MakeCounted<TCefFastPdfPrintCallback>(TOnPdfPrintFinishedProc()), {1});
  // A null path record reads as an empty text.
  QString path = QStringLiteral("unset");
  // The path starts as "unset", so an empty text afterwards shows that the procedure was really
  // called with the null record.
  auto* structure = CefGetData<cef_pdf_print_callback_t>(TRefPtr<ICefPdfPrintCallback>(
      MakeCounted<TCefFastPdfPrintCallback>([&](const QString& aPath, bool) { path = aPath; })));
  structure->on_pdf_print_finished(structure, nullptr, 1);
  Release(structure);
  EXPECT_EQ(path, QString());
  // These callbacks were given no cell, so the component must have heard nothing of them.
  EXPECT_TRUE(FComponent.Calls().empty());
}

TEST_F(CefOneShotCallbacks, ADismissedFileDialogHandsItsPathsInOrderAndAnEmptyOrNullListAsNoFiles) {
  std::vector<QStringList> dismissals;
  const TRefPtr<ICefRunFileDialogCallback> callback =
      MakeCounted<TCefFastRunFileDialogCallback>([&](const QStringList& aPaths) { dismissals.push_back(aPaths); });
  auto* structure = CefGetData<cef_run_file_dialog_callback_t>(callback);
  // One list serves two calls, first empty and then with two paths, so the callback must neither
  // free nor change it.
  cef_string_list_t list = GCefExports.cef_string_list_alloc();
  structure->on_file_dialog_dismissed(structure, list);
  for (const QString& path : {QStringLiteral("/home/ann/a.txt"), QStringLiteral("/home/ann/Bücher.pdf")}) {
    const cef_string_t view = TextToCefString(path);
    GCefExports.cef_string_list_append(list, &view);
  }
  structure->on_file_dialog_dismissed(structure, list);
  structure->on_file_dialog_dismissed(structure, nullptr);
  // The list belongs to the test and is freed before the results are compared. The paths in
  // dismissals must therefore be copies of their own.
  GCefExports.cef_string_list_free(list);
  Release(structure);
  ASSERT_EQ(dismissals.size(), 3U);
  EXPECT_TRUE(dismissals[0].isEmpty());
  EXPECT_EQ(dismissals[1], QStringList({"/home/ann/a.txt", "/home/ann/Bücher.pdf"}));
  EXPECT_TRUE(dismissals[2].isEmpty());
}

TEST_F(CefOneShotCallbacks, AFailingFileDialogProcedureIsReportedAtTheRuntimesEdgeAndTheListFreed) {
  TLogCapture log;
  const TRefPtr<ICefRunFileDialogCallback> callback = MakeCounted<TCefFastRunFileDialogCallback>(
      [](const QStringList&) { throw std::runtime_error("no dialog today"); });
  auto* structure = CefGetData<cef_run_file_dialog_callback_t>(callback);
  cef_string_list_t list = GCefExports.cef_string_list_alloc();
  const QString path = QStringLiteral("/tmp/x");
  const cef_string_t view = TextToCefString(path);
  GCefExports.cef_string_list_append(list, &view);
  // An exception must not travel through a C function into the runtime. It has to be caught inside
  // this call, so that the lines below still run and free the list.
  structure->on_file_dialog_dismissed(structure, list);
  GCefExports.cef_string_list_free(list);
  Release(structure);
  // One warning is expected, made up of the structure's function name, " error : " and the text of
  // the exception.
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("cef_run_file_dialog_callback_on_file_dialog_dismissed "
                                                            "error : no dialog today"))
                .size(),
            1);
}

TEST_F(CefOneShotCallbacks, EachCompletionSubclassRaisesItsOwnEventOnceAndReportsUnderItsName) {
  // One row per subclass: Make builds a fresh callback, Event is the call the component should
  // record, and Where is the name expected in the log when that call throws.
  struct TRow {
    TRefPtr<ICefCompletionCallback> (*Make)(const TCefEventsCellRef&);
    const char* Event;
    const char* Where;
  };
  const std::vector<TRow> rows = {
      {[](const TCefEventsCellRef& aCell) -> TRefPtr<ICefCompletionCallback> {
         // The lambdas capture nothing and therefore fit the plain function pointer in TRow. Their
         // return type is written out so that they all match it, although each makes a different
         // class.
         return MakeCounted<TCefFlushStoreCompletionCallback>(aCell);
       },
       "DoCookiesFlushed", "TCefFlushStoreCompletionCallback.OnComplete"},
      {[](const TCefEventsCellRef& aCell) -> TRefPtr<ICefCompletionCallback> {
         return MakeCounted<TCefClearCertificateExceptionsCompletionCallback>(aCell);
       },
       "DoCertificateExceptionsCleared", "TCefClearCertificateExceptionsCompletionCallback.OnComplete"},
      {[](const TCefEventsCellRef& aCell) -> TRefPtr<ICefCompletionCallback> {
         return MakeCounted<TCefClearHttpAuthCredentialsCompletionCallback>(aCell);
       },
       "DoHttpAuthCredentialsCleared", "TCefClearHttpAuthCredentialsCompletionCallback.OnComplete"},
      {[](const TCefEventsCellRef& aCell) -> TRefPtr<ICefCompletionCallback> {
         return MakeCounted<TCefCloseAllConnectionsCompletionCallback>(aCell);
       },
       "DoAllConnectionsClosed", "TCefCloseAllConnectionsCompletionCallback.OnComplete"},
  };
  // Each callback is completed twice, yet its event must be counted once.
  for (const TRow& row : rows) RuntimeCompletes(row.Make(FCell), 2);
  for (const TRow& row : rows) EXPECT_EQ(FComponent.CountOf(QString::fromLatin1(row.Event)), 1) << row.Event;

  // A throwing component is reported once under the class's name; the second call
  // is silent, and the base class raises nothing at all.
  TLogCapture log;
  // The hook throws the operation's own name. The expected warning can thus be put together from
  // the row, for example "TCefFlushStoreCompletionCallback.OnComplete error : DoCookiesFlushed".
  FComponent.SetHook([](const QString& aOperation) { throw std::runtime_error(aOperation.toStdString()); });
  RuntimeCompletes(MakeCounted<TCefCustomCompletionCallback>(FCell), 1);
  // Make gives new objects, so the deliveries of the first round do not use up those of this one.
  // The second completion must stay silent even though the first one threw.
  for (const TRow& row : rows) RuntimeCompletes(row.Make(FCell), 2);
  for (const TRow& row : rows)
    EXPECT_EQ(log.WarningsOf("quill.chromium", QString::fromLatin1(row.Where) + QStringLiteral(" error : ") +
                                                   QString::fromLatin1(row.Event))
                  .size(),
              1)
        << row.Where;
  // One warning for each of the four rows; the base class, completed above with the same hook set,
  // adds none.
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 4);
  // Four calls from the first round and four from this one. The component records a call even when
  // its hook then throws.
  EXPECT_EQ(FComponent.Calls().size(), 8U);
}

TEST_F(CefOneShotCallbacks, AfterTheCellIsClearedTheCustomFormsRaiseNothing) {
  const TRefPtr<ICefPdfPrintCallback> print = MakeCounted<TCefCustomPDFPrintCallBack>(FCell);
  const TRefPtr<ICefCompletionCallback> flush = MakeCounted<TCefFlushStoreCompletionCallback>(FCell);
  // Both callbacks were made while the component was still there. They must look into the cell
  // when they deliver and not remember what it held when they were made.
  FCell->Clear();
  RuntimePrintsFinish(print, {1});
  RuntimeCompletes(flush, 1);
  EXPECT_TRUE(FComponent.Calls().empty());
  // The Fast completion calls its procedure each time.
  int completions = 0;
  // This form has no cell, so clearing it changes nothing, and two completions give two calls.
  RuntimeCompletes(MakeCounted<TCefFastCompletionCallback>([&] { ++completions; }), 2);
  EXPECT_EQ(completions, 2);
}

class CefScriptedOneShotCallbacks : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedOneShotCallbacks, TheHostsProcedureFormsAndTheComponentsPdfCallbackHearTheirEnds) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CHostCalls));
  TRecordingChromiumEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    const TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), true);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitScenarioPlayed(7));
    const TRefPtr<ICefBrowserHost> host = browser->GetHost();
    std::mutex lock;  // guards the answers the runtime's threads write
    QStringList ends;
    const cef_pdf_print_settings_t settings{};
    // This print answers only through the component, so it adds nothing to ends; the wait below
    // counts its event separately.
    host->PrintToPdf(folder.filePath(QStringLiteral("custom.pdf")), &settings,
                     MakeCounted<TCefCustomPDFPrintCallBack>(cell));
    host->PrintToPdfProc(folder.filePath(QStringLiteral("fast.pdf")), &settings, [&](const QString& aPath, bool aOk) {
      const std::lock_guard guard(lock);
      // The temporary folder has a different name in each run. Taking the path relative to it
      // leaves a fixed text, "fast.pdf ok", to compare with.
      ends << QDir(folder.path()).relativeFilePath(aPath) + (aOk ? QStringLiteral(" ok") : QStringLiteral(" failed"));
    });
    host->RunFileDialogProc(FILE_DIALOG_OPEN_MULTIPLE, QStringLiteral("Open"), QString(), {},
                            [&](const QStringList& aPaths) {
                              const std::lock_guard guard(lock);
                              // Joining the paths with a bar keeps their number and order visible
                              // in a single string.
                              ends << aPaths.join(QLatin1Char('|'));
                            });
    // The two prints and the dialog finish on their own time. The wait ends when both procedures
    // have written their line and the component has its one event, reading ends under the lock
    // each time.
    ASSERT_TRUE(WaitUntil([&] {
      const std::lock_guard guard(lock);
      return ends.size() == 2 && component.CountOf(QStringLiteral("DoPdfPrintFinished")) == 1;
    }));
    {
      const std::lock_guard guard(lock);
      // Nothing fixes whether the print or the dialog ends first, so the lines are sorted. The
      // paths come first because a slash sorts before a letter.
      ends.sort();
      EXPECT_EQ(ends, QStringList({"/home/quill/a.txt|/home/quill/b.txt", "fast.pdf ok"}));
    }
    EXPECT_EQ(component.Calls().back().Arguments, QStringList({"true"}));
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("custom.pdf")));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  // Cuts the component off before the shutdown, so that a late call from the runtime finds an
  // empty cell.
  cell->Clear();
  GCefExports.cef_shutdown();
}

}  // namespace
