#pragma once
// The contents panel of the e-mail composer tab: the composer base with the
// recipient rows above the From row (To, CC and BCC entries edited in place,
// completed from the contacts and picked from the contact folders), the choice
// of the sender account, the four ways a composer is opened (new, stored,
// reply, forward) and mailto: addresses, and the commands Send, Save as file,
// Save as draft and Save as template, which its worker thread carries out.
//
// Lock order on the main thread: EmailConfigListCS, then ArticleInfoCS; the
// address rows' own lock is taken last. The worker thread takes one at a time.
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/pages/uNewTabPageLinks.h"
#include "ui/pages/uPagePanelLinks.h"
#include "editors/composers/uEmailAddressList.h"
#include "editors/composers/uEmailMsgEditorThreadLink.h"
#include "editors/composers/uInternetMsgEditorPanel.h"

class TBrowserTabPage;
class QTimer;
class TArticle;
class TEmailMsgEditorThread;
class THeaderControlEx;
class TListBoxEx;

class TEmailMsgEditorPanel : public TInternetMsgEditorPanel,
                             public IEmailMsgEditorThreadPanel,
                             public IEmailComposerPage,
                             public IComposerPanel {
 public:
  explicit TEmailMsgEditorPanel(TComponent* AOwner);
  ~TEmailMsgEditorPanel() override;

  // --- Opening (the page's calls)
  // Prepares the record for an editor action (1 new, 2 stored, 3 reply, 4 forward).
  bool CopyFromMessage(const TArticle* aMessage, int aMessageID, int aVCardID, int aEditorAction,
                       const QString& aAddress) override;
  void SetForwardInfo(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override;
  void SetMailToURI(const QString& aURI) override;
  void SetMessageConfig(int aConfigID) override { SetConfigID(aConfigID); }
  void SetTextFromArticleInfo(int aSignatureID) override {
    TInternetMsgEditorPanel::SetTextFromArticleInfo(aSignatureID);
  }
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override {
    TInternetMsgEditorPanel::SetReplyText(aStrings, aAddress, aSignatureID);
  }
  // Asks the thread for the accounts; again on the thread's ready message
  // while no answer came.
  void GetEmailConfig() override;
  void CheckParameters() override;
  // IComposerPanel
  void SetURI(const QString& aURI) override { TInternetMsgEditorPanel::SetURI(aURI); }
  bool CanClose() override { return TInternetMsgEditorPanel::CanClose(); }
  void UpdateLanguagesSubMenu() override { TInternetMsgEditorPanel::UpdateLanguagesSubMenu(); }

  // --- Properties
  QString CCValue() const { return FAddresses.TypeValue(kAddressCC); }
  void SetCCValue(const QString& aValue) { FAddresses.SetTypeValue(kAddressCC, aValue); RefreshAddressList(); }
  QString BCCValue() const { return FAddresses.TypeValue(kAddressBCC); }
  void SetBCCValue(const QString& aValue) { FAddresses.SetTypeValue(kAddressBCC, aValue); RefreshAddressList(); }
  bool HasAddressItems() const { return FAddresses.HasAddressItems(); }
  TEmailAddressList& Addresses() { return FAddresses; }
  bool ACVisible() const;
  bool AddressEdtVisible() const;
  TListBoxEx* AddressLbx() const { return FAddressLbx; }
  TListBoxEx* AddressACLbx() const { return FAddressACLbx; }
  TEdit* AddressEdt() const { return FAddressEdt; }
  TPopupMenu* TypeMenu() const { return FPopupMenu; }
  TSpeedButton* SearchBtn() const { return FSearchBtn; }
  int AddressIdx() const { return FAddressIdx; }
  TEmailMsgEditorThread* Thread() const { return FThread.get(); }

  // --- The address rows' events (for the tests as for the controls)
  void AddressListMouseUp(int aX, int aY);
  void BeginAddressEdit(int aRow, bool aEmailColumn);
  bool AcceptAddressEdit();
  void AddressEdtChange();
  void SearchBtnClick();

  // --- Overrides
  bool CanSend() override;
  bool IsMessageModified() override;
  int GetModifiedQuestionCode() override;
  void ArrangeControls() override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  void SetDownloadManager(TDownloadManager* aValue) override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;

  // --- IEmailMsgEditorThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 PageID() const override;
  win::DWORD WorkerThreadID() const override { return FThreadID; }
  void SetResponseText(const QString& aText) override { TTabContentsPanel::SetResponseText(aText); }
  bool CopyToRscElement(TEmailPostResourceElement& aRscElement) override;
  bool CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID, QString& aSaveFileName,
                     QString& aURI) override;
  qint32 ConfigID() override;
  void SetConfigID(qint32 aValue);
  void SetEmailConfigList(const TFastList<TEmailConfig>* aList) override {
    TInternetMsgEditorPanel::SetEmailConfigList(aList);
  }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  bool CreateEditorControls() override;
  void LoadStatusImages() override;
  void UpdateArticleInfo(bool aUpdateDate) override;
  void ShowArticleInfo() override;
  int GetHeaderTop() override;
  void WndProc(TMessage& aMessage) override;
  // A command first takes the address being typed into the rows.
  void FinishPendingEdit() override;

 private:
  void ApplyDefaultAccount();
  // A reply or a forward answers to the sending account's Reply-To.
  void TakeAccountReplyTo();
  void ThreadReady();
  void AccountsLoaded();
  void Sent();
  void Saved(win::WPARAM aClose, win::LPARAM aKind);
  // The e-mail tabs of the window read their message lists again.
  void RequestUpdatePanelHeaders();
  void ThreadError(int aCode);
  void SearchDone(bool aSuccess);
  void AddressesResolved(bool aSuccess);
  void RequestAddressResolution();
  bool CommitAddressEdit();
  void HideAddressEdit(bool aClearTexts);
  void ShowACList();
  void HideACList();
  void RefreshAddressList();
  void DrawAddressRow(int aIndex, const TRect& aRect);
  void MouseExitTick();

  std::unique_ptr<TEmailMsgEditorThread> FThread;
  qint32 FConfigID = 0;  // under EmailConfigListCS
  bool FDefCfgMsgSent = false;
  bool FAccountsAnswered = false;
  bool FUseDefaultCfg = false;
  QString FEmailTo;
  TEmailAddressList FAddresses;
  // The auto-complete results, copied from the contacts database thread, and
  // the text they were searched for.
  QString FACSearchStr;
  QStringList FACNames;
  QStringList FACEmails;
  TLabel* FAddressLbl = nullptr;
  TPanel* FAddressPnl = nullptr;
  THeaderControlEx* FAddressHC = nullptr;
  TListBoxEx* FAddressLbx = nullptr;
  TEdit* FAddressEdt = nullptr;
  TListBoxEx* FAddressACLbx = nullptr;
  TSpeedButton* FSearchBtn = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  TMenuItemEx* FToMI = nullptr;
  TMenuItemEx* FCCMI = nullptr;
  TMenuItemEx* FBCCMI = nullptr;
  int FAddressIdx = -1;
  bool FHidingAddressEdit = false;
  bool FEditingEmail = true;
  QString FAddressEdtOldText;
  QString FAddressEdtNewText;
  // Finishes an address edit 200 ms after the focus left it.
  QTimer* FMouseExitTimer = nullptr;
};

// Makes the e-mail composer's panel (page type 10) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateEmailMsgEditorPanel(TBrowserTabPage& aPage);
