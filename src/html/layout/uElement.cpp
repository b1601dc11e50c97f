/*
 * Turns an element's attributes into what styling and layout use: decoded text, the inline style
 * and the class list. It also hands layout context down the tree: SetParents runs on the parent
 * and fills in the child from the parent's style and its own inherited links. Parents therefore
 * have to be styled and linked before their children. Inline styles are shared through the
 * document, so elements with the same style text can hold one parsed object.
 */
#include "html/layout/uElement.h"


#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uSelectionInfo.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uInlineStyleReader.h"
#include "html/layout/uNodeInfo.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uStackingContextNodeList.h"

namespace {
// Only ASCII counts, so a letter such as é right after an entity name ends the name instead of
// joining it.
bool IsAsciiLetterOrDigit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}
}  // namespace

TElement::TElement(TNode* aOwnerDocument, const QString& aQualifiedName)
    : TNodeExt(aOwnerDocument, aQualifiedName), SelectionInfo(std::make_unique<TSelectionInfo>()) {
  MarkKind(kKind, true);
  FAttributes = std::make_unique<TNamedNodeMap>(this);
}

TElement::~TElement() {
  // FCSS_ID points at an attribute, and the attributes belong to the map, so the pointer is
  // cleared before the map goes.
  FCSS_ID = nullptr;
  FAttributes.reset();
  NodeInfo.reset();
  InlineStyle.reset();
  StackingContextList.reset();
  CoordOrigInfo.reset();
  SelectionInfo.reset();
  FScrollBarInfo.reset();
  MarkKind(kKind, false);
}

QString TElement::getAttribute(QStringView name) const { return TNode::getAttribute(name, QString()); }

TAttr* TElement::getAttributeNode(QStringView name) const {
  return FAttributes ? FAttributes->getNamedItem(name) : nullptr;
}

// The map takes ownership of the attribute.
void TElement::setAttributeNode(std::unique_ptr<TAttr> newAttr) { FAttributes->setNamedItem(std::move(newAttr)); }

void TElement::AttributeNodeRemoved(TAttr* aNode) {
  // A replaced or removed id attribute must not stay the element's id.
  if (aNode == FCSS_ID) FCSS_ID = nullptr;
}

QString TElement::GetAttrib_ID() const { return FCSS_ID != nullptr ? FCSS_ID->value() : QString(); }

QString TElement::GetAttrib_CLASS() const {
  QString value;
  getAttributeByTagNumber(kAttrClass, QString(), value);
  return DecodeCharacterReferences(value);
}

QString TElement::GetAttrib_TITLE() const {
  QString value;
  getAttributeByTagNumber(kAttrTitle, QString(), value);
  return TrimText(value);
}

QString TElement::GetAttrib_LANG() const {
  QString value;
  getAttributeByTagNumber(kAttrLang, QString(), value);
  return TrimText(value);
}

quint8 TElement::GetAttrib_DIR() const {
  QString value;
  getAttributeByTagNumber(kAttrDir, QStringLiteral("ltr"), value);
  return ParseDirAttribute(TrimText(value));
}

TDocument* TElement::OwnerDoc() const { return NodeAs<TDocument>(ownerDocument()); }

QString TElement::DecodeCharacterReferences(const QString& aValue) {
  // White space is folded before the references are decoded, so a space written as &#32; is
  // neither trimmed nor collapsed.
  QString text = aValue;
  WhitespaceToSpaces(text);
  text = TrimText(CollapseSpaces(text));

  QString result;
  result.reserve(text.size());
  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype ampersand = text.indexOf(QLatin1Char('&'), pos);
    if (ampersand < 0) {
      result += QStringView(text).mid(pos);
      break;
    }
    result += QStringView(text).mid(pos, ampersand - pos);
    pos = ampersand + 1;

    bool hasCode = false;
    char32_t code = 0;
    QString name;
    if (pos < text.size() && text[pos] == QLatin1Char('#')) {
      ++pos;
      const bool hexadecimal = pos < text.size() && (text[pos] == QLatin1Char('x') || text[pos] == QLatin1Char('X'));
      if (hexadecimal) ++pos;
      code = ReadReferenceNumber(text, pos, hexadecimal ? 16 : 10, hasCode);
    } else {
      // The name runs as far as letters and digits do: &ampx is looked up as ampx, not as amp
      // followed by x.
      const qsizetype start = pos;
      while (pos < text.size() && IsAsciiLetterOrDigit(text[pos])) ++pos;
      name = text.mid(start, pos - start);
      const TEntitiesList* const entities = GlobalEntitiesList;
      const qint16 entity = entities != nullptr && !name.isEmpty() ? entities->GetTagByName(name) : -1;
      if (entity != -1) {
        hasCode = true;
        // The table answers a signed 16-bit number with -1 for an unknown name. Codes above 32767
        // arrive negative, and the cast through quint16 restores them: -1279 becomes 64257.
        code = static_cast<quint16>(entity);
      }
    }

    const bool semicolon = pos < text.size() && text[pos] == QLatin1Char(';');
    if (hasCode) {
      AppendCodePoint(result, code);
    } else if (!name.isEmpty()) {
      // An unknown name is written back as it stood, with a semicolon only if it had one. If foo
      // is not in the table, a&foo=1 comes out unchanged: &foo is restored here and =1 is copied
      // on the next turn.
      result += QLatin1Char('&');
      result += name;
      if (semicolon) result += QLatin1Char(';');
    }
    if (semicolon) ++pos;
  }
  return result;
}

QString TElement::DecodeURIAttribute(const QString& aValue) {
  TURI uri;
  uri.SetURI(aValue);
  return uri.DecodedURI();
}

void TElement::ReadInlineStyle() {
  QString text;
  getAttributeByTagNumber(kAttrStyle, QString(), text);
  text = TrimText(text);
  // A blank attribute leaves InlineStyle as it was.
  if (text.isEmpty()) return;
  TInlineStyleReader* const reader = RegisteredInlineStyleReader();
  if (reader == nullptr) {
    qCWarning(lcHtml) << "No declaration reader is registered; a style attribute stays unread.";
    return;
  }
  TDocumentProcessor* const document = NodeAs<TDocument>(ownerDocument());
  if (document != nullptr) {
    // The document is asked with the trimmed but not yet normalized text, so a hit saves both
    // normalizing and parsing. The reader is part of the question, as another reader may make
    // another style of the same text.
    if (std::shared_ptr<const TInlineStyle> known = document->KnownInlineStyle(text, reader)) {
      InlineStyle = std::move(known);
      return;
    }
  }
  auto style = std::make_unique<TInlineStyle>();
  // The document's base address (TDocument::GetBaseURI) joins here once documents
  // load their text; until then url() values stay as written.
  reader->ReadProperties(*style, reader->NormalizeCSSText(text), nullptr, kStyleAttributeScore, ownerDocument());
  // InlineStyle has to be set before NoteInlineStyle, which is given that same pointer to share.
  // From here on the style may belong to several elements and must not be changed.
  InlineStyle = std::move(style);
  if (document != nullptr) document->NoteInlineStyle(text, reader, InlineStyle);
}

void TElement::CreateClassList(const QString& aClass) {
  const TDocumentProcessor* const document = NodeAs<const TDocument>(ownerDocument());
  // Each run of white space is one cut between two names; a run at either end leaves
  // an empty name there. The list is made as the parse reads the attribute.
  auto list = std::make_unique<TMyHashedStringList>();
  // In a loose-mode document the names are stored in lower case, so "Menu Item" gives menu and
  // item, and a lookup has to use lower case too. Without a document they stay as written.
  list->AddSpaceSeparated(document != nullptr && document->IsDocModeLoose() ? aClass.toLower() : aClass);
  SelectionInfo->ClassList = std::move(list);
}

void TElement::SetParents(TNodeExt* DestNode) {
  const TStyle& style = *Style;
  const bool absolutelyPositioned =
      style.Computed.position == kPositionAbsolute || style.Computed.position == kPositionFixed;
  // An inline element passes on its own parent block. For a text in a span in a div, the div makes
  // itself the span's parent block, and the span then hands the div to the text.
  DestNode->FParentBlockNode =
      style.FCo_IsBlockNode || style.Has(TStyle::IsTableElement) || style.FCo_IsInLineBlock || absolutelyPositioned
          ? this
          : FParentBlockNode;
  // A box with its own coordinate system becomes the root of its children and cuts off the
  // sub/super and marquee flags from further up.
  if (style.FCo_IsCoordSystemOrigin) {
    DestNode->FRootNode = this;
    DestNode->SetStatus(HASSUBSUPPARENT, false);
    DestNode->Style->Set(TStyle::HASMARQUEEPARENT, false);
  } else {
    DestNode->FRootNode = FRootNode;
    DestNode->Style->Set(TStyle::HASMARQUEEPARENT, style.Has(TStyle::HASMARQUEEPARENT));
    const quint8 verticalAlign = style.Used.vertical_align.ValueType;
    const bool subSup = verticalAlign == kVerticalAlignSub || verticalAlign == kVerticalAlignSuper;
    // The flag survives any depth of inline elements inside a sub or super one, and ends at the
    // first block.
    DestNode->SetStatus(HASSUBSUPPARENT, !style.FCo_IsBlockNode && (subSup || HasStatus(HASSUBSUPPARENT)));
  }
  // A list item sets this even when it starts a coordinate system; the flag inherited from further
  // up does not pass such a box.
  DestNode->SetStatus(HASLISTITEMPARENT, style.Has(TStyle::IsListItem) ||
                                             (!style.FCo_IsCoordSystemOrigin && HasStatus(HASLISTITEMPARENT)));
}

void TElement::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  // The base call has to come first, as the flag tested next depends on the display just set.
  TNodeExt::SetSpecifiedDisplayProperties(aDisplay);
  // An inline element is an inline box of its own.
  if (Style->Has(TStyle::SpInlineLevel)) Style->Set(TStyle::SpInlineElement, true);
}

TElement* TElement::PreviousElementNode() const {
  TNode* sibling = previousSibling();
  while (sibling != nullptr && sibling->nodeType() != ELEMENT_NODE) sibling = sibling->previousSibling();
  return NodeAs<TElement>(sibling);
}

// Such a box is measured by BoxEdges with aExtended true: a used width of 200 with paddings of 10
// and margins of 5 on each side takes 210, not 230.
bool TElement::IsExtendedWidth() const { return Style->FCo_IsTable || Style->Has(TStyle::IsTableCaption); }
