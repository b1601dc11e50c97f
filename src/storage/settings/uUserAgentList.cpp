#include "storage/settings/uUserAgentList.h"

#include <memory>

int TUserAgentList::FindSlot(const QString& aDomain, bool& aFound) const {
  int lo = 0;
  int hi = Count() - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int order = QString::compare((*this)[mid]->domain, aDomain, Qt::CaseSensitive);
    if (order == 0) {
      aFound = true;
      return mid;
    }
    if (order < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  aFound = false;
  return lo;
}

int TUserAgentList::SearchDomain(const QString& aDomain) const {
  bool found = false;
  const int index = FindSlot(aDomain, found);
  return found ? index : -1;
}

int TUserAgentList::AddItem(int aID, int aUAType, const QString& aDomain, const QString& aText) {
  bool found = false;
  const int index = FindSlot(aDomain, found);
  if (found) return -1;
  auto item = std::make_unique<TUserAgentItem>();
  item->id = aID;
  item->uatype = aUAType;
  item->domain = aDomain;
  item->text = aText;
  Insert(index, item.release());
  return index;
}

bool TUserAgentList::AddItems(const QStringList& aDomains, int aUAType, const QString& aText) {
  bool all = true;
  for (const QString& domain : aDomains) {
    auto item = std::make_unique<TUserAgentItem>();
    item->uatype = aUAType;
    item->domain = domain;
    item->text = aText;
    if (Add(item.get()) < 0)
      all = false;
    else
      item.release();
  }
  return all;
}
