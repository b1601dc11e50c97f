#pragma once
// The root of a document's rule search tree: it holds the tree lock, the user-agent
// sheet as its first child (rules the element classes build in code, shared by rule
// type or by content) and the document's own sources after it; it finds a rule from
// its path and merges the declarations of selected rules for generated boxes. It
// also keeps the document's count of requested sheets and their bytes, which cap
// what one document may import.
#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QtGlobal>
#include <atomic>
#include <span>

#include "foundation/uFastList.h"
#include "html/css/uRuleSearchNodes.h"

class TSelectedRule;
class TSpecifiedStyleData;
class TUARuleSearchNode;

// At most this many sheets are requested for one document (LINK and @import
// together): at the import depth limit a sheet that imports two others at each level
// would otherwise fan out without bound. Real pages use a handful.
constexpr int kMaxImportedSheets = 64;
// At most this many characters of downloaded sheet text are parsed for one document;
// a sheet that would pass it is not parsed. Large real sites stay under 2 million.
constexpr qint64 kMaxImportedSheetChars = 8 * 1024 * 1024;

class TRuleSearchManager : public TParentRuleSearchNode {
 public:
  // Made with its document (not owned); the user-agent sheet is child 0; both are
  // parsed (status 2) from the start.
  explicit TRuleSearchManager(TDocument* aDocument);
  ~TRuleSearchManager() override;

  bool GetIsManager() const override { return true; }
  // The document's base address; nullptr without one.
  const TURI* GetURI() const override;
  // The notice goes to the sources; an id that no source claimed is kept, so that
  // a source whose request answered only after the sheet was processed still gets
  // it (TakeUnclaimedSheet). Takes the tree lock.
  bool StylePostProcessing(qint32 aResourceID, TDocument& aDocument) override;
  // Whether a sheet of that id was delivered before any source claimed it; the id is
  // forgotten. The caller holds the tree lock.
  bool TakeUnclaimedSheet(qint32 aResourceID);

  // The rule a path of at least two entries addresses; nullptr when it addresses
  // none.
  TCSSRule* GetRule(std::span<const qint32> aRulePath) const;
  TCSSRule* GetUARule(qint32 aIndex) const;
  // The index of the first user-agent rule of that rule type; -1 when none.
  qint32 SearchUARule(qint32 aRuleType) const;
  // The index of the first user-agent rule equal to aRule (the same declarations
  // and the same chains, in order; media and rule type not compared); -1 when none.
  // Only rules of the same content hash are compared, so a page with thousands of
  // distinct attribute values does not compare each new rule with every other.
  qint32 SearchCustomUARule(const TCSSRule& aRule) const;
  // Appends aRule to the user-agent sheet (which owns it) and answers its index.
  qint32 AddUARule(std::unique_ptr<TCSSRule> aRule, qint32 aRuleType);
  // True the first time aKey (a context rule of a tag in a document mode) is
  // noted: only then must the rule be made and registered; every later element of
  // that tag would make an equal rule only to find it registered. Takes the tree lock.
  [[nodiscard]] bool NoteContextUARule(const QString& aKey);
  // Merges the rules of the list's before (after) records into aSpecified, in list
  // order; author rules first take the record's score.
  void MergeBeforeRules(const TFastList<TSelectedRule>& aSelectedRules, TSpecifiedStyleData& aSpecified) const;
  void MergeAfterRules(const TFastList<TSelectedRule>& aSelectedRules, TSpecifiedStyleData& aSpecified) const;

  TDocument* Document() const { return FDocument; }
  TUARuleSearchNode* UANode() const;

  // The document's share of the import cap: a request is counted before it is made;
  // false once the cap is reached. Any thread.
  [[nodiscard]] bool CountImportedSheet();
  // Adds a sheet's characters before it is parsed; false, counting nothing, when
  // the total would pass the cap. Any thread.
  [[nodiscard]] bool CountImportedChars(qint64 aChars);

 private:
  void MergeRules(const TFastList<TSelectedRule>& aSelectedRules, bool aAfter, TSpecifiedStyleData& aSpecified) const;
  static TRuleSearchNode* ChildAtLeast(const TParentRuleSearchNode& aParent, qint32 aIndex);

  TDocument* FDocument;
  // The lock of the whole tree (see uRuleSearchNodes.h).
  mutable TCriticalSectionWrapper FTreeCS;
  // Under the tree lock.
  QSet<qint32> FUnclaimedSheets;
  // Under the tree lock: the user-agent rules by their content hash (RuleContentHash).
  QMultiHash<quint64, qint32> FUARulesByContent;
  // Under the tree lock: the first user-agent rule of each rule type.
  QHash<qint32, qint32> FFirstUARuleByType;
  // Under the tree lock: the context rules already registered (NoteContextUARule).
  QSet<QString> FContextUARules;
  std::atomic<int> FImportedSheets{0};
  std::atomic<qint64> FImportedChars{0};
};
