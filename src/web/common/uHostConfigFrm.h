#pragma once
// What the program remembers per web host for logins and form filling: the hosts
// stored in the web database, each host's remember-login policy and the autofill
// rows saved for the selected host. Every change goes to the web database at
// once, so the dialog hands nothing back. The autofill rows' second values (the
// passwords) never reach the dialog.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class IWebHostCalls;
class THostConfigViewer;

constexpr int kHostCfgSettingUp = 1;
constexpr int kHostCfgBusy = 2;
constexpr int kHostCfgIdle = 0;

class THostConfigFrm : public TChildFormEx {
 public:
  explicit THostConfigFrm(TComponent* AOwner);
  ~THostConfigFrm() override;

  THostConfigViewer* Viewer() const { return FViewer; }
  void SetViewer(THostConfigViewer* aValue) { FViewer = aValue; }
  // The web database's calls; the central object's unless the launcher names others.
  void SetWebHostCalls(IWebHostCalls* aCalls) { FCalls = aCalls; }
  int Status() const { return FStatus.load(); }
  int ReqID() const { return FReqID; }
  const THostCfgArray& Hosts() const { return FHostCfgArray; }
  const TAutoFillResultsArray& AutoFills() const { return FAutoFillArray; }
  // The ID of the selected host or autofill row; -1 for none.
  int HostID() const;
  int AutoFillID() const;
  bool EnabledUI() const { return MainPnl->Enabled(); }
  void SetEnabledUI(bool aValue);

  void AfterCreation() override;
  void UpdateTranslation() override;

  // The autofill type column's text.
  static QString FieldTypeText(int aFieldType);
  // The typed searches: the highest index whose text equals exactly, or -1.
  int HostLbxDataFind(const QString& aText) const;
  int AutoFillLbxDataFind(const QString& aText) const;

  TPanel* MainPnl = nullptr;
  TPanel* HostGbx = nullptr;
  TLabel* HostGbxLbl = nullptr;
  TListBoxEx* HostLbx = nullptr;
  TPanel* HostConfigGbx = nullptr;
  TLabel* HostConfigGbxLbl = nullptr;
  TLabel* HostLbl = nullptr;
  TEdit* HostEdt = nullptr;
  TLabel* PortLbl = nullptr;
  TEdit* PortEdt = nullptr;
  TLabel* RealmLbl = nullptr;
  TEdit* RealmEdt = nullptr;
  TLabel* RememberLoginLbl = nullptr;
  TComboBox* RememberLoginCb = nullptr;
  TPanel* AutoFillGbx = nullptr;
  TLabel* AutoFillGbxLbl = nullptr;
  THeaderControl* AutoFillHC = nullptr;
  TListBoxEx* AutoFillLbx = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;

  void RememberLoginCbClick(TObject* Sender);
  // A release of the mouse over a list's row: on the delete icon it deletes the
  // row, elsewhere in the host list it shows the host.
  void HostLbxMouseUp(int aX, int aY);
  void AutoFillLbxMouseUp(int aX, int aY);
  int DeleteIconWidth() const;
  // The deletions the delete icons ask for, made without asking the user.
  void DeleteHost(int aID);
  void DeleteAutoFill(int aID);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void FormShow(TObject* Sender);
  void LoadHosts();
  void LoadAutoFill();
  void UpdateHostAutoFill(int aID, int aAutofill);
  void HostsSelectedMsg(TMessage& aMessage);
  void AutoFillSelectedMsg(TMessage& aMessage);
  void HostUpdatedMsg(TMessage& aMessage);
  void HostDeletedMsg(TMessage& aMessage);
  void AutoFillDeletedMsg(TMessage& aMessage);
  // A deletion the database reports failed: the user hears of it and the dialog is usable again.
  void DeletionFailed();
  void SelectFirstHost();
  void ShowHostDetails();
  void ClearAutoFill();
  void StartRequest();
  void UpdateCursor();
  void DrawHostItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void DrawAutoFillItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void DrawDeleteIcon(TListBoxEx& aList, const TRect& aRect, int aRight);
  void Highlight(TListBoxEx& aList, int& aHighlighted, int aY, int aCount);
  bool OnDeleteIcon(const TListBoxEx& aList, int aX) const;
  IWebHostCalls* Calls() const;
  int RowsRight(const TListBoxEx& aList, int aCount, const TRect& aRect) const;

  THostConfigViewer* FViewer = nullptr;
  IWebHostCalls* FCalls = nullptr;
  // Read by the mouse handlers while the replies change it; all on the main thread.
  std::atomic<int> FStatus{kHostCfgSettingUp};
  int FReqID = 0;
  THostCfgArray FHostCfgArray;
  TAutoFillResultsArray FAutoFillArray;
  std::unique_ptr<TBitmap> FDelBitmap;
  int FItemPadding = 2;
  int FHighlightedHostItem = -1;
  int FHighlightedAFItem = -1;
};

class THostConfigViewer {
 public:
  THostConfigViewer() = default;
  THostConfigViewer(const THostConfigViewer&) = delete;
  THostConfigViewer& operator=(const THostConfigViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the application's main form when
  // none); false always: the dialog has nothing to hand back.
  bool Execute(TCustomForm* aOwner);

  THostConfigFrm* Dialog() const { return FDialog; }
  void SetDialog(THostConfigFrm* aValue) { FDialog = aValue; }
  bool FormResult() const { return FFormResult; }
  // Other web database calls than the central object's, for the dialog to use.
  void SetWebHostCalls(IWebHostCalls* aCalls) { FCalls = aCalls; }

 private:
  THostConfigFrm* FDialog = nullptr;
  IWebHostCalls* FCalls = nullptr;
  bool FFormResult = false;
};
