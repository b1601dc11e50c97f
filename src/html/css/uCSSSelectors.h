#pragma once
// Selectors: an attribute condition, a compound selector (type, id, classes,
// attribute conditions, pseudo parts) and a chain of compounds joined by the
// descendant, child (">") and adjacent-sibling ("+") combinators, with the chain's
// specificity. Parsed from sheet text by the rule parser or built in code by the
// element classes for their user-agent rules; matched against element nodes in
// standards or loose document mode.
//
// Deliberately not the standard in places, as the engine always behaved: "~=" and
// "|=" are substring tests like "*="; ":hover", ":active", ":focus", ":visited",
// ":first-line", ":first-letter" and ":lang" alone never match; an unknown pseudo
// name makes the compound unmatchable; a type name the tag table lacks matches every
// element of the generic tag (102) and scores nothing.
//
// Built once, read-only afterwards; matching reads the node tree of the calling
// engine thread.
#include <QString>
#include <QtGlobal>
#include <memory>

#include "foundation/uFastList.h"
#include "html/css/uMyHashedStringList.h"
#include "html/dom/uNodeArena.h"

class TNode;

// The operators of an attribute condition.
enum TAttribRelation : qint32 {
  arNotParsed = 0,
  arExists = 1,      // [name]
  arEquals = 2,      // =
  arIncludes = 3,    // ~=, a substring test
  arDashMatch = 4,   // |=, a substring test
  arPrefix = 5,      // ^=, ASCII case ignored
  arSuffix = 6,      // $=, ASCII case ignored
  arSubstring = 7,   // *=
};

class TCSSAttributeSelector : public TArenaAllocated {
 public:
  // Fills the condition from the text between the brackets: the first operator
  // outside escapes splits name and value; the value loses one pair of quotes; both
  // lose their escapes. Without an operator the whole text is the name (arExists).
  void ParseAttribute(const QString& aText);
  // The relation's test on the node's attribute (read by number when the name has
  // one, else by name); a missing attribute reads as the empty value.
  bool CheckAttrib(const TNode& aNode) const;
  // Same number, value and relation; names are not compared.
  bool SameAs(const TCSSAttributeSelector& aOther) const;
  // "[name]", or "[name op 'value']" with inner quotes doubled.
  QString AsString() const;

  // The number of the lower-cased name in the general attribute list; 0 when none.
  qint32 FAttribTagNumber = 0;
  QString FAttribName;
  QString FAttribValue;
  qint32 FAttribRelation = arNotParsed;
};

class TCSSSelector : public TArenaAllocated {
 public:
  // Status bits.
  enum : quint32 {
    slHasPseudo = 0x1,
    slHasAttributes = 0x2,
    slFirstChild = 0x4,
    slLastChild = 0x8,
    slLink = 0x10,
    slVisited = 0x20,
    slHover = 0x40,
    slActive = 0x80,
    slFocus = 0x100,
    slBefore = 0x200,
    slAfter = 0x400,
    slFirstLine = 0x800,
    slFirstLetter = 0x1000,
    slLang = 0x2000,
    slUnknownPseudo = 0x4000,
    slChildCombinator = 0x8000,
    slAdjacentCombinator = 0x10000,
    // Set by code only (the link rule of the A element), never by parsing.
    slAnyLink = 0x20000,
  };
  static constexpr quint32 kPseudoElements = slBefore | slAfter | slFirstLine | slFirstLetter;
  static constexpr quint32 kPseudoClasses =
      slLink | slVisited | slHover | slActive | slFocus | slFirstChild | slLastChild | slLang;

  TCSSSelector() = default;
  TCSSSelector(const TCSSSelector&) = delete;
  TCSSSelector& operator=(const TCSSSelector&) = delete;

  // Parses one compound (no unescaped spaces or combinators), right to left. In a
  // loose-mode document the class names are lower-cased.
  void ParseSelector(const QString& aText, const TNode* aOwnerDocument);
  // Cuts the bracketed part between the 1-based positions aStart ("[") and aEnd
  // ("]") out of aText, which keeps what stands before "["; a non-empty condition
  // goes to the front of the list.
  void ParseAttribute(QString& aText, int aStart, int aEnd);
  // A condition as the element classes build it: name and value taken as they are.
  void AddAttributeSelector(const QString& aName, const QString& aValue, qint32 aRelation);
  // Every condition holds, tested from the last to the first.
  bool CheckNodeAttrib(const TNode& aNode) const;
  // The node is its parent's first (last) element child.
  static bool CheckFirstChild(const TNode& aNode);
  static bool CheckLastChild(const TNode& aNode);
  // The compound's own test of one node (the id compared ignoring ASCII case in
  // loose mode).
  bool Matches(const TNode& aNode, bool aLooseMode) const;
  bool SameAs(const TCSSSelector& aOther) const;
  // "> ", "+ ", the tag name, "#id", ".classes", the pseudo flags in a fixed order,
  // the attribute conditions.
  QString AsString() const;

  // Owned; nullptr until the first condition.
  std::unique_ptr<TFastObjectList<TCSSAttributeSelector>> FAttribSelectorList;
  QString FIDName;
  QString FPseudoClassName;
  // The class names in source order, one space between.
  QString FClass;
  // Not used: the chain carries the score.
  qint32 FScore = 0;
  quint8 FTagNumber = 0;
  bool FHasTagInfo = false;
  bool FHasClassInfo = false;
  bool FHasIDInfo = false;
  TMyHashedStringList ClassList;
  quint32 Status = 0;

 private:
  bool CheckPseudo(const TNode& aNode) const;
};

// The specificity one compound's conditions and type add: 100 for each condition
// (class, attribute condition, pseudo-classes once), 1 for a type of the tag table.
constexpr qint32 CompoundScore(qint32 aTagNumber, qint32 aConditions) {
  return 100 * aConditions + (aTagNumber >= 1 && aTagNumber <= 100 ? 1 : 0);
}

class TCSSSelectorSet : public TArenaAllocated {
 public:
  TCSSSelectorSet() = default;
  TCSSSelectorSet(const TCSSSelectorSet&) = delete;
  TCSSSelectorSet& operator=(const TCSSSelectorSet&) = delete;

  // Appends the compound (the chain owns it) and adds its specificity: 10000 for an
  // id; 100 for each class and attribute condition and once for any pseudo-class; 1
  // for a type of the tag table and once for any pseudo-element.
  void AddSelector(TCSSSelector* aSelector);
  // The chain matches the node: the subject first, then right to left along the
  // combinators, each ancestor search taking the nearest match. An empty chain never
  // matches.
  bool ValidSelector(const TNode& aNode) const { return Matches(aNode, false); }
  bool ValidSelector_DocModeLoose(const TNode& aNode) const { return Matches(aNode, true); }
  bool Matches(const TNode& aNode, bool aLooseMode) const;
  // The compounds' texts joined by single spaces.
  QString AsString() const;

  qint32 FScore = 0;
  bool FHasUniversalSel = false;
  bool FIsAfter = false;
  bool FIsBefore = false;
  TFastObjectList<TCSSSelector> SelectorList;
};
