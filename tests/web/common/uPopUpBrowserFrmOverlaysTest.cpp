#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/uEventThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "platform/win/Registry.h"
#include "support/DesktopAssociations.h"
#include "support/URLProtocolRegistrations.h"
#include "support/web/RecordingPopUpBrowserFrm.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"

namespace {

// A shown popup of the test engine, 600 x 400, with the timers' threads held so
// that only the ticks a test posts count.
class PopUpOverlays : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // Addresses are parsed with the scheme table.
    FOwnsLists = GlobalSchemeList == nullptr;
    if (FOwnsLists) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    FModule = TComponent::Create<TRecordingPopupModuleForm>();
    Application()->SetMainForm(FModule.get());
    FPopup = TComponent::Create<TRecordingPopUpBrowserFrm>();
    FPopup->SetTag(5);
    FPopup->AfterCreation();
    FPopup->SetBounds(0, 0, 600, 400);
    FPopup->Show();
    FPopup->HoldTimers();
  }
  void TearDown() override {
    FPopup->BeforeDestruction();
    FPopup.reset();
    Application()->SetMainForm(nullptr);
    if (FOwnsLists) FreeGlobalLookupLists();
  }
  void Pump() { (void)win::ProcessMessages(); }
  void Ticks(quint32 aTimerID, int aCount) {
    for (int I = 0; I < aCount; ++I) {
      ASSERT_TRUE(win::PostMessage(FPopup->Handle(), EVENT_THREAD_TICK_MSG, 0, static_cast<win::LPARAM>(aTimerID)));
      Pump();
    }
  }

  std::unique_ptr<TRecordingPopupModuleForm> FModule;
  std::unique_ptr<TRecordingPopUpBrowserFrm> FPopup;
  bool FOwnsLists = false;
};

}  // namespace

TEST_F(PopUpOverlays, TheInfoPanelSlidesInStaysAndSlidesOut) {
  TPanelEx* Panel = FPopup->InfoPnl();
  ASSERT_EQ(Panel->Height(), 53);
  FPopup->ShowInfoPanel(QStringLiteral("Title"), QStringLiteral("Message"), clWhite);
  FPopup->HoldTimers();
  EXPECT_EQ(Panel->Top(), -53);
  EXPECT_EQ(Panel->Left(), (600 - 300) / 2);
  const struct {
    int Tick;
    int Top;
  } Rows[] = {{15, -27}, {30, 0}, {70, 0}, {85, -26}};
  int Done = 0;
  for (const auto& Row : Rows) {
    Ticks(FPopup->InfoTimerID(), Row.Tick - Done);
    Done = Row.Tick;
    EXPECT_TRUE(Panel->Visible()) << Row.Tick;
    EXPECT_EQ(Panel->Top(), Row.Top) << Row.Tick;
  }
  Ticks(FPopup->InfoTimerID(), 100 - Done);
  EXPECT_FALSE(Panel->Visible());
}

TEST_F(PopUpOverlays, ShowingTheInfoPanelAgainStartsFromTheTop) {
  FPopup->ShowInfoPanel(QStringLiteral("Title"), QStringLiteral("Message"), clWhite);
  FPopup->HoldTimers();
  Ticks(FPopup->InfoTimerID(), 20);
  FPopup->ShowInfoPanel(QStringLiteral("Again"), QStringLiteral("Message"), clWhite);
  FPopup->HoldTimers();
  EXPECT_EQ(FPopup->InfoPnl()->Top(), -53);
  EXPECT_EQ(FPopup->InfoTicks(), 0u);
  // Empty texts do nothing.
  Ticks(FPopup->InfoTimerID(), 3);
  FPopup->ShowInfoPanel(QString(), QStringLiteral("Message"), clWhite);
  FPopup->ShowInfoPanel(QStringLiteral("Title"), QString(), clWhite);
  EXPECT_EQ(FPopup->InfoTicks(), 3u);
  EXPECT_EQ(FPopup->InfoTitleLbl()->Caption(), QStringLiteral("Again"));
}

TEST_F(PopUpOverlays, FullScreenShowsItsPanelAndLeavingLetsItFinish) {
  FPopup->SwitchToFullScreen(1);
  EXPECT_TRUE(FPopup->IsFullScreen());
  EXPECT_EQ(FPopup->BorderStyle(), bsNone);
  EXPECT_EQ(FPopup->WindowState(), wsMaximized);
  Pump();
  FPopup->HoldTimers();
  ASSERT_TRUE(FPopup->InfoPnl()->Visible());
  EXPECT_EQ(FPopup->InfoTitleLbl()->Caption(), QStringLiteral("Full screen mode"));
  EXPECT_EQ(FPopup->InfoMessageLbl()->Caption(), QStringLiteral("Press F11 to go back to windowed mode"));
  EXPECT_EQ(FPopup->InfoPnl()->Color(), clWhite);
  Ticks(FPopup->InfoTimerID(), 10);
  FPopup->SwitchToFullScreen(0);  // toggles back
  Pump();
  EXPECT_FALSE(FPopup->IsFullScreen());
  EXPECT_EQ(FPopup->BorderStyle(), bsSizeable);
  EXPECT_EQ(FPopup->WindowState(), wsNormal);
  EXPECT_TRUE(FPopup->InfoPnl()->Visible());
  EXPECT_EQ(FPopup->InfoTicks(), 10u);
}

TEST_F(PopUpOverlays, TheWarningPageAndItsButtons) {
  FPopup->Calls.clear();
  FPopup->ShowWarning(QStringLiteral("https://bad.example/"), 1);
  TWarningPanel* Box = FPopup->WarningPnl();
  ASSERT_TRUE(FPopup->WarningBkgPnl()->Visible());
  EXPECT_EQ(FPopup->Calls, QStringList{QStringLiteral("HideWebBrowser")});
  EXPECT_TRUE(Box->MessageText1().contains(QStringLiteral("https://bad.example/")));
  EXPECT_EQ(Box->Footer(), QStringLiteral("Advisory provided by PhishTank."));
  EXPECT_EQ(FPopup->WarningBkgPnl()->Top(), FPopup->URIPnl()->Height());
  EXPECT_EQ(Box->Left(), (FPopup->WarningBkgPnl()->Width() - Box->Width()) / 2);
  // Shown already: only the browser hides.
  FPopup->ShowWarning(QStringLiteral("https://other.example/"), 2);
  EXPECT_EQ(Box->Footer(), QStringLiteral("Advisory provided by PhishTank."));
  // Close hides the page and shows the browser again.
  FPopup->Calls.clear();
  Box->OnCloseClick(Box);
  EXPECT_FALSE(FPopup->WarningBkgPnl()->Visible());
  EXPECT_EQ(FPopup->Calls, QStringList{QStringLiteral("ShowWebBrowser")});
  // Type 3 keeps the footer, and its footer click only hides the page.
  FPopup->ShowWarning(QStringLiteral("https://bad.example/"), 3);
  EXPECT_EQ(Box->Footer(), QStringLiteral("Advisory provided by PhishTank."));
  Box->OnFooterClick(Box);
  Pump();
  EXPECT_FALSE(FPopup->WarningBkgPnl()->Visible());
  EXPECT_TRUE(FPopup->LoadedURIs.isEmpty());
  // An empty address shows nothing.
  FPopup->ShowWarning(QString(), 1);
  EXPECT_FALSE(FPopup->WarningBkgPnl()->Visible());
}

TEST_F(PopUpOverlays, IgnoreAllowsTheBlockedAddressThenOpensIt) {
  FPopup->SetBlockedURI(QStringLiteral("https://bad.example/"));
  FPopup->ShowWarning(QStringLiteral("https://bad.example/"), 2);
  EXPECT_EQ(FPopup->WarningPnl()->Footer(), QStringLiteral("Advisory provided by Google."));
  FPopup->WarningPnl()->OnIgnoreClick(FPopup->WarningPnl());
  EXPECT_EQ(FModule->Allowed, QStringList{QStringLiteral("https://bad.example/")});
  Pump();
  EXPECT_EQ(FPopup->LoadedURIs, QStringList{QStringLiteral("https://bad.example/")});
}

TEST_F(PopUpOverlays, TheAutofillListSitsUnderTheFieldUntilThePointerLeaves) {
  TListBoxEx* List = FPopup->AutoFillLbx();
  List->AddItem(QStringLiteral("alice@example.com"));
  FPopup->ShowAutoFill(TRect{40, 60, 239, 80});
  ASSERT_TRUE(FPopup->AutoFillVisible());
  TPanel* Panel = FPopup->AutoFillPnl();
  EXPECT_EQ(Panel->Left(), 40);
  EXPECT_EQ(Panel->Top(), 80);
  EXPECT_EQ(Panel->Width(), 200);
  EXPECT_EQ(Panel->Height(), 4 * List->ItemHeight() + 4);
  EXPECT_EQ(List->ItemIndex(), -1);
  // Shown already: a second rectangle changes nothing.
  FPopup->ShowAutoFill(TRect{0, 0, 10, 10});
  EXPECT_EQ(Panel->Left(), 40);
  // The pointer inside keeps the exit timer off, outside starts it.
  TPoint Pointer = Panel->ClientToScreen(TPoint{5, 5});
  FPopup->SetCursorSource([&](TPoint& aPos) { return aPos = Pointer, true; });
  ASSERT_TRUE(RunQtUntil([&] { return FPopup->TimersReady(); }, 5000));
  Ticks(FPopup->ListBoxTimerID(), 1);
  EXPECT_FALSE(FPopup->MouseTimerEnabled());
  Pointer = Panel->ClientToScreen(TPoint{-20, 5});
  Ticks(FPopup->ListBoxTimerID(), 1);
  EXPECT_TRUE(FPopup->MouseTimerEnabled());
  // The exit tick hides and clears it.
  Ticks(FPopup->MouseExitTimerID(), 1);
  EXPECT_FALSE(FPopup->AutoFillVisible());
  EXPECT_EQ(List->Count(), 0);
  EXPECT_FALSE(FPopup->MouseTimerEnabled());
}

TEST_F(PopUpOverlays, SearchAddressesOfTheNineEngines) {
  const QString Text = QStringLiteral(" a b&c ");
  const struct {
    int Engine;
    const char* Expected;
  } Rows[] = {
      {2, "https://www.bing.com/search?q=a+b%26c"},
      {4, "https://www.baidu.com/s?ie=utf-8&wd=a+b%26c"},
      {6, "https://duckduckgo.com/?q=a+b%26c"},
      {8, "https://www.qwant.com/?q=a+b%26c"},
      {9, ""},
  };
  for (const auto& Row : Rows) {
    FPopup->SearchEngine = Row.Engine;
    EXPECT_EQ(FPopup->BuildSearchURL(Text), QString::fromLatin1(Row.Expected)) << Row.Engine;
  }
}

TEST_F(PopUpOverlays, AddingABookmarkNeedsAnAddressAndNoStop) {
  int Selectors = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    ++Selectors;
    aForm.SetModalResult(mrCancel);
  });
  FPopup->AddBookmark(QString(), QStringLiteral("Title"), 0);
  FPopup->SetStopping(true);
  FPopup->AddBookmark(QStringLiteral("https://page.example/"), QStringLiteral("Title"), 0);
  FPopup->SetStopping(false);
  EXPECT_EQ(Selectors, 0);
}

namespace {

// A registry hive of the test's own with three schemes, and a desktop that
// associates a fourth.
class PopUpExternalProtocols : public PopUpOverlays {
 protected:
  void SetUp() override {
    PopUpOverlays::SetUp();
    ASSERT_TRUE(FRoot.isValid());
    win::SetRegistryRoot(FRoot.filePath(QStringLiteral("registry")));
    const QString Other = MakeProgram(QStringLiteral("other client"));
    FOwn = MakeProgram(QStringLiteral("quillmere"));
    RegisterURLProtocol(QStringLiteral("other"), u'"' + Other + QStringLiteral("\" \"%1\""), QString());
    RegisterURLProtocol(QStringLiteral("ddeonly"), QString(), QStringLiteral("[open(\"%1\")]"));
    RegisterURLProtocol(QStringLiteral("own"), u'"' + FOwn + QStringLiteral("\" \"%1\""), QString());
    ASSERT_TRUE(FDesktop.Associate(QStringLiteral("deskonly"), QStringLiteral("desk.desktop"), u'"' + Other + u'"'));
    // A file manager the desktop offers for local files.
    ASSERT_TRUE(FDesktop.Associate(QStringLiteral("file"), QStringLiteral("files.desktop"), u'"' + Other + u'"'));
  }
  void TearDown() override {
    win::SetRegistryRoot(QString());
    PopUpOverlays::TearDown();
  }
  QString MakeProgram(const QString& aName) {
    QFile Program(FRoot.filePath(aName));
    EXPECT_TRUE(Program.open(QIODevice::WriteOnly));
    return Program.fileName();
  }

  QTemporaryDir FRoot;
  TTempDesktopAssociations FDesktop;
  QString FOwn;
};

}  // namespace

TEST_F(PopUpExternalProtocols, DecidesBetweenANewTabAndAnotherProgram) {
  const struct {
    const char* URI;
    bool StartedWithParameters;
    bool Expected;
    bool NewTab;
  } Rows[] = {
      {"unknown:thing", false, false, true},
      {"other:thing", false, true, false},
      {"ddeonly:thing", false, true, false},
      {"deskonly:thing", false, true, false},
      {"own:thing", true, false, true},
      {"own:thing", false, true, false},
      // Never handed to another program, whatever the desktop says.
      {"file:///etc/passwd", false, false, true},
  };
  for (const auto& Row : Rows) {
    FPopup->SetProgramIdentity(FOwn, Row.StartedWithParameters);
    FPopup->Calls.clear();
    EXPECT_EQ(FPopup->HandleExternalProtocolURI(QString::fromLatin1(Row.URI)), Row.Expected) << Row.URI;
    Pump();
    EXPECT_EQ(FPopup->Calls.contains(QStringLiteral("OpenInNewTab ") + QString::fromLatin1(Row.URI)), Row.NewTab) << Row.URI;
  }
  // Closing: nothing is decided.
  FPopup->CanUnloadAnswer = true;
  ASSERT_TRUE(FPopup->CanCloseForm(false));
  EXPECT_FALSE(FPopup->HandleExternalProtocolURI(QStringLiteral("other:thing")));
  EXPECT_FALSE(FPopup->HandleExternalProtocolURI(QString()));
}
