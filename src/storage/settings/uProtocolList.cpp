/*
 * Holds the rules for URL schemes and finds them by number or by text. Numbered lookups halve the
 * sorted list, so SortList must follow additions; custom schemes share one number and are told
 * apart by text. The lookups that return a rule's data first get its index from the plain ones.
 */
#include "storage/settings/uProtocolList.h"

#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uSchemeList.h"

QString TProtocolItem::SchemeStr() const {
  if (Scheme == kProtocolSchemeCustom) return FSchemeStr;
  return GlobalSchemeList != nullptr ? GlobalSchemeList->GetNameByScheme(Scheme) : QString();
}

void TProtocolItem::SetSchemeStr(const QString& aValue) {
  // Scheme must be set before the text, or a custom text is dropped.
  if (Scheme == kProtocolSchemeCustom) FSchemeStr = aValue;
}

bool TProtocolItem::CopyFromItem(const TProtocolItem* aSrcItem) {
  if (aSrcItem == nullptr) return false;
  ID = aSrcItem->ID;
  Scheme = aSrcItem->Scheme;
  Path = aSrcItem->Path;
  // Works only because Scheme was copied above; for a scheme with a table name the text is
  // ignored.
  SetSchemeStr(aSrcItem->SchemeStr());
  Action = aSrcItem->Action;
  return true;
}

bool TProtocolList::AddItem(int aID, qint32 aScheme, int aAction, const QString& aPath, const QString& aSchemeStr) {
  auto item = std::make_unique<TProtocolItem>();
  item->ID = aID;
  item->Scheme = aScheme;
  item->Action = aAction;
  item->Path = aPath;
  item->SetSchemeStr(aSchemeStr);
  if (Add(item.get()) < 0) return false;
  item.release();
  return true;
}

bool TProtocolList::CopyFrom(const TProtocolList* aSrcList) {
  // Emptied before the source is tested, so a null source also leaves no rules. The source must be
  // another list.
  ClearAndFree();
  if (aSrcList == nullptr) return false;
  for (int i = 0; i < aSrcList->Count(); ++i) {
    auto item = std::make_unique<TProtocolItem>();
    if (item->CopyFromItem((*aSrcList)[i]) && Add(item.get()) >= 0) item.release();
  }
  return true;
}

void TProtocolList::SortList() {
  Sort([](const TProtocolItem* a, const TProtocolItem* b) {
    return a->Scheme < b->Scheme ? -1 : (a->Scheme > b->Scheme ? 1 : 0);
  });
}

int TProtocolList::SearchScheme(qint32 aScheme) const {
  // With schemes 3, 8 and 145, a search for 145 looks at 8, moves Low to 2 and finds it. An empty
  // list starts with High at -1 and gives -1.
  int Low = 0;
  int High = Count() - 1;
  while (Low <= High) {
    const int Mid = Low + (High - Low) / 2;
    const qint32 MidScheme = (*this)[Mid]->Scheme;
    if (MidScheme == aScheme) return Mid;
    if (MidScheme < aScheme) {
      Low = Mid + 1;
    } else {
      High = Mid - 1;
    }
  }
  return -1;
}

int TProtocolList::SearchScheme(const QString& aSchemeStr) const {
  if (GlobalSchemeList == nullptr) return -1;
  const qint32 Known = GlobalSchemeList->GetSchemeByName(aSchemeStr);
  // A known scheme goes to the binary search; custom texts are compared one by one, which needs no
  // order.
  if (Known != kProtocolSchemeNone) return SearchScheme(Known);
  for (int I = 0; I < Count(); ++I) {
    if ((*this)[I]->SchemeStr().compare(aSchemeStr, Qt::CaseInsensitive) == 0) return I;
  }
  return -1;
}

int TProtocolList::SearchScheme(qint32 aScheme, const QString& aSchemeStr) const {
  // Several custom rules can carry number 145, so the number alone could return the wrong one.
  if (aScheme == kProtocolSchemeCustom) return SearchScheme(aSchemeStr);
  if (aScheme == kProtocolSchemeNone) return -1;
  return SearchScheme(aScheme);
}

bool TProtocolList::SearchScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) const {
  // The outputs are reset first, so a failed search leaves no old values behind.
  aPath.clear();
  aSchemeStr.clear();
  aAction = kProtocolActionSystemDefault;
  const int Index = SearchScheme(aScheme);
  if (Index < 0) return false;
  const TProtocolItem* Item = (*this)[Index];
  aPath = Item->Path;
  aSchemeStr = Item->SchemeStr();
  aAction = Item->Action;
  return true;
}

bool TProtocolList::SearchScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme, int& aAction) const {
  aPath.clear();
  aScheme = kProtocolSchemeNone;
  aAction = kProtocolActionSystemDefault;
  const int Index = SearchScheme(aSchemeStr);
  if (Index < 0) return false;
  const TProtocolItem* Item = (*this)[Index];
  aPath = Item->Path;
  aScheme = Item->Scheme;
  aAction = Item->Action;
  return true;
}

QString TProtocolList::SearchProtocolPath(qint32 aScheme) const {
  const int Index = SearchScheme(aScheme);
  // An empty result can also mean a rule that has no path.
  return Index < 0 ? QString() : (*this)[Index]->Path;
}
