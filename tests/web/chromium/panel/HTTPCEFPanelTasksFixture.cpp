#include "HTTPCEFPanelTasksFixture.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"

void HTTPCEFPanelTasksFixture::SetUp() {
  HTTPCEFPanelFixture::SetUp();
  SetDialogService(Dialogs);
}

void HTTPCEFPanelTasksFixture::TearDown() {
  Tasks = nullptr;
  Body = nullptr;
  HTTPCEFPanelFixture::TearDown();
  SetDialogService(nullptr);
}

TTaskPanel& HTTPCEFPanelTasksFixture::MakeTaskPanel(bool aPrivate) {
  if (Panel != nullptr && Panel->WebBrowser() != nullptr && Panel->WebBrowser()->BrowserCount() > 0) {
    EXPECT_TRUE(CloseAndWait(*Panel->WebBrowser()));
  }
  Panel = nullptr;
  Page = nullptr;
  Form.reset();
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate})
    RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      Tasks = TComponent::CreateOwned<TTaskPanel>(aPage);
      Tasks->Dialogs = Dialogs;
      return Tasks;
    });
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  Body = TComponent::CreateOwned<TRecordingCEFTabBody>(*Form);
  Body->SetParent(Form.get());
  Body->SetAlign(alClient);
  Page = TComponent::CreateOwned<THTTPCEFTabPage>(*Body);
  Page->SetParent(Body);
  Page->SetAlign(alClient);
  Page->SetDownloadManager(Service->Get());
  if (aPrivate) Page->SetPrivateMode(true);
  // The tests open their pages themselves.
  Page->SetDefaultTask(1);
  Page->AfterCreation();
  Form->Show();
  Pump();
  if (Tasks != nullptr) AwaitWorkerReady(*Tasks);
  // A new profile's web tab suggests importing bookmarks: not what the tests ask.
  Dialogs->Boxes.clear();
  Panel = Tasks;
  EXPECT_NE(Tasks, nullptr) << "the page made its panel through the factory";
  return *Tasks;
}
