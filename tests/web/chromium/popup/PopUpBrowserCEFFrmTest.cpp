// The Chromium popup window: the spare's one preparation and the sizes it gives
// a page's browser, a window on an address of its own, the private context it
// shares, the address classification it shares with the tab, gestures, and the
// commands the main data module's shortcuts send: zoom, developer tools, back,
// refresh, find, the wheel, the snapshot, the server information and closing.
#include <QJsonArray>
#include <QJsonObject>
#include <climits>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uPanelEx.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/chromium/uCEFLinkValues.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uPopUpBrowserCEFFrmMaker.h"
#include "web/common/uKeyMouseGestureEngine.h"
#include "web/common/uPopupFormMakers.h"

namespace {

using namespace Qt::StringLiterals;

class PopUpBrowserCEFFrm : public PopUpBrowserCEFFrmFixture {};

const QString kPage = u"https://popup.example.test/"_s;

class TSettingsLink final : public ICefBrowserSettingsLink {};

// The spare's preparation for a page asking aFeatures; the window info it gave.
bool Prepare(TTestCEFPopup& aPopup, const TCefPopupFeaturesLink& aFeatures, TCefWindowInfoLinkValue& aInfo,
             bool aPrivate = false) {
  std::shared_ptr<ICefClientLink> Client;
  TSettingsLink Settings;
  return aPopup.CreateClientHandler(kPage, QString(), 4, aFeatures, aInfo, Client, Settings, aPrivate) && Client;
}

}  // namespace

// --- Structure and life cycle ------------------------------------------------------------------------

TEST_F(PopUpBrowserCEFFrm, TheMainDataModulesChromiumPopupsAreThisWindow) {
  RegisterChromiumPopupForm();
  TCustomForm* Made = RegisteredPopupForms().CreateCEFPopup(*Module);
  ASSERT_NE(dynamic_cast<TPopUpBrowserCEFFrm*>(Made), nullptr);
  EXPECT_NE(dynamic_cast<ICEFPopupBrowserForm*>(Made), nullptr) << "the module finds its calls on it";
  EXPECT_TRUE(Module->FreeComponent(Made));
}

TEST_F(PopUpBrowserCEFFrm, TheSparePreparesOnceAndSizesThePagesBrowser) {
  struct TRow {
    const char* Name;
    bool WidthSet, HeightSet;
    int Width, Height;
    int WantWidth, WantHeight;  // -1: the container's own size
  };
  const TRow Rows[] = {
      {"no size asked", false, false, 0, 0, -1, -1},
      {"smaller than the smallest", true, true, 50, 80, 100, 100},
      {"exactly the smallest", true, true, 100, 100, 100, 100},
      {"a size of its own", true, true, 320, 240, 320, 240},
      {"only a width", true, false, 250, 0, 250, -1},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TTestCEFPopup& Popup = MakePopup();
    Popup.SetBounds(0, 0, 500, 400);
    const TRect Area = Popup.WebBrowserContainer()->ClientRect();
    TCefPopupFeaturesLink Features;
    Features.WidthSet = Row.WidthSet;
    Features.HeightSet = Row.HeightSet;
    Features.Width = Row.Width;
    Features.Height = Row.Height;
    TCefWindowInfoLinkValue Info;
    ASSERT_TRUE(Prepare(Popup, Features, Info));
    EXPECT_EQ(Info.Info.bounds.width, Row.WantWidth < 0 ? Area.Right - Area.Left : Row.WantWidth);
    EXPECT_EQ(Info.Info.bounds.height, Row.WantHeight < 0 ? Area.Bottom - Area.Top : Row.WantHeight);
    EXPECT_EQ(Info.Info.parent_window, static_cast<cef_window_handle_t>(Popup.WebBrowserContainer()->Handle()));
    EXPECT_TRUE(Popup.InitializedPopup());
    EXPECT_TRUE(Popup.HasClientHandler());
    TCefWindowInfoLinkValue Second;
    EXPECT_FALSE(Prepare(Popup, Features, Second)) << "a spare serves one page";
  }
}

TEST_F(PopUpBrowserCEFFrm, APrivatePagesPopupMakesThePrivateWindow) {
  TTestCEFPopup& Popup = MakePopup();
  TCefWindowInfoLinkValue Info;
  ASSERT_TRUE(Prepare(Popup, {}, Info, true));
  EXPECT_TRUE(Popup.PrivateMode());
  EXPECT_EQ(Popup.ParentPageType(), 25);
}

TEST_F(PopUpBrowserCEFFrm, AWindowWithAnAddressLoadsItFirstWithoutTheRuntimesRequest) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  EXPECT_EQ(Popup.DocumentURL(), kPage);
  EXPECT_TRUE(Popup.InitializedPopup()) << "its own browser, closed through the runtime";
  EXPECT_EQ(Popup.WebBrowser()->BrowserCount(), 1);
}

TEST_F(PopUpBrowserCEFFrm, OnlyAnOpenPrivateWindowSharesItsContext) {
  struct TRow {
    const char* Name;
    bool Private, Closing;
  };
  for (const TRow& Row : {TRow{"not private", false, false}, TRow{"its browser closing", true, true}}) {
    SCOPED_TRACE(Row.Name);
    TTestCEFPopup& Popup = MakePopup(Row.Private);
    if (Row.Closing) Popup.MarkClosingBrowser();
    const auto Before = std::make_shared<TCefRequestContextLinkValue>(nullptr);
    std::shared_ptr<ICefRequestContextLink> Context = Before;
    EXPECT_FALSE(Popup.SharePrivateContext(Context, nullptr));
    EXPECT_EQ(Context, Before) << "the context is left untouched";
  }
}

TEST_F(PopUpBrowserCEFFrm, ClassifiesAddressesAsTheTabDoes) {
  TTestCEFPopup& Popup = MakePopup();
  const std::unique_ptr<IHTTPCEFPanelCalls> TabCalls = CreateHTTPCEFPanelCalls(Manager());
  struct TRow {
    QString URI;
    int Code;
  };
  const TRow Rows[] = {{u"https://a.example.test/"_s, 2}, {u"about:blank"_s, 0}, {u"chrome://version"_s, 3},
                       {u"data:text/plain,x"_s, 0},       {u"zzqq:unknown"_s, 1}, {QString(), 1}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.URI.toStdString());
    QString PopupPath, TabPath;
    const int PopupCode = Popup.GetExternalProtocolAction(Row.URI, PopupPath);
    EXPECT_EQ(PopupCode, Row.Code);
    EXPECT_EQ(PopupCode, CEFExternalProtocolAction(TabCalls.get(), Row.URI, TabPath)) << "the tab's answer";
    EXPECT_EQ(PopupPath, TabPath);
  }
}

TEST_F(PopUpBrowserCEFFrm, AGestureEngineThatCannotBeInstalledIsFreed) {
  TTestCEFPopup& Alone = MakePopup(false, {}, false);
  Application()->SetMainForm(nullptr);
  Alone.Show();
  Application()->SetMainForm(Module.get());
  EXPECT_EQ(Alone.GestureEngine(), nullptr) << "no gesture manager without the main data module";
  EXPECT_FALSE(Alone.NotifyKeyDown(17));
  Alone.IncZoomStep();
  TTestCEFPopup& Popup = MakePopup();
  Popup.Show();
  EXPECT_NE(Popup.GestureEngine(), nullptr);
}

// --- State and commands ------------------------------------------------------------------------------

TEST_F(PopUpBrowserCEFFrm, ZoomWithoutABrowserReadsTheDefaultStepAndAnswers) {
  TTestCEFPopup& Popup = MakePopup();
  TCloseAction Action = caHide;
  Popup.ClosePopup(&Popup, Action);
  ASSERT_EQ(Popup.WebBrowser(), nullptr);
  EXPECT_EQ(Popup.ZoomStep(), kDefaultZoomStep);
  Popup.IncZoomStep();
  Popup.DecZoomStep();
  Popup.IncZoomPct();
  Popup.DecZoomPct();
  EXPECT_TRUE(Popup.ResetZoomStep());
  EXPECT_EQ(Module->DestroyedForms, std::vector<int>{static_cast<int>(Popup.Tag())}) << "closing asks the module";
}

TEST_F(PopUpBrowserCEFFrm, DeveloperToolsLayoutsKeepTheLastVisibleOne) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  EXPECT_EQ(Popup.DevToolsLayout(), kPopupDevToolsHidden);
  Popup.ShowDevTools(TPoint{INT_MIN, INT_MIN});
  EXPECT_EQ(Popup.DevToolsLayout(), 2) << "bottom the first time";
  EXPECT_TRUE(Popup.DevToolsVisible());
  Popup.SetDevToolsLayout(0);
  EXPECT_EQ(Popup.DevPanel()->Align(), alLeft);
  Popup.SetDevToolsLayout(kPopupDevToolsHidden);
  EXPECT_FALSE(Popup.DevToolsVisible());
  EXPECT_EQ(Popup.LastDevToolsLayout(), 0);
  Popup.ShowDevTools(TPoint{INT_MIN, INT_MIN});
  EXPECT_EQ(Popup.DevToolsLayout(), 0) << "reopened where it was";
  Popup.HideDevTools();
  EXPECT_EQ(Popup.DevToolsLayout(), kPopupDevToolsHidden);
}

TEST_F(PopUpBrowserCEFFrm, TheCurrentLayoutAgainChangesNothing) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetBounds(0, 0, 600, 400);
  // With the tools hidden a layout button shows the panel, without the tools.
  Popup.LayoutButton(1)->Click();
  EXPECT_EQ(Popup.DevToolsLayout(), 1);
  EXPECT_TRUE(Popup.DevToolsVisible());
  EXPECT_EQ(Popup.DevPanel()->Align(), alRight);
  Popup.DevPanel()->SetAlign(alNone);
  Popup.DevPanel()->SetWidth(77);
  Popup.SetDevToolsLayout(1);
  EXPECT_EQ(Popup.DevPanel()->Width(), 77) << "no new layout";
  Popup.LayoutButton(1)->Click();
  EXPECT_EQ(Popup.DevPanel()->Width(), 77) << "the button of the current layout";
}

TEST_F(PopUpBrowserCEFFrm, BackEmptiesTheAddressBeforeGoingBack) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetCurrentURI(kPage);
  Popup.BrowserBack();
  EXPECT_EQ(Popup.CurrentURI(), QString());
  EXPECT_TRUE(Popup.FirstCompleted());
}

TEST_F(PopUpBrowserCEFFrm, ARefreshAfterAPostReloadsThroughThePage) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  ForgetScriptedRecordedCalls();
  Popup.SetLastReqMethodPOST(true);
  Popup.BrowserRefresh(false);
  ASSERT_TRUE(PumpUntil([] { return !ScriptedRecordedCall(u"execute_java_script"_s).isEmpty(); }));
  EXPECT_EQ(ScriptedRecordedCall(u"execute_java_script"_s).value(u"arguments"_s).toArray().first().toString(),
            u"location.reload();"_s);
  ForgetScriptedRecordedCalls();
  Popup.SetLastReqMethodPOST(false);
  Popup.BrowserRefresh(true);
  Pump();
  EXPECT_TRUE(ScriptedRecordedCall(u"execute_java_script"_s).isEmpty()) << "without a form the component reloads";
}

TEST_F(PopUpBrowserCEFFrm, AnEmptyFindStopsAndAnUnchangedOneContinues) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SearchCb()->SetText(u"word"_s);
  Popup.FindNext(false);
  EXPECT_TRUE(Popup.ShowingSearchResults());
  EXPECT_EQ(Popup.LastSearch(), u"word"_s);
  Popup.FindNext(true);
  EXPECT_TRUE(Popup.ShowingSearchResults());
  EXPECT_TRUE(Popup.SearchCb()->Items().contains(u"word"_s));
  Popup.SearchCb()->SetText(QString());
  Popup.FindNext(false);
  EXPECT_FALSE(Popup.ShowingSearchResults());
  EXPECT_EQ(Popup.LastSearch(), QString());
}

TEST_F(PopUpBrowserCEFFrm, TheFindBarMovesOnlyToAnotherPlace) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetBounds(0, 0, 600, 400);
  Settings().SetCEFWBSearchBarLayout(0);
  Popup.ShowSearchPanel();
  ASSERT_TRUE(Popup.SearchPnlVisible());
  EXPECT_EQ(Popup.SearchPnl()->Align(), alTop);
  Settings().SetCEFWBSearchBarLayout(1);
  Popup.ShowSearchPanel();
  EXPECT_EQ(Popup.SearchPnl()->Align(), alBottom);
  const TRect Placed = Popup.SearchPnl()->BoundsRect();
  Popup.ShowSearchPanel();
  EXPECT_EQ(Popup.SearchPnl()->BoundsRect().Top, Placed.Top);
  Popup.CloseSearchBar();
  EXPECT_FALSE(Popup.SearchPnlVisible());
}

TEST_F(PopUpBrowserCEFFrm, AWheelOutsideTheContainerIsLeftUnhandled) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetBounds(0, 0, 600, 400);
  TMessage Wheel;
  Wheel.Msg = win::WM_MOUSEWHEEL;
  Wheel.WParam = static_cast<win::WPARAM>(120) << 16;
  Wheel.LParam = (static_cast<win::LPARAM>(30000) << 16) | 30000;
  bool Handled = false;
  Popup.HandleMouseWheelMsg(Wheel, Handled);
  EXPECT_FALSE(Handled);
}

TEST_F(PopUpBrowserCEFFrm, AnUntitledPageIsSavedAsDocumentPng) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SaveAsImage();
  ASSERT_EQ((**Boxes).FileDialogs.size(), 1u);
  EXPECT_EQ((**Boxes).FileDialogs[0].Options.FileName, u"Document.png"_s);
}

TEST_F(PopUpBrowserCEFFrm, NoServerInformationBeforeAResponse) {
  TTestCEFPopup& Popup = MakePopup();
  QStringList Names, Values;
  EXPECT_FALSE(Popup.CopyServerInfoHeaders(Names, Values));
  Popup.ShowServerInfo();
  EXPECT_TRUE(Names.isEmpty());
}

TEST_F(PopUpBrowserCEFFrm, AClosingDuringAClosingIsRefusedWithoutASecondRequest) {
  TTestCEFPopup& Fresh = MakePopup();
  EXPECT_TRUE(Fresh.CanCloseForm(false)) << "a window that never got a browser closes at once";
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetInitializedPopup(true);
  EXPECT_FALSE(Popup.CanCloseForm(false));
  EXPECT_EQ(Popup.CloseRequests, 1);
  Popup.MarkClosingBrowser();
  EXPECT_FALSE(Popup.CanCloseForm(false));
  EXPECT_EQ(Popup.CloseRequests, 1) << "no second close request to the runtime";
  Popup.SetCanUnloadForTest(true);
  EXPECT_TRUE(Popup.CanCloseForm(false));
}

// A page's popup shows before the runtime has made its browser: a close asked then
// reaches no browser, and is asked again once the browser is there; a browser made
// with no close asked closes nothing.
TEST_F(PopUpBrowserCEFFrm, ACloseAskedBeforeTheBrowserIsAskedAgainOnceItIsMade) {
  for (const bool Asked : {true, false}) {
    SCOPED_TRACE(Asked ? "close asked first" : "no close asked");
    TTestCEFPopup& Popup = MakePopup();
    Popup.SetInitializedPopup(true);
    if (Asked) {
      EXPECT_FALSE(Popup.CanCloseForm(false));
    }
    const int Before = Popup.CloseRequests;
    Popup.WebBrowserAfterCreated();
    Pump();
    EXPECT_EQ(Popup.Served(win::WM_CLOSE), Asked ? 1 : 0);
    EXPECT_EQ(Popup.CloseRequests - Before, Asked ? 1 : 0);
  }
}

TEST_F(PopUpBrowserCEFFrm, AClosedWindowWaitsForItsBrowserThenGoes) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  Popup.Close();
  EXPECT_EQ(Popup.CloseRequests, 1) << "the first close asks the runtime";
  ASSERT_TRUE(PumpUntil([&] { return !Module->DestroyedForms.empty(); }));
  EXPECT_EQ(Module->DestroyedForms, std::vector<int>{static_cast<int>(Popup.Tag())});
  EXPECT_EQ(Popup.CloseRequests, 1) << "the second close query lets the window go at once";
  EXPECT_TRUE(Popup.ClosingBrowser());
  EXPECT_EQ(Popup.WebBrowser(), nullptr);
  EXPECT_EQ(Popup.WebBrowserContainer(), nullptr);
  Pump();
  EXPECT_EQ(Popup.Served(win::WM_CLOSE), 1) << "the browser's end closes the window once";
}

TEST_F(PopUpBrowserCEFFrm, TheFindBoxKeysKeepTheTextOrCloseTheBar) {
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetBounds(0, 0, 600, 400);
  Popup.ShowSearchPanel();
  TComboBox& Box = *Popup.SearchCb();
  struct TRow {
    QString Text;
    int Items;  // in the history after Enter
  };
  for (const TRow& Row : {TRow{u"  word "_s, 1}, TRow{u"word"_s, 1}, TRow{u"   "_s, 1}, TRow{u"other"_s, 2}}) {
    Box.SetText(Row.Text);
    QChar Key(13);
    Box.OnKeyPress(&Box, Key);
    EXPECT_TRUE(Key.isNull()) << "Enter is swallowed";
    EXPECT_EQ(Box.Items().size(), Row.Items) << Row.Text.toStdString();
  }
  EXPECT_TRUE(Box.Items().contains(u"word"_s)) << "kept trimmed";
  Box.SetText(u"word"_s);
  Popup.FindNext(false);
  ASSERT_TRUE(Popup.ShowingSearchResults());
  int Escape = 27;
  Box.OnKeyUp(&Box, Escape, TShiftState{});
  EXPECT_FALSE(Popup.SearchPnlVisible());
  EXPECT_EQ(Popup.LastSearch(), QString());
  EXPECT_FALSE(Popup.ShowingSearchResults()) << "the highlights go";
}

TEST_F(PopUpBrowserCEFFrm, TheFindBarLaysItsControlsOutFromTheRightAtTheScreensScale) {
  (*Boxes)->PixelsPerInch = 192;
  TTestCEFPopup& Popup = MakePopup();
  Popup.SetBounds(0, 0, 800, 400);
  Popup.ShowSearchPanel();
  const int Width = Popup.SearchPnl()->Width();
  const TWinControl& Close = *Popup.SearchCloseBtn();
  EXPECT_EQ(Close.Left() + Close.Width(), Width - 6);
  const TWinControl& Prev = *Popup.FindPrevBtn();
  const TWinControl& Info = *Popup.SearchInfoLbl();
  EXPECT_EQ(Info.Left() + Info.Width(), Prev.Left() - 12);
  EXPECT_EQ(Popup.SearchCb()->Left() + Popup.SearchCb()->Width(), Info.Left() - 12);
  (*Boxes)->PixelsPerInch = 96;
}
