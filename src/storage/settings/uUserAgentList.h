#pragma once
// The per-domain user-agent rules: which browser a site is told it talks to. A
// plain data list kept in domain order (exact, case-sensitive); its owner guards it.
// The rules travel as XML files ("xbel" document element, one "domain" element per
// rule with its "address", "uatype" and "text").
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uFastList.h"

// Kinds of user agent, as the rule editor numbers them.
constexpr int kUserAgentOwn = 0;
constexpr int kUserAgentCustom = 1;  // the rule's own text
constexpr int kUserAgentChromium = 2;
constexpr int kUserAgentFirefox = 3;
constexpr int kUserAgentSafari = 4;
constexpr int kUserAgentEdge = 5;
constexpr int kUserAgentInternetExplorer = 6;

class TUserAgentItem {
 public:
  int id = 0;  // row id in the settings database
  QString domain;
  int uatype = kUserAgentOwn;
  QString text;
};

// Owns its rules.
class TUserAgentList : public TFastObjectList<TUserAgentItem> {
 public:
  TUserAgentList() = default;

  // Puts the rule in its domain's place; its index, or -1 (nothing added) when a
  // rule for that domain is present.
  int AddItem(int aID, int aUAType, const QString& aDomain, const QString& aText);
  // Appends aItem, which the list then owns; -1 (aItem freed) for a null item or,
  // with aUniqueItems, when its domain is listed. The list is not sorted.
  int AddItem(std::unique_ptr<TUserAgentItem> aItem, bool aUniqueItems);
  // Appends one rule per domain (id 0) without looking for duplicates; true when
  // every one was added.
  [[nodiscard]] bool AddItems(const QStringList& aDomains, int aUAType, const QString& aText);
  // Appends a copy (id 0) of every rule of aSrcList without looking for duplicates.
  [[nodiscard]] bool AddItems(const TUserAgentList* aSrcList);
  // Frees the own rules, then appends copies of aSrcList's.
  [[nodiscard]] bool CopyItems(const TUserAgentList* aSrcList);
  // Frees the own rules and takes over aSrcList's, which is left empty.
  [[nodiscard]] bool MoveItems(TUserAgentList* aSrcList);
  // Frees and removes the rule; false outside the list.
  [[nodiscard]] bool RemoveItem(int aIndex);
  void SortList();
  // The index of the rule for the domain, or -1; the list must be in domain order.
  int SearchDomain(const QString& aDomain) const;
  // The first rule with that id, or -1.
  int SearchID(int aID) const;

  // Merges the rules of an XML file (each id 0): a domain already listed keeps
  // its rule, and an element without a valid address is skipped. False, adding
  // nothing, for a file that cannot be read or parsed, or that declares a DTD or
  // an entity.
  [[nodiscard]] bool LoadFromFile(const QString& aFilePath);
  // Sorts the list and writes it over aFilePath (UTF-8 without a byte-order
  // mark, indented).
  [[nodiscard]] bool SaveAsFile(const QString& aFilePath);

  // Lower-cases and trims aDomain and drops its outer dots; true when the rest
  // has at least 3 characters and holds a dot.
  [[nodiscard]] static bool NormalizeDomain(QString& aDomain);

 private:
  // Where a domain belongs: its index when present (aFound), else the insertion point.
  int FindSlot(const QString& aDomain, bool& aFound) const;
};
