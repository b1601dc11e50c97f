#pragma once
// The e-mail options dialog: the accounts (added with the account form or the
// wizard, edited, removed), the signatures, the integrity checks of the e-mail,
// contacts and signature databases, and the reader's global settings. It works
// on copies of the e-mail tab's lists: OK hands both back for the tab to store
// and writes the settings into the service object; Cancel discards everything.
// Removed accounts and signatures stay in the lists, marked, so that the tab's
// save knows what to delete.
#include <QString>
#include <memory>

#include "foundation/uEmailConfig.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "mail/ui/uSignatureListPage.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TEmailConfigDlgViewer;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

// The e-mail tab as its options dialog reaches it; the tab implements it. Each
// copy is made under the tab's own locks.
class IEmailConfigDlgTab {
 public:
  virtual bool CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aList) = 0;
  virtual bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) = 0;
  virtual bool CopyFromEmailConfigList(const TFastObjectList<TEmailConfig>& aList) = 0;
  virtual bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) = 0;
  // Hands the lists to the e-mail coordinator thread, which writes the databases.
  virtual void SaveSignatures() = 0;
  virtual void SaveAccounts() = 0;

 protected:
  ~IEmailConfigDlgTab() = default;
};

class TEmailConfigDlg : public TChildFormEx {
 public:
  explicit TEmailConfigDlg(TComponent* AOwner);
  ~TEmailConfigDlg() override;

  void UpdateTranslation() override;
  // The settings from the service object, then the button pictures.
  void AfterCreation() override;

  IEmailConfigDlgTab* PanelObj() const { return FPanelObj; }
  // Takes copies of the tab's accounts and signatures.
  void SetPanelObj(IEmailConfigDlgTab* aValue);
  TEmailConfigDlgViewer* EmailConfigDlgViewer() const { return FEmailConfigDlgViewer; }
  void SetEmailConfigDlgViewer(TEmailConfigDlgViewer* aValue) { FEmailConfigDlgViewer = aValue; }
  void CopyFromFolderArray(const TEmailFolderArray& aArray) { FFolderArray = aArray; }
  const TFastObjectList<TEmailConfig>& EmailConfigList() const { return FEmailConfigList; }
  const TSignatureInfoArray& SignatureInfoArray() const { return FSignatureInfoArray; }
  const QString& DefaultFont() const { return FDefaultFont; }
  // The list position of the n-th account (signature) not marked deleted; -1 past the end.
  int AccountIndexOfRow(int aRow) const;
  void ShowPage(int aIndex);
  // Whether an integrity check is out (the dialog is then disabled).
  bool Checking() const { return FChecking; }

  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void AddAccountBtnClick(TObject* Sender);
  void WizardBtnClick(TObject* Sender);
  void EditAccountBtnClick(TObject* Sender);
  void RemoveAccountBtnClick(TObject* Sender);
  void AccountsLbClick(TObject* Sender);
  void AddSignatureBtnClick(TObject* Sender);
  void EditSignatureBtnClick(TObject* Sender);
  void RemoveSignatureBtnClick(TObject* Sender);
  void SignaturesLbClick(TObject* Sender);
  void CheckBtnClick(TObject* Sender);
  void ContactsCheckBtnClick(TObject* Sender);
  void SignaturesCheckBtnClick(TObject* Sender);
  void DefaultFontCmbExit(TObject* Sender);

  TGenericTabHeader* TabHeader = nullptr;
  TGenericTabBody* TabBody = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  // General.
  TCheckBox* AskOpenLinkChk = nullptr;
  TCheckBox* LoadExternalLinksChk = nullptr;
  TCheckBox* HQImageViewerChk = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TLabel* ReplyLbl = nullptr;
  TComboBox* ReplyGr = nullptr;
  TLabel* ForwardLbl = nullptr;
  TComboBox* ForwardGr = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;
  // Accounts.
  TListBox* AccountsLb = nullptr;
  TSpeedButton* AddAccountBtn = nullptr;
  TSpeedButton* RemoveAccountBtn = nullptr;
  TSpeedButton* EditAccountBtn = nullptr;
  TSpeedButton* WizardBtn = nullptr;
  // Interface.
  TLabel* LayoutLbl = nullptr;
  TComboBox* LayoutRg = nullptr;
  TLabel* DefaultFontLbl = nullptr;
  TComboBox* DefaultFontCmb = nullptr;
  // Signatures.
  TListBox* SignaturesLb = nullptr;
  TSpeedButton* AddSignatureBtn = nullptr;
  TSpeedButton* RemoveSignatureBtn = nullptr;
  TSpeedButton* EditSignatureBtn = nullptr;
  // Data base.
  TButton* CheckBtn = nullptr;
  TButton* ContactsCheckBtn = nullptr;
  TButton* SignaturesCheckBtn = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void BuildPages();
  void RefreshAccounts();
  void RefreshSignatures();
  void UpdateAccountButtons();
  void UpdateSignatureButtons();
  TSignatureListControls SignatureControls() const;
  void AppendAccount(const TEmailConfig& aConfig);
  // The first record not marked deleted; nullptr when none is.
  TEmailConfig* FirstAccount() const;
  void StartCheck();
  void CheckDone(bool aPassed);
  void AccountsLbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState);

  IEmailConfigDlgTab* FPanelObj = nullptr;
  TFastObjectList<TEmailConfig> FEmailConfigList;
  TEmailConfigDlgViewer* FEmailConfigDlgViewer = nullptr;
  TSignatureInfoArray FSignatureInfoArray;
  int FPanelArrangement = 0;
  QString FDefaultFont = QStringLiteral("Arial");
  int FReplyOptions = 0;
  int FForwardOptions = 0;
  bool FAskOpenLink = true;
  bool FLoadExternalLinks = false;
  bool FHQImageViewer = true;
  TEmailFolderArray FFolderArray;
  bool FChecking = false;
};

class TEmailConfigDlgViewer {
 public:
  TEmailConfigDlgViewer() = default;
  TEmailConfigDlgViewer(const TEmailConfigDlgViewer&) = delete;
  TEmailConfigDlgViewer& operator=(const TEmailConfigDlgViewer&) = delete;
  ~TEmailConfigDlgViewer();

  // Shows the dialog modally over the tab's lists; true whether the user
  // confirmed or cancelled, false only when the dialog failed.
  [[nodiscard]] bool Execute(TCustomForm* aOwner, IEmailConfigDlgTab* aPanelObj, const TEmailFolderArray& aFolderArray);

  TEmailConfigDlg* ConfigDlg() const { return FConfigDlg; }
  void SetConfigDlg(TEmailConfigDlg* aValue) { FConfigDlg = aValue; }

 private:
  TEmailConfigDlg* FConfigDlg = nullptr;
};
