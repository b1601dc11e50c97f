/*
 * Copies, compares and resets account records and keeps the set of tasks in progress. Copying and
 * comparing list the fields by hand, so a new field takes part only once it is added to both where
 * it belongs. The task methods share one bit set and pass each ordinal through the same range test
 * first.
 */
#include "foundation/uEmailConfig.h"

namespace {

// A task set holds ordinals 0 to 31.
constexpr unsigned kTaskBits = 32;

// The cast turns a negative ordinal into a large number, so one comparison refuses both ends of
// the range.
bool HoldableTask(TEmailCfgTasks aTask) { return static_cast<unsigned>(aTask) < kTaskBits; }

bool SameRule(const TArticlesFlagsCfg& a, const TArticlesFlagsCfg& b) {
  return a.Field == b.Field && a.ImageIdx == b.ImageIdx && a.SearchStr == b.SearchStr &&
         a.Description == b.Description;
}

// A filter's FolderStr is filled when loading and its marks say what the next
// save does: neither says what the filter is.
bool SameFilter(const TFilterItem& a, const TFilterItem& b) {
  return a.ID == b.ID && a.AccountID == b.AccountID && a.FolderID == b.FolderID && a.Field == b.Field &&
         a.SearchStr == b.SearchStr && a.Description == b.Description;
}

}  // namespace

// This also puts acctype back to POP3, so an outgoing record needs its SMTP type set again
// afterwards.
void TEmailServerConfig::Initialize() { *this = TEmailServerConfig{}; }

TEmailConfig::TEmailConfig() { Outgoing.acctype = EMAIL_ACCTYPE_SMTP; }

void TEmailConfig::CopyFromEmailConfig(const TEmailConfig* aSrc) {
  // Copying onto itself has to stop here, because clearing Filters below would empty the source
  // too.
  if (aSrc == nullptr || aSrc == this) return;
  ID = aSrc->ID;
  Name = aSrc->Name;
  Address = aSrc->Address;
  Replyto = aSrc->Replyto;
  TotalMsgs = aSrc->TotalMsgs;
  AvlblMsgs = aSrc->AvlblMsgs;
  KeepAlive = aSrc->KeepAlive;
  Incoming = aSrc->Incoming;
  Outgoing = aSrc->Outgoing;
  CopyArticlesFlagsCfgArray(aSrc->FlagsCfg, FlagsCfg);
  Filters.clear();
  Filters.reserve(aSrc->Filters.size());
  for (const TFilterItem& Filter : aSrc->Filters) {
    TFilterItem Copy;
    CopyFilterItem(Filter, Copy);
    Filters.append(Copy);
  }
  SignatureID = aSrc->SignatureID;
  VCardID = aSrc->VCardID;
  Color = aSrc->Color;
  LastCheck = aSrc->LastCheck;
  AnnType = aSrc->AnnType;
  SyncPeriod = aSrc->SyncPeriod;
  DelMsgs = aSrc->DelMsgs;
  DownloadHeaders = aSrc->DownloadHeaders;
  Deleted = aSrc->Deleted;
  Modified = aSrc->Modified;
  Used = aSrc->Used;
  Connected = aSrc->Connected;
  DefaultCfg = aSrc->DefaultCfg;
}

bool TEmailConfig::Compare(const TEmailConfig& aOther) const {
  if (ID != aOther.ID || Name != aOther.Name || Address != aOther.Address || Replyto != aOther.Replyto ||
      TotalMsgs != aOther.TotalMsgs || AvlblMsgs != aOther.AvlblMsgs || KeepAlive != aOther.KeepAlive ||
      DelMsgs != aOther.DelMsgs || SignatureID != aOther.SignatureID || VCardID != aOther.VCardID ||
      Color != aOther.Color || AnnType != aOther.AnnType || Incoming != aOther.Incoming ||
      Outgoing != aOther.Outgoing) {
    return false;
  }
  for (int I = 0; I < kLabelCount; ++I) {
    if (!SameRule(FlagsCfg[I], aOther.FlagsCfg[I])) return false;
  }
  if (Filters.size() != aOther.Filters.size()) return false;
  // Filters are compared by position: the same filters in another order count as a difference,
  // since the order decides their evaluation.
  for (qsizetype I = 0; I < Filters.size(); ++I) {
    if (!SameFilter(Filters[I], aOther.Filters[I])) return false;
  }
  return true;
}

void TEmailConfig::IncludeTask(TEmailCfgTasks aTask) {
  if (HoldableTask(aTask)) FTasks.Include(aTask);
}

void TEmailConfig::ExcludeTask(TEmailCfgTasks aTask) {
  if (HoldableTask(aTask)) FTasks.Exclude(aTask);
}

bool TEmailConfig::HasTask(TEmailCfgTasks aTask) const { return HoldableTask(aTask) && FTasks.Contains(aTask); }

void TEmailConfig::CopyTasks(TEmailCfgTasksSet& aTasks) const {
  // The union keeps what aTasks already holds, so a caller can gather the tasks of several
  // accounts in one set.
  aTasks = TEmailCfgTasksSet::FromInt(aTasks.ToInt() | FTasks.ToInt());
}
