#pragma once
// The document's cache of measured fonts, sorted by family, size, bold and italic;
// it owns the records every node of that font shares.
#include <QtGlobal>

#include "foundation/uFastList.h"
#include "html/layout/uTextInfo.h"

// The key a node looks its font up by.
struct TTextInfoRecord {
  qint32 FontNameIdx = 0;
  // Reference pixels, at least 1.
  qint32 FontSize = 1;
  bool FontWeight = false;
  bool FontStyle = false;
};

class TTextInfoList : public TFastObjectList<TTextInfo> {
 public:
  // The index of the item with that key, or -1 with InsertIdx where the key belongs.
  qint32 Search(const TTextInfoRecord& aTextInfo, qint32& InsertIdx) const;
  // At InsertIdx; appended when InsertIdx is not below the count. The list owns it.
  void InsertTextInfo(qint32 InsertIdx, TTextInfo* Item);
  // After a zoom change: each item's device size anew from its reference size.
  void UpdateFontSizeModf(float aRatio);
};

// The key of a node's font from its computed style: family index minus 1, the size
// rounded half away from zero and at least 1, bold for bold, bolder and 600 to 900,
// italic for italic and oblique.
TTextInfoRecord TextInfoRecordOf(const class TStyle& aStyle);
