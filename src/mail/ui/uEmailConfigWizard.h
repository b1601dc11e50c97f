#pragma once
// The new-account wizard: name, address and password; the incoming server; the
// outgoing server. Leaving the address or password box looks the address's
// domain up among the known providers and fills both server steps from their
// defaults. On a server step, Test runs the real check or send task of that
// server in test mode through the service object's task queue and reports
// whether it got in. Save hands the finished record back through the launcher;
// the wizard stores nothing.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uEmailConfig.h"
#include "foundation/uEnums.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "resources/elements/uResourceOwners.h"
#include "ui/dialogs/uChildForm.h"

class TEmailConfigWizardViewer;
class TEmailDefaultSettings;
class TEmailPostResourceElement;
class TEmailResourceElement;
class TResourceElement;

constexpr int kWizardIdle = 0;
constexpr int kWizardTesting = 2;

class TEmailConfigWizard : public TChildFormEx {
 public:
  explicit TEmailConfigWizard(TComponent* AOwner);
  // Discards both test tasks: a stopped task reports nothing.
  ~TEmailConfigWizard() override;

  void UpdateTranslation() override;
  void AfterCreation() override;

  TEmailConfigWizardViewer* Viewer() const { return FViewer; }
  void SetViewer(TEmailConfigWizardViewer* aValue) { FViewer = aValue; }
  int Status() const { return FStatus.load(); }
  void SetStatus(int aValue);
  int PanelIdx() const { return FPanelIdx; }
  TEmailProvider EmailProvider() const { return FEmailProvider; }
  // The resource ids of the last tests; 0 none.
  int IncCfgID() const { return FIncCfgID; }
  int OutCfgID() const { return FOutCfgID; }

  void NextBtnClick(TObject* Sender);
  void PrevBtnClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void TestBtnClick(TObject* Sender);
  void GenAddressEdtExit(TObject* Sender);
  void InAccountTypeCbChange(TObject* Sender);
  void InPortEdtChange(TObject* Sender);
  void OutPortEdtChange(TObject* Sender);
  void OutHostEdtChange(TObject* Sender);

  // Steps and buttons.
  TPanel* NamePnl = nullptr;
  TPanel* IncomingPnl = nullptr;
  TPanel* OutgoingPnl = nullptr;
  TLabel* NameTitleLbl = nullptr;
  TLabel* IncomingTitleLbl = nullptr;
  TLabel* OutgoingTitleLbl = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* PrevBtn = nullptr;
  TButton* NextBtn = nullptr;
  TButton* SaveBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TButton* TestBtn = nullptr;
  // Step 1.
  TLabel* GenNameLbl = nullptr;
  TEdit* GenNameEdt = nullptr;
  TLabel* GenAddressLbl = nullptr;
  TEdit* GenAddressEdt = nullptr;
  TLabel* GenPasswordLbl = nullptr;
  TEdit* GenPasswordEdt = nullptr;
  // Step 2.
  TLabel* InAccountTypeLbl = nullptr;
  TComboBox* InAccountTypeCb = nullptr;
  TLabel* InHostLbl = nullptr;
  TEdit* InHostEdt = nullptr;
  TLabel* InUsernameLbl = nullptr;
  TEdit* InUsernameEdt = nullptr;
  TLabel* InPortLbl = nullptr;
  TEdit* InPortEdt = nullptr;
  TLabel* InTLSSSLLbl = nullptr;
  TComboBox* InTLSSSLCb = nullptr;
  TLabel* InAuthenticationLbl = nullptr;
  TComboBox* InPOPAuthenticationCb = nullptr;
  TComboBox* InIMAPAuthenticationCb = nullptr;
  // Step 3.
  TLabel* OutHostLbl = nullptr;
  TEdit* OutHostEdt = nullptr;
  TLabel* OutUsernameLbl = nullptr;
  TEdit* OutUsernameEdt = nullptr;
  TLabel* OutPortLbl = nullptr;
  TEdit* OutPortEdt = nullptr;
  TLabel* OutTLSSSLLbl = nullptr;
  TComboBox* OutTLSSSLCb = nullptr;
  TLabel* OutAuthenticationLbl = nullptr;
  TComboBox* OutAuthenticationCb = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  // The test tasks post their result to this owner's window, the wizard's.
  class TTestOwner final : public IResourceWindowOwner {
   public:
    explicit TTestOwner(TEmailConfigWizard& aWizard) : FWizard(aWizard) {}
    win::HWND Handle() override { return FWizard.Handle(); }

   private:
    TEmailConfigWizard& FWizard;
  };

  void FormShow(TObject* Sender);
  void LayoutStep();
  void ShowAuthenticationBox();
  void ApplyIncoming(const TEmailServerConfig& aServer);
  void ApplyOutgoing(const TEmailServerConfig& aServer);
  void UpdatePortHints(TEdit& aPort, TComboBox& aTls, int aDefault);
  void UpdateSaveButton();
  void FillIncoming(TEmailConfig& aConfig) const;
  void FillOutgoing(TEmailConfig& aConfig) const;
  void StartTest(bool aIncoming);
  void DiscardTask(std::unique_ptr<TResourceElement>& aTask);
  void TestDone(win::WPARAM aResourceID, bool aWorking);
  void SetTesting(bool aTesting);
  void UpdateCursor();
  int DefaultIncomingPort() const;
  int DefaultOutgoingPort() const;

  TEmailConfigWizardViewer* FViewer = nullptr;
  // Read by the cursor rule on every mouse movement.
  std::atomic<int> FStatus = kWizardIdle;
  int FPanelIdx = 0;
  int FIncCfgID = 0;
  int FOutCfgID = 0;
  std::unique_ptr<TResourceElement> FEmailResourceElement;
  std::unique_ptr<TResourceElement> FEmailPostResourceElement;
  bool FUpdatingUI = false;
  TEmailProvider FEmailProvider = TEmailProvider::Unknown;
  // The address last put into the user name boxes, which follow it until typed over.
  QString FFilledUser;
  TTestOwner FTestOwner{*this};
};

class TEmailConfigWizardViewer {
 public:
  TEmailConfigWizardViewer();
  TEmailConfigWizardViewer(const TEmailConfigWizardViewer&) = delete;
  TEmailConfigWizardViewer& operator=(const TEmailConfigWizardViewer&) = delete;
  ~TEmailConfigWizardViewer();

  // Shows the wizard modally; true after Save, with the new account in Config.
  [[nodiscard]] bool Execute(TCustomForm* aOwner);

  TEmailConfigWizard* WizardForm() const { return FWizardForm; }
  void SetWizardForm(TEmailConfigWizard* aValue) { FWizardForm = aValue; }
  TEmailConfig& Config() { return *FConfig; }
  void SetConfig(const TEmailConfig& aValue) { FConfig->CopyFromEmailConfig(&aValue); }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TEmailConfigWizard* FWizardForm = nullptr;
  std::unique_ptr<TEmailConfig> FConfig;
  bool FResultOk = false;
};
