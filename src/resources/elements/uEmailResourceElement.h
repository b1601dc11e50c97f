#pragma once
// The network job that checks one mail account (or, in test mode, only logs in to
// its incoming server). It carries its own copy of the account, gives the job the
// address pop:// or imap:// host:port/the account's address, and turns what the
// fetch child thread reports into the e-mail tab's window messages and its
// coordinator's thread message. The scheduled new-mail check and the send task of
// the e-mail client derive from it.
#include <QString>

#include "foundation/uEmailConfig.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"

class IResourceManagerLink;

// The failure code of EMAIL_STATUS_MSG for a check that failed on the network.
constexpr win::WPARAM EMAIL_STATUS_NETWORK_ERROR = 8;

class TEmailResourceElement : public TResourceElement, public IEmailResourceKind {
 public:
  TEmailResourceElement(quint32 aID, IResourceManagerLink* aDownloadManagerObj);

  bool IsPOPCheck() const override { return true; }
  // 10 for a POP3 account, 11 for an IMAP account, 0 for any other.
  qint32 ResourceType() const override;
  // Test mode: EMAIL_CONFIG_CHECKED_MSG with whether it got in. Otherwise the end
  // of the check for the tab and its coordinator (SendPanelNewMsgAvailable(-1, 0)).
  void OwnerSetCompleted() override;
  // Completed, unless a test did not get its log-in.
  void ProcessElement() override;
  // "pop" or "imap" by the incoming server's protocol; empty for another.
  virtual QString GetScheme() const;
  // The incoming server as "host:port"; the send task gives the outgoing one.
  virtual QString GetHostPort(const TEmailConfig& aConfig) const;

  // Takes a copy of the account and makes the job's address from it. Before the
  // element is queued only.
  void SetConfig(const TEmailConfig& aConfig);
  const TEmailConfig& Config() const { return FConfig; }
  void CopyConfig(TEmailConfig& aConfig) const override { aConfig.CopyFromEmailConfig(&FConfig); }
  bool ConfigCheck() const override { return FConfigCheck; }
  void SetConfigCheck(bool aValue) { FConfigCheck = aValue; }
  qint32 ConfigID() const { return FConfig.ID; }
  quint32 AccountID() const override { return static_cast<quint32>(FConfig.ID); }

  // EMAIL_NEWMSGS_MSG (account id and folder id, 16 bits each; the counter) while
  // the check has not failed; after a failure the response text and
  // EMAIL_STATUS_MSG instead. A negative counter also ends the task for the
  // coordinator (EMAIL_TASKDONE_MSG).
  void SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID) override;
  void SendPanelTotalMsg(qint32 aCounter) override;
  void SendPanelCheckedAccount() override;

 protected:
  IResourceManagerLink* DownloadManagerObj() const { return FDownloadManagerObj; }
  // To every e-mail owner's window, or thread, last owner first; nothing while
  // the element is stopping.
  void PostToPanels(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void PostToCoordinators(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

 private:
  IResourceManagerLink* const FDownloadManagerObj;
  TEmailConfig FConfig;  // written before the element is queued, read afterwards
  bool FConfigCheck = false;
};

// EMAIL_NEWMSGS_MSG's WPARAM: the account in the top 16 bits, the folder in the low
// 16 bits. An id outside 0..65535 is refused (false, logged, aWParam untouched): cut
// to 16 bits it would name another account or folder.
[[nodiscard]] bool EmailNewMsgsWParam(qint32 aAccountID, qint32 aFolderID, win::WPARAM& aWParam);
// The account and the folder that such a WPARAM names.
void SplitEmailNewMsgsWParam(win::WPARAM aWParam, qint32& aAccountID, qint32& aFolderID);
