#pragma once
// What the program does with a resource of each media type: show it, save it, open
// it with its application or play it in the media player. Kept sorted by type text,
// then subtype text (ordinal, so the texts are kept lower case); the searches rely on
// that order. A type without an entry is shown (action 0). No lock: its owner
// guards it.
#include <QString>

#include "foundation/uContentType.h"
#include "foundation/uFastList.h"

// Owns its entries.
class TContentTypeActionList : public TFastObjectList<TContentTypeAction> {
 public:
  TContentTypeActionList() = default;

  // Appends an entry built from the ids and texts (an empty text is looked up from
  // its id), unsorted and without looking for an existing one.
  void AddContentTypeAction(const QString& aMimeTypeStr, const QString& aMimeSubTypeStr, qint32 aMimeType,
                            qint32 aMimeSubType, qint32 aAction);
  // Appends an entry for a "type/subtype" name (lower-cased and looked up).
  void AddContentTypeAction(const QString& aName, qint32 aAction);
  void SortList();
  // Index of the entry with the same type and subtype texts, or -1.
  int SearchContentTypeAction(const TContentType* aContentType) const;
  // Its action, or 0 (show it) when there is none.
  qint32 SearchAction(const TContentType* aContentType) const;
  int SearchActionByName(const QString& aName) const;
  // False when an entry has that name; else appends it and sorts the list.
  [[nodiscard]] bool CreateContentTypeAction(const QString& aName, qint32 aAction);
  // False for an index outside the list or a name that another entry has. The list
  // is not sorted again: the owner sorts it afterwards.
  [[nodiscard]] bool EditContentTypeAction(const QString& aName, qint32 aAction, int aIndex);
  [[nodiscard]] bool GetContentTypeActionInfo(QString& aName, qint32& aAction, int aIndex) const;
  void DeleteContentTypeAction(int aIndex);
  // Replaces the entries by copies of the source's; false without a source.
  [[nodiscard]] bool CopyFromContentTypeActionList(const TContentTypeActionList* aSrcList);
  // Appends one entry per registered subtype with its default action (1,359 with
  // the program's tables) and sorts; false, keeping what was appended, when the
  // media-type tables do not exist.
  [[nodiscard]] bool SetDefaultValues();
};

// Ordinal comparison of the type texts, then of the subtype texts.
int CompareContentTypes(const TContentType* a, const TContentType* b);
