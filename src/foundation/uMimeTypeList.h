#pragma once
// Media types as two small numbers: the id of the top-level type and the id of the
// subtype within it. Nine fixed tables assign them; the ids are stored in settings.db
// beside the texts and never change. One instance of each table exists per process,
// read-only after construction and read without a lock.
#include <QString>
#include <QStringView>
#include <vector>

#include "foundation/uMimeTypeListTable.h"
#include "foundation/uTableSearch.h"

// No type or subtype text at all (the tables never answer it).
constexpr qint32 kMimeIdNone = 9998;
// A text that is not in the table.
constexpr qint32 kMimeIdUnknown = 9999;

struct TMimeSearchItem {
  qint32 number = 0;
  QString name;  // lower case
};

// What the nine tables share: the rows in id order and the search over them.
class TMimeSearchList {
 public:
  TMimeSearchList(const TMimeSearchList&) = delete;
  TMimeSearchList& operator=(const TMimeSearchList&) = delete;

  // The id of the entry named exactly aName (case-sensitive, untrimmed); 9999 when
  // there is none, an empty name included.
  qint32 GetValueByName(QStringView aName) const;
  // The name of the entry with that id; empty for any id outside the table.
  QString GetNameByValue(qint32 aValue) const;

  int Count() const { return static_cast<int>(FItemList.size()); }
  // The entries in id order.
  const std::vector<TMimeSearchItem>& ItemList() const { return FItemList; }

 protected:
  TMimeSearchList(const char* const* aNames, int aCount);
  ~TMimeSearchList() = default;

 private:
  qint32 FUnknown = kMimeIdUnknown;
  std::vector<TMimeSearchItem> FItemList;
  TNameValues FNames;  // name to id
};

// The nine top-level types: 0 application, 1 audio, 2 example, 3 image, 4 message,
// 5 model, 6 multipart, 7 text, 8 video.
class TMimeTypeList : public TMimeSearchList {
 public:
  TMimeTypeList() : TMimeSearchList(MimeTypeNames, kMimeTypeCount) {}
};
