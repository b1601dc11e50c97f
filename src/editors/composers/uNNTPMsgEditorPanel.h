#pragma once
// The contents panel of the news composer tab: the composer base with one
// newsgroup chosen from the subscribed ones above the From row, the three ways
// it is opened (new, a stored article, an answer), and the commands Post, Save
// as file, Save as draft and Save as template, which its worker thread carries
// out. An address here names host, port and group only: the post task takes
// the log-in from the server's stored record.
//
// Lock order on the main thread: ArticleInfoCS, then NewsgroupsCS. The worker
// thread takes one at a time.
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/pages/uNewTabPageLinks.h"
#include "ui/pages/uPagePanelLinks.h"
#include "editors/composers/uInternetMsgEditorPanel.h"
#include "editors/composers/uNNTPMsgEditorThreadLink.h"

class TBrowserTabPage;
class TArticle;
class TNNTPMsgEditorThread;

class TNNTPMsgEditorPanel : public TInternetMsgEditorPanel,
                            public INNTPMsgEditorThreadPanel,
                            public INNTPComposerPage,
                            public IComposerPanel {
 public:
  explicit TNNTPMsgEditorPanel(TComponent* AOwner);
  ~TNNTPMsgEditorPanel() override;

  // --- Opening (the page's calls)
  void SetURI(const QString& aURI) override { TInternetMsgEditorPanel::SetURI(aURI); }
  void SetEditorAction(int aAction) override { TInternetMsgEditorPanel::SetEditorAction(aAction); }
  void SetSignatureID(int aSignatureID) override { TInternetMsgEditorPanel::SetSignatureID(aSignatureID); }
  void UpdateSelectedSignatureID() override { TInternetMsgEditorPanel::UpdateSelectedSignatureID(); }
  // Loads the article into the record for an editor action (2 stored, 3 answer).
  bool CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID, int aEditorAction,
                       int aID) override;
  void SetTextFromArticleInfo(int aSignatureID) override {
    TInternetMsgEditorPanel::SetTextFromArticleInfo(aSignatureID);
  }
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override {
    TInternetMsgEditorPanel::SetReplyText(aStrings, aAddress, aSignatureID);
  }
  bool CanClose() override { return TInternetMsgEditorPanel::CanClose(); }
  void UpdateLanguagesSubMenu() override { TInternetMsgEditorPanel::UpdateLanguagesSubMenu(); }

  // --- Properties
  QStringList Newsgroups();
  void SetNewsgroups(const QStringList& aNewsgroups) override;
  // The address of the group chosen in the box; empty when none is.
  QString SelectedNewsgroupURI();
  // The article answers another one.
  bool IsEditing();
  TComboBox* NewsgroupCb() const { return FNewsgroupCb; }
  TLabel* NewsgroupLbl() const { return FNewsgroupLbl; }
  TNNTPMsgEditorThread* Thread() const { return FThread.get(); }

  // --- Overrides
  bool CanSend() override;
  bool IsMessageModified() override;
  int GetModifiedQuestionCode() override { return kNewsComposerErrorModified; }
  void ArrangeControls() override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  void SetDownloadManager(TDownloadManager* aValue) override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;

  // --- INNTPMsgEditorThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 PageID() const override;
  win::DWORD WorkerThreadID() const override { return FThreadID; }
  void SetResponseText(const QString& aText) override { TTabContentsPanel::SetResponseText(aText); }
  bool CopyToRscElement(TNNTPPostResourceElement& aRscElement, QString& aURI) override;
  bool CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID, QString& aSaveFileName,
                     QString& aURI) override;
  void SetEmailConfigList(const TFastList<TEmailConfig>* aList) override {
    TInternetMsgEditorPanel::SetEmailConfigList(aList);
  }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  bool CreateEditorControls() override;
  void LoadStatusImages() override;
  void UpdateArticleInfo(bool aUpdateDate) override;
  int GetHeaderTop() override;
  void WndProc(TMessage& aMessage) override;
  // The news composer's question keeps its CR LF line breaks.
  QString ParagraphBreak() const override { return QStringLiteral("\r\n\r\n"); }

 private:
  void ThreadReady();
  void NewsgroupsLoaded();
  void Sent();
  void Saved(win::WPARAM aClose, win::LPARAM aKind);
  void ThreadError(int aCode);
  // Every news tab of the window reads the shown folder's headers again.
  void RequestUpdateNNTPPanel();
  // The reply options attach the answered article; the caller holds ArticleInfoCS.
  void AttachAnsweredArticle(const TArticle& aArticle);

  std::unique_ptr<TNNTPMsgEditorThread> FThread;
  // Guards FNewsgroupsSL and the filling of the newsgroup box.
  TCriticalSectionWrapper NewsgroupsCS;
  QStringList FNewsgroupsSL;
  TLabel* FNewsgroupLbl = nullptr;
  TComboBox* FNewsgroupCb = nullptr;
  int FOldNewsgroup = -1;
};

// Makes the news composer's panel (page type 9) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateNNTPMsgEditorPanel(TBrowserTabPage& aPage);
