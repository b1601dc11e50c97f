/*
 * Builds and dismantles a shown form holding one recording web panel, on top of the button bar
 * fixture; a test calls MakePanel first, then drives the panel through Deliver and Pump.
 */
#include "web/common/WebPanelFixture.h"

#include <QApplication>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "support/web/RecordingSpeedDial.h"

void WebPanelFixture::SetUp() {
  ButtonBarFixture::SetUp();
  TRecordingSpeedDial::Install();
}

void WebPanelFixture::TearDown() {
  // The form owns the panel, so this also destroys the panel, and Panel must be cleared with it.
  Form.reset();
  Panel = nullptr;
  // The application must let go of the module form before that form is destroyed.
  if (ModuleForm) Application()->SetMainForm(nullptr);
  ModuleForm.reset();
  ButtonBarFixture::TearDown();
  TRecordingSpeedDial::Uninstall();
}

void WebPanelFixture::UseModuleForm() {
  ModuleForm = TComponent::Create<TPageModuleForm>();
  ModuleForm->Manager = Manager();
  Application()->SetMainForm(ModuleForm.get());
}

TRecordingWebPanel& WebPanelFixture::MakePanel(const std::function<void(TRecordingWebPanel&)>& aBeforeCreation) {
  // The bookmark explorer finds the service object through the main form.
  if (!ModuleForm && Service) UseModuleForm();
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  Panel = TComponent::CreateOwned<TRecordingWebPanel>(*Form);
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 800, 500);
  if (Service) Panel->SetDownloadManager(Service->Get());
  if (aBeforeCreation) aBeforeCreation(*Panel);
  Panel->AfterCreation();
  Form->Show();
  Pump();
  // Calls recorded while the panel was created and shown are dropped, so a test sees only what
  // follows.
  Panel->TakeCalls();
  return *Panel;
}

void WebPanelFixture::Deliver(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  (void)Panel->Perform(aMsg, aWParam, aLParam);
}

void WebPanelFixture::Pump() {
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}
