// The Chromium popup window's navigation decisions and page reports: the popup
// blocker and the refused address, the private window an off-the-record popup
// asks for, runtime pages only after a real page, link clicks that stay in the
// window, failed loads, a crashed page that is refreshed at most once in five
// minutes, and the render process's script-error and list messages.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/settings/uDMSettings.h"
#include "ui/pages/uTabPageLinks.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

namespace {

using namespace Qt::StringLiterals;

constexpr std::uint32_t kLink = 0;
constexpr std::uint32_t kReload = 8;

class PopUpBrowserCEFFrmEventsNav : public PopUpBrowserCEFFrmFixture {
 protected:
  // True when the popup refuses the navigation.
  static bool BeforeBrowse(TTestCEFPopup& aPopup, const QString& aURL, bool aGesture = false,
                           std::uint32_t aTransition = kLink) {
    // Starts as false, so a handler that does not decide lets the navigation through.
    bool Cancel = false;
    aPopup.WebBrowserBeforeBrowse(aPopup.WebBrowser()->Browser()->GetMainFrame(),
                                  NavigationRequest(aURL, aTransition), aGesture, Cancel);
    return Cancel;
  }
  // True when the popup refuses the runtime's new browser.
  static bool BeforePopup(TTestCEFPopup& aPopup, const QString& aURL, TCefWindowOpenDisposition aDisposition,
                          bool aGesture) {
    // The features, window info, client and settings stay at their defaults: the address, the
    // disposition and the gesture are what the tests vary.
    TCefPopupFeatures Features{};
    TCefWindowInfo Info{};
    TRefPtr<ICefClient> Client;
    TCefBrowserSettings BrowserSettings{};
    bool Cancel = false;
    aPopup.WebBrowserBeforePopup(aURL, QString(), aDisposition, aGesture, Features, Info, Client, BrowserSettings,
                                 Cancel);
    return Cancel;
  }
};

const QString kPage = u"https://popup.example.test/"_s;

}  // namespace

TEST_F(PopUpBrowserCEFFrmEventsNav, AScriptPopupWithoutAGestureIsRefusedAndItsAddressOnceAsANavigation) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  Settings().SetPopUpBlocker(2);
  const QString Blocked = u"https://ads.example.test/pop"_s;
  EXPECT_TRUE(BeforePopup(Popup, Blocked, WOD_NEW_POPUP, false));
  // A tab or window request would be carried out by a queued task, so the messages are run before
  // checking that none was made.
  Pump();
  EXPECT_EQ(Popup.PendingTask() & PT_OPEN_URI, 0u) << "refused silently";
  EXPECT_TRUE(Module->Requests.filter(u"Request"_s).isEmpty());
  // The popup's refusal remembers the address, and the first navigation to it uses that memory up:
  // refused now, let through on the next call. The order of these two lines matters.
  EXPECT_TRUE(BeforeBrowse(Popup, Blocked)) << "the refused address right after";
  EXPECT_FALSE(BeforeBrowse(Popup, Blocked)) << "once only";
}

TEST_F(PopUpBrowserCEFFrmEventsNav, AnOffTheRecordPopupOpensAPrivateWindowAndIsRefusedInTheRuntime) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  Settings().SetPopUpBlocker(1);
  const QString Private = u"https://private.example.test/"_s;
  // Drops what opening the popup may have recorded, so the list below holds this request alone.
  Module->Requests.clear();
  // The runtime is told to cancel its own browser, because the window is made by the program
  // through the request awaited below.
  EXPECT_TRUE(BeforePopup(Popup, Private, WOD_OFF_THE_RECORD, true));
  EXPECT_TRUE(PumpUntil([&] { return !Module->Requests.filter(u"RequestNewTabbedForm_URL"_s).isEmpty(); }));
  EXPECT_EQ(Module->Requests.filter(u"RequestNewTabbedForm_URL"_s),
            QStringList{u"RequestNewTabbedForm_URL "_s + Private + u" 1"_s});
}

TEST_F(PopUpBrowserCEFFrmEventsNav, ARuntimePageWaitsForARealPageInAPagesPopup) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  const QString Version = u"chrome://version"_s;
  // A page's popup: only about:blank has loaded so far.
  Popup.SetCanLoadChromeScheme(false);
  // Each load is played as a pair, the navigation and then its end. The end of about:blank must
  // not unlock runtime pages; the end of kPage, played the same way further down, must.
  ASSERT_TRUE(Popup.BeforeNavigation(u"about:blank"_s, true));
  Popup.UpdateLoadEndState(nullptr, u"about:blank"_s);
  EXPECT_TRUE(BeforeBrowse(Popup, Version));
  ASSERT_TRUE(Popup.BeforeNavigation(kPage, true));
  Popup.UpdateLoadEndState(nullptr, kPage);
  EXPECT_FALSE(BeforeBrowse(Popup, Version)) << "after a real page finished";
}

TEST_F(PopUpBrowserCEFFrmEventsNav, ALinkClickStaysInThePopupWhateverLinksAsTabsSays) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  for (const int LinksAsTabs : {0, 1, 2}) {
    SCOPED_TRACE(LinksAsTabs);
    Settings().SetOpenLinksAsTabs(LinksAsTabs);
    // A real click, with the gesture set, is the case in which the setting could matter; the
    // answer must be the same for 0, 1 and 2.
    EXPECT_FALSE(BeforeBrowse(Popup, u"https://popup.example.test/next"_s, true));
    EXPECT_EQ(Popup.PendingTask() & PT_OPEN_URI, 0u);
  }
  // Reloads and the runtime's own refusals decide before the address does.
  EXPECT_FALSE(BeforeBrowse(Popup, u"https://ads.example.test/"_s, false, kReload));
  // The host is the one accepted above and the low bits still equal kLink, so it is the high bit
  // that gets this refused.
  EXPECT_TRUE(BeforeBrowse(Popup, u"https://popup.example.test/x"_s, false, 0x00800000));
  // Comes last because from here on the popup refuses even its own page.
  Popup.MarkClosingBrowser();
  EXPECT_TRUE(BeforeBrowse(Popup, kPage)) << "a closing window loads nothing";
}

TEST_F(PopUpBrowserCEFFrmEventsNav, AFailedLoadSaysWhyUnlessTheUserNeedNotKnow) {
  struct TRow {
    int Code;
    bool Told;
  };
  TTestCEFPopup& Popup = PopupAt(kPage);
  const auto Browser = Popup.WebBrowser()->Browser();
  for (const TRow& Row : {TRow{-105, true}, TRow{-3, false}, TRow{-202, false}}) {
    SCOPED_TRACE(Row.Code);
    (*Boxes)->Boxes.clear();
    // The runtime's error text is empty, so the message must get its opening from the program's
    // own translations.
    Popup.WebBrowserLoadError(Browser, Browser->GetMainFrame(), Row.Code, QString(), u"https://gone.example.test/"_s);
    Pump();
    EXPECT_EQ((*Boxes)->Boxes.size(), Row.Told ? 1u : 0u);
    // A failed EXPECT does not end the test, so the list is checked again before back() is called
    // on it.
    if (Row.Told && !(*Boxes)->Boxes.empty()) {
      EXPECT_EQ((*Boxes)->Boxes.back().Title, Tr(411));
      EXPECT_TRUE((*Boxes)->Boxes.back().Text.startsWith(Tr(1517)));
    }
  }
}

TEST_F(PopUpBrowserCEFFrmEventsNav, ACrashedPageIsRefreshedAtMostOnceInFiveMinutes) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  Settings().SetCEFWBRenderProcErrorAction(TBrowserErrorAction::beRefresh);
  quint32 Now = 1000;
  // The popup reads Now through the reference, so assigning it moves the clock without waiting.
  Popup.SetTickSource([&] { return Now; });
  const auto Browser = Popup.WebBrowser()->Browser();
  struct TStep {
    quint32 Ticks;
    int Refreshes;
  };
  // The first crash at 1000 refreshes. At 301000 exactly 300000 ticks have passed, which is not
  // yet enough, so the count stays 1; at 301001 it is one tick more and the count becomes 2.
  for (const TStep& Step : {TStep{1000, 1}, TStep{1000 + 300000, 1}, TStep{1000 + 300001, 2}}) {
    SCOPED_TRACE(Step.Ticks);
    Now = Step.Ticks;
    Popup.WebBrowserRenderProcessTerminated(Browser, TS_PROCESS_CRASHED);
    // The information panel is raised for each crash, whether or not a refresh follows.
    EXPECT_EQ(Popup.PendingTask() & PENDINGTASK_INFOPANEL, PENDINGTASK_INFOPANEL);
    EXPECT_TRUE(PumpUntil([&] { return Popup.Served(WEB_FORCED_REFRESH) == Step.Refreshes; }));
    // PumpUntil stops as soon as the count fits, which in the second step is at once. Running the
    // messages again gives a surplus refresh the chance to show before the count is compared.
    Pump();
    EXPECT_EQ(Popup.Served(WEB_FORCED_REFRESH), Step.Refreshes);
    EXPECT_EQ(Popup.InfoTitleLbl()->Caption(), Tr(1616));
    EXPECT_EQ(Popup.InfoMessageLbl()->Caption(), Tr(1619));
  }
}

TEST_F(PopUpBrowserCEFFrmEventsNav, AScriptErrorIsToldOrRefreshedAsTheSettingSays) {
  struct TRow {
    TBrowserErrorAction Action;
    quint32 Bit;
    int Refreshes;
  };
  for (const TRow& Row : {TRow{TBrowserErrorAction::beShowWarning, PENDINGTASK_ERRORMSG, 0},
                          TRow{TBrowserErrorAction::beRefresh, PENDINGTASK_INFOPANEL, 1},
                          TRow{TBrowserErrorAction::beIgnore, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(Row.Action));
    // Each row needs a popup of its own, since the refreshes served are expected to count from 0.
    TTestCEFPopup& Popup = PopupAt(kPage);
    Settings().SetCEFWBJSUncaughtExceptionAction(Row.Action);
    // Starts as true, so the handler itself has to write the false expected below.
    bool Handled = true;
    Popup.WebBrowserProcessMessageReceived(Popup.WebBrowser()->Browser()->GetMainFrame(),
                                           TCefProcessMessageRef::New(u"uncaughtexceptionmsg"_s), Handled);
    EXPECT_FALSE(Handled) << "the page's own handling goes on";
    // Checked before Pump(), which runs the pending tasks and so clears their bits; the refresh is
    // a message and can be counted only after it.
    EXPECT_EQ(Popup.PendingTask() & Row.Bit, Row.Bit);
    if (Row.Bit == 0) EXPECT_EQ(Popup.PendingTask(), 0u);
    Pump();
    EXPECT_EQ(Popup.Served(WEB_FORCED_REFRESH), Row.Refreshes);
  }
  TTestCEFPopup& Popup = PopupAt(kPage);
  bool Handled = false;
  Popup.WebBrowserProcessMessageReceived(Popup.WebBrowser()->Browser()->GetMainFrame(),
                                         TCefProcessMessageRef::New(u"hideautofillcefmsg"_s), Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Popup.PendingTask() & PT_HIDE_AUTOFILL, PT_HIDE_AUTOFILL);
  // Handled is still true from the message before, so the false shows that the popup wrote it for
  // the null frame.
  Popup.WebBrowserProcessMessageReceived(nullptr, TCefProcessMessageRef::New(u"hideautofillcefmsg"_s), Handled);
  EXPECT_FALSE(Handled) << "no frame, no message";
}
