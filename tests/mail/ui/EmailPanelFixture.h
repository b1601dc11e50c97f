#pragma once
// The e-mail tab over its real coordinator thread and the service object's
// email.db, in a data folder of the test's own: opened, waited on until idle and
// freed; every modal form is cancelled, the account wizards counted.
#include <gtest/gtest.h>

#include <functional>

#include "DialogTestSupport.h"
#include "MailEngineHarness.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailConfigWizard.h"
#include "mail/ui/uEmailPanel.h"
#include "ui/controls/uTreeViewEx.h"

class EmailPanelTest : public testing::Test {
 public:
  void SetUp() override { Manager = &Harness.Start(); }
  void TearDown() override {
    FreePanel();
    Harness.Stop();
  }

  int AddAccount(const QString& aName, int aPop3Port = 1) {
    TEmailConfig Config;
    MakeAccount(Config, aName);
    SetServer(Config.Incoming, EMAIL_ACCTYPE_POP3, aPop3Port, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    Config.Incoming.user = QStringLiteral("alice");
    Config.KeepAlive = 0;  // checked by the test only, never by the schedule
    return Harness.AddAccount(Config);
  }

  void OpenPanel(int aWidth = 900, int aHeight = 600) {
    Panel = TComponent::CreateOwned<TEmailPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, aWidth, aHeight);
    Panel->SetDownloadManager(Manager);
    Panel->AfterCreation();
    ASSERT_TRUE(Idle());
  }
  void FreePanel() {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
  }
  bool Idle(int aMs = 15000) {
    const bool Done = RunQtUntil(
        [&] {
          return Panel->ThreadInitialized() && Panel->State().PanelTasks() == 0 && Panel->State().NoAccountTasks(-1);
        },
        aMs);
    if (!Done)
      ADD_FAILURE() << "still running: tab " << Panel->State().PanelTasks() << ", accounts "
                    << Panel->State().CollectAccountTasks().ToInt() << ", thread " << Panel->Thread()->Status();
    return Done;
  }
  TTreeNode* NodeWithImage(int aImage) {
    TTreeNode* Found = nullptr;
    const std::function<void(TTreeNode*)> Walk = [&](TTreeNode* aNode) {
      if (Found == nullptr && aNode->ImageIndex() == aImage) Found = aNode;
      for (int I = 0; I < aNode->Count(); ++I) Walk(aNode->Item(I));
    };
    for (int R = 0; R < Panel->AccountsTV()->Items().RootCount(); ++R) Walk(Panel->AccountsTV()->Items().Root(R));
    return Found;
  }
  void Click(TTreeNode* aNode) {
    Panel->AccountsTV()->SetSelected(aNode);
    Panel->AccountsTVMouseDown(aNode, false);
    Panel->HandleTreeClick(aNode, false);
  }

  TMailEngineHarness Harness;
  TDownloadManager* Manager = nullptr;
  TMainFormScope Main;
  TInstalledDialogService Service;
  // No modal form ever waits for a user: each is cancelled, the wizards counted.
  int Wizards = 0;
  const TRunnerScope Runner{[this](TCustomForm& aForm) {
    if (dynamic_cast<TEmailConfigWizard*>(&aForm) != nullptr) ++Wizards;
    aForm.SetModalResult(mrCancel);
  }};
  TEmailPanel* Panel = nullptr;
};
