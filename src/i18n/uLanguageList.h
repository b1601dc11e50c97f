#pragma once
// The user-interface languages stored in the settings database, one item per row
// of its languages table; their texts live in translations, not here.
#include <QString>

#include "foundation/uFastList.h"

class TLanguageItem {
 public:
  QString Name;
  int ID = 0;
  int Code = 0;
  int SubCode = 0;
};

// Owns its items and frees them when it goes; no lock of its own, its owner
// guards it.
class TLanguageList : public TFastObjectList<TLanguageItem> {
 public:
  TLanguageList() = default;

  bool AddLanguage(const QString& aName, int aID, int aCode, int aSubCode);
  // Appends a copy of aItem (aItem stays with its owner); false for a null item.
  bool AddLanguage(const TLanguageItem* aItem);
  // Replaces the entries with copies of the source's (null entries skipped); true
  // when this list holds at least one entry afterwards. A null source changes
  // nothing and gives false.
  bool CopyFromList(const TLanguageList* aSrcList);
};
