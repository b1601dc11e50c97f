/*
 * Holds the data behind an email tab: accounts with their running tasks, folders, signatures,
 * header rows, filter and download choices, and pending reloads. The state is split into groups
 * with one lock each, and public methods take the group's lock and test the guard before touching
 * the data, returning a neutral value such as 0, -1 or false when it fails. Callers get copies
 * rather than pointers into the state, so they can go on using a result after the lock is
 * released. Private helpers such as FindAccount, ReplaceAccounts and IndexOfFolder take no lock
 * and need the caller to hold it. Header rows are accepted for the selected folder only, so the
 * selection has to be set before the rows are stored.
 */
#include "mail/ui/uEmailPanelState.h"

#include <algorithm>

#include "foundation/uMailHelpers.h"
#include "mail/ui/uEmailPanelStatus.h"

// Gives "Name (Address)" when both parts are present, otherwise whichever part is not empty. With
// both empty the result is empty too.
QString EmailAccountCaption(const QString& aName, const QString& aAddress) {
  if (aAddress.isEmpty()) return aName;
  if (aName.isEmpty()) return aAddress;
  return aName + QStringLiteral(" (") + aAddress + QLatin1Char(')');
}

// The locks are held by pointer, which also lets const methods lock them, since get() on a const
// unique_ptr still yields a non-const pointer.
TEmailPanelState::TEmailPanelState()
    : StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      EmailConfigListCS(std::make_unique<TCriticalSectionWrapper>()),
      EmailFolderArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      SignatureInfoArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      HeaderArrayCS(std::make_unique<TCriticalSectionWrapper>()),
      FilterParametersCS(std::make_unique<TCriticalSectionWrapper>()),
      SearchParametersCS(std::make_unique<TCriticalSectionWrapper>()) {}

TEmailPanelState::~TEmailPanelState() = default;

void TEmailPanelState::MarkDestroyed() {
  // A lock added to the class has to be added to this list as well, or methods guarded by it would
  // not learn of the teardown.
  for (auto* Lock : {StatusCS.get(), EmailConfigListCS.get(), EmailFolderArrayCS.get(), SignatureInfoArrayCS.get(),
                     HeaderArrayCS.get(), FilterParametersCS.get(), SearchParametersCS.get()})
    Lock->MarkDestroyed();
}

// --- The tab's own tasks

bool TEmailPanelState::IncludePanelTask(int aBit) {
  // The range is checked before the shift below, because shifting by a negative amount or by the
  // full width of the type is undefined.
  if (aBit < 0 || aBit >= kEmailPanelTaskBits) return false;
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  FTasks |= 1u << aBit;
  return true;
}

// Removes one task and tells whether that left none, in a single locked step. With bits 0 and 2
// set, ending bit 0 returns false and ending bit 2 afterwards returns true. An out-of-range bit
// removes nothing and merely asks whether the set is empty. A failed guard gives false, not "all
// done".
bool TEmailPanelState::EndPanelTask(int aBit) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  if (aBit >= 0 && aBit < kEmailPanelTaskBits) FTasks &= ~(1u << aBit);
  return FTasks == 0;
}

quint32 TEmailPanelState::PanelTasks() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FTasks : 0;
}

// Works on the snapshot from PanelTasks, so the answer may be outdated by the time the caller acts
// on it.
bool TEmailPanelState::HasPanelTask(int aBit) const {
  return aBit >= 0 && aBit < kEmailPanelTaskBits && (PanelTasks() & (1u << aBit)) != 0;
}

int TEmailPanelState::MessageID() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FMessageID : 0;
}

void TEmailPanelState::SetMessageID(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FMessageID = aValue;
}

// Compares under the lock, so the stored ID can't change between reading and testing. IDs of 0 or
// less never match, even if FMessageID holds the same value.
bool TEmailPanelState::IsCurrentMessage(int aMessageID) const {
  const TCSGuard Guard(StatusCS.get());
  return Guard && aMessageID > 0 && aMessageID == FMessageID;
}

int TEmailPanelState::SelectedFolderID() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FSelectedFolderID : -1;
}

void TEmailPanelState::SetSelectedFolderID(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FSelectedFolderID = aValue;
}

// Unlike IsCurrentMessage this has no lower bound: 0 or a negative ID matches if that is what was
// stored.
bool TEmailPanelState::IsSelectedFolder(int aFolderID) const {
  const TCSGuard Guard(StatusCS.get());
  return Guard && aFolderID == FSelectedFolderID;
}

// --- Accounts

TEmailConfig* TEmailPanelState::FindAccount(int aAccountID) const {
  if (!FEmailConfigList) return nullptr;
  for (int I = FEmailConfigList->Count() - 1; I >= 0; --I)
    if ((*FEmailConfigList)[I]->ID == aAccountID) return (*FEmailConfigList)[I];
  return nullptr;
}

// Rebuilds the account list from deep copies and carries the running tasks over by account ID.
// Needs EmailConfigListCS held. The old records are freed before aList is read, so aList must not
// be the stored list itself.
void TEmailPanelState::ReplaceAccounts(const TFastList<TEmailConfig>* aList) {
  FEmailConfigList.reset();
  // A null list drops the accounts but leaves FAccountTasks as it is, so the tasks are picked up
  // again when a later list brings the same IDs.
  if (aList == nullptr) return;
  FEmailConfigList = std::make_unique<TFastObjectList<TEmailConfig>>();
  // Collects tasks just for accounts in the new list. If accounts 1 and 2 have tasks and the list
  // holds 2 and 3, the entry of 1 disappears, 2 keeps its tasks and 3 starts with those of its
  // record.
  std::map<int, TEmailCfgTasksSet> Kept;
  for (int I = 0; I < aList->Count(); ++I) {
    const TEmailConfig* Source = (*aList)[I];
    if (Source == nullptr) continue;
    auto Copy = std::make_unique<TEmailConfig>();
    Copy->CopyFromEmailConfig(Source);
    // The tab's running tasks stay with their account; what the given record
    // carries is added to them.
    TEmailCfgTasksSet Tasks = FAccountTasks.contains(Source->ID) ? FAccountTasks[Source->ID] : TEmailCfgTasksSet{};
    Source->CopyTasks(Tasks);
    Kept[Source->ID] = Tasks;
    // The unique_ptr owns the copy until this point, so an exception while copying doesn't leak
    // it; release() then hands it to the list.
    FEmailConfigList->Add(Copy.release());
  }
  FAccountTasks = std::move(Kept);
}

void TEmailPanelState::SetEmailConfigList(const TFastList<TEmailConfig>* aList) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (Guard) ReplaceAccounts(aList);
}

// Replaces the contents of aList with deep copies that belong to the caller. When nothing is
// stored, aList ends up empty and the result is still true; on a failed guard aList is left
// untouched. Tasks begun here live in FAccountTasks and are not written into the copies.
bool TEmailPanelState::CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aList) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard) return false;
  aList.ClearAndFree();
  if (!FEmailConfigList) return true;
  for (int I = 0; I < FEmailConfigList->Count(); ++I) {
    auto Copy = std::make_unique<TEmailConfig>();
    Copy->CopyFromEmailConfig((*FEmailConfigList)[I]);
    aList.Add(Copy.release());
  }
  return true;
}

// Does the same as SetEmailConfigList, but reports whether the guard was obtained and the list
// replaced.
bool TEmailPanelState::CopyFromEmailConfigList(const TFastList<TEmailConfig>* aList) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard) return false;
  ReplaceAccounts(aList);
  return true;
}

bool TEmailPanelState::HasAccounts() const {
  const TCSGuard Guard(EmailConfigListCS.get());
  return Guard && FEmailConfigList && FEmailConfigList->Count() > 0;
}

std::vector<TEmailAccountNode> TEmailPanelState::AccountNodes() const {
  std::vector<TEmailAccountNode> Nodes;
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard || !FEmailConfigList) return Nodes;
  for (int I = 0; I < FEmailConfigList->Count(); ++I) {
    const TEmailConfig& Config = *(*FEmailConfigList)[I];
    Nodes.push_back({Config.ID, EmailAccountCaption(Config.Name, Config.Address),
                     Config.Incoming.acctype == EMAIL_ACCTYPE_IMAP, Config.Used});
  }
  return Nodes;
}

// Tests and sets the task under one lock, so of several callers starting the same task for an
// account just one gets true. False means that it is already running, the account is unknown or
// the guard failed.
bool TEmailPanelState::BeginAccountTask(int aAccountID, TEmailCfgTasks aTask) {
  const TCSGuard Guard(EmailConfigListCS.get());
  // The account is looked up first because operator[] on the map below would create an entry for
  // an unknown ID.
  if (!Guard || FindAccount(aAccountID) == nullptr) return false;
  TEmailCfgTasksSet& Tasks = FAccountTasks[aAccountID];
  if (Tasks.Contains(aTask)) return false;
  Tasks.Include(aTask);
  return true;
}

// Adds the task wherever it isn't running yet and returns true if at least one account was
// changed. With the task already running in one of three accounts, the other two get it and the
// result is true; a second call returns false.
bool TEmailPanelState::BeginTaskInAllAccounts(TEmailCfgTasks aTask) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard || !FEmailConfigList) return false;
  bool Added = false;
  for (int I = 0; I < FEmailConfigList->Count(); ++I) {
    TEmailCfgTasksSet& Tasks = FAccountTasks[(*FEmailConfigList)[I]->ID];
    if (Tasks.Contains(aTask)) continue;
    Tasks.Include(aTask);
    Added = true;
  }
  return Added;
}

// Returns true only if the task was really running, so a repeated call for the same task yields
// false.
bool TEmailPanelState::EndAccountTask(int aAccountID, TEmailCfgTasks aTask) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard || FindAccount(aAccountID) == nullptr) return false;
  TEmailCfgTasksSet& Tasks = FAccountTasks[aAccountID];
  if (!Tasks.Contains(aTask)) return false;
  Tasks.Exclude(aTask);
  return true;
}

bool TEmailPanelState::HasAccountTask(int aAccountID, TEmailCfgTasks aTask) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard) return false;
  // Uses find, as operator[] would insert an entry and can't be called in a const method.
  const auto It = FAccountTasks.find(aAccountID);
  return It != FAccountTasks.end() && It->second.Contains(aTask);
}

// A negative aAccountID asks about all accounts together, any other value about that one. An
// account without an entry counts as idle, and so does a failed guard, which here gives true.
bool TEmailPanelState::NoAccountTasks(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard) return true;
  for (const auto& [ID, Tasks] : FAccountTasks)
    if ((aAccountID < 0 || ID == aAccountID) && !Tasks.IsEmpty()) return false;
  return true;
}

// Merges the tasks of all accounts into one set by OR-ing their bits: accounts with 1 and 4 give
// 5. A task running in several accounts appears once.
TEmailCfgTasksSet TEmailPanelState::CollectAccountTasks() const {
  const TCSGuard Guard(EmailConfigListCS.get());
  quint32 Bits = 0;
  if (Guard)
    for (const auto& Entry : FAccountTasks) Bits |= Entry.second.ToInt();
  return TEmailCfgTasksSet::FromInt(Bits);
}

// A negative count resets both counters to 0. Otherwise the count is capped at the stored total,
// so SetAccountTotal has to come first: with a total of 100, a count of 120 is stored as 100, but
// with a total still at 0 it is stored as 0.
void TEmailPanelState::SetAccountAvailable(int aAccountID, int aCount) {
  if (aAccountID <= 0) return;
  const TCSGuard Guard(EmailConfigListCS.get());
  TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr) return;
  if (aCount < 0) {
    Config->AvlblMsgs = 0;
    Config->TotalMsgs = 0;
  } else {
    Config->AvlblMsgs = std::min(aCount, Config->TotalMsgs);
  }
}

void TEmailPanelState::SetAccountTotal(int aAccountID, int aTotal) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr) Config->TotalMsgs = aTotal;
}

// Reads both counters under one lock so that they belong together. On false the output arguments
// are unchanged.
bool TEmailPanelState::GetAccountCounts(int aAccountID, int& aAvailable, int& aTotal) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr) return false;
  aAvailable = Config->AvlblMsgs;
  aTotal = Config->TotalMsgs;
  return true;
}

bool TEmailPanelState::SetAccountConnected(int aAccountID, bool aConnected) {
  const TCSGuard Guard(EmailConfigListCS.get());
  TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr) return false;
  Config->Connected = aConnected;
  return true;
}

// Reports true for IMAP accounts only; for other types the flag set through SetAccountConnected is
// ignored.
bool TEmailPanelState::GetAccountConnected(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  return Config != nullptr && Config->Incoming.acctype == EMAIL_ACCTYPE_IMAP && Config->Connected;
}

bool TEmailPanelState::IsIMAPAccount(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  return Config != nullptr && Config->Incoming.acctype == EMAIL_ACCTYPE_IMAP;
}

// An unknown account, a non-IMAP account and a failed guard all give the default period.
int TEmailPanelState::GetAccountSyncPeriod(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr || Config->Incoming.acctype != EMAIL_ACCTYPE_IMAP) return EMAIL_DEFAULT_SYNCPERIOD;
  return Config->SyncPeriod;
}

std::unique_ptr<TEmailConfig> TEmailPanelState::CopyAccountConfig(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr) return nullptr;
  auto Copy = std::make_unique<TEmailConfig>();
  Copy->CopyFromEmailConfig(Config);
  return Copy;
}

// A label counts as active only if its rule has both a non-zero field and a search text.
bool TEmailPanelState::GetLabelActive(int aAccountID, int aLabel) const {
  if (aLabel < 0 || aLabel >= kLabelCount) return false;
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  if (Config == nullptr) return false;
  const TArticlesFlagsCfg& Rule = Config->FlagsCfg[static_cast<size_t>(aLabel)];
  return Rule.Field != 0 && !Rule.SearchStr.isEmpty();
}

int TEmailPanelState::GetLabelImageIndex(int aAccountID, int aLabel) const {
  if (!GetLabelActive(aAccountID, aLabel)) return -1;
  // GetLabelActive has released the lock by now and the accounts may have been replaced since, so
  // the account is looked up again. The label index is already known to be in range.
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  return Config != nullptr ? Config->FlagsCfg[static_cast<size_t>(aLabel)].ImageIdx : -1;
}

// Does not ask whether the label is active, so an inactive label's description is returned as
// well.
QString TEmailPanelState::GetLabelDescription(int aAccountID, int aLabel) const {
  if (aLabel < 0 || aLabel >= kLabelCount) return {};
  const TCSGuard Guard(EmailConfigListCS.get());
  const TEmailConfig* Config = Guard ? FindAccount(aAccountID) : nullptr;
  return Config != nullptr ? Config->FlagsCfg[static_cast<size_t>(aLabel)].Description : QString();
}

// --- Folders

int TEmailPanelState::IndexOfFolder(int aFolderID) const {
  for (auto I = FEmailFolderArray.size() - 1; I >= 0; --I)
    if (FEmailFolderArray[I].id == aFolderID) return static_cast<int>(I);
  return -1;
}

void TEmailPanelState::SetEmailFolderArray(const TEmailFolderArray& aFolders) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (Guard) FEmailFolderArray = aFolders;
}

bool TEmailPanelState::CopyEmailFolderArray(TEmailFolderArray& aFolders) const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return false;
  aFolders = FEmailFolderArray;
  return true;
}

bool TEmailPanelState::FindFolder(int aFolderID, TEmailFolder& aFolder) const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  const int Index = Guard ? IndexOfFolder(aFolderID) : -1;
  if (Index < 0) return false;
  aFolder = FEmailFolderArray[Index];
  return true;
}

// Returns 0 if the account has no root folder, so callers should treat 0 as "none".
int TEmailPanelState::GetRootFolderID(int aAccountID) const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return 0;
  for (auto I = FEmailFolderArray.size() - 1; I >= 0; --I)
    if (FEmailFolderArray[I].accountid == aAccountID && FEmailFolderArray[I].FldrType == EMAIL_FOLDER_ROOT)
      return FEmailFolderArray[I].id;
  return 0;
}

int TEmailPanelState::GetFolderAttributes(int aFolderID) const {
  TEmailFolder Folder;
  return FindFolder(aFolderID, Folder) ? Folder.attributes : 0;
}

void TEmailPanelState::SetFolderUnseen(int aFolderID, int aCount) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  const int Index = Guard ? IndexOfFolder(aFolderID) : -1;
  if (Index >= 0) FEmailFolderArray[Index].unseenmsgs = aCount;
}

// Adds a difference, whereas SetFolderUnseen stores an absolute count: 3 unseen with aCount -1
// becomes 2. One inbox of the account is changed at most, and false means none was found or the
// guard failed.
bool TEmailPanelState::AddInboxUnseen(int aAccountID, int aCount) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return false;
  for (auto I = FEmailFolderArray.size() - 1; I >= 0; --I) {
    TEmailFolder& Folder = FEmailFolderArray[I];
    if (Folder.accountid != aAccountID || Folder.FldrType != EMAIL_FOLDER_INBOX) continue;
    Folder.unseenmsgs += aCount;
    return true;
  }
  return false;
}

int TEmailPanelState::GetFolderUnseen(int aFolderID) const {
  TEmailFolder Folder;
  return FindFolder(aFolderID, Folder) ? Folder.unseenmsgs : 0;
}

int TEmailPanelState::GetFolderExtraFlags(int aFolderID) const {
  TEmailFolder Folder;
  return FindFolder(aFolderID, Folder) ? Folder.extraflags : 0;
}

void TEmailPanelState::SetFolderExtraFlags(int aFolderID, int aFlags) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  const int Index = Guard ? IndexOfFolder(aFolderID) : -1;
  if (Index >= 0) FEmailFolderArray[Index].extraflags = aFlags;
}

// A positive ID is returned as it is, without checking that the folder exists. Zero or a negative
// value selects all folders except those of type none or root.
QList<int> TEmailPanelState::UnreadCountFolders(int aFolderID) const {
  if (aFolderID > 0) return {aFolderID};
  QList<int> IDs;
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return IDs;
  for (const TEmailFolder& Folder : FEmailFolderArray)
    if (Folder.FldrType != EMAIL_FOLDER_NONE && Folder.FldrType != EMAIL_FOLDER_ROOT) IDs.append(Folder.id);
  return IDs;
}

// There is a single slot, so a second rename replaces the first. GetRenameFolderInfo then answers
// only for the latest folder ID, and reading doesn't empty the slot.
bool TEmailPanelState::SetRenameFolderInfo(int aFolderID, const QString& aOldName, const QString& aNewName) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return false;
  FRenameFolderInfo = {aOldName, aNewName, aFolderID};
  return true;
}

bool TEmailPanelState::GetRenameFolderInfo(int aFolderID, QString& aOldName, QString& aNewName) const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard || aFolderID != FRenameFolderInfo.FolderID) return false;
  aOldName = FRenameFolderInfo.OldName;
  aNewName = FRenameFolderInfo.NewName;
  return true;
}

int TEmailPanelState::PendingRenameFolderID() const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  return Guard ? FRenameFolderInfo.FolderID : 0;
}

bool TEmailPanelState::SetAddFolderInfo(int aParentFolderID, int aAccountID, const QString& aName) {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard) return false;
  FAddFolderInfo = {aName, aParentFolderID, aAccountID};
  return true;
}

// Both the parent folder and the account must match the stored request; otherwise aName stays
// unchanged.
bool TEmailPanelState::GetAddFolderInfo(int aParentFolderID, int aAccountID, QString& aName) const {
  const TCSGuard Guard(EmailFolderArrayCS.get());
  if (!Guard || aParentFolderID != FAddFolderInfo.ParentFolderID || aAccountID != FAddFolderInfo.AccountID)
    return false;
  aName = FAddFolderInfo.FolderName;
  return true;
}

// --- Signatures

bool TEmailPanelState::CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) const {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  aSignatures = FSignatureInfoArray;
  return true;
}

bool TEmailPanelState::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  FSignatureInfoArray = aSignatures;
  return true;
}

// --- Header rows

void TEmailPanelState::SetHeaderArray(int aFolderID, const TEmailHeaderInfoArray& aHeaders) {
  const TCSGuard Guard(HeaderArrayCS.get());
  // Drops rows that arrive for a folder the user has left meanwhile. IsSelectedFolder takes
  // StatusCS while HeaderArrayCS is held, so code needing both locks must take them in this order,
  // or two threads could deadlock.
  if (!Guard || !IsSelectedFolder(aFolderID)) return;
  // A row without an id ends the list: what follows it was never stored.
  const auto End = std::find_if(aHeaders.begin(), aHeaders.end(), [](const auto& aRow) { return aRow.ID <= 0; });
  // Rows with IDs 7, 9, 0, 12 are stored as 7, 9. FShownIDs is not touched here and keeps the
  // earlier rows until TakeShownRows is called.
  FHeaderArray = TEmailHeaderInfoArray(aHeaders.begin(), End);
  for (TEmailHeaderInfo& Row : FHeaderArray) Row.IMAPInternalDate = 0;
}

void TEmailPanelState::ClearHeaderArray() {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  // Both lists are emptied under one lock, so no shown row is left pointing to a message that was
  // cleared.
  FHeaderArray.clear();
  FShownIDs.clear();
}

int TEmailPanelState::HeaderCount() const {
  const TCSGuard Guard(HeaderArrayCS.get());
  return Guard ? static_cast<int>(FHeaderArray.size()) : 0;
}

bool TEmailPanelState::GetHeader(int aIndex, TEmailHeaderInfo& aHeader) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard || aIndex < 0 || aIndex >= FHeaderArray.size()) return false;
  aHeader = FHeaderArray[aIndex];
  return true;
}

int TEmailPanelState::GetHeaderID(int aIndex) const {
  TEmailHeaderInfo Row;
  return GetHeader(aIndex, Row) ? Row.ID : 0;
}

QString TEmailPanelState::GetHeaderUID(int aIndex) const {
  TEmailHeaderInfo Row;
  return GetHeader(aIndex, Row) ? Row.UID : QString();
}

bool TEmailPanelState::ContainsMessage(int aMessageID) const {
  TEmailHeaderInfo Header;
  return FindHeaderByID(aMessageID, Header);
}

bool TEmailPanelState::FindHeaderByID(int aMessageID, TEmailHeaderInfo& aHeader) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return false;
  for (auto I = FHeaderArray.size() - 1; I >= 0; --I)
    if (FHeaderArray[I].ID == aMessageID) {
      aHeader = FHeaderArray[I];
      return true;
    }
  return false;
}

// Finds the last row whose chosen field equals aText exactly, including case, and returns its
// index in FHeaderArray, which need not be the shown row. An unknown aKind gives -1.
int TEmailPanelState::FindHeader(int aKind, const QString& aText) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return -1;
  for (auto I = FHeaderArray.size() - 1; I >= 0; --I) {
    const TEmailHeaderInfo& Row = FHeaderArray[I];
    QString Field;
    switch (aKind) {
      case 0: Field = Row.Subject; break;
      case 1: Field = FormatMailAddress(Row.From_name, Row.From_address); break;
      case 2: Field = Row.Recipients; break;
      // Seventeen significant digits are enough to tell any two doubles apart. The caller has to
      // format the date the same way for the texts to match, for example "45000.5".
      case 3: Field = QString::number(Row.Date, 'g', 17); break;
      case 4: Field = Row.UID; break;
      default: return -1;
    }
    if (Field == aText) return static_cast<int>(I);
  }
  return -1;
}

// Overwrites the whole flag value, while IncludeHeaderFlags only adds bits: flags 4 updated with 1
// become 1 here and 5 there.
void TEmailPanelState::UpdateMessageFlags(int aMessageID, int aFlags) {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  for (auto I = FHeaderArray.size() - 1; I >= 0; --I)
    if (FHeaderArray[I].ID == aMessageID) {
      FHeaderArray[I].Flags = aFlags;
      return;
    }
}

void TEmailPanelState::IncludeHeaderFlags(int aMessageID, int aFlags) {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return;
  for (auto I = FHeaderArray.size() - 1; I >= 0; --I)
    if (FHeaderArray[I].ID == aMessageID) {
      FHeaderArray[I].Flags |= aFlags;
      return;
    }
}

// Freezes the current order of message IDs as the shown rows and returns their number. ShownID and
// ShownRowOf use this snapshot, so row numbers keep their meaning even if FHeaderArray is replaced
// before the next call.
int TEmailPanelState::TakeShownRows() {
  const TCSGuard Guard(HeaderArrayCS.get());
  if (!Guard) return 0;
  FShownIDs.clear();
  for (const TEmailHeaderInfo& Row : FHeaderArray) FShownIDs.append(Row.ID);
  return static_cast<int>(FShownIDs.size());
}

int TEmailPanelState::ShownID(int aRow) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  return Guard && aRow >= 0 && aRow < FShownIDs.size() ? FShownIDs[aRow] : 0;
}

int TEmailPanelState::ShownRowOf(int aMessageID) const {
  const TCSGuard Guard(HeaderArrayCS.get());
  return Guard ? static_cast<int>(FShownIDs.indexOf(aMessageID)) : -1;
}

// --- Filter

void TEmailPanelState::SetFilterParameters(const TFilterParameters& aParameters) {
  const TCSGuard Guard(FilterParametersCS.get());
  if (Guard) FFilterParameters = aParameters;
}

void TEmailPanelState::ResetFilterParameters() { SetFilterParameters({}); }

bool TEmailPanelState::CopyToFilterParameters(TFilterParameters& aParameters) const {
  const TCSGuard Guard(FilterParametersCS.get());
  if (!Guard) return false;
  aParameters = FFilterParameters;
  return true;
}

// --- Custom download choices

void TEmailPanelState::SetSearchParameters(const TIdIMAP4SearchRecArray& aSearch, bool aDownloadHdrs,
                                           bool aNewMessages, bool aRecent, int aRecentAmount) {
  const TCSGuard Guard(SearchParametersCS.get());
  if (!Guard) return;
  FSearchParameters = aSearch;
  FSearchDownloadHdrs = aDownloadHdrs;
  FSearchNewMessages = aNewMessages;
  FSearchRecent = aRecent;
  FSearchRecentAmount = aRecentAmount;
}

bool TEmailPanelState::HasPendingSearchParameters() const {
  const TCSGuard Guard(SearchParametersCS.get());
  return Guard && (!FSearchParameters.isEmpty() || (FSearchRecent && FSearchRecentAmount > 0) || FSearchNewMessages);
}

// Hands out the stored choices and returns whether there is anything to download by the same test
// as HasPendingSearchParameters. DownloadHdrs alone doesn't make the result true. With aClear the
// choices are read and reset under one lock, so another thread can't take them twice.
bool TEmailPanelState::CopyToSearchParameters(TIMAPSearchParameters& aParameters, bool aClear) {
  const TCSGuard Guard(SearchParametersCS.get());
  if (!Guard) return false;
  aParameters.DownloadHdrs = FSearchDownloadHdrs;
  // -1 stands for "no limit by recent messages": a stored amount of 50 passes as 50 only while
  // FSearchRecent is set, and an amount of 0 becomes -1.
  aParameters.RecentAmount = FSearchRecent && FSearchRecentAmount > 0 ? FSearchRecentAmount : -1;
  aParameters.NewMessages = FSearchNewMessages;
  bool Result = aParameters.NewMessages || aParameters.RecentAmount > 0;
  // Without search records aParameters.Search keeps what the caller had in it.
  if (!FSearchParameters.isEmpty()) {
    aParameters.Search = FSearchParameters;
    Result = true;
  }
  // Enters SearchParametersCS again on the same thread, so this depends on the lock being
  // re-entrant. It must come after the values are copied out.
  if (aClear) ClearSearchParameters();
  return Result;
}

void TEmailPanelState::ClearSearchParameters() {
  const TCSGuard Guard(SearchParametersCS.get());
  if (!Guard) return;
  FSearchParameters.clear();
  FSearchRecent = false;
  FSearchRecentAmount = -1;
  FSearchNewMessages = false;
  FSearchDownloadHdrs = true;
}

// Drops just the search records; the recent, new-message and header choices stay and can still
// count as pending.
void TEmailPanelState::ClearSearchRecords() {
  const TCSGuard Guard(SearchParametersCS.get());
  if (Guard) FSearchParameters.clear();
}

// --- Pending reloads

void TEmailPanelState::SetReloadPending(int aAccountID, int aFolderID) {
  // Pending reloads share the lock of the account list. One folder is kept per account, so a later
  // request replaces the earlier one.
  const TCSGuard Guard(EmailConfigListCS.get());
  if (Guard) FReloadPending[aAccountID] = aFolderID;
}

// Removes the request as it returns it, so each one is handled once. 0 means that nothing was
// pending or the guard failed.
int TEmailPanelState::TakeReloadPending(int aAccountID) {
  const TCSGuard Guard(EmailConfigListCS.get());
  if (!Guard) return 0;
  const auto It = FReloadPending.find(aAccountID);
  if (It == FReloadPending.end()) return 0;
  // The folder is read before erase, which invalidates the iterator.
  const int Folder = It->second;
  FReloadPending.erase(It);
  return Folder;
}

bool TEmailPanelState::HasReloadPending(int aAccountID) const {
  const TCSGuard Guard(EmailConfigListCS.get());
  return Guard && FReloadPending.contains(aAccountID);
}
