// The file-dialog and script-dialog handlers with their kept callbacks: against
// structures the test plays in the runtime's place, and over dialogs the scripted
// copy's page asks for.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDialogHandler.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "chromium/wrappers/uCEFJsDialogHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

const char* const CDialogs = QUILL_SCENARIO_DIR "/dialogs.json";

class TNotAHandler : public TCefBaseRefCountedOwn {
 public:
  TNotAHandler() : TCefBaseRefCountedOwn(sizeof(cef_jsdialog_handler_t)) {}
};

// The runtime asks for an alert with the suppress flag set to aFlag; the answer
// and the flag as the runtime reads them back.
std::pair<int, int> RuntimeAsks(cef_jsdialog_handler_t* aStructure, cef_jsdialog_handler_t* aSelf, int aFlag) {
  const QString origin = QStringLiteral("https://www.example.test/");
  const cef_string_t originView = TextToCefString(origin);
  const QString hello = QStringLiteral("Hello");
  const cef_string_t message = TextToCefString(hello);
  int flag = aFlag;
  const int result =
      aStructure->on_jsdialog(aSelf, nullptr, &originView, JSDIALOGTYPE_ALERT, &message, nullptr, nullptr, &flag);
  return {result, flag};
}

// The component as it acts when it has no valid browser:
// the dialog is suppressed and not shown.
class TNoBrowserComponent : public TRecordingChromiumEvents {
 public:
  bool DoJsdialog(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, TCefJsDialogType dialogType,
                  const QString& messageText, const QString& defaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& callback, bool& suppressMessage) override {
    (void)TRecordingChromiumEvents::DoJsdialog(browser, originUrl, dialogType, messageText, defaultPromptText,
                                               callback, suppressMessage);
    suppressMessage = true;
    return false;
  }
};

class CefDialogs : public TCefBindingFixture {
 protected:
  TNoBrowserComponent FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

TEST_F(CefDialogs, TheSuppressFlagAlwaysGoesBackAsOneOrZero) {
  const TRefPtr<TCustomJsDialogHandler> handler = MakeCounted<TCustomJsDialogHandler>(FCell);
  auto* structure = reinterpret_cast<cef_jsdialog_handler_t*>(handler->Wrap());
  const TRefPtr<TNotAHandler> other = MakeCounted<TNotAHandler>();
  auto* otherStructure = reinterpret_cast<cef_jsdialog_handler_t*>(other->Wrap());
  // Without its object: the runtime's own flag, as 1 or 0.
  EXPECT_EQ(RuntimeAsks(structure, otherStructure, 5), std::make_pair(0, 1));
  EXPECT_EQ(RuntimeAsks(structure, otherStructure, 0), std::make_pair(0, 0));
  EXPECT_TRUE(FComponent.Calls().empty());
  // A component without a valid browser suppresses the dialog.
  EXPECT_EQ(RuntimeAsks(structure, structure, 0), std::make_pair(0, 1));
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoJsdialog")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments,
            QStringList({"null", "https://www.example.test/", "0", "Hello", "", "null", "false"}))
      << "the flag reaches the component cleared";
  // Once the cell is cleared: not handled, not suppressed, whatever the runtime passed.
  FCell->Clear();
  EXPECT_EQ(RuntimeAsks(structure, structure, 9), std::make_pair(0, 0));
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoJsdialog")), 1);
  otherStructure->base.release(&otherStructure->base);
  structure->base.release(&structure->base);
}

TEST_F(CefDialogs, AFileDialogWithNoFiltersPassesAnEmptyListAndAThrowingEventIsReportedOnce) {
  const TRefPtr<TCustomDialogHandler> handler = MakeCounted<TCustomDialogHandler>(FCell);
  auto* structure = reinterpret_cast<cef_dialog_handler_t*>(handler->Wrap());
  const QString upload = QStringLiteral("Upload");
  const cef_string_t title = TextToCefString(upload);
  cef_string_list_t filters = GCefExports.cef_string_list_alloc();
  FComponent.Answer(QStringLiteral("DoFileDialog"), true);
  EXPECT_EQ(structure->on_file_dialog(structure, nullptr, FILE_DIALOG_OPEN_MULTIPLE, &title, nullptr, filters, nullptr),
            1);
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoFileDialog")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "1", "Upload", "", "", "null"}));

  for (const QString& filter : {QStringLiteral(".png"), QStringLiteral("image/*")}) {
    const cef_string_t view = TextToCefString(filter);
    GCefExports.cef_string_list_append(filters, &view);
  }
  TLogCapture log;
  FComponent.SetHook([](const QString& aOperation) {
    if (aOperation == QStringLiteral("DoFileDialog")) throw std::runtime_error("no chooser");
  });
  EXPECT_EQ(structure->on_file_dialog(structure, nullptr, FILE_DIALOG_OPEN, &title, nullptr, filters, nullptr), 0);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "0", "Upload", "", ".png|image/*", "null"}));
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("cef_dialog_handler_on_file_dialog error : no chooser")).size(),
            1);
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 1) << "reported once, at the runtime's edge";
  GCefExports.cef_string_list_free(filters);
  handler->RemoveReferences();
  EXPECT_EQ(structure->on_file_dialog(structure, nullptr, FILE_DIALOG_OPEN, &title, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoFileDialog")), 2);
  structure->base.release(&structure->base);
}

// The component as the Chromium tab acts: it keeps both callbacks and answers them
// later from its own thread.
class TKeepingComponent : public TRecordingChromiumEvents {
 public:
  bool DoFileDialog(const TRefPtr<ICefBrowser>& browser, std::uint32_t mode, const QString& title,
                    const QString& defaultFilePath, const QStringList& acceptFilters,
                    const TRefPtr<ICefFileDialogCallback>& callback) override {
    (void)TRecordingChromiumEvents::DoFileDialog(browser, mode, title, defaultFilePath, acceptFilters, callback);
    const std::lock_guard lock(Lock);
    FileDialog = callback;
    return true;
  }
  bool DoJsdialog(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, TCefJsDialogType dialogType,
                  const QString& messageText, const QString& defaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& callback, bool& suppressMessage) override {
    (void)TRecordingChromiumEvents::DoJsdialog(browser, originUrl, dialogType, messageText, defaultPromptText,
                                               callback, suppressMessage);
    const std::lock_guard lock(Lock);
    JsDialog = callback;
    return true;
  }
  std::mutex Lock;  // guards FileDialog and JsDialog
  TRefPtr<ICefFileDialogCallback> FileDialog;
  TRefPtr<ICefJsDialogCallback> JsDialog;
};

class CefScriptedDialogs : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedDialogs, DialogsKeptAndAnsweredFromAnotherThreadLetThePageGoOn) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CDialogs));
  TKeepingComponent component;
  component.Answer(QStringLiteral("MustCreateDialogHandler"), true);
  component.Answer(QStringLiteral("MustCreateJsDialogHandler"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), false);
    ASSERT_TRUE(browser);
    const auto answerLater = [&](auto aTake, auto aAnswer) {
      ASSERT_TRUE(WaitUntil([&] {
        const std::lock_guard lock(component.Lock);
        return static_cast<bool>(aTake(false));
      }));
      auto kept = [&] {
        const std::lock_guard lock(component.Lock);
        return aTake(true);
      }();
      std::thread tab([&] { aAnswer(kept); });
      tab.join();
    };
    answerLater(
        [&](bool aTake) { return aTake ? std::exchange(component.FileDialog, nullptr) : component.FileDialog; },
        [](TRefPtr<ICefFileDialogCallback>& aKept) {
          aKept->Cont({});
          aKept.reset();
        });
    const auto takeJsDialog = [&](bool aTake) {
      return aTake ? std::exchange(component.JsDialog, nullptr) : component.JsDialog;
    };
    answerLater(takeJsDialog, [](TRefPtr<ICefJsDialogCallback>& aKept) {
      aKept->Cont(true, QStringLiteral("Bea"));
      aKept.reset();
    });
    // The alert waits for its answer, then the page goes on.
    answerLater(takeJsDialog, [](TRefPtr<ICefJsDialogCallback>& aKept) {
      aKept->Cont(true, QString());
      aKept.reset();
    });
    ASSERT_TRUE(WaitScenarioPlayed(4));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  const QJsonArray record = ScriptedScenarioRecord();
  ASSERT_EQ(record.size(), 4);
  EXPECT_EQ(record.at(0)["later"].toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}, {"file_paths", QJsonArray()}}}));
  EXPECT_EQ(record.at(1)["out"]["suppress_message"].toInt(), 0) << "the handler clears the flag";
  EXPECT_EQ(record.at(1)["later"].toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}, {"success", 1}, {"user_input", "Bea"}}}));
  EXPECT_EQ(record.at(2)["later"].toArray(),
            QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}, {"success", 1}, {"user_input", ""}}}));
  EXPECT_TRUE(record.at(3)["delivered"].toBool()) << "the page went on after the answered dialogs";

  std::thread::id ui;
  ASSERT_TRUE(RunOnCefUi([&] { ui = std::this_thread::get_id(); }));
  QStringList events;
  for (const TChromiumEventCall& call : component.Calls()) {
    if (!call.Name.startsWith(QLatin1String("Do"))) continue;
    events << call.Name + QLatin1Char(' ') + call.Arguments.mid(1).join(QLatin1Char(' '));
    EXPECT_EQ(call.Thread, ui) << call.Name.toStdString();
  }
  EXPECT_EQ(events, QStringList({"DoFileDialog 0 Upload /home/ann  set",
                                 "DoJsdialog https://www.example.test/ 2 Your name? Ann set false",
                                 "DoJsdialog https://www.example.test/ 0 Saved  set false",
                                 "DoResetDialogState "}));
  cell->Clear();
  GCefExports.cef_shutdown();
}

}  // namespace
