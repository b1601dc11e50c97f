#pragma once
// Character-set names as they appear in documents, headers, vCards, dictionaries and
// IRC settings, mapped to Windows code pages. Callers lower-case and trim a name before
// looking it up. Ids live only in memory; what is stored is always the name. An
// instance is read-only once built and read without a lock.
#include <QString>
#include <QStringView>
#include <array>

#include "foundation/uCharSetListTable.h"
#include "foundation/uTableSearch.h"

// The answer for an unknown name, and the code page of a name that has none.
constexpr qint32 kNoCodePage = 0xFFFF;

struct TCodePageSearchItem {
  qint32 codepage = kNoCodePage;
  QString name;  // lower case
};

class TCharSetList {
 public:
  TCharSetList();
  TCharSetList(const TCharSetList&) = delete;
  TCharSetList& operator=(const TCharSetList&) = delete;

  // The id (row) of the name, exact and case-sensitive; 0xFFFF when absent.
  qint32 GetCharSetByName(QStringView aName) const;
  // The code page of the name; 0xFFFF when absent or when the name has none.
  qint32 GetCodePageByName(QStringView aName) const;
  // The name of the row; empty outside 0 to 1028.
  QString GetNameByCharSet(qint32 aCharSet) const;
  // The code page of the row; 0xFFFF outside 0 to 1028.
  qint32 GetCodePageByCharSet(qint32 aCharSet) const;

  // The rows, in ascending ordinal order of their names.
  const std::array<TCodePageSearchItem, kCharSetCount>& ItemList() const { return FItemList; }

 private:
  std::array<TCodePageSearchItem, kCharSetCount> FItemList;
  TNameValues FRows;  // name to row
};
