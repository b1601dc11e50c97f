#pragma once
// The newsgroups of one news server, sorted by name, with a text filter that the
// news tab's newsgroup list shows through. The same list carries a server's
// newsgroups everywhere: the fetch side fills one from the server's answer (name
// and article numbers), the newsgroups database from its table (every field), the
// group-list task keeps one as its result and the news tab its own copy. No lock:
// whoever shares a list guards it.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uRecordTypes.h"

class TNewsgroupInfo {
 public:
  TNewsgroupInfo() = default;
  TNewsgroupInfo(const TNewsgroupInfo&) = delete;
  TNewsgroupInfo& operator=(const TNewsgroupInfo&) = delete;

  // Visible when aFilter is empty or occurs in the name (letter case counts).
  void ApplyFilter(const QString& aFilter);
  // Every field, Visible included.
  void CopyFromItem(const TNewsgroupInfo& aSrcItem);
  // High - Low + 1 on the low 32 bits of both, in 32-bit arithmetic: a fresh entry
  // gives 2, an empty group announced with Low above High 0 or less.
  [[nodiscard]] int Posts() const;

  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  int ServerID() const { return FServerID; }
  void SetServerID(int aValue) { FServerID = aValue; }
  const QString& Newsgroup() const { return FNewsgroup; }
  void SetNewsgroup(const QString& aValue) { FNewsgroup = aValue; }
  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime aValue) { FDate = aValue; }
  qint64 High() const { return FHigh; }
  void SetHigh(qint64 aValue) { FHigh = aValue; }
  qint64 Low() const { return FLow; }
  void SetLow(qint64 aValue) { FLow = aValue; }
  TColor Color() const { return FColor; }
  void SetColor(TColor aValue) { FColor = aValue; }
  int Update() const { return FUpdate; }
  void SetUpdate(int aValue) { FUpdate = aValue; }
  quint8 AnnType() const { return FAnnType; }
  void SetAnnType(quint8 aValue) { FAnnType = aValue; }
  bool Allowed() const { return FAllowed; }
  void SetAllowed(bool aValue) { FAllowed = aValue; }
  bool Subscribed() const { return FSubscribed; }
  void SetSubscribed(bool aValue) { FSubscribed = aValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }

 private:
  int FID = -1;        // row in newsgroups.db; -1 while not stored
  int FServerID = -1;  // row of the server; -1 while none is known
  QString FNewsgroup;
  TDateTime FDate = 0;
  qint64 FHigh = 0;  // highest article number the server announced
  qint64 FLow = -1;  // lowest article number the server announced
  TColor FColor = 0x1FFFFFFF;  // of the notifications; this value is none
  int FUpdate = 0;             // check interval of the subscription
  quint8 FAnnType = 1;         // kind of new-article announcement
  bool FAllowed = true;        // posting allowed
  bool FSubscribed = false;
  bool FVisible = true;  // passes the current filter
};

// Ordinal and case-sensitive, code unit by code unit; a name sorts before a
// longer one that it begins.
int CompareNewsgroupNames(const TNewsgroupInfo* a, const TNewsgroupInfo* b);

// Owns its entries: they are freed, last first, with the list.
class TNewsgroupList : public TFastObjectList<TNewsgroupInfo> {
 public:
  // A row of newsgroups.db; the server stays unknown and the entry visible.
  void AddInfoItem(const QString& aNewsgroup, int aID, qint64 aHigh, qint64 aLow, int aUpdate, bool aAllowed,
                   bool aSubscribed, TDateTime aDateTime, TColor aColor, quint8 aType);
  // A line of a server's list answer: every other field at its default.
  void AddInfoItem(const QString& aNewsgroup, qint64 aHigh, qint64 aLow);
  // A copy of aSrcItem.
  void AddInfoItem(const TNewsgroupInfo& aSrcItem);
  // Appends copies of aSrcList's entries in its order; the entries here stay.
  void CopyItems(const TNewsgroupList& aSrcList);
  void SortItems();
  // The index of the entry of exactly that name, searched by halving (the list
  // must be sorted by SortItems); -1 when there is none.
  [[nodiscard]] int FindItem(const QString& aNewsgroup) const;
  void ApplyFilter(const QString& aFilter);
  // The list index of the idx-th visible entry (from 0); -1 when there are fewer.
  [[nodiscard]] int GetFilteredIndex(int idx) const;
  // The position among the visible entries of the entry at list index idx; for a
  // hidden entry, or an index outside the list, the visible count minus 1.
  [[nodiscard]] int CountFilteredItems(int idx) const;
  [[nodiscard]] int FilteredCount() const;
};
