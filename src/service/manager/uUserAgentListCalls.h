#pragma once
// The central service object's per-domain user-agent rules as the list editor
// sees them: a copy to edit, and the edited list handed back to be stored. The
// service object implements it; main thread.
class TDownloadManager;
class TUserAgentList;

class IUserAgentListCalls {
 public:
  // Replaces aDstList's rules with copies of the live ones.
  virtual bool CopyUserAgentsToList(TUserAgentList& aDstList) = 0;
  // Takes over aSrcList's rules (it is left empty) and has the settings database
  // thread store them.
  virtual bool SaveUserAgentsList(TUserAgentList& aSrcList) = 0;

 protected:
  ~IUserAgentListCalls() = default;
};

// The central object as its user-agent calls; nullptr for a null manager.
IUserAgentListCalls* UserAgentListCalls(TDownloadManager* aManager);
