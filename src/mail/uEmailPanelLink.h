#pragma once
// The e-mail tab as its coordinator thread and the IMAP connection threads reach
// it: the owner of the check tasks (window, the coordinator's thread id, the
// response text) and the tab's own copy operations, each under the tab's locks so
// that any thread may call it. GetSelectedMsgIDs and the progress panel touch
// controls: the threads call them on the main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uEmailConfig.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "mail/uIMAPSearch.h"
#include "resources/elements/uResourceOwners.h"

class TArticle;
class TDownloadManager;

class IEmailPanel : public IResourceTabPanel {
 public:
  // The central manager whose e-mail calls serve this tab.
  virtual TDownloadManager* DownloadManager() = 0;

  // Copies the records into the tab.
  virtual void SetEmailConfigList(const TFastList<TEmailConfig>& aConfigList) = 0;
  // Fresh copies of the tab's records.
  virtual void CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aConfigList) = 0;
  virtual void SetEmailFolderArray(const TEmailFolderArray& aFolders) = 0;
  virtual void SetHeaderArray(qint32 aFolderID, const TEmailHeaderInfoArray& aHeaders) = 0;
  // The message for the viewer; on success the tab takes it (aMessage is then
  // empty). EMAIL_READ_STATE_FLAG as the flag word leaves the stored flags alone.
  virtual bool SetMessage(std::unique_ptr<TArticle>& aMessage, qint32 aMessageID, qint32 aSignatureID,
                          qint32 aFlags) = 0;
  virtual void CopyToFilterParameters(TFilterParameters& aFilter) = 0;
  // The pending rename of that folder (old and new name); false when none is.
  virtual bool GetRenameFolderInfo(qint32 aFolderID, QString& aOldName, QString& aNewName) = 0;
  // The pending addition under that parent of that account; false when none is.
  virtual bool GetAddFolderInfo(qint32 aParentFolderID, qint32 aAccountID, QString& aName) = 0;
  // The custom download waiting for the next synchronisation: a copy is handed out
  // and the tab's own set cleared; false when none was pending.
  virtual bool CopyToSearchParameters(TIMAPSearchParameters& aParameters) = 0;
  virtual bool HasPendingSearchParameters() = 0;
  virtual void ClearSearchParameters() = 0;
  virtual void CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) = 0;
  virtual bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) = 0;

  // Main thread: the ids of the selected messages; false when none is selected.
  virtual bool GetSelectedMsgIDs(TIntegerDynArray& aIDs) = 0;
  // Main thread: the UIDs of the selected messages and the folder they are shown
  // from; false when none is selected.
  virtual bool GetSelectedMsgUIDs(QStringList& aUIDs, qint32& aFolderID) = 0;
  // Main thread: the progress panel around an IMAP command.
  virtual void ShowProgressPnl() = 0;
  virtual void HideProgressPnl() = 0;

 protected:
  ~IEmailPanel() = default;
};
