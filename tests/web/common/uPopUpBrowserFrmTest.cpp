/*
 * Runs a popup browser window whose browser operations are recorded instead of carried out, beside
 * a recording module that stands as the application's main form. Requests made on the popup, some
 * from other threads, become window messages; nothing happens until the test pumps the queue, and
 * then the recorded calls, masks and addresses are compared. The popup finds its module through
 * the application's main form, so the tests swap that form to see both the module's answers and
 * the fallbacks. A popup has to pass through AfterCreation before use and is normally told
 * BeforeDestruction before it is freed.
 */
#include "web/common/uPopUpBrowserFrm.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/uEventThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/web/RecordingPopUpBrowserFrm.h"

namespace {

// Set as the popup's tag, this number must come back from the module as the form's identity, on
// activation as well as on closing.
constexpr std::intptr_t kFormID = 42;

// A popup of the test engine, made as the main data module makes one, with the
// recording module as the application's main form (or without it).
class PopUpBrowserFrm : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The media types are read through the program's tables.
    FOwnsLists = GlobalSchemeList == nullptr;
    CreateMimeTypeLists();
    // The global lists are built here only if none existed, and TearDown frees them under the same
    // flag, so lists made by an earlier test stay usable.
    if (FOwnsLists) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    FModule = TComponent::Create<TRecordingPopupModuleForm>();
    Application()->SetMainForm(FModule.get());
    // Made after the main form is set, so that the popup has its module from its creation on.
    FPopup = MakePopup();
  }
  void TearDown() override {
    // A test may have freed the popup itself; the null check keeps BeforeDestruction from being
    // called on nothing.
    if (FPopup) FPopup->BeforeDestruction();
    FPopup.reset();
    Application()->SetMainForm(nullptr);
    if (FOwnsLists) FreeGlobalLookupLists();
  }
  // The tag is set before AfterCreation, so the creation steps already run under the form's
  // number. The caller owns the popup and has to see to BeforeDestruction.
  static std::unique_ptr<TRecordingPopUpBrowserFrm> MakePopup() {
    auto Popup = TComponent::Create<TRecordingPopUpBrowserFrm>();
    Popup->SetTag(kFormID);
    Popup->AfterCreation();
    return Popup;
  }
  void Pump() { (void)win::ProcessMessages(); }
  // Plays one timer tick by posting the message with the timer's number in LParam and handling it
  // at once. A failed post ends this helper only, not the test that called it.
  void Tick(quint32 aTimerID) {
    ASSERT_TRUE(win::PostMessage(FPopup->Handle(), EVENT_THREAD_TICK_MSG, 0, static_cast<win::LPARAM>(aTimerID)));
    Pump();
  }
  void Ticks(quint32 aTimerID, int aCount) {
    for (int I = 0; I < aCount; ++I) Tick(aTimerID);
  }
  // Timers are held after showing, so tick counts depend on the ticks a test posts and not on
  // elapsed time.
  void ShowPopup() {
    FPopup->Show();
    FPopup->HoldTimers();
  }

  std::unique_ptr<TRecordingPopupModuleForm> FModule;
  std::unique_ptr<TRecordingPopUpBrowserFrm> FPopup;
  bool FOwnsLists = false;
};

}  // namespace

// Raising a task sets a bit in a shared mask, and a message is posted only when the mask was
// empty. The two threads may run in either order: the first one posts, the other just adds its
// bit, and the handler receives 0x1 and 0x4 together as 0x5.
TEST_F(PopUpBrowserFrm, BitsRaisedFromTwoThreadsPostOneMessage) {
  std::thread First([this] { FPopup->PendingTaskStatus(); });
  std::thread Second([this] { FPopup->PendingTaskTitle(); });
  First.join();
  Second.join();
  // 0x4 while 0x1 is pending: still one message in the queue.
  FPopup->PendingTaskTitle();
  Pump();
  ASSERT_EQ(FPopup->HandledMasks.size(), 1u);
  EXPECT_EQ(FPopup->HandledMasks[0], PENDINGTASK_STATUS | PENDINGTASK_TITLE);
  // The handler has to leave the mask empty; otherwise the next raise would take a message to be
  // still queued and post none.
  EXPECT_EQ(FPopup->PendingTask(), 0u);
  // The next raise posts again, with its data.
  FPopup->PendingTaskSecure(true);
  Pump();
  ASSERT_EQ(FPopup->HandledMasks.size(), 2u);
  EXPECT_EQ(FPopup->HandledMasks[1], PENDINGTASK_LOCK);
  EXPECT_TRUE(FPopup->ShowLock());
  EXPECT_TRUE(FPopup->LockedPicture()->Visible());
  EXPECT_FALSE(FPopup->UnlockedPicture()->Visible());
}

// Each call posts its own message, but there is a single slot for the pending address. Both
// messages are handled after the second call has overwritten that slot, so the first address is
// never loaded and the second is loaded twice.
TEST_F(PopUpBrowserFrm, TwoOpenURICallsLoadTheAddressStoredLastTwice) {
  std::thread Engine([this] {
    EXPECT_TRUE(FPopup->OpenURI(QStringLiteral("https://first.example/")));
    EXPECT_TRUE(FPopup->OpenURI(QStringLiteral("https://second.example/")));
  });
  Engine.join();
  // Still empty after the thread has ended: loading belongs to the thread that pumps the messages.
  EXPECT_TRUE(FPopup->LoadedURIs.isEmpty());
  Pump();
  EXPECT_EQ(FPopup->LoadedURIs,
            (QStringList{QStringLiteral("https://second.example/"), QStringLiteral("https://second.example/")}));
}

TEST_F(PopUpBrowserFrm, AForcedRefreshAtMostOnceInFiveMinutesAcrossTheWrap) {
  quint32 Now = 0;
  FPopup->SetTickSource([&] { return Now; });
  // Counts the calls since the start of the test, so each expected number below is a running
  // total.
  const auto Refreshes = [this] { return FPopup->Calls.count(QStringLiteral("BrowserRefresh(false)")); };
  // Elapsed time has to be taken as an unsigned 32-bit difference. 0xFFFF0000 + 300000 wraps round
  // to 234464, smaller than the starting tick, yet the difference is still 300000 and the request
  // is dropped; one tick more lets it through. The last row is 5 ticks after that second refresh,
  // which shows that the waiting time starts anew with each one.
  const struct {
    quint32 Now;
    int Expected;
  } Rows[] = {
      {0xFFFF0000u, 1},                    // the first always posts
      {0xFFFF0000u + 300000u, 1},          // within 300,000 ticks: nothing
      {0xFFFF0000u + 300001u, 2},          // past the wrap, later than that: again
      {0xFFFF0000u + 300001u + 5u, 2},
  };
  for (const auto& Row : Rows) {
    Now = Row.Now;
    FPopup->RequestForcedRefresh();
    Pump();
    EXPECT_EQ(Refreshes(), Row.Expected) << Row.Now;
  }
}

// A title of blanks falls back to the program's name, and other titles are trimmed. The rest
// checks that the module's answers are passed on unchanged.
TEST_F(PopUpBrowserFrm, CaptionActivationAndTheModulesAnswers) {
  EXPECT_EQ(FPopup->Caption(), QStringLiteral("Quillmere"));
  FPopup->SetCurrentTitle(QStringLiteral("   "));
  FPopup->UpdateCaption();
  EXPECT_EQ(FPopup->Caption(), QStringLiteral("Quillmere"));
  FPopup->SetCurrentTitle(QStringLiteral("  A page "));
  FPopup->UpdateCaption();
  EXPECT_EQ(FPopup->Caption(), QStringLiteral("A page"));
  FPopup->Activate();
  EXPECT_EQ(FModule->LastFormID, kFormID);
  EXPECT_EQ(FPopup->WebBrowserID(), 7u);
  EXPECT_EQ(FPopup->GestureManager(), &FModule->Gestures);
  // The old entry shows that the list is emptied by the call and not merely added to.
  QStringList Hashes{QStringLiteral("stale")};
  FModule->AllowedAnswer = 2;
  EXPECT_EQ(FPopup->IsAllowedURI(QStringLiteral("https://bad.example/"), Hashes), 2u);
  EXPECT_TRUE(Hashes.isEmpty());
  EXPECT_TRUE(FPopup->PostToMainDataModule(0x8123, 1, 2));
  // Without the central object the settings' defaults answer.
  EXPECT_EQ(FPopup->SelectedSearchEngine(), 0);
  EXPECT_EQ(FPopup->DefaultWebBrowserPageType(), 24);
  EXPECT_EQ(FPopup->PopUpBlocker(), 2);
  EXPECT_FALSE(FPopup->PopUpsAsTabs());
}

TEST_F(PopUpBrowserFrm, APrivatePopupStaysPrivateThroughItsCreation) {
  auto Popup = TComponent::Create<TRecordingPopUpBrowserFrm>();
  // Set between construction and AfterCreation, the point where a later step could still overwrite
  // it.
  Popup->SetPrivateMode(true);
  Popup->AfterCreation();
  EXPECT_TRUE(Popup->PrivateMode());
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch;
  EXPECT_TRUE(Popup->RequestNewPopup_Web_IE(Dispatch));
  EXPECT_EQ(FModule->Requests.back(), QStringLiteral("RequestNewPopup_Web_IE private"));
  // Freed without its owner's last step, it still tells the module.
  Popup.reset();
  // The fixture's own popup is still alive, so the one destruction counted is that of the local
  // popup.
  EXPECT_EQ(FModule->PopupsDestroyed, 1);
}

TEST_F(PopUpBrowserFrm, WithoutTheMainDataModuleEveryRequestFails) {
  // The first popup takes its leave while the module is still the main form; the one made
  // afterwards never sees a module.
  FPopup->BeforeDestruction();
  FPopup.reset();
  Application()->SetMainForm(nullptr);
  FPopup = MakePopup();
  // Without a module the browser number falls back to 1, where the module answers 7; the address
  // check gives 0 and the requests report failure instead of crashing.
  EXPECT_EQ(FPopup->WebBrowserID(), 1u);
  QStringList Hashes;
  EXPECT_EQ(FPopup->IsAllowedURI(QStringLiteral("https://x.example/"), Hashes), 0u);
  EXPECT_EQ(FPopup->GestureManager(), nullptr);
  EXPECT_FALSE(FPopup->EndingSession());
  EXPECT_FALSE(FPopup->RequestNewTab_URL(QStringLiteral("https://x.example/")));
  EXPECT_FALSE(FPopup->RequestDestroyForm());
  EXPECT_FALSE(FPopup->PostToMainDataModule(0x8123, 0, 0));
  EXPECT_FALSE(FPopup->PingDomain(QStringLiteral("x.example")));
  Application()->SetMainForm(FModule.get());
}

// Closing is a question to the browser first. A refusal must leave no trace: the window stays
// visible, the closing flag stays down and the module hears nothing. After consent the window is
// hidden and the module receives its number, while the object lives on until its owner frees it.
TEST_F(PopUpBrowserFrm, ClosingAsksTheBrowserThenOnlyHidesTheWindow) {
  ShowPopup();
  // The browser is not gone yet: the close is refused.
  FPopup->Close();
  EXPECT_TRUE(FPopup->Visible());
  EXPECT_FALSE(FPopup->ClosingBrowser());
  EXPECT_TRUE(FModule->DestroyedForms.empty());
  FPopup->CanUnloadAnswer = true;
  FPopup->Close();
  EXPECT_TRUE(FPopup->ClosingBrowser());
  EXPECT_FALSE(FPopup->Visible());
  EXPECT_EQ(FModule->DestroyedForms, std::vector<int>{static_cast<int>(kFormID)});
  // A forced close needs no browser's consent.
  EXPECT_TRUE(FPopup->CanCloseForm(true));
  // Destruction disables the browser, tells the module and stops the timer threads.
  FPopup->Calls.clear();
  FPopup->BeforeDestruction();
  EXPECT_EQ(FPopup->Calls, (QStringList{QStringLiteral("SetBrowserEnabled(false)"),
                                        QStringLiteral("SetBrowserVisible(false)")}));
  EXPECT_EQ(FModule->PopupsDestroyed, 1);
  // Freed here because BeforeDestruction has already run; TearDown then finds null and does not
  // run it a second time.
  FPopup.reset();
}

// A reset opens the slot for one value. Before any reset even the first type is refused, and after
// text/html is taken, image/png is refused and the kept type still reads as HTML.
TEST_F(PopUpBrowserFrm, OnlyTheFirstContentTypeAfterAResetIsKept) {
  EXPECT_FALSE(FPopup->SetMainContentType(QStringLiteral("text/html")));
  FPopup->ResetMainContentType();
  EXPECT_TRUE(FPopup->SetMainContentType(QStringLiteral("text/html")));
  EXPECT_FALSE(FPopup->SetMainContentType(QStringLiteral("image/png")));
  EXPECT_TRUE(FPopup->MainContentTypeHTML());
  EXPECT_TRUE(FPopup->ValidMainContentType());
}

TEST_F(PopUpBrowserFrm, CommandMessagesReachTheirOperations) {
  // Some messages carry their meaning in a parameter: WEB_SEARCH with WParam 0 starts a search and
  // with 1 goes to the next hit, and the full-screen switch takes its value from LParam.
  const struct {
    win::UINT Msg;
    win::WPARAM WParam;
    win::LPARAM LParam;
    const char* Call;
  } Rows[] = {
      {WEB_BROWSER_HOME, 0, 0, "BrowserHome"},
      {WEB_SWITCH_FULL_SCREEN, 0, 2, "SwitchToFullScreen 2"},
      {WEB_PRINT, 0, 0, "BrowserPrint"},
      {WEB_SEARCH, 0, 0, "BrowserSearch"},
      {WEB_SEARCH, 1, 0, "BrowserSearchNext"},
      {WEB_INC_ZOOM, 0, 0, "IncZoomStep"},
      {WEB_DEC_ZOOM, 0, 0, "DecZoomStep"},
      {WEB_RESET_ZOOM, 0, 0, "ResetZoomStep"},
      {WEB_FORCED_REFRESH, 1, 0, "BrowserRefresh(true)"},
      {WEB_FAVORITES, 0, 0, "BrowserFavorites"},
      {WEB_BACK, 0, 0, "BrowserBack"},
      {WEB_FORWARD, 0, 0, "BrowserForward"},
      {WEB_STOP, 0, 0, "BrowserStop"},
  };
  for (const auto& Row : Rows) {
    FPopup->Calls.clear();
    ASSERT_TRUE(win::PostMessage(FPopup->Handle(), Row.Msg, Row.WParam, Row.LParam));
    Pump();
    // The whole list is compared, so a message that also set off a second operation would fail
    // here.
    EXPECT_EQ(FPopup->Calls, QStringList{QString::fromLatin1(Row.Call)}) << Row.Msg;
  }
  // 33569 loads the pending address.
  FPopup->SetPendingURI(QStringLiteral("https://pending.example/"));
  ASSERT_TRUE(win::PostMessage(FPopup->Handle(), WEB_PENDING_ACTION, 0, 0));
  Pump();
  EXPECT_EQ(FPopup->LoadedURIs, QStringList{QStringLiteral("https://pending.example/")});
  // The three senders post what the module's keyboard commands need.
  FPopup->Calls.clear();
  FPopup->SendBrowserHome();
  FPopup->SendBrowserSwitchToFullScreen(2);
  Pump();
  EXPECT_EQ(FPopup->Calls, (QStringList{QStringLiteral("BrowserHome"), QStringLiteral("SwitchToFullScreen 2")}));
}

// Ticks that arrive before the window is shown are dropped, not saved up: five while hidden and
// five while visible make a count of 5, not 10.
TEST_F(PopUpBrowserFrm, TimerTicksAreIgnoredWhileTheWindowIsHidden) {
  FPopup->ShowInfoPanel(QStringLiteral("Title"), QStringLiteral("Message"), clWhite);
  FPopup->HoldTimers();
  Ticks(FPopup->InfoTimerID(), 5);
  EXPECT_EQ(FPopup->InfoTicks(), 0u);
  ShowPopup();
  Ticks(FPopup->InfoTimerID(), 5);
  EXPECT_EQ(FPopup->InfoTicks(), 5u);
}
