/*
 * Edits a dialog's rule list through references to the dialog's own lock and list, which is why
 * const methods can change the rules. Rules go in and out as copies, so the caller's item and the
 * list's own are separate objects. EditProtocolRule takes no lock: it works on a caller's rule,
 * which then reaches the list through Add or Update.
 */
#include "web/common/uProtocolListCopy.h"

#include "foundation/uCriticalSectionWrapper.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/common/uProtocolEditor.h"

namespace {

constexpr int kSlotDefaultApplication = 1982, kSlotCustom = 1046;

// Holds the copy's lock for a scope; Held() false when it was refused.
class TProtocolLock {
 public:
  // A null lock counts as refused, and the destructor leaves only a lock that was entered.
  explicit TProtocolLock(TCriticalSectionWrapper* aLock) : FLock(aLock), FHeld(aLock != nullptr && aLock->Enter()) {}
  ~TProtocolLock() {
    if (FHeld) FLock->Leave();
  }
  TProtocolLock(const TProtocolLock&) = delete;
  TProtocolLock& operator=(const TProtocolLock&) = delete;
  bool Held() const { return FHeld; }

 private:
  TCriticalSectionWrapper* FLock;
  bool FHeld;
};

bool HasRule(const std::unique_ptr<TProtocolList>& aList, int aIndex) {
  return aList && aIndex >= 0 && aIndex < aList->Count();
}

}  // namespace

void TProtocolListCopy::Clear() const {
  const TProtocolLock Held(Lock);
  if (Held.Held()) List.reset();
}

bool TProtocolListCopy::CopyFrom(IBrowserSettingsCalls* aCalls) const {
  const TProtocolLock Held(Lock);
  // The holder itself is passed, not the list in it, so this also works while there is no list
  // yet.
  return Held.Held() && aCalls != nullptr && aCalls->CopyToProtocolList(List);
}

int TProtocolListCopy::Count() const {
  const TProtocolLock Held(Lock);
  return Held.Held() && List ? List->Count() : 0;
}

bool TProtocolListCopy::Info(int aIndex, QString& aScheme, QString& aAction) const {
  // Cleared before the lock is tried, so a refused call leaves both texts empty.
  aScheme.clear();
  aAction.clear();
  const TProtocolLock Held(Lock);
  if (!Held.Held() || !HasRule(List, aIndex)) return false;
  const TProtocolItem& Rule = *(*List)[aIndex];
  aScheme = Rule.SchemeStr();
  switch (Rule.Action) {
    case kProtocolActionProgram: aAction = QStringLiteral("Quillmere"); break;
    case kProtocolActionApplication: aAction = GlobalTranslations().GetItem(kSlotCustom); break;
    default: aAction = GlobalTranslations().GetItem(kSlotDefaultApplication); break;
  }
  return true;
}

bool TProtocolListCopy::Item(int aIndex, TProtocolItem& aItem) const {
  const TProtocolLock Held(Lock);
  return Held.Held() && HasRule(List, aIndex) && aItem.CopyFromItem((*List)[aIndex]);
}

bool TProtocolListCopy::Add(const TProtocolItem& aItem) const {
  const TProtocolLock Held(Lock);
  if (!Held.Held() || !List || List->SearchScheme(aItem.Scheme, aItem.SchemeStr()) >= 0) return false;
  auto Copy = std::make_unique<TProtocolItem>();
  if (!Copy->CopyFromItem(&aItem)) return false;
  // The list takes over the pointer here; until then a failed copy frees itself.
  List->Add(Copy.release());
  List->SortList();
  return true;
}

bool TProtocolListCopy::Update(int aIndex, const TProtocolItem& aItem) const {
  const TProtocolLock Held(Lock);
  if (!Held.Held() || !HasRule(List, aIndex)) return false;
  const int Found = List->SearchScheme(aItem.Scheme, aItem.SchemeStr());
  // Finding the rule itself is no clash: rule 2 saved with its scheme unchanged finds 2 and
  // passes, while finding 4 is refused.
  if (Found >= 0 && Found != aIndex) return false;
  if (!(*List)[aIndex]->CopyFromItem(&aItem)) return false;
  // An edit may have changed the rule's scheme.
  List->SortList();
  // Sorting may have moved the rule, so aIndex can name another one from here on.
  return true;
}

bool TProtocolListCopy::Delete(int aIndex) const {
  const TProtocolLock Held(Lock);
  if (!Held.Held() || !HasRule(List, aIndex)) return false;
  // Takes over the object, so it is freed on return, after its entry has left the list and before
  // the lock is released.
  const std::unique_ptr<TProtocolItem> Rule((*List)[aIndex]);
  List->Delete(aIndex);
  return true;
}

int TProtocolListCopy::Search(const QString& aScheme) const {
  const TProtocolLock Held(Lock);
  return Held.Held() && List ? List->SearchScheme(aScheme) : -1;
}

bool EditProtocolRule(TComponent* aOwner, TProtocolItem& aRule, bool aEditing) {
  TProtocolEditorFrmLauncher Editor;
  // A new rule starts from the launcher's own values; what aRule holds is not read.
  if (aEditing && !Editor.CopyFromProtocol(&aRule)) return false;
  Editor.IsEditing = aEditing;
  // Leaving without OK skips the copy, so aRule stays as it was.
  return Editor.Execute(aOwner) && Editor.CopyToProtocol(&aRule);
}
