#pragma once
// The working copy of the URL-scheme rules that a browser settings dialog edits
// until OK: every call takes the dialog's lock over its copy and gives up
// quietly when the lock cannot be entered or there is no copy. A second rule
// for a listed scheme (for a custom scheme, the same text) is refused, and the
// copy stays sorted by scheme, which its look-ups need.
#include <QString>
#include <memory>

class IBrowserSettingsCalls;
class TComponent;
class TCriticalSectionWrapper;
class TProtocolItem;
class TProtocolList;

struct TProtocolListCopy {
  TCriticalSectionWrapper* Lock;
  std::unique_ptr<TProtocolList>& List;

  void Clear() const;
  // Replaces the copy with the central object's rules.
  [[nodiscard]] bool CopyFrom(IBrowserSettingsCalls* aCalls) const;
  int Count() const;
  // The scheme's text and the action's name as the rule list shows them.
  [[nodiscard]] bool Info(int aIndex, QString& aScheme, QString& aAction) const;
  [[nodiscard]] bool Item(int aIndex, TProtocolItem& aItem) const;
  [[nodiscard]] bool Add(const TProtocolItem& aItem) const;
  [[nodiscard]] bool Update(int aIndex, const TProtocolItem& aItem) const;
  // False when there was no rule at aIndex.
  [[nodiscard]] bool Delete(int aIndex) const;
  int Search(const QString& aScheme) const;
};

// Shows the rule editor owned by aOwner on aRule (in editing mode when
// aEditing); true when it was confirmed, the rule then as the user left it.
[[nodiscard]] bool EditProtocolRule(TComponent* aOwner, TProtocolItem& aRule, bool aEditing);
