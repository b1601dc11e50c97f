#pragma once
// The URL schemes the program knows by number. A scheme id is stored in settings.db
// and in saved settings, so each name keeps its id for good. One instance is built
// at start-up and then read from any thread without a lock.
#include <QString>
#include <QStringView>
#include <array>

#include "foundation/uSchemeListTable.h"
#include "foundation/uTableSearch.h"

struct TSchemeSearchItem {
  qint32 number = 0;
  QString name;  // lower case, without ":"
};

class TSchemeList {
 public:
  TSchemeList();
  TSchemeList(const TSchemeList&) = delete;
  TSchemeList& operator=(const TSchemeList&) = delete;

  // The id of the scheme named exactly aName (case-sensitive; callers lower-case
  // first); 146 for any other name.
  qint32 GetSchemeByName(QStringView aName) const;
  // The name of the scheme with that id; empty outside 0 to 144.
  QString GetNameByScheme(qint32 aScheme) const;
  // The well-known port of the scheme; 0 when it has none.
  qint32 GetDefaultPort(qint32 aScheme) const;

  // The rows in id order.
  const std::array<TSchemeSearchItem, kSchemeCount>& ItemList() const { return FItemList; }

 private:
  qint32 FUnknown = 146;
  std::array<TSchemeSearchItem, kSchemeCount> FItemList;
  TNameValues FNames;  // name to id

};
