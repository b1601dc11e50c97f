/*
 * Turns what reaches one window into calls on the module that the form makes and owns. Until
 * CreateMainDataModule has run, FMainDataModule is null: closing is allowed and a hand-over is
 * left to TCustomForm. HandOver sends its text to the form's own handle and WndProc passes it to
 * the module, so it takes the same path as a WM_COPYDATA from elsewhere.
 */
#include "app/uMainDataModuleForm.h"

#include <QCoreApplication>

#include "app/uMainDataModule.h"
#include "platform/win/Messages.h"
#include "ui/dialogs/uChildFormCommon.h"

TMainDataModuleForm::TMainDataModuleForm(TComponent* AOwner) : TCustomForm(AOwner) {
  SetBounds(0, 0, 0, 0);
  OnCloseQuery = [this](TObject*, bool& aCanClose) {
    aCanClose = FMainDataModule == nullptr || FMainDataModule->CloseQuery(false);
  };
  // The program ends with its main form.
  OnClose = [](TObject*, TCloseAction&) { QCoreApplication::quit(); };
}

TMainDataModuleForm::~TMainDataModuleForm() = default;

void TMainDataModuleForm::CreateMainDataModule(TMainModuleServices aServices) {
  if (FMainDataModule != nullptr) return;
  // The module's notices to the main form are posted to this window.
  Handle();
  FMainDataModule = TComponent::CreateOwned<TMainDataModule>(*this, std::move(aServices));
  FMainDataModule->SetParent(this);
  FMainDataModule->AfterCreation();
}

IMainDataModule* TMainDataModuleForm::MainDataModule() const { return FMainDataModule; }

bool TMainDataModuleForm::HandOver(const QString& aText) {
  win::COPYDATASTRUCT Data;
  Data.dwData = TMainDataModule::kHandOverMarker;
  // A byte count, two for each UTF-16 unit: "/w" gives 4, which HandOverText halves back to 2
  // characters.
  Data.cbData = static_cast<win::DWORD>(aText.size() * 2);
  Data.lpData = aText.isEmpty() ? nullptr : aText.constData();
  return win::SendMessage(Handle(), win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&Data)) != 0;
}

void TMainDataModuleForm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == WM_QUERYENDSESSION) {
    // Not yet: the module closes everything in order first, asking nothing,
    // and the program ends once it has.
    aMessage.Result = 0;
    if (FMainDataModule != nullptr) {
      // Set before CloseQuery, because BkgBrowserDestroyed picks its first wait by this flag: 100
      // ms instead of 1000.
      FMainDataModule->SetEndingSession(true);
      (void)FMainDataModule->CloseQuery(true);
    }
    return;
  }
  if (aMessage.Msg == win::WM_COPYDATA) {
    if (FMainDataModule != nullptr && FMainDataModule->HandleWMCopyData(aMessage)) return;
  } else if (aMessage.Msg == MAINFORM_CHILD_FORM_DESTROYED) {
    if (FMainDataModule != nullptr) FMainDataModule->HandleChildFormDestroyed(aMessage);
    return;
  }
  TCustomForm::WndProc(aMessage);
}
