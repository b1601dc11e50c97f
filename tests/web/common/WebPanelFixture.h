#pragma once
// The web panel's tests: the navigation bar's fixture (form, dialog service,
// service object) with a recording engine panel made as a tab page makes it,
// 800 by 500 pixels in a shown form.
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/vcl/Forms.h"
#include "support/web/PageModuleForm.h"
#include "support/web/RecordingWebPanel.h"
#include "web/common/ButtonBarFixture.h"

class WebPanelFixture : public ButtonBarFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // aBeforeCreation runs once the panel is parented and has the manager, before
  // AfterCreation.
  TRecordingWebPanel& MakePanel(const std::function<void(TRecordingWebPanel&)>& aBeforeCreation = {});
  // Delivers a message to the panel's window procedure at once.
  void Deliver(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  // Runs the posted messages and queued steps.
  static void Pump();

  // Makes ModuleForm the application's main form (MakePanel does, with a
  // service object).
  void UseModuleForm();

  TRecordingWebPanel* Panel = nullptr;
  std::unique_ptr<TPageModuleForm> ModuleForm;
};
