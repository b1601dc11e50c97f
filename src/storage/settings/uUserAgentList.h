#pragma once
// The per-domain user-agent rules: which browser a site is told it talks to. A
// plain data list kept in domain order (exact, case-sensitive); its owner guards it.
#include <QString>
#include <QStringList>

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
  // Appends one rule per domain (id 0) without looking for duplicates; true when
  // every one was added.
  [[nodiscard]] bool AddItems(const QStringList& aDomains, int aUAType, const QString& aText);
  // The index of the rule for the domain, or -1; the list must be in domain order.
  int SearchDomain(const QString& aDomain) const;

 private:
  // Where a domain belongs: its index when present (aFound), else the insertion point.
  int FindSlot(const QString& aDomain, bool& aFound) const;
};
