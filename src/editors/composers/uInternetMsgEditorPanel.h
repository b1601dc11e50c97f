#pragma once
// The common base of the composer tabs: a row of four command buttons, the
// header fields (sender, subject, attachments, below what the derived composer
// adds) and the body editor. It owns the outgoing message record under its own
// lock and does what both composers share: loading and storing the record into
// the controls, the quoted reply, attachments from files, drops, a contact's
// card and a scanner, the signature list, the sender accounts, the busy state
// with its task bits, the progress panel and the question before a changed
// message is closed. It never sends or stores anything itself: the commands are
// virtual, and the derived composer's worker thread does the work.
//
// Main thread, except the accessors its worker thread calls (the record under
// ArticleInfoCS, the accounts under EmailConfigListCS); the thread takes one of
// them at a time, and nestings happen on the main thread only.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uFastList.h"

class TArticle;
class TArticleInfo;
class TComboBox;
class TDragDropListView;
class TEdit;
class TImageList;
class TLabel;
class TMenuItemEx;
class TMsgEditorPanel;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TProgressPanel;
class TSaveDialog;
class TSpeedButton;

// The summed size of chosen files from which the user is asked first.
constexpr qint64 kLargeAttachmentsSize = 10485760;

class TInternetMsgEditorPanel : public TTabContentsPanel {
 public:
  explicit TInternetMsgEditorPanel(TComponent* AOwner);
  ~TInternetMsgEditorPanel() override;

  // --- Properties
  QString URI();
  virtual void SetURI(const QString& aURI);
  bool ArticleInfoModifiedAttch();
  void SetArticleInfoModifiedAttch(bool aValue);
  qint32 SignatureID();
  void SetSignatureID(qint32 aValue);
  // 1 without a record.
  qint32 EditorAction();
  void SetEditorAction(qint32 aValue);
  qint32 MessageID();
  // Deep copies of every account; nullptr empties the list.
  void SetEmailConfigList(const TFastList<TEmailConfig>* aList);
  int ProgressPnlPosition() const;
  void SetProgressPnlPosition(int aValue);

  // --- Operations
  // The record holds the answered message; it becomes the reply (its lines
  // already HTML-escaped, one per entry).
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, qint32 aSignatureID);
  void SetTextFromArticleInfo(qint32 aSignatureID);
  void UpdateSelectedSignatureID();
  [[nodiscard]] bool CopyToArticleInfo(TArticleInfo& aDstInfo);
  // A copy of the bytes as an attachment; the message does not count as changed.
  void AddArticleInfoAttachment(const QByteArray& aData, const QString& aFileName, const QString& aContentType);
  // One file as an attachment (a chosen or a dropped one); false when it cannot be read.
  bool AddAttachmentFile(const QString& aFileName);
  // The chosen files, asking first when together they are 10 MiB or more.
  void AddAttachmentFiles(const QStringList& aFileNames);
  void DeleteSelectedAttachments();
  void AddVCardClick();
  void AddScannedImageClick();
  void UpdateLanguagesSubMenu();
  bool CanClose();
  void UpdateTranslation() override;
  void UpdateCfg() override;
  bool IncWaitStatus() override;

  void AddTask(int aTask);
  void RemoveTask(int aTask);
  void ClearTasks();
  bool HasTask(int aTask) const;
  quint8 Tasks() const { return FTasks.load(); }

  // --- Virtual operations the derived composer fills in
  virtual bool CanSend();
  virtual bool IsMessageModified();
  virtual int GetModifiedQuestionCode() { return 0; }
  // The four commands: each stores the editor in the record and hands the
  // worker thread its message (Save as file asks for the file first).
  virtual void SubmitMessage();
  virtual void SaveMessageToFile();
  virtual void SaveAsDraft();
  virtual void SaveAsTemplate();
  virtual void ArrangeControls();
  bool CloseQuery(bool aMustClose) override { return aMustClose || CanClose(); }
  // While sending, the progress picture of the percentage; otherwise the tab's own.
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;

  // --- The controls (for the derived composer, the page and the tests)
  TMsgEditorPanel* MsgEditorPnl() const { return FMsgEditorPnl; }
  TComboBox* FromCb() const { return FFromCb; }
  TEdit* SubjectEdt() const { return FSubjectEdt; }
  TDragDropListView* AttachmentsLV() const { return FAttachmentsLV; }
  TProgressPanel* ProgressPanel() const { return FProgressPanel; }
  TSpeedButton* SendBtn() const { return FSendBtn; }
  TSpeedButton* SaveFileBtn() const { return FSaveFileBtn; }
  TSpeedButton* SaveDraftBtn() const { return FSaveDraftBtn; }
  TSpeedButton* SaveTemplateBtn() const { return FSaveTemplateBtn; }
  TSpeedButton* AddAttchmentBtn() const { return FAddAttchmentBtn; }
  TSpeedButton* AddVCardBtn() const { return FAddVCardBtn; }
  TSpeedButton* AddImageBtn() const { return FAddImageBtn; }
  TPanel* HeaderInfoPanel() const { return FHeaderInfoPanel; }
  TPanel* InfoPanel() const { return FInfoPanel; }
  TOpenDialog* OpenDialog() const { return FOpenDialog; }
  TSaveDialog* SaveDialog() const { return FSaveDialog; }
  bool CompCreated() const { return FCompCreated; }
  qint32 VCardID() const { return FVCardID; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

  virtual bool CreateEditorControls();
  // The caller holds ArticleInfoCS.
  virtual void UpdateArticleInfo(bool aUpdateDate);
  virtual void ShowArticleInfo();
  virtual int GetHeaderTop();
  void SetControlsEnabled(bool aEnabled);
  void ShowProgressPanel();
  void HideProgressPanel();
  void StoreEditorInArticleInfo(bool aUpdateDate);
  void FillFromCombo(bool aSelectDefault);
  void RequestVCard();
  int Scaled(int aValue) const;
  void SetVCardID(qint32 aValue) { FVCardID = aValue; }
  void SetProgressTitle(const QString& aTitle);
  // The record that holds the answered message gets the quoted page, the
  // sender account and a new date (a reply and a forward both); the caller
  // holds ArticleInfoCS.
  void QuoteAnsweredMessage(const QStringList& aStrings, const QString& aAddress, qint32 aSignatureID);
  void CreateProgressPanel();
  // Before a command runs, the derived composer finishes an edit still open
  // in its own header rows.
  virtual void FinishPendingEdit() {}
  // What parts the two lines of the question before a file is replaced.
  virtual QString ParagraphBreak() const { return QStringLiteral("\n\n"); }
  void StartTask(int aTask, win::UINT aCommand, bool aUpdateDate);
  // The thread sent the message: the progress ends and the busy bit goes.
  void SendingDone();
  // The tab closes without asking about a changed message.
  void ClosePage();
  // Clears the task bit of a saved kind; true for a draft or a template,
  // whose other composer tabs then learn of the change.
  bool RemoveSavedTask(win::LPARAM aKind);
  // The record as the article the worker thread stores or sends, with the
  // record's ids, file name and address.
  [[nodiscard]] bool CopyRecordToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                                         QString& aSaveFileName, QString& aURI, bool aAddNewsreaderHeader);

  // Guards FArticleInfo and everything in it.
  TCriticalSectionWrapper ArticleInfoCS;
  // Guards FEmailConfigList and the e-mail composer's account id. Main-thread
  // nestings take it before ArticleInfoCS.
  TCriticalSectionWrapper EmailConfigListCS;
  std::unique_ptr<TArticleInfo> FArticleInfo;
  TFastObjectList<TEmailConfig> FEmailConfigList;
  TProgressPanel* FProgressPanel = nullptr;
  TPanel* FHeaderInfoPanel = nullptr;
  TPanel* FInfoPanel = nullptr;
  TPanel* FButtonPanel = nullptr;
  TLabel* FFromLbl = nullptr;
  TComboBox* FFromCb = nullptr;
  TLabel* FSubjectLbl = nullptr;
  TEdit* FSubjectEdt = nullptr;
  TSpeedButton* FSendBtn = nullptr;
  TSpeedButton* FSaveFileBtn = nullptr;
  TSpeedButton* FSaveDraftBtn = nullptr;
  TSpeedButton* FSaveTemplateBtn = nullptr;
  TSpeedButton* FAddAttchmentBtn = nullptr;
  TSpeedButton* FAddVCardBtn = nullptr;
  TSpeedButton* FAddImageBtn = nullptr;
  TMsgEditorPanel* FMsgEditorPnl = nullptr;
  TLabel* FAttachmentsLbl = nullptr;
  TDragDropListView* FAttachmentsLV = nullptr;
  TOpenDialog* FOpenDialog = nullptr;
  TSaveDialog* FSaveDialog = nullptr;
  TPopupMenu* FAttachmentMenu = nullptr;
  TMenuItemEx* FDelAttachmentMI = nullptr;
  QString FOldFrom;
  QString FOldSubject;
  std::atomic<quint8> FTasks{0};
  qint32 FVCardID = 0;
  bool FMustRefreshTab = false;
  bool FCompCreated = false;
  bool FCloseOverride = false;

 private:
  void AddAttachmentItem(int aIndex);
  void SignaturesLoaded(bool aSuccess);
  void VCardLoaded(bool aSuccess);
};
