#pragma once
// The search of the text, style and image lists, which are kept in ascending order
// of the 64-bit hash of each element's address (compared unsigned); elements of
// equal hash stand together in the order they were added.
#include <QtGlobal>
#include <functional>

#include "foundation/uFastList.h"

class TResourceElement;
class TURI;

// The hash a list is sorted by: that of the element's requested address, 0 without one.
quint64 ResourceAddressHash(const TResourceElement& aElement);
// The last element of the run with that hash, aIndex just behind the run; without
// one nullptr and aIndex where an element of that hash is to be inserted.
TResourceElement* FindResourceByHash(const TFastList<TResourceElement>& aList, quint64 aHash, int& aIndex);
// The last element of aHash's run that aWanted accepts, or nullptr; aIndex just
// behind the run, as FindResourceByHash.
TResourceElement* FindResourceInHashRun(const TFastList<TResourceElement>& aList, quint64 aHash,
                                        const std::function<bool(const TResourceElement&)>& aWanted, int& aIndex);
// The last element of aAddress's hash run whose address is aAddress: two addresses
// of one hash are rare, not impossible (".../small.txt?589" and "?986" on some ports), and
// must not share an element. aIndex just behind the run, as FindResourceByHash.
TResourceElement* FindResourceByAddress(const TFastList<TResourceElement>& aList, const TURI& aAddress, int& aIndex);
// The listed element of aElement's address (by its text within the hash run), or of
// its hash for an element without one; aIndex as FindResourceByHash.
TResourceElement* FindListedResource(const TFastList<TResourceElement>& aList, const TResourceElement& aElement,
                                     int& aIndex);
// The last index of the element with that ID in a list of any order, or -1.
int LastIndexOfID(const TFastList<TResourceElement>& aList, qint32 aResourceID);
