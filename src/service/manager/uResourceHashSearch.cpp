/*
 * Looks up resources in lists that must be sorted by ascending address hash, where an element
 * without an address counts as hash 0. A binary search finds the run of equal hashes, and the
 * address text then tells colliding entries apart. Hit or miss, aIndex ends up where an element of
 * that hash can be inserted with the order kept.
 */
#include "service/manager/uResourceHashSearch.h"

#include "resources/elements/uResourceElement.h"

quint64 ResourceAddressHash(const TResourceElement& aElement) {
  const TURI* Address = aElement.URI();
  return Address != nullptr ? Address->Hash() : 0;
}

TResourceElement* FindResourceByHash(const TFastList<TResourceElement>& aList, quint64 aHash, int& aIndex) {
  int Low = -1;
  int High = aList.Count() - 1;
  int Found = -1;
  while (High - Low > 1) {
    const int Mid = Low + (High - Low) / 2;
    const quint64 MidHash = ResourceAddressHash(*aList[Mid]);
    if (aHash < MidHash) {
      High = Mid;
    } else if (aHash > MidHash) {
      Low = Mid;
    } else {
      Found = Mid;
      break;
    }
  }
  // The halving never visits the slot it narrows down to: an equal hash there is
  // the same resource all the same.
  if (Found < 0 && High >= 0 && ResourceAddressHash(*aList[High]) == aHash) Found = High;
  if (Found < 0) {
    if (aList.Count() == 0) {
      aIndex = 0;
    } else {
      // High is either a slot probed as greater or the untouched last one: with hashes 10, 20, 30,
      // a wanted 25 gives 2 and a wanted 40 gives 3.
      aIndex = aHash < ResourceAddressHash(*aList[High]) ? High : High + 1;
    }
    return nullptr;
  }
  while (Found + 1 < aList.Count() && ResourceAddressHash(*aList[Found + 1]) == aHash) ++Found;
  // With hashes 10, 20, 20, 30 and 20 wanted, the probe hits slot 1, the walk stops at slot 2 and
  // aIndex becomes 3.
  aIndex = Found + 1;
  return aList[Found];
}

TResourceElement* FindResourceInHashRun(const TFastList<TResourceElement>& aList, quint64 aHash,
                                        const std::function<bool(const TResourceElement&)>& aWanted, int& aIndex) {
  if (FindResourceByHash(aList, aHash, aIndex) == nullptr) return nullptr;
  // Walks the run from its last entry backwards; aIndex stays past the run even when nothing is
  // accepted.
  for (int I = aIndex - 1; I >= 0 && ResourceAddressHash(*aList[I]) == aHash; --I) {
    if (aWanted(*aList[I])) return aList[I];
  }
  return nullptr;
}

TResourceElement* FindResourceByAddress(const TFastList<TResourceElement>& aList, const TURI& aAddress, int& aIndex) {
  const QString Wanted = aAddress.URI();
  return FindResourceInHashRun(
      aList, aAddress.Hash(),
      [&](const TResourceElement& aElement) { return aElement.URI() != nullptr && aElement.URI()->URI() == Wanted; },
      aIndex);
}

TResourceElement* FindListedResource(const TFastList<TResourceElement>& aList, const TResourceElement& aElement,
                                     int& aIndex) {
  const TURI* Address = aElement.URI();
  return Address != nullptr ? FindResourceByAddress(aList, *Address, aIndex) : FindResourceByHash(aList, 0, aIndex);
}

int LastIndexOfID(const TFastList<TResourceElement>& aList, qint32 aResourceID) {
  for (int I = aList.Count() - 1; I >= 0; --I) {
    if (aList[I] != nullptr && aList[I]->ID() == aResourceID) return I;
  }
  return -1;
}
