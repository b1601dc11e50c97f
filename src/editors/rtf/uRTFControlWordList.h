#pragma once
// The vocabulary of the RTF reader: 1,801 control-word names, each with its tag (its
// position in ascending ordinal order). One table is built for the whole program and
// read by every document without a lock; a look-up allocates nothing.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <array>

#include "editors/rtf/uRTFControlWordListTable.h"

struct TRTFSearchItem {
  qint32 number = 0;        // the tag
  QLatin1StringView name;   // without the backslash
};

class TRTFControlWordList {
 public:
  static constexpr qint32 kUnknownTag = 4095;

  TRTFControlWordList();
  TRTFControlWordList(const TRTFControlWordList&) = delete;
  TRTFControlWordList& operator=(const TRTFControlWordList&) = delete;

  // The table every document shares.
  static const TRTFControlWordList& Shared();

  // The tag of the name, compared case-sensitively and ordinally (the reader passes
  // the lower-cased name); 4095 when the name is not in the table.
  qint32 GetTagByName(QStringView aName) const;
  // The name of the tag for 0 to 1800, else empty.
  QString GetNameByTag(qint32 aTagNumber) const;
  QLatin1StringView NameByTag(qint32 aTagNumber) const;

  const std::array<TRTFSearchItem, kRTFControlWordCount>& ItemList() const { return FItemList; }

 private:
  std::array<TRTFSearchItem, kRTFControlWordCount> FItemList;
  qint32 FUnknown = kUnknownTag;
};
