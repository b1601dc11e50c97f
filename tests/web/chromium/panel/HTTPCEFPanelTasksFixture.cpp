#include "HTTPCEFPanelTasksFixture.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "ui/tabs/uGenericTabHeader.h"


void HTTPCEFPanelTasksFixture::SetUp() {
  HTTPCEFPanelFixture::SetUp();
  SetDialogService(Dialogs);
}

void HTTPCEFPanelTasksFixture::TearDown() {
  CloseTaskBrowsers();
  Tasks = nullptr;
  Body = nullptr;
  Panel = nullptr;
  Page = nullptr;
  HTTPCEFPanelFixture::TearDown();
  SetDialogService(nullptr);
}

void HTTPCEFPanelTasksFixture::CloseTaskBrowsers() {
  for (const auto& [Made, Gone] : std::exchange(MadeTasks, {}))
    if (!*Gone) EXPECT_TRUE(CloseTabBrowsers(*Made, [Gone = Gone] { return *Gone; }));
}

TTaskPanel& HTTPCEFPanelTasksFixture::MakeTaskPanel(bool aPrivate) {
  CloseTaskBrowsers();
  Panel = nullptr;
  Page = nullptr;
  Form.reset();
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate})
    RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      Tasks = TComponent::CreateOwned<TTaskPanel>(aPage);
      Tasks->Dialogs = Dialogs;
      MadeTasks.emplace_back(Tasks, Tasks->Gone);
      return Tasks;
    });
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  Body = TComponent::CreateOwned<TRecordingCEFTabBody>(*Form);
  Body->SetParent(Form.get());
  Body->SetAlign(alClient);
  if (TabStrip) {
    auto* Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
    Header->SetParent(Form.get());
    Header->SetHeight(28);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
  }
  Page = AddTaskPage(*Body, aPrivate);
  Panel = Tasks;
  EXPECT_NE(Tasks, nullptr) << "the page made its panel through the factory";
  return *Tasks;
}

TTaskPanel& HTTPCEFPanelTasksFixture::AddTaskPanel(bool aPrivate) { return AddTaskPanel(*Body, aPrivate); }

TTaskPanel& HTTPCEFPanelTasksFixture::AddTaskPanel(TPageTabBody& aBody, bool aPrivate) {
  TTaskPanel* const First = Tasks;
  (void)AddTaskPage(aBody, aPrivate);
  TTaskPanel* const Added = std::exchange(Tasks, First);
  EXPECT_NE(Added, nullptr) << "the page made its panel through the factory";
  return *Added;
}

THTTPCEFTabPage* HTTPCEFPanelTasksFixture::AddTaskPage(TPageTabBody& aBody, bool aPrivate) {
  Tasks = nullptr;
  auto* Made = TComponent::CreateOwned<THTTPCEFTabPage>(aBody);
  Made->SetParent(&aBody);
  if (TabStrip) Made->SetTabBody(&aBody);
  Made->SetAlign(alClient);
  Made->SetDownloadManager(Service->Get());
  if (aPrivate) Made->SetPrivateMode(true);
  // The tests open their pages themselves.
  Made->SetDefaultTask(1);
  Made->AfterCreation();
  Form->Show();
  Pump();
  if (Tasks != nullptr) AwaitWorkerReady(*Tasks);
  // A new profile's web tab suggests importing bookmarks: not what the tests ask.
  Dialogs->Boxes.clear();
  return Made;
}
