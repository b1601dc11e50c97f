#include "foundation/uNewsgroupList.h"

#include <memory>

void TNewsgroupInfo::ApplyFilter(const QString& aFilter) {
  FVisible = aFilter.isEmpty() || FNewsgroup.contains(aFilter, Qt::CaseSensitive);
}

void TNewsgroupInfo::CopyFromItem(const TNewsgroupInfo& aSrcItem) {
  FID = aSrcItem.FID;
  FServerID = aSrcItem.FServerID;
  FNewsgroup = aSrcItem.FNewsgroup;
  FDate = aSrcItem.FDate;
  FHigh = aSrcItem.FHigh;
  FLow = aSrcItem.FLow;
  FColor = aSrcItem.FColor;
  FUpdate = aSrcItem.FUpdate;
  FAnnType = aSrcItem.FAnnType;
  FAllowed = aSrcItem.FAllowed;
  FSubscribed = aSrcItem.FSubscribed;
  FVisible = aSrcItem.FVisible;
}

int TNewsgroupInfo::Posts() const {
  // Wraps as 32-bit integers do; unsigned arithmetic keeps that defined.
  const quint32 Count = static_cast<quint32>(FHigh) - static_cast<quint32>(FLow) + 1u;
  return static_cast<qint32>(Count);
}

int CompareNewsgroupNames(const TNewsgroupInfo* a, const TNewsgroupInfo* b) {
  return a->Newsgroup().compare(b->Newsgroup(), Qt::CaseSensitive);
}

void TNewsgroupList::AddInfoItem(const QString& aNewsgroup, int aID, qint64 aHigh, qint64 aLow, int aUpdate,
                                 bool aAllowed, bool aSubscribed, TDateTime aDateTime, TColor aColor, quint8 aType) {
  auto Item = std::make_unique<TNewsgroupInfo>();
  Item->SetNewsgroup(aNewsgroup);
  Item->SetID(aID);
  Item->SetHigh(aHigh);
  Item->SetLow(aLow);
  Item->SetUpdate(aUpdate);
  Item->SetAllowed(aAllowed);
  Item->SetSubscribed(aSubscribed);
  Item->SetDate(aDateTime);
  Item->SetColor(aColor);
  Item->SetAnnType(aType);
  Add(Item.get());
  Item.release();  // the list holds it now
}

void TNewsgroupList::AddInfoItem(const QString& aNewsgroup, qint64 aHigh, qint64 aLow) {
  auto Item = std::make_unique<TNewsgroupInfo>();
  Item->SetNewsgroup(aNewsgroup);
  Item->SetHigh(aHigh);
  Item->SetLow(aLow);
  Add(Item.get());
  Item.release();
}

void TNewsgroupList::AddInfoItem(const TNewsgroupInfo& aSrcItem) {
  auto Item = std::make_unique<TNewsgroupInfo>();
  Item->CopyFromItem(aSrcItem);
  Add(Item.get());
  Item.release();
}

void TNewsgroupList::CopyItems(const TNewsgroupList& aSrcList) {
  // Read the count once: copying a list into itself appends each entry once.
  const int SrcCount = aSrcList.Count();
  for (int I = 0; I < SrcCount; ++I) AddInfoItem(*aSrcList[I]);
}

void TNewsgroupList::SortItems() { Sort(CompareNewsgroupNames); }

int TNewsgroupList::FindItem(const QString& aNewsgroup) const {
  int Lo = -1;
  int Hi = Count() - 1;
  while (Hi - Lo > 1) {
    const int Mid = (Lo + Hi) / 2;
    const int Order = aNewsgroup.compare((*this)[Mid]->Newsgroup(), Qt::CaseSensitive);
    if (Order < 0) {
      Hi = Mid;
    } else if (Order > 0) {
      Lo = Mid;
    } else {
      return Mid;
    }
  }
  if (Hi < 0 || (*this)[Hi]->Newsgroup() != aNewsgroup) return -1;
  return Hi;
}

void TNewsgroupList::ApplyFilter(const QString& aFilter) {
  for (int I = 0; I < Count(); ++I) (*this)[I]->ApplyFilter(aFilter);
}

int TNewsgroupList::GetFilteredIndex(int idx) const {
  int Visible = 0;
  for (int I = 0; I < Count(); ++I) {
    if (!(*this)[I]->Visible()) continue;
    if (Visible == idx) return I;
    ++Visible;
  }
  return -1;
}

int TNewsgroupList::CountFilteredItems(int idx) const {
  int Counter = -1;
  for (int I = 0; I < Count(); ++I) {
    if (!(*this)[I]->Visible()) continue;
    ++Counter;
    if (I == idx) return Counter;
  }
  return Counter;
}

int TNewsgroupList::FilteredCount() const {
  int Visible = 0;
  for (int I = 0; I < Count(); ++I) {
    if ((*this)[I]->Visible()) ++Visible;
  }
  return Visible;
}
