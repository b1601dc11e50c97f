#pragma once
// The declarations of the element classes' user-agent rules, as data: the fixed rule
// of each rule type and the context rules (lists in lists, first and last children
// of cells in loose documents) that the classes register for selector matching. The
// rows were taken once from the engine's description of each element class; the
// classes only say which rows they use and when.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <span>

#include "foundation/uFastList.h"

class TCSSRule;
class TDocument;
class TElement;
class TSelectedRule;

// A declaration set: the rule type of a fixed rule (16 to 122), or one of the sets of
// the context rules below.
enum TUADeclarationSet : quint8 {
  udsNoVerticalMargins = 200,  // margin-bottom: 0px; margin-top: 0px
  udsCircleMarkers,            // list-style-type: circle
  udsSquareMarkers,            // list-style-type: square
  udsMarkersOutside,           // list-style-position: outside
  udsMarkersInherit,           // list-style-position: inherit
  udsNoTopMargin,              // margin-top: 0em
  udsNoBottomMargin,           // margin-bottom: 0em
};

// The value type of a keyword declaration (a property stored as one byte).
constexpr quint8 kUAKeyword = 0;
// The value type of the declaration "inherit" of a byte property.
constexpr quint8 kUAInherit = 254;
// The value type of font-family: the document's monospace font, when its font list
// holds it; the declaration is left out otherwise.
constexpr quint8 kUAMonospaceFont = 255;

struct TUADeclaration {
  quint8 Set = 0;
  quint8 Property = 0;
  // The keyword code, or the number of a length.
  float Value = 0.0f;
  // kUAKeyword, kUAInherit, kUAMonospaceFont or the value type of a length or a
  // keyword stored in the value type (font-size: larger).
  quint8 ValueType = kUAKeyword;
};

// A context rule: registered (never selected) by each element of the tags it lists,
// with the chains of Selectors, where X stands for the element's own tag name.
struct TUAContextRule {
  // Up to four tag numbers, 0 for none.
  quint8 Tags[4] = {};
  bool LooseOnly = false;
  const char* Selectors = "";
  quint8 Set = 0;
};

// Every declaration row, in the order of their sets.
std::span<const TUADeclaration> UADeclarations();
// Every context rule, in the order a tag registers its own.
std::span<const TUAContextRule> UAContextRules();

// Adds the declarations of aSet to the rule, each not important and scored as a
// user-agent declaration; the monospace font only when aDocument's font list holds
// it. Answers whether a monospace declaration was wanted but left out.
bool AddUADeclarations(TCSSRule& aRule, quint8 aSet, const TDocument* aDocument);
// The fixed rule of aRuleType, built from its declaration rows, registered once per
// document and selected for aElement.
qint32 SelectTableUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType);
// Registers the context rules of aElement's tag (those of loose documents in a loose
// document only); an equal rule already registered is kept instead.
void RegisterContextUARules(TElement& aElement);
// The chains of a selector text ("td > X:first-child, body > X") with X standing for
// aTagName, as a new rule for every medium with the declarations of aSet.
std::unique_ptr<TCSSRule> NewContextUARule(const QString& aSelectors, const QString& aTagName, quint8 aSet,
                                           const TDocument* aDocument);
