#pragma once
// The URL-scheme rules: for a scheme the program does not show itself, whether the
// system's handler, the program or a chosen application takes the address. A plain
// data list, kept sorted by scheme number; its owner guards it.
#include <QString>

#include "foundation/uFastList.h"

// Scheme numbers beyond the scheme table: a custom scheme given by its text, and none.
constexpr qint32 kProtocolSchemeCustom = 145;
constexpr qint32 kProtocolSchemeNone = 146;

// What happens to an address of the scheme.
constexpr int kProtocolActionSystemDefault = 0;
constexpr int kProtocolActionProgram = 1;
constexpr int kProtocolActionApplication = 2;

class TProtocolItem {
 public:
  // The custom text for scheme 145, else the scheme table's name (empty without the
  // global table).
  QString SchemeStr() const;
  // Kept only for scheme 145.
  void SetSchemeStr(const QString& aValue);
  // Copies ID, Scheme, Path, the source's SchemeStr as read, and Action.
  [[nodiscard]] bool CopyFromItem(const TProtocolItem* aSrcItem);

  int ID = -1;  // row id; -1 for a rule never stored
  qint32 Scheme = kProtocolSchemeNone;
  QString Path;
  int Action = kProtocolActionSystemDefault;

 private:
  QString FSchemeStr;
};

// Owns its rules.
class TProtocolList : public TFastObjectList<TProtocolItem> {
 public:
  TProtocolList() = default;

  // Appends a rule (unsorted); false when the list refuses it.
  bool AddItem(int aID, qint32 aScheme, int aAction, const QString& aPath, const QString& aSchemeStr);
  // Empties the list, then copies the source's rules; false without a source.
  [[nodiscard]] bool CopyFrom(const TProtocolList* aSrcList);
  // By scheme number, ascending.
  void SortList();
  // The index of the rule of that scheme number (a binary search: the list must be
  // sorted), or -1.
  int SearchScheme(qint32 aScheme) const;
  // The index of the rule of a scheme given as text: by its number when the scheme
  // table knows the text (exactly), else the first rule whose scheme text equals it
  // in any letter case; -1 for none and without the global scheme table.
  int SearchScheme(const QString& aSchemeStr) const;
  // The rule of a scheme given as number and, for a custom scheme (145), as text;
  // scheme 146 (none) never matches.
  int SearchScheme(qint32 aScheme, const QString& aSchemeStr) const;
  // The path, scheme text and action of the rule of that scheme number; false,
  // with empty outputs and action 0, when there is none.
  [[nodiscard]] bool SearchScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) const;
  // The path, scheme number and action of the rule of a scheme given as text;
  // false, with an empty path, scheme 146 and action 0, when there is none.
  [[nodiscard]] bool SearchScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme, int& aAction) const;
  // The application of the rule of that scheme number; empty when none.
  QString SearchProtocolPath(qint32 aScheme) const;
};
