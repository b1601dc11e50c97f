// The Chromium tabs of one window as the window's tab body reaches them: a new
// private tab browses in the context the private tab before it already has,
// and a move of the window reaches every tab's runtime browser.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <algorithm>

#include "HTTPCEFPanelTasksFixture.h"
#include "app/uBrowserTabBody.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFRequestContext.h"

namespace {

class CEFPanelHousekeeping : public HTTPCEFPanelTasksFixture {
 protected:
  // The window's tab body on the scene's form, where the tabs go.
  TBrowserTabBody& WindowBody() {
    (void)MakeTaskPanel();
    TabBody = TComponent::CreateOwned<TBrowserTabBody>(*Form);
    TabBody->SetParent(Form.get());
    TabBody->SetAlign(alClient);
    return *TabBody;
  }
  static TRefPtr<ICefRequestContext> ContextOf(TTaskPanel& aTab) {
    const TRefPtr<ICefBrowser> Browser = aTab.WebBrowser()->Browser();
    const TRefPtr<ICefBrowserHost> Host = Browser ? Browser->GetHost() : nullptr;
    return Host ? Host->GetRequestContext() : nullptr;
  }
  static int BrowserID(TTaskPanel& aTab) {
    const TRefPtr<ICefBrowser> Browser = aTab.WebBrowser()->Browser();
    return Browser ? Browser->GetIdentifier() : 0;
  }

  TBrowserTabBody* TabBody = nullptr;
};

}  // namespace

TEST_F(CEFPanelHousekeeping, ASecondPrivateTabBrowsesInTheFirstsContextThroughTheTabBody) {
  TBrowserTabBody& Window = WindowBody();
  // The first private tab gets a new context; later ones ask the window's tab
  // body first, as the main data module asks its tabbed windows.
  // An in-memory context of its own, as the module makes for private tabs.
  Module->PrivateContext = TCefRequestContextRef::New({}, {}, {}, false, false, false, {});
  ASSERT_TRUE(Module->PrivateContext);
  int Shared = 0;
  Module->ShareFrom = [&](std::shared_ptr<ICefRequestContextLink>& aContext,
                          const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
    const bool Found = Window.SharePrivateContext(aContext, aHandler);
    Shared += Found ? 1 : 0;
    return Found;
  };
  TTaskPanel& First = AddTaskPanel(Window, true);
  ASSERT_TRUE(CreateBrowserAndWait(First));
  EXPECT_EQ(Shared, 0) << "no tab of the window had a context yet";
  TTaskPanel& Normal = AddTaskPanel(Window, false);
  ASSERT_TRUE(CreateBrowserAndWait(Normal));
  TTaskPanel& Second = AddTaskPanel(Window, true);
  ASSERT_TRUE(CreateBrowserAndWait(Second));
  EXPECT_EQ(Shared, 1);
  EXPECT_EQ(Module->ContextRequests, 2) << "the normal tab asks for none";
  const TRefPtr<ICefRequestContext> FirstContext = ContextOf(First);
  const TRefPtr<ICefRequestContext> SecondContext = ContextOf(Second);
  ASSERT_TRUE(FirstContext);
  ASSERT_TRUE(SecondContext);
  EXPECT_TRUE(SecondContext->IsSame(FirstContext) || SecondContext->IsSharingWith(FirstContext));
  EXPECT_FALSE(ContextOf(Normal)->IsSharingWith(FirstContext)) << "a normal tab keeps the global context";
}

TEST_F(CEFPanelHousekeeping, AWindowMoveReachesEveryTabsRuntimeBrowser) {
  TBrowserTabBody& Window = WindowBody();
  TTaskPanel& One = AddTaskPanel(Window, false);
  TTaskPanel& Two = AddTaskPanel(Window, false);
  ASSERT_TRUE(CreateBrowserAndWait(One));
  ASSERT_TRUE(CreateBrowserAndWait(Two));
  ForgetScriptedRecordedCalls();
  Window.NotifyMoveOrResizeStarted();
  QList<int> Told;
  for (const QJsonValue& Call : ScriptedRecordedCalls())
    if (Call.toObject().value(u"member").toString() == u"notify_move_or_resize_started")
      Told << Call.toObject().value(u"id").toInt();
  std::sort(Told.begin(), Told.end());
  QList<int> Browsers{BrowserID(One), BrowserID(Two)};
  std::sort(Browsers.begin(), Browsers.end());
  EXPECT_EQ(Told, Browsers);
}
