// A page's new tab from the Chromium popup window: one of the main window's
// hidden Chromium tabs takes the runtime's new browser, whose opener is the
// popup's page, and the window then asks for that tab to be shown.
#include <algorithm>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "platform/win/Messages.h"
#include "service/settings/uDMSettings.h"
#include "ui/pages/uNewTabPageLinks.h"
#include "web/chromium/popup/HiddenCEFTab.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

namespace {

using namespace Qt::StringLiterals;

using PopUpBrowserCEFFrmPopupTab = PopUpBrowserCEFFrmFixture;

const QString kPage = u"https://popup.example.test/"_s;
// The id the tab body gave its hidden page.
constexpr int kHiddenPageID = 12;
constexpr int kMinPopupSide = 100;

// The runtime plays the page's window.open into the window's browser.
QByteArray OpenStep(const QString& aURL, TCefWindowOpenDisposition aDisposition) {
  return uR"({"family": "life_span", "member": "on_before_popup", "thread": "UI",
              "arguments": {"target_url": "%1", "target_disposition": %2, "user_gesture": 1}})"_s.arg(aURL)
      .arg(static_cast<int>(aDisposition))
      .toUtf8();
}

TEST_F(PopUpBrowserCEFFrmPopupTab, APagesNewTabOpensInAHiddenTabWithTheRuntimesBrowserAndItsOpener) {
  struct TRow {
    TCefWindowOpenDisposition Disposition;
    bool AsTabs;
  };
  const TRow Rows[] = {{WOD_NEW_FOREGROUND_TAB, false}, {WOD_NEW_POPUP, true}};
  Settings().SetPopUpBlocker(1);
  TTestCEFPopup& Popup = PopupAt(kPage);
  const TRefPtr<ICefBrowser> Opener = Popup.WebBrowser()->Browser();
  ASSERT_TRUE(Opener);
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(static_cast<int>(Row.Disposition));
    Settings().SetPopUpsAsTabs(Row.AsTabs);
    THiddenCEFTab Tab(Manager());
    ASSERT_NE(Tab.Host(), nullptr);
    QStringList Asked;
    Module->TabParams = [&](const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aInfo,
                            std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType, bool aPrivate) {
      // As the tab body picks its hidden page: on the main thread.
      bool Made = false;
      const bool Ran = win::RunOnMainThread([&] {
        Asked << u"%1 %2 %3x%4"_s.arg(aPageType).arg(aPrivate).arg(aFeatures.Width).arg(aFeatures.Height);
        Made = Tab.Host()->ReadyForPopup() &&
               Tab.Host()->CreateClientHandler(aInfo, aClient, std::max(aFeatures.Width, kMinPopupSide),
                                               std::max(aFeatures.Height, kMinPopupSide), aPrivate);
      });
      if (Ran && Made) aPageID = kHiddenPageID;
      return Ran && Made;
    };
    Module->Requests.clear();
    Module->ShownPageIDs.clear();
    const QString Target = u"https://new.example.test/%1"_s.arg(static_cast<int>(Row.Disposition));
    ASSERT_TRUE(FireStep(Opener, OpenStep(Target, Row.Disposition).constData()));
    EXPECT_EQ(Asked.join(u','), u"24 0 %1x%2"_s.arg(Popup.Width()).arg(Popup.Height()));
    ASSERT_TRUE(PumpUntil([&] { return Tab.Browser() != nullptr; })) << "the runtime made its browser in the tab";
    const TRefPtr<ICefBrowser> Made = Tab.Browser();
    EXPECT_TRUE(Made->IsPopup());
    EXPECT_EQ(Made->GetHost()->GetOpenerWindowHandle(), Opener->GetHost()->GetWindowHandle());
    EXPECT_TRUE(PumpUntil([&] { return !Module->ShownPageIDs.empty(); }));
    EXPECT_EQ(Module->ShownPageIDs, std::vector<int>{kHiddenPageID});
    EXPECT_EQ(Module->Requests, QStringList{u"RequestNewTab_Web "_s + Target});
    Module->TabParams = nullptr;
  }
}

}  // namespace
