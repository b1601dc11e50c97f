/*
 * Parses selector compounds from sheet text and tests them, singly or as chains, against nodes. A
 * compound is read from its right end to its left, with class names and attribute conditions put
 * in front of those already found so that both end in source order. A chain takes finished
 * compounds, since AddSelector computes specificity from their state at that moment. Matching
 * starts at the chain's last compound, the subject, and walks leftwards through the tree. The
 * combinator bit sits on the right-hand compound of each pair, so a compound's Status tells how to
 * reach its left neighbour.
 */
#include "html/css/uCSSSelectors.h"

#include <array>

#include "foundation/uTextHelpers.h"
#include "html/css/uCSSEscapes.h"
#include "html/dom/uAttr.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uHtmlAttribList.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uHtmlText.h"
#include "html/layout/uElement.h"
#include "html/css/uSelectionInfo.h"

namespace {

// The parameter is a copy because UnescapeCSS works in place; callers can pass temporaries and
// keep their own text.
QString Unescaped(QString aText) {
  UnescapeCSS(aText);
  return aText;
}

// The pseudo names a compound knows, with their flags.
struct TPseudoName {
  QStringView Name;
  quint32 Flag;
};
// Names are lower case because ParseSelector lower-cases the part before comparing. ":lang" is
// missing here since it carries an argument and is recognised by its prefix instead.
constexpr std::array<TPseudoName, 11> kPseudoNames{{
    {u"after", TCSSSelector::slAfter},
    {u"before", TCSSSelector::slBefore},
    {u"first-child", TCSSSelector::slFirstChild},
    {u"link", TCSSSelector::slLink},
    {u"hover", TCSSSelector::slHover},
    {u"active", TCSSSelector::slActive},
    {u"focus", TCSSSelector::slFocus},
    {u"visited", TCSSSelector::slVisited},
    {u"last-child", TCSSSelector::slLastChild},
    {u"first-line", TCSSSelector::slFirstLine},
    {u"first-letter", TCSSSelector::slFirstLetter},
}};

// The text forms of the pseudo flags, in the order the inspector prints them.
struct TPseudoText {
  quint32 Flag;
  QStringView Text;
};
// slUnknownPseudo has no entry, so an unknown pseudo part leaves no trace in the printed selector.
constexpr std::array<TPseudoText, 13> kPseudoTexts{{
    {TCSSSelector::slAfter, u":after"},
    {TCSSSelector::slBefore, u":before"},
    {TCSSSelector::slFirstChild, u":first-child"},
    {TCSSSelector::slLink, u":link"},
    {TCSSSelector::slHover, u":hover"},
    {TCSSSelector::slActive, u":active"},
    {TCSSSelector::slFocus, u":focus"},
    {TCSSSelector::slVisited, u":visited"},
    {TCSSSelector::slLastChild, u":last-child"},
    {TCSSSelector::slFirstLine, u":first-line"},
    {TCSSSelector::slFirstLetter, u":first-letter"},
    {TCSSSelector::slLang, u":lang"},
    {TCSSSelector::slAnyLink, u":-internal-AnyLink"},
}};

// A null owner, or one that is no TDocumentProcessor, counts as not loose, so class names then
// keep their case.
bool IsLooseDocument(const TNode* aOwnerDocument) {
  const auto* document = dynamic_cast<const TDocumentProcessor*>(aOwnerDocument);
  return document != nullptr && document->IsDocModeLoose();
}

bool IsLink(const TNode& aNode) {
  const auto* node = NodeAs<const TNodeExt>(&aNode);
  return node != nullptr && node->HasStatus(TNodeExt::INTERNAL_ANYLINK);
}

bool IsDocumentNode(const TNode* aNode) { return aNode != nullptr && aNode->nodeType() == DOCUMENT_NODE; }

// The node as an element: every node of type ELEMENT_NODE is one. Cheaper than a
// dynamic_cast, which selection would otherwise pay for every rule and element (the
// document, an element of type DOCUMENT_NODE, never takes part in matching).
const TElement* AsElement(const TNode* aNode) {
  return aNode != nullptr && aNode->nodeType() == ELEMENT_NODE ? static_cast<const TElement*>(aNode) : nullptr;
}

}  // namespace

// --- Attribute conditions -------------------------------------------------------------

void TCSSAttributeSelector::ParseAttribute(const QString& aText) {
  qsizetype opPos = -1;
  int opLength = 0;
  // Finds the first operator outside escapes. For "href^='x'" the scan stops at "^" with opPos 4
  // and opLength 2, which leaves the name "href" and the value "x".
  for (qsizetype pos = 0; pos < aText.size();) {
    const QChar c = aText[pos];
    if (c == u'\\') {
      pos = SkipCSSEscape(aText, pos);
      continue;
    }
    if (c == u'=') {
      opPos = pos;
      opLength = 1;
      FAttribRelation = arEquals;
      break;
    }
    if (pos + 1 < aText.size() && aText[pos + 1] == u'=') {
      static constexpr QStringView kOperators = u"~|^$*";
      const qsizetype index = kOperators.indexOf(c);
      if (index >= 0) {
        opPos = pos;
        opLength = 2;
        // The characters in kOperators stand in the order of the enum from arIncludes on: "^" has
        // index 2 and gives 3 + 2 = 5, arPrefix. Reordering either one breaks the other.
        FAttribRelation = static_cast<qint32>(arIncludes + index);
        break;
      }
    }
    ++pos;
  }
  if (opPos < 0) {
    FAttribName = TrimText(aText);
    FAttribValue.clear();
    FAttribRelation = arExists;
  } else {
    FAttribName = TrimText(aText.left(opPos));
    // Quotes go before escapes, so a quote written as an escape stays part of the value instead of
    // being taken for a delimiter.
    FAttribValue = Unescaped(RemoveQuotes(TrimText(aText.mid(opPos + opLength))));
  }
  UnescapeCSS(FAttribName);
  // Looked up after unescaping, so a name spelled with escapes finds the same number as the plain
  // one.
  FAttribTagNumber = THtmlAttribList::GetTagByName(kTagUniversal, FAttribName.toLower());
}

bool TCSSAttributeSelector::CheckAttrib(const TNode& aNode) const {
  QString value;
  bool exists = false;
  if (FAttribTagNumber != 0) {
    exists = aNode.getAttributeByTagNumber(FAttribTagNumber, QString(), value);
  } else {
    exists = aNode.AttributeExists(FAttribName);
    value = aNode.getAttribute(FAttribName, QString());
  }
  switch (FAttribRelation) {
    case arExists: return exists;
    case arEquals: return value == FAttribValue;
    case arIncludes:
    case arDashMatch:
    // QString::contains is true for an empty needle, so without the first test an empty value
    // would match every node.
    case arSubstring: return !FAttribValue.isEmpty() && value.contains(FAttribValue);
    case arPrefix: return value.startsWith(FAttribValue, Qt::CaseInsensitive);
    case arSuffix: return value.endsWith(FAttribValue, Qt::CaseInsensitive);
    default: return false;
  }
}

bool TCSSAttributeSelector::SameAs(const TCSSAttributeSelector& aOther) const {
  return FAttribTagNumber == aOther.FAttribTagNumber && FAttribValue == aOther.FAttribValue &&
         FAttribRelation == aOther.FAttribRelation;
}

QString TCSSAttributeSelector::AsString() const {
  static constexpr std::array<QStringView, 6> kOperators{u"=", u"~=", u"|=", u"^=", u"$=", u"*="};
  if (FAttribRelation == arNotParsed || FAttribRelation == arExists) return u'[' + FAttribName + u']';
  // Keeps the index below inside the table: arEquals (2) maps to 0 and arSubstring (7) to 5. Any
  // other relation prints as nothing.
  if (FAttribRelation < arEquals || FAttribRelation > arSubstring) return QString();
  QString value = FAttribValue;
  value.replace(u'\'', QStringLiteral("''"));
  return u'[' + FAttribName + kOperators[FAttribRelation - arEquals].toString() + u'\'' + value + QStringLiteral("']");
}

// --- Compounds -----------------------------------------------------------------------

void TCSSSelector::ParseSelector(const QString& aText, const TNode* aOwnerDocument) {
  const bool loose = IsLooseDocument(aOwnerDocument);
  QString text = aText;
  QString classText;
  while (!text.isEmpty()) {
    // The positions are 1-based and 0 means not found, so text.mid(p) starts just after the
    // marker. "a.b:hover" has p = 4: the part is "hover" and the text shrinks to "a.b"; the next
    // round takes "b" and leaves "a", which is read as the type. Each branch shortens the text, so
    // the loop ends.
    const int p = LastUnescapedCharPos3(u'.', u':', u'#', text);
    const int e = LastUnescapedCharPos(u']', text);
    const int s = e >= 1 ? LastUnescapedCharPos(u'[', text) : 0;
    // A marker counts only when it stands after the last "]". In "a[href='x.y']" the dot lies
    // inside the brackets, so the attribute branch takes the whole condition first.
    if (e < p) {
      const QString part = text.mid(p);
      int cut = p - 1;
      switch (text[p - 1].unicode()) {
        case u'#':
          // Since parsing runs from the right, the last id of a compound is kept: "#a#b" tests for
          // "b".
          if (!FHasIDInfo) {
            FIDName = Unescaped(part);
            FHasIDInfo = true;
          }
          break;
        case u'.': {
          QString name = TrimText(part);
          if (loose) name = name.toLower();
          UnescapeCSS(name);
          if (!FHasClassInfo) {
            FHasClassInfo = true;
            classText = name;
          } else if (!name.isEmpty()) {
            // Put in front because the scan runs backwards: ".x.y" finds "y" first and ends as "x
            // y".
            classText = name + u' ' + classText;
          }
          break;
        }
        default: {
          Status |= slHasPseudo;
          FPseudoClassName = Unescaped(part.toLower());
          quint32 flag = slUnknownPseudo;
          for (const TPseudoName& pseudo : kPseudoNames) {
            if (FPseudoClassName == pseudo.Name) flag = pseudo.Flag;
          }
          // Accepts ":lang(en)", whose part holds the argument as well as the name. The flag is
          // recorded, but CheckPseudo gives it no match of its own.
          if (flag == slUnknownPseudo && FPseudoClassName.startsWith(u"lang")) flag = slLang;
          Status |= flag;
          // The doubled colon of a pseudo-element goes with it.
          if ((Status & kPseudoElements) != 0 && cut >= 1 && text[cut - 1] == u':') --cut;
          break;
        }
      }
      text.truncate(cut);
    } else if (s > 0 && s < e) {
      ParseAttribute(text, s, e);
    } else {
      // What is left without a marker or a complete bracket pair is the type name. An unpaired
      // bracket also lands here as part of that name.
      FTagNumber = static_cast<quint8>(THtmlTagList::GetTagByName(Unescaped(text.toLower())));
      FHasTagInfo = true;
      text.clear();
    }
  }
  // A compound of pseudo parts alone is tried on every element and counts as a type.
  if ((Status & slHasPseudo) != 0 && !FHasTagInfo && !FHasClassInfo && !FHasIDInfo) FTagNumber = 1;
  if (FHasClassInfo) {
    FClass = classText;
    ClassList.ClearAndFree();
    QString pieces = FClass;
    // FClass keeps its spaces for AsString and SameAs, while the hashed list gets the same names
    // separated by carriage returns.
    pieces.replace(u' ', QChar(13));
    ClassList.AddStrings(pieces);
  }
}

void TCSSSelector::ParseAttribute(QString& aText, int aStart, int aEnd) {
  // With "a[b]" aStart is 2 and aEnd is 4, so the condition is "b" and the text becomes "a". The
  // condition must be copied out before the text is cut.
  const QString inner = aText.mid(aStart, aEnd - aStart - 1);
  aText.truncate(aStart - 1);
  // Empty brackets are removed from the text but set no flag, so they put no demand on the node.
  if (inner.isEmpty()) return;
  Status |= slHasAttributes;
  if (!FAttribSelectorList) FAttribSelectorList = std::make_unique<TFastObjectList<TCSSAttributeSelector>>();
  auto condition = std::make_unique<TCSSAttributeSelector>();
  condition->ParseAttribute(inner);
  // Inserted at the front because the conditions arrive from right to left. The list takes over
  // the object.
  FAttribSelectorList->Insert(0, condition.release());
}

void TCSSSelector::AddAttributeSelector(const QString& aName, const QString& aValue, qint32 aRelation) {
  Status |= slHasAttributes;
  if (!FAttribSelectorList) FAttribSelectorList = std::make_unique<TFastObjectList<TCSSAttributeSelector>>();
  auto condition = std::make_unique<TCSSAttributeSelector>();
  condition->FAttribName = aName;
  condition->FAttribValue = aValue;
  condition->FAttribRelation = aRelation;
  condition->FAttribTagNumber = THtmlAttribList::GetTagByName(kTagUniversal, aName.toLower());
  // Appended, unlike in ParseAttribute: here the caller supplies the conditions in their final
  // order.
  FAttribSelectorList->Add(condition.release());
}

bool TCSSSelector::CheckNodeAttrib(const TNode& aNode) const {
  if (!FAttribSelectorList) return true;
  for (int i = FAttribSelectorList->Count() - 1; i >= 0; --i) {
    if (!(*FAttribSelectorList)[i]->CheckAttrib(aNode)) return false;
  }
  return true;
}

bool TCSSSelector::CheckFirstChild(const TNode& aNode) {
  // Compares node identity with the parent's first element, so text before the node does not
  // matter. A node without a TNodeExt parent fails.
  const auto* parent = NodeAs<const TNodeExt>(aNode.parentNode());
  return parent != nullptr && parent->FirstElementNode() == &aNode;
}

bool TCSSSelector::CheckLastChild(const TNode& aNode) {
  const auto* parent = NodeAs<const TNodeExt>(aNode.parentNode());
  return parent != nullptr && parent->LastElementNode() == &aNode;
}

// Conditions that can be tested veto first: unknown names, ":before" together with ":after", then
// link and child position. Any structural, generated-content or any-link flag that survives is
// enough for a match, so "a:first-child:hover" matches wherever "a:first-child" does. Otherwise
// only ":link" can match, on a link and without a dynamic pseudo-class beside it.
bool TCSSSelector::CheckPseudo(const TNode& aNode) const {
  if ((Status & slUnknownPseudo) != 0) return false;
  if ((Status & (slBefore | slAfter)) == (slBefore | slAfter)) return false;
  const bool link = IsLink(aNode);
  if ((Status & slAnyLink) != 0 && !link) return false;
  if ((Status & slFirstChild) != 0 && !CheckFirstChild(aNode)) return false;
  if ((Status & slLastChild) != 0 && !CheckLastChild(aNode)) return false;
  if ((Status & (slAfter | slBefore | slFirstChild | slLastChild | slAnyLink)) != 0) return true;
  return (Status & slLink) != 0 && link && (Status & (slVisited | slHover | slActive | slFocus)) == 0;
}

bool TCSSSelector::Matches(const TNode& aNode, bool aLooseMode) const {
  // Null for a node that is no element. Such a node fails as soon as the compound names a type, an
  // id or a class.
  const TElement* const element = AsElement(&aNode);
  if (FHasTagInfo && (element == nullptr || (FTagNumber != element->TagNumber() && FTagNumber != kTagUniversal)))
    return false;
  if (FHasIDInfo) {
    const TAttr* id = element != nullptr ? element->IDAttribNode() : nullptr;
    if (id == nullptr) return false;
    if (FIDName.compare(id->value(), aLooseMode ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0) return false;
  }
  if (FHasClassInfo) {
    if (element == nullptr || !element->SelectionInfo || !element->SelectionInfo->ClassList) return false;
    // The element must carry every class of the compound; further classes on the element do no
    // harm.
    if (!element->SelectionInfo->ClassList->IsSuperSetOf(ClassList)) return false;
  }
  if ((Status & slHasAttributes) != 0 && !CheckNodeAttrib(aNode)) return false;
  return (Status & slHasPseudo) == 0 || CheckPseudo(aNode);
}

bool TCSSSelector::SameAs(const TCSSSelector& aOther) const {
  // Status also holds the combinator bits, so "> p" and "p" differ. Equal Status means both sides
  // agree on having attributes, which is why the next check looks at one side only.
  if (Status != aOther.Status || FIDName != aOther.FIDName || FPseudoClassName != aOther.FPseudoClassName ||
      FClass != aOther.FClass || FTagNumber != aOther.FTagNumber)
    return false;
  if ((Status & slHasAttributes) == 0 || !FAttribSelectorList || !aOther.FAttribSelectorList) return true;
  if (FAttribSelectorList->Count() != aOther.FAttribSelectorList->Count()) return false;
  // Conditions are compared position by position, so "[a][b]" and "[b][a]" are not the same.
  for (int i = 0; i < FAttribSelectorList->Count(); ++i) {
    if (!(*FAttribSelectorList)[i]->SameAs(*(*aOther.FAttribSelectorList)[i])) return false;
  }
  return true;
}

QString TCSSSelector::AsString() const {
  QString text;
  if ((Status & slChildCombinator) != 0) text += QStringLiteral("> ");
  if ((Status & slAdjacentCombinator) != 0) text += QStringLiteral("+ ");
  if (FHasTagInfo) text += THtmlTagList::GetNameByTag(FTagNumber);
  if (FHasIDInfo) text += u'#' + FIDName;
  // FClass holds "x y", which prints as ".x.y".
  if (FHasClassInfo) text += u'.' + QString(FClass).replace(u' ', u'.');
  if ((Status & slHasPseudo) != 0) {
    for (const TPseudoText& pseudo : kPseudoTexts) {
      if ((Status & pseudo.Flag) != 0) text += pseudo.Text;
    }
  }
  if ((Status & slHasAttributes) != 0 && FAttribSelectorList) {
    for (int i = 0; i < FAttribSelectorList->Count(); ++i) text += (*FAttribSelectorList)[i]->AsString();
  }
  return text;
}

// --- Chains --------------------------------------------------------------------------

void TCSSSelectorSet::AddSelector(TCSSSelector* aSelector) {
  // The compound must be completely built before it is added, because later changes to it do not
  // reach the score. With both types in the tag table, "ul#nav li.on:first-child" scores 10001 for
  // the first compound and 201 for the second (class and pseudo-class 200, type 1), 10202 in all.
  SelectorList.Add(aSelector);
  qint32 conditions = 0;
  if (aSelector->FHasClassInfo) conditions += aSelector->ClassList.Count();
  if (aSelector->FAttribSelectorList) conditions += aSelector->FAttribSelectorList->Count();
  if ((aSelector->Status & TCSSSelector::kPseudoClasses) != 0) ++conditions;
  qint32 score = CompoundScore(aSelector->FTagNumber, conditions);
  if (aSelector->FHasIDInfo) score += 10000;
  if (aSelector->FTagNumber == kTagUniversal) FHasUniversalSel = true;
  if ((aSelector->Status & TCSSSelector::kPseudoElements) != 0) score += 1;
  FScore += score;
  // Overwritten by each compound, so both flags end up describing the last one added, the subject
  // of the chain.
  FIsAfter = (aSelector->Status & TCSSSelector::slAfter) != 0;
  FIsBefore = (aSelector->Status & TCSSSelector::slBefore) != 0;
}

bool TCSSSelectorSet::Matches(const TNode& aNode, bool aLooseMode) const {
  const int k = SelectorList.Count() - 1;
  if (k < 0 || !SelectorList[k]->Matches(aNode, aLooseMode)) return false;
  const TNode* x = &aNode;
  // These flags belong to the compound just matched and say where the next one to the left must be
  // found.
  quint32 flags = SelectorList[k]->Status;
  for (int i = k - 1; i >= 0; --i) {
    const TCSSSelector& compound = *SelectorList[i];
    if ((flags & TCSSSelector::slAdjacentCombinator) != 0) {
      const TElement* const element = AsElement(x);
      // Only the nearest preceding element is looked at; text between the two does not count.
      x = element != nullptr ? element->PreviousElementNode() : nullptr;
      if (x != nullptr && !compound.Matches(*x, aLooseMode)) x = nullptr;
    } else if ((flags & TCSSSelector::slChildCombinator) != 0) {
      x = x->parentNode();
      if (x != nullptr && !IsDocumentNode(x) && !compound.Matches(*x, aLooseMode)) x = nullptr;
    } else {
      const TNode* ancestor = x->parentNode();
      // Stops at the nearest ancestor that matches and never goes back. For "ul > li a" the
      // closest li around the link is chosen; if its parent is no ul the chain fails, even when an
      // outer li would fit.
      while (ancestor != nullptr && !IsDocumentNode(ancestor) && !compound.Matches(*ancestor, aLooseMode))
        ancestor = ancestor->parentNode();
      x = ancestor;
    }
    // Running off the tree or reaching the document means a compound found no element, since the
    // document never takes part in matching.
    if (x == nullptr || IsDocumentNode(x)) return false;
    flags = compound.Status;
  }
  return true;
}

QString TCSSSelectorSet::AsString() const {
  QStringList parts;
  for (int i = 0; i < SelectorList.Count(); ++i) parts << SelectorList[i]->AsString();
  return parts.join(u' ');
}
