#include "news/ui/uNNTPPanelModel.h"

#include "foundation/uDateTime.h"
#include "foundation/uMailHelpers.h"
#include "news/ui/uNNTPPanelStatus.h"

TNNTPPanelModel::TNNTPPanelModel()
    : TargetCS(std::make_unique<TCriticalSectionWrapper>()),
      HeaderArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      SubscriptionArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      LocalFoldersArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()) {}

TNNTPPanelModel::~TNNTPPanelModel() { MarkDestroyed(); }

void TNNTPPanelModel::MarkDestroyed() {
  FViews = nullptr;
  for (auto* cs : {TargetCS.get(), HeaderArrayCS.get(), SubscriptionArrayCS.get(), LocalFoldersArrayCS.get(),
                   StatusCS.get()})
    cs->MarkDestroyed();
}

// --- The shown target

TNNTPShownTarget TNNTPPanelModel::ShownTarget() const {
  const TCSGuard Guard(TargetCS.get());
  if (!Guard) return {};
  return FTarget;
}

void TNNTPPanelModel::SetShownTarget(const TNNTPShownTarget& aValue) {
  const TCSGuard Guard(TargetCS.get());
  if (Guard) FTarget = aValue;
}

void TNNTPPanelModel::SetShownGroup(const QString& aHost, const QString& aNewsgroup) {
  const TCSGuard Guard(TargetCS.get());
  if (!Guard) return;
  FTarget.Host = aHost;
  FTarget.Newsgroup = aNewsgroup;
}

void TNNTPPanelModel::SetSelectedFolderID(int aFolderID) {
  const TCSGuard Guard(TargetCS.get());
  if (Guard) FTarget.SelectedFolderID = aFolderID;
}

void TNNTPPanelModel::SetMessageID(const QString& aMessageID) {
  const TCSGuard Guard(TargetCS.get());
  if (Guard) FTarget.MessageID = aMessageID;
}

int TNNTPPanelModel::ArticleID() const {
  const TCSGuard Guard(TargetCS.get());
  return Guard ? FTarget.ArticleID : 0;
}

void TNNTPPanelModel::SetArticleID(int aArticleID) {
  const TCSGuard Guard(TargetCS.get());
  if (Guard) FTarget.ArticleID = aArticleID;
}

// --- The connected server

TNNTPServerLogin TNNTPPanelModel::ServerLogin() const {
  const TCSGuard Guard(TargetCS.get());
  if (!Guard) return {};
  return {FTarget.Host, FUsername, FPassword, FPort};
}

bool TNNTPPanelModel::ConnectServer(const QString& aHost, const QString& aUsername, const QString& aPassword,
                                    const QString& aPort, TNNTPServerLogin& aLogin) {
  const QString Host = aHost.trimmed();
  if (Host.isEmpty()) return false;
  const TCSGuard Guard(TargetCS.get());
  if (!Guard) return false;
  if (Host.compare(FTarget.Host, Qt::CaseInsensitive) != 0) {
    FUsername.clear();
    FPassword.clear();
    FPort = kDefaultNNTPPort;
  }
  FTarget.Host = Host;
  if (const QString User = aUsername.trimmed(); !User.isEmpty()) FUsername = User;
  if (const QString Password = aPassword.trimmed(); !Password.isEmpty()) FPassword = Password;
  bool Ok = false;
  const int Port = aPort.trimmed().toInt(&Ok);
  if (Ok && Port > 0 && Port < 65536) FPort = Port;
  aLogin = {FTarget.Host, FUsername, FPassword, FPort};
  return true;
}

void TNNTPPanelModel::SetServerLogin(const TNNTPServerLogin& aLogin) {
  const TCSGuard Guard(TargetCS.get());
  if (!Guard) return;
  FTarget.Host = aLogin.Host;
  FUsername = aLogin.Username;
  FPassword = aLogin.Password;
  FPort = aLogin.Port;
}

bool TNNTPPanelModel::GetServerInfo(int aServerID, TNNTPServerLogin& aLogin) const {
  aLogin = {};
  if (aServerID <= 0) return false;
  const TCSGuard Guard(SubscriptionArrayCS.get());
  if (!Guard) return false;
  for (const TNNTPSubscriptionInfo& Row : FSubscriptionArray) {
    if (Row.ServerID == aServerID) {
      aLogin = {Row.host, Row.username, Row.password, Row.port};
      return true;
    }
  }
  return false;
}

// --- Header array

void TNNTPPanelModel::ClearHeaderArray(bool aResetIndexes, bool aClearList) {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  if (aResetIndexes && FViews != nullptr) FViews->InitializeHeaderListIndexes();
  FHeaderArray.clear();
  if (aClearList && FViews != nullptr) FViews->SetHeaderListCount(0);
}

bool TNNTPPanelModel::SetHeaderArray(const QString& aHost, const QString& aNewsgroup, int aFolderID,
                                     const TNNTPHeaderInfoArray& aHeaderArray) {
  // The snapshot's lock is left before the array's is taken.
  const TNNTPShownTarget Shown = ShownTarget();
  const bool ForGroup = aFolderID == 0 && aHost == Shown.Host && aNewsgroup == Shown.Newsgroup;
  const bool ForFolder = aFolderID > 0 && aFolderID == Shown.SelectedFolderID;
  if (!ForGroup && !ForFolder) return false;
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return false;
  if (aHeaderArray.isEmpty()) {
    FHeaderArray.clear();
    return true;
  }
  // A block of the same length overwrites the storage in place.
  if (FHeaderArray.size() != aHeaderArray.size()) {
    FHeaderArray.clear();
    FHeaderArray.resize(aHeaderArray.size());
  }
  for (qsizetype i = aHeaderArray.size() - 1; i >= 0; --i) FHeaderArray[i] = aHeaderArray[i];
  return true;
}

int TNNTPPanelModel::HeaderCount() const {
  const TCSGuard Guard(HeaderArrayCS.get());
  return Guard ? int(FHeaderArray.size()) : 0;
}

int TNNTPPanelModel::GetHeaderID(int aIndex) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard || aIndex < 0 || aIndex >= FHeaderArray.size()) return 0;
  return FHeaderArray[aIndex].ID;
}

int TNNTPPanelModel::GetHeaderFlags(int aIndex) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard || aIndex < 0 || aIndex >= FHeaderArray.size()) return 0;
  return FHeaderArray[aIndex].Flags;
}

TDateTime TNNTPPanelModel::GetHeaderDate(int aIndex) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard || aIndex < 0 || aIndex >= FHeaderArray.size()) return 0;
  return FHeaderArray[aIndex].Date;
}

void TNNTPPanelModel::SetHeaderFlags(int aID, int aFlags) {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  for (qsizetype i = FHeaderArray.size() - 1; i >= 0; --i) {
    if (FHeaderArray[i].ID == aID) {
      FHeaderArray[i].Flags = aFlags;
      return;
    }
  }
}

void TNNTPPanelModel::MarkShownHeaderRead() {
  const QString MessageID = ShownTarget().MessageID;
  // Asked before the array's lock: the view takes locks of its own.
  const bool Attachments = FViews != nullptr && FViews->ArticleHasAttachments();
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  for (qsizetype i = FHeaderArray.size() - 1; i >= 0; --i) {
    if (FHeaderArray[i].MessageID == MessageID) {
      FHeaderArray[i].Flags |= kNewsHeaderRead | kNewsHeaderBodyStored;
      if (Attachments) FHeaderArray[i].Flags |= kNewsHeaderHasAttachments;
      return;
    }
  }
}

namespace {

QString HeaderText(const TNNTPHeaderInfo& aHeader, int aColumn) {
  switch (aColumn) {
    case 0:
      return aHeader.Subject;
    case 1:
      return FormatMailAddress(aHeader.From_name, aHeader.From_address);
    case 2:
      return DateTimeToLocalStr(aHeader.Date);
    case 3:
      return aHeader.MessageID;
    default:
      return {};
  }
}

}  // namespace

QString TNNTPPanelModel::GetHeaderText(int aColumn, int aIndex) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard || aIndex < 0 || aIndex >= FHeaderArray.size()) return {};
  return HeaderText(FHeaderArray[aIndex], aColumn);
}

int TNNTPPanelModel::FindHeaderIndex(int aColumn, const QString& aText) const {
  if (aColumn < 0 || aColumn > 3) return -1;
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return -1;
  for (qsizetype i = FHeaderArray.size() - 1; i >= 0; --i)
    if (HeaderText(FHeaderArray[i], aColumn) == aText) return int(i);
  return -1;
}

int TNNTPPanelModel::FindHeaderByNumber(int aNumber) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return -1;
  for (qsizetype i = FHeaderArray.size() - 1; i >= 0; --i)
    if (FHeaderArray[i].Number == aNumber) return int(i);
  return -1;
}

// --- Subscriptions and local folders

void TNNTPPanelModel::ClearSubscriptionArray() {
  const TCSGuard Guard(SubscriptionArrayCS.get());
  if (Guard) FSubscriptionArray.clear();
}

void TNNTPPanelModel::SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) {
  const TCSGuard Guard(SubscriptionArrayCS.get());
  if (Guard) FSubscriptionArray = aValue;
}

TNNTPSubscriptionInfoArray TNNTPPanelModel::SubscriptionArray() const {
  const TCSGuard Guard(SubscriptionArrayCS.get());
  return Guard ? FSubscriptionArray : TNNTPSubscriptionInfoArray{};
}

void TNNTPPanelModel::ClearLocalFoldersArray() {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (Guard) FLocalFoldersArray.clear();
}

void TNNTPPanelModel::SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (Guard) FLocalFoldersArray = aValue;
}

TNNTPLocalFolderInfoArray TNNTPPanelModel::LocalFoldersArray() const {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  return Guard ? FLocalFoldersArray : TNNTPLocalFolderInfoArray{};
}

bool TNNTPPanelModel::SetRenameFolderInfo(int aFolderID, const QString& aOldName, const QString& aNewName) {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (!Guard) return false;
  FRenameFolderInfo = TRenameFolderInfo{aOldName, aNewName, aFolderID};
  return true;
}

bool TNNTPPanelModel::GetRenameFolderInfo(int aFolderID, TRenameFolderInfo& aInfo) const {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (!Guard || FRenameFolderInfo.FolderID != aFolderID) return false;
  aInfo = FRenameFolderInfo;
  return true;
}

bool TNNTPPanelModel::SetAddFolderInfo(int aParentFolderID, const QString& aName) {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (!Guard) return false;
  FAddFolderInfo.ParentFolderID = aParentFolderID;
  FAddFolderInfo.FolderName = aName;
  return true;
}

bool TNNTPPanelModel::GetAddFolderInfo(TAddFolderInfo& aInfo) const {
  const TCSGuard Guard(LocalFoldersArrayCS.get());
  if (!Guard) return false;
  aInfo = FAddFolderInfo;
  return true;
}

// --- Task bits

void TNNTPPanelModel::ClearTasks() {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FTasks = 0;
}

void TNNTPPanelModel::AddTask(int aBit) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard && aBit >= 0 && aBit < 32) FTasks |= 1u << aBit;
}

bool TNNTPPanelModel::ClearTask(int aBit) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  if (aBit >= 0 && aBit < 32) FTasks &= ~(1u << aBit);
  return FTasks == 0;
}

bool TNNTPPanelModel::FailTask(int aCode) {
  SetPendingURI(QString());
  return ClearTask(NNTPErrorTaskBit(aCode));
}

bool TNNTPPanelModel::HeadersReplyForShown(int aFolderID) const {
  return aFolderID == ShownTarget().SelectedFolderID;
}

void TNNTPPanelModel::NoteBusyIcon() {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FMustRefreshTab = true;
}

bool TNNTPPanelModel::TakeIdleRepaint() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard || !FMustRefreshTab) return false;
  FMustRefreshTab = false;
  return true;
}

// --- The pending news address

QString TNNTPPanelModel::PendingURI() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FPendingURI : QString();
}

void TNNTPPanelModel::SetPendingURI(const QString& aURI) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return;
  FPendingURI = aURI;
  if (aURI.isEmpty()) FPendingAction = 0;
}

int TNNTPPanelModel::PendingAction() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FPendingAction : 0;
}

void TNNTPPanelModel::SetPendingAction(int aAction) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FPendingAction = aAction;
}

bool TNNTPPanelModel::Initializing() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard && FInitializing;
}

void TNNTPPanelModel::SetInitializing(bool aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FInitializing = aValue;
}

bool TNNTPPanelModel::HasTask(int aBit) const {
  return aBit >= 0 && aBit < 32 && (Tasks() & (1u << aBit)) != 0;
}

quint32 TNNTPPanelModel::Tasks() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FTasks : 0;
}

int TNNTPPanelModel::ResetStatusValue(int aCurrent, bool aKeepBusy, bool aViewerBusy) const {
  if (Tasks() == 0 && !aViewerBusy) return 0;
  return aKeepBusy ? 2 : aCurrent;
}

// --- Layout

bool TNNTPPanelModel::Store(int& aField, int aValue) {
  if (aField == aValue) return false;
  aField = aValue;
  FConfigChanged = true;
  return true;
}
