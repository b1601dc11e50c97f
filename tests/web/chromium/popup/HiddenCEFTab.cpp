#include "web/chromium/popup/HiddenCEFTab.h"

#include <gtest/gtest.h>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "foundation/uBaseThread.h"
#include "platform/vcl/Forms.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelFactory.h"

namespace {
// The main window makes its hidden pages with this task: the page waits for a popup.
constexpr int kHiddenPageTask = 3;

THTTPCEFPanel* PanelOf(TTabContentsPanel* aPanel) { return dynamic_cast<THTTPCEFPanel*>(aPanel); }
}  // namespace

THiddenCEFTab::THiddenCEFTab(TDownloadManager* aManager) {
  RegisterHTTPCEFPanelFactories();
  FForm = TComponent::Create<TCustomForm>();
  FForm->SetBounds(0, 0, 800, 500);
  FPage = TComponent::CreateOwned<THTTPCEFTabPage>(*FForm);
  FPage->SetParent(FForm.get());
  FPage->SetAlign(alClient);
  FPage->SetDownloadManager(aManager);
  FPage->SetDefaultTask(kHiddenPageTask);
  FPage->SetHidden(true);
  FPage->AfterCreation();
  FForm->Show();
  FPanel = FPage->Panel();
  THTTPCEFPanel* Panel = PanelOf(FPanel);
  EXPECT_NE(Panel, nullptr) << "the page made its panel through the factory";
  if (Panel != nullptr && Panel->HasBrowserInfoMutex())
    EXPECT_TRUE(PumpUntil([&] { return Panel->Thread() != nullptr && Panel->Thread()->Status() == THREAD_STATUS_IDLE; }));
}

THiddenCEFTab::~THiddenCEFTab() {
  // A browser closed for good takes the panel along: the page then holds another.
  const auto Gone = [this] { return FPage->Panel() != FPanel; };
  THTTPCEFPanel* Panel = Gone() ? nullptr : PanelOf(FPanel);
  TChromium* Component = Panel != nullptr ? Panel->WebBrowser() : nullptr;
  if (Component != nullptr && Component->BrowserCount() > 0) {
    Component->CloseAllBrowsers();
    // The list empties inside the last before-close; the runtime's next task runs
    // once that callback has returned.
    EXPECT_TRUE(PumpUntil([&] { return Gone() || Component->BrowserCount() == 0; }) && RunOnCefUi([] {}));
  }
  FForm.reset();
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate}) RegisterTabPanelFactory(Type, nullptr);
}

ICEFPopupHostPage* THiddenCEFTab::Host() const { return FPage->Panel() == FPanel ? PanelOf(FPanel) : nullptr; }

TRefPtr<ICefBrowser> THiddenCEFTab::Browser() const {
  THTTPCEFPanel* Panel = FPage->Panel() == FPanel ? PanelOf(FPanel) : nullptr;
  return Panel != nullptr && Panel->WebBrowser() != nullptr ? Panel->WebBrowser()->Browser() : nullptr;
}
