// The Chromium popup window's pending-task handler and its window messages: the
// lock, the info panel, the caption, the addresses a page asks to open, the
// plain download of a window that shows nothing, and a table of its messages:
// script dialogs, the PDF result, the blocked-address warning, the find bar, the
// client-certificate and file choosers, a runtime download, handed-over calls,
// the show, the moves and the menu loops, which the runtime hears of, the
// pending address, the certificate question, a plain download, the front, the
// browser's window, the developer tools and the container's end.
#include <QApplication>
#include <QJsonObject>
#include <QWidget>

#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uPanelEx.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/common/uCertErrorFrm.h"
#include "web/common/uCertificateSelector.h"
#include "support/windows/TestWindowResolver.h"

namespace {

using namespace Qt::StringLiterals;

// Most tests here use the runtime as the fixture started it. One calls
// StartRuntimeThroughItsObject first, and FStartedByObject remembers this so that TearDown can put
// the shared library flag back for the next test.
class PopUpBrowserCEFFrmTasks : public PopUpBrowserCEFFrmFixture {
 protected:
  // The fixture starts the runtime itself, so the runtime object never hears it
  // is running and tells it nothing (a menu loop, say). This starts it again
  // through the object, as the program does.
  void TearDown() override {
    // The base goes first because the object clears the loaded flag during that call. A flag set
    // before it would be lost.
    PopUpBrowserCEFFrmFixture::TearDown();
    // The object marked the library unloaded as it went; the next test's runtime
    // is the fixture's own again, on the library that stays loaded.
    if (FStartedByObject) SetCefLibLoaded(true);
  }
  // Call this before any window is made, since it shuts down the runtime those windows would use.
  // The scenario and the window resolver are set up again after the new start. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void StartRuntimeThroughItsObject() {
    // Set before the first step that can fail, so that TearDown restores the library flag even
    // after an early return.
    FStartedByObject = true;
    GCefExports.cef_shutdown();
    TCefApplicationCore* App = GlobalCEFApp();
    ASSERT_NE(App, nullptr);
    PrepareForTest(*App);
    // The library is still loaded from the fixture's start. The flag is cleared so that
    // StartMainProcess goes through its own start and does not take the library as already set up.
    SetCefLibLoaded(false);
    ASSERT_TRUE(App->StartMainProcess()) << App->LastErrorMessage().toStdString();
    ASSERT_TRUE(LoadComponentScenario("render-view-ready.json"));
    SetScriptedWindowResolver(&TestWindowResolver());
  }

 private:
  bool FStartedByObject = false;
};

const QString kPage = u"https://popup.example.test/"_s;

}  // namespace

// Each task is pumped on its own, so the handler runs twice and the second result replaces the
// first: the lock is shown, then 0 takes it away.
TEST_F(PopUpBrowserCEFFrmTasks, TheLockFollowsTheLastLockTask) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.PendingTaskSecure(true);
  Pump();
  EXPECT_TRUE(Popup.ShowLock());
  Popup.PendingTaskLock(0);
  Pump();
  EXPECT_FALSE(Popup.ShowLock());
}

// The first raise finds an empty mask, sets its bit and posts. The second finds the mask already
// set, so it only overwrites the title, the text and the colour. One message is served, it shows
// the second panel, and the mask ends at 0.
TEST_F(PopUpBrowserCEFFrmTasks, TwoInfoPanelsBeforeTheHandlerShowTheSecondOnce) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.PendingTaskInfoPanel(u"first"_s, u"one"_s, clRed);
  Popup.PendingTaskInfoPanel(u"second"_s, u"two"_s, clBlue);
  Pump();
  EXPECT_EQ(Popup.Served(TAB_PENDING_TASK), 1) << "only the first raise posts";
  EXPECT_TRUE(Popup.InfoPnl()->Visible());
  EXPECT_EQ(Popup.InfoTitleLbl()->Caption(), u"second"_s);
  EXPECT_EQ(Popup.InfoMessageLbl()->Caption(), u"two"_s);
  EXPECT_EQ(Popup.InfoPnl()->Color(), clBlue);
  EXPECT_EQ(Popup.PendingTask(), 0u);
}

// No title was stored before the task was raised. The handler must then fall back to the product's
// name and not leave the caption of the page before.
TEST_F(PopUpBrowserCEFFrmTasks, AnUntitledPageGivesTheProductsCaption) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetCaption(u"old"_s);
  Popup.PendingTaskTitle();
  Pump();
  EXPECT_EQ(Popup.Caption(), u"Quillmere"_s);
}

// The message still arrives, but the handler returns before it takes the mask. The info panel's
// bit therefore stays set and the panel stays hidden.
TEST_F(PopUpBrowserCEFFrmTasks, AnEndingSessionLeavesTheMaskAlone) {
  TTestCEFPopup& Popup = MakePopup();
  Module->Ending = true;
  Popup.PendingTaskInfoPanel(u"title"_s, u"message"_s, clWhite);
  Pump();
  EXPECT_EQ(Popup.Served(TAB_PENDING_TASK), 1);
  EXPECT_EQ(Popup.PendingTask(), PENDINGTASK_INFOPANEL);
  EXPECT_FALSE(Popup.InfoPnl()->Visible());
}

// Forced turns a new tab into a private one. The window request ends in 1 by two routes: a new
// window with Forced, or the off-the-record disposition without it. A popup becomes a tab only
// when the setting asks for it, and a save-to-disk disposition asks for nothing.
TEST_F(PopUpBrowserCEFFrmTasks, AddressesThePageOpensGoWhereTheirDispositionSays) {
  struct TRow {
    TCefWindowOpenDisposition Disposition;
    bool Forced;
    bool AsTabs;
    QString Request;  // empty: nothing is asked
    // With 0 the page type is not compared, as the row opens no tab.
    int PageType;
  };
  const QString Target = u"https://target.example.test/"_s;
  const TRow Rows[] = {
      {WOD_NEW_FOREGROUND_TAB, false, false, u"RequestNewTab_Web "_s + Target, kPageTypeChromiumWeb},
      {WOD_NEW_BACKGROUND_TAB, true, false, u"RequestNewTab_Web "_s + Target, kPageTypeChromiumWebPrivate},
      {WOD_NEW_POPUP, false, false, u"RequestNewPopup_Web_CEF"_s, 0},
      {WOD_NEW_POPUP, false, true, u"RequestNewTab_Web "_s + Target, kPageTypeChromiumWeb},
      {WOD_NEW_WINDOW, true, false, u"RequestNewTabbedForm_URL "_s + Target + u" 1"_s, 0},
      {WOD_OFF_THE_RECORD, false, false, u"RequestNewTabbedForm_URL "_s + Target + u" 1"_s, 0},
      {WOD_NEW_PICTURE_IN_PICTURE, false, false, u"RequestNewPopup_Web_CEF"_s, 0},
      {WOD_SAVE_TO_DISK, false, false, QString(), 0},
  };
  TTestCEFPopup& Popup = MakePopup();
  Settings().SetPopUpBlocker(1);
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(static_cast<int>(Row.Disposition));
    Settings().SetPopUpsAsTabs(Row.AsTabs);
    Module->Requests.clear();
    // Both records are reset for each row, so a request or page type left by the row before cannot
    // satisfy this one.
    Module->LastWebPageType = 0;
    Popup.PendingTaskOpenURI(Target, Row.Disposition, Row.Forced, -1);
    // Pumped inside the loop so that the handler reads the settings of this row before the next
    // row changes them.
    Pump();
    EXPECT_EQ(Module->Requests, Row.Request.isEmpty() ? QStringList{} : QStringList{Row.Request});
    if (Row.PageType != 0) EXPECT_EQ(Module->LastWebPageType, Row.PageType);
  }
  // The current window keeps its own address.
  Popup.PendingTaskOpenURI(Target, WOD_CURRENT_TAB, false, -1);
  Pump();
  EXPECT_EQ(Popup.PendingURI(), Target);
}

// Storing the download is the only trigger here. The store posts CEF_DOWNLOAD_URL, the handler
// queues the file with the service, and since the content type is no document the window then
// closes itself. The address points at the local machine, so no outside server is involved.
TEST_F(PopUpBrowserCEFFrmTasks, AWindowThatShowsNothingQueuesItsDownloadAndCloses) {
  TTestCEFPopup& Popup = MakePopup();
  // The page's response was the file itself: no document to show.
  Popup.ResetMainContentType();
  ASSERT_TRUE(Popup.SetMainContentType(u"application/zip"_s));
  // The service's list may already hold entries, so the test waits for one more than before and
  // not for a fixed count.
  const int Before = Service->DownloaderList_Count();
  Popup.StoreDownloadRequest(u"http://127.0.0.1:9/a.zip"_s, u"a.zip"_s, nullptr, 0);
  EXPECT_TRUE(PumpUntil([&] { return Service->DownloaderList_Count() == Before + 1; }));
  EXPECT_TRUE(PumpUntil([&] { return Popup.Served(win::WM_CLOSE) == 1; })) << "the window closes itself";
  EXPECT_EQ(Popup.Served(CEF_DOWNLOAD_URL), 1);
}

// Each row prepares its state, sends one message and checks the effect. The rows share two windows
// and run in order, and some build on the row before: the find bar is opened and then closed, the
// menu loop entered and then left, the developer tools switched on and then back.
TEST_F(PopUpBrowserCEFFrmTasks, TheMessagesReachTheirHandlers) {
  // This has to come before the first window. The menu-loop rows need it, because the runtime
  // hears of such a loop only when the object knows that it is running.
  StartRuntimeThroughItsObject();
  TTestCEFPopup& Popup = MakePopup();
  // The developer tools need a page in the window.
  TTestCEFPopup& Shown = PopupAt(kPage);
  // Looked up again on each use and not kept as a pointer, so a row always works with the window
  // the container holds at that moment.
  const auto ShownPage = [&] { return CefWidgetOfWindow(Shown.WebBrowserContainer()->ChildWindowHandle()); };
  ASSERT_NE(ShownPage(), nullptr);
  // The callbacks live outside the table because the rows' lambdas hold references to them. Dialog
  // serves both the alert and the leave-page row, so only the alert row compares its answers.
  const auto Dialog = MakeCounted<TRecordingJsCallback>();
  const auto CertChoice = MakeCounted<TRecordingCertSelectCallback>();
  const auto Chooser = MakeCounted<TRecordingFileCallback>();
  const auto Download = MakeCounted<TRecordingDownloadCallback>();
  const auto CertError = MakeCounted<TRecordingCallback>();
  const auto SslInfo = MakeCounted<TFakeSslInfo>(0x1u, MakeCounted<TFakeCertificate>("DER", QList<QByteArray>{}));
  const QString kNext = u"https://next.example.test/"_s;
  // Another window the user was in, for the row that brings the popup to the front.
  const auto Other = std::make_unique<QWidget>();
  Other->show();
  const TCefX509CertificateArray Candidates{MakeCounted<TFakeCertificate>(QByteArray("A"), QList<QByteArray>{}, u"Ada"_s)};
  // Before may be left empty, since the loop tests it. Check is called without a test and has to
  // be given in each row.
  struct TRow {
    const char* Name;
    win::UINT Msg;
    win::WPARAM WParam;
    std::function<void()> Before;
    std::function<void()> Check;
    TTestCEFPopup* Target = nullptr;  // null: the window above
  };
  // Gives an empty string when no box was shown, so a missing box appears as a failed comparison
  // and not as a read from an empty list.
  const auto LastBox = [&] { return (*Boxes)->Boxes.empty() ? QString() : (*Boxes)->Boxes.back().Title; };
  int Seen = 0;
  const TRow Rows[] = {
      {"pending task", TAB_PENDING_TASK, 0, [&] { Popup.SetCaption(u"old"_s); },
       [&] { EXPECT_EQ(Popup.Caption(), u"Quillmere"_s); }},
      {"pdf done", CEF_PDF_PRINT_FINISHED, 1, {}, [&] {
         EXPECT_EQ(LastBox(), u"Print to PDF"_s);
         EXPECT_EQ((*Boxes)->Boxes.back().Text, u"PDF created successfully"_s);
       }},
      {"pdf failed", CEF_PDF_PRINT_FINISHED, 0, {}, [&] {
         EXPECT_EQ((*Boxes)->Boxes.back().Text, u"There was an error creating the PDF file."_s);
       }},
      {"script alert", CEF_JS_DIALOG, 0,
       [&] { ASSERT_TRUE(Popup.StoreJSDialogInfo(kPage, TCefJsDialogType::Alert, u"hi"_s, QString(), Dialog)); },
       [&] {
         EXPECT_EQ(LastBox(), u"Javascript message"_s);
         EXPECT_EQ(Dialog->Answers(), QStringList{u"cont 1 "_s});
       }},
      {"leave page", CEF_BEFORE_UNLOAD_DIALOG, 0,
       [&] { ASSERT_TRUE(Popup.StoreBeforeUnloadInfo(u"leave?"_s, false, Dialog)); },
       [&] { EXPECT_EQ((*Boxes)->Boxes.back().Text, u"leave?"_s); }},
      {"blocked address", WEB_BLOCKED_URI_WARNING, 3, [&] { Popup.SetBlockedURI(kPage); }, [&] { EXPECT_EQ(Popup.WarningType(), 3u); }},
      {"find bar", WEB_SHOW_FIND_BAR, 0, {}, [&] { EXPECT_TRUE(Popup.SearchPnlVisible()); }},
      {"close find bar", CEF_CLOSE_FIND_BAR, 0, {}, [&] { EXPECT_FALSE(Popup.SearchPnlVisible()); }},
      {"client certificate", TTestCEFPopup::CEF_SELECT_CLIENT_CERT, 0,
       [&] {
         ASSERT_TRUE(Popup.StoreCertSelection(u"tls.example.test"_s, 443, false, Candidates, CertChoice));
         // The chooser opens inside the message call and would wait there for a user. The runner
         // therefore has to be installed beforehand and presses Cancel itself. The cast lets it
         // pass over other forms.
         SetModalRunner([](TCustomForm& aForm) {
           if (auto* Chooser = dynamic_cast<TCertificateSelectorFrm*>(&aForm)) Chooser->CancelBtnClick(Chooser->CancelBtn);
         });
       },
       [&] {
         // The runner is global to the test, so it is removed before the next row can open a form
         // of its own.
         SetModalRunner(nullptr);
         EXPECT_EQ(CertChoice->Answers(), QStringList{u"none"_s});
       }},
      {"file chooser", CEF_FILE_DIALOG, 0,
       [&] {
         (*Boxes)->FileAnswers = {u"/tmp/a.txt"_s};
         ASSERT_TRUE(Popup.StoreFileDialogInfo(0, u"Pick"_s, QString(), {}, Chooser));
       },
       [&] { EXPECT_EQ(Chooser->Answers(), QStringList{u"cont /tmp/a.txt"_s}); }},
      {"plain download", CEF_DOWNLOAD_URL, 0,
       [&] {
         // A window that shows a document stays open. The record stays until the
         // next address: the store's own message queues it first, this row's again.
         Popup.ResetMainContentType();
         ASSERT_TRUE(Popup.SetMainContentType(u"text/html"_s));
         Seen = Service->DownloaderList_Count();
         Popup.StoreDownloadRequest(u"http://127.0.0.1:9/b.zip"_s, u"b.zip"_s, nullptr, 0);
         ASSERT_TRUE(PumpUntil([&] { return Service->DownloaderList_Count() == Seen + 1; }));
         // The count is taken again after the store's own message was served. If it began at N it
         // is now N + 1, and the row's message must bring it to N + 2.
         Seen = Service->DownloaderList_Count();
       },
       [&] {
         EXPECT_EQ(Service->DownloaderList_Count(), Seen + 1);
         // A close would be posted and not carried out at once. Without this pump the check for no
         // WM_CLOSE would pass too early.
         Pump();
         EXPECT_EQ(Popup.Served(win::WM_CLOSE), 0);
       }},
      {"runtime download", CEF_SAVE_DOWNLOAD, 0,
       [&] {
         // Asking is turned off so that the download goes on within the message call, without a
         // question to the user.
         Settings().SetAskForDownloadDir(false);
         Popup.StoreDownloadRequest(u"blob:https://popup.example.test/1"_s, u"saved.bin"_s, Download, 7);
       },
       [&] {
         ASSERT_EQ(Download->Answers().size(), 1);
         // Only part of the file name is compared, so the result does not depend on the download
         // folder.
         EXPECT_TRUE(Download->Answers().front().contains(u"saved"_s));
       }},
      {"handed calls", TTestCEFPopup::CEF_RUN_HANDED_CALLS, 0,
       [&] {
         bool Result = false;
         Popup.WebBrowserCursorChange(CT_HAND, Result);
       },
       [&] { EXPECT_EQ(Popup.WebBrowserContainer()->Widget()->cursor().shape(), Qt::PointingHandCursor); }},
      {"show", CEF_POPUP_SHOW, 0, {}, [&] { EXPECT_TRUE(Popup.Visible()); }},
      {"autofill arrow without a list", TTestCEFPopup::CEF_AUTOFILL_ARROW_KEY, 0, {},
       [&] { EXPECT_FALSE(Popup.AutoFillVisible()); }},
      {"saved logins not kept", WEBDB_CHECK_AUTOFILL_DONE_MSG, 0, {}, [&] { EXPECT_FALSE(Popup.AutoFillVisible()); }},
      // Without a browser yet, nobody is told of the moves.
      {"moved", win::WM_MOVE, 0, [&] { Seen = Popup.Served(win::WM_MOVE); },
       [&] { EXPECT_EQ(Popup.Served(win::WM_MOVE), Seen + 1); }},
      {"moving", win::WM_MOVING, 0, [&] { Seen = Popup.Served(win::WM_MOVING); },
       [&] { EXPECT_EQ(Popup.Served(win::WM_MOVING), Seen + 1); }},
      // The window's own menu runs a modal loop the runtime hears of; a shortcut menu's does not.
      {"menu loop entered", win::WM_ENTERMENULOOP, 0, {}, [&] { EXPECT_EQ(ScriptedRecordedState("osmodal_loop"), 1); }},
      {"menu loop left", win::WM_EXITMENULOOP, 0, {}, [&] { EXPECT_EQ(ScriptedRecordedState("osmodal_loop"), 0); }},
      {"shortcut menu loop", win::WM_ENTERMENULOOP, 1, {},
       [&] { EXPECT_EQ(ScriptedRecordedState("osmodal_loop"), 0); }},
      {"pending action", WEB_PENDING_ACTION, 0,
       [&] {
         // The two addresses must differ. Otherwise the current address would already match and
         // the check would prove nothing.
         Popup.SetPendingURI(kNext);
         Popup.SetCurrentURI(kPage);
       },
       [&] { EXPECT_EQ(Popup.CurrentURI(), kNext) << "the window starts its navigation"; }},
      {"certificate error", CEF_CERTIFICATE_ERROR, 0,
       [&] {
         ASSERT_TRUE(Popup.StoreCertErrorInfo(-200, kPage, SslInfo, CertError));
         SetModalRunner([](TCustomForm& aForm) {
           if (auto* Viewer = dynamic_cast<TCertErrorFrm*>(&aForm)) Viewer->CancelBtnClick(Viewer->CancelBtn);
         });
       },
       [&] {
         SetModalRunner(nullptr);
         EXPECT_EQ(CertError->Answers(), QStringList{u"cancel"_s});
       }},
      {"bring to front", CEF_POPUP_BRING_TO_FRONT, 0, [&] {
         // Activation arrives later, through the event loop. The row waits until the other window
         // is really active, since a popup that was still in front would pass the check without
         // the message.
         Other->activateWindow();
         ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == Other.get(); }));
       },
       [&] { EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == Popup.Widget(); })); }},
      {"browser created", CEF_BROWSER_CREATED, 0, [&] { ShownPage()->setGeometry(0, 0, 1, 1); },
       [&] {
         const TCEFLinkedWindowParent* Container = Shown.WebBrowserContainer();
         // The page was shrunk to 1 by 1 beforehand, so matching the container's client size can
         // only come from the message.
         EXPECT_EQ(ShownPage()->size(), QSize(Container->ClientWidth(), Container->ClientHeight()))
             << "the runtime's window fills its container";
       },
       &Shown},
      {"switch developer tools", CEF_POPUP_SWITCH_DEVTOOLS, 0, [&] { ASSERT_FALSE(Shown.DevToolsVisible()); },
       [&] { EXPECT_TRUE(Shown.DevToolsVisible()); }, &Shown},
      {"switch developer tools back", CEF_POPUP_SWITCH_DEVTOOLS, 0, {}, [&] { EXPECT_FALSE(Shown.DevToolsVisible()); },
       &Shown},
      // Last: the runtime's window goes, and with it the container.
      {"destroy container", CEF_DESTROY_CONTAINER, 0, [&] { ASSERT_NE(Popup.WebBrowserContainer(), nullptr); },
       [&] { EXPECT_EQ(Popup.WebBrowserContainer(), nullptr); }},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // A failed ASSERT inside Before leaves only that lambda. The message is still sent and Check
    // still runs for the row.
    if (Row.Before) Row.Before();
    (void)(Row.Target != nullptr ? *Row.Target : Popup).Perform(Row.Msg, Row.WParam, 0);
    // Check follows the message with no pump between, so a handler must have finished its work
    // inside the call. Rows whose effect comes later do their own waiting.
    Row.Check();
  }
}

TEST_F(PopUpBrowserCEFFrmTasks, AMoveOfTheWindowTellsItsBrowser) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  // Counts the move notices in the runtime's call log. It reads the log afresh on each call, so it
  // can serve as a wait condition.
  const auto Told = [] {
    int Count = 0;
    for (const QJsonValue& Call : ScriptedRecordedCalls())
      Count += Call.toObject().value("member").toString() == u"notify_move_or_resize_started"_s ? 1 : 0;
    return Count;
  };
  // Opening the page may already have logged notices. Clearing the log makes the count start at 0,
  // so the single WM_MOVING must bring it to exactly 1.
  ForgetScriptedRecordedCalls();
  (void)Popup.Perform(win::WM_MOVING, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return Told() == 1; }));
  const int Moves = Popup.Served(win::WM_MOVE);
  // The size is kept and only the position shifts, by 40 and 30, so the notice comes from a move
  // and not from a resize.
  Popup.SetBounds(Popup.Left() + 40, Popup.Top() + 30, Popup.Width(), Popup.Height());
  EXPECT_TRUE(PumpUntil([&] { return Popup.Served(win::WM_MOVE) > Moves; })) << "the window layer sends the move";
  // At least two and not exactly two, because the window layer may report one change of position
  // with more than one message.
  EXPECT_TRUE(PumpUntil([&] { return Told() >= 2; }));
}
