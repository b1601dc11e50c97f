/*
 * Runs the parse of an HTML text into the document's tree and keeps what belongs to the whole
 * document: its main elements, its DOCTYPE, its mode and a cache of inline styles. ParseString
 * resets the reading state, lets ParseTokens build the nodes, then makes the html, head and body
 * elements the text left out. The mode steers colour parsing and decides whether a cached style
 * may be reused.
 */
#include "html/dom/uDocumentProcessor.h"

#include "html/css/uColorTexts.h"
#include "html/css/uSelectionInfo.h"
#include "html/dom/uHtmlCharClasses.h"
#include "html/dom/uHtmlTagList.h"
#include "html/elements/uElementFactory.h"
#include "resources/elements/uTextResourceElement.h"

TDocumentProcessor::TDocumentProcessor(TNode* aOwnerDocument, const QString& aQualifiedName)
    : TElement(aOwnerDocument, aQualifiedName), FDocTypeChain(std::make_unique<TNode>(this, QString())) {
  InitializeVars();
}

TDocumentProcessor::~TDocumentProcessor() { DestroyDocType(); }

// Only clears the pointers and frees no node; the mode starts as loose.
void TDocumentProcessor::InitializeVars() {
  FDocType = nullptr;
  FBASENode = nullptr;
  FHTMLNode = nullptr;
  FBODYNode = nullptr;
  FHEADNode = nullptr;
  FFRAMESETNode = nullptr;
  FNOFRAMESNode = nullptr;
  FTITLENode = nullptr;
  FIsDocModeLoose = true;
  FIsDocModeStrict = false;
  FIsDocModeAlmost = false;
  FDocMode = DOC_MODE_LOOSE;
  FContinueParsing = true;
}

// The DOCTYPE hangs under a node of its own, so the pointer to it must be cleared together with
// that node's children.
void TDocumentProcessor::DestroyDocType() {
  FDocTypeChain->DestroyChildNodes();
  FDocType = nullptr;
}

std::shared_ptr<const TInlineStyle> TDocumentProcessor::KnownInlineStyle(const QString& aText,
                                                                         const TInlineStyleReader* aReader) const {
  const auto known = FKnownInlineStyles.constFind(aText);
  // The same text can read differently in another mode or with another reader, so such an entry
  // counts as unknown.
  if (known == FKnownInlineStyles.cend() || known->DocMode != FDocMode || known->Reader != aReader) return nullptr;
  return known->Style;
}

void TDocumentProcessor::NoteInlineStyle(const QString& aText, const TInlineStyleReader* aReader,
                                         std::shared_ptr<const TInlineStyle> aStyle) {
  constexpr qsizetype kLongestKeptText = 256;
  constexpr qsizetype kMostKeptTexts = 4096;
  if (aText.size() > kLongestKeptText) return;
  // A full cache takes no new texts but still replaces the entry of a text it holds, for instance
  // after a mode change.
  if (FKnownInlineStyles.size() >= kMostKeptTexts && !FKnownInlineStyles.contains(aText)) return;
  FKnownInlineStyles.insert(aText, {std::move(aStyle), FDocMode, aReader});
}

TColor TDocumentProcessor::StrToColor(const QString& TempString) const {
  return ::StrToColor(TempString, FIsDocModeLoose);
}

qint32 TDocumentProcessor::CodePage() const {
  return ResourceElement != nullptr ? ResourceElement->CodePage() : kNoDocumentCodePage;
}

qint32 TDocumentProcessor::CharSet() const {
  return ResourceElement != nullptr ? ResourceElement->CharSetValue() : kNoDocumentCodePage;
}

bool TDocumentProcessor::ParseString(const QString& aHTMLString) {
  const TNodeArenaScope arenaScope(FNodeArena.Arena());
  FHTMLString = aHTMLString;
  FText = FHTMLString;
  FHTMLStringLen = FText.size();
  FHTMLStringPos = 0;
  FNewParentNode = this;
  FNewPublicID.clear();
  FNewSystemID.clear();
  FNewSubType.clear();
  FHasPublicID = false;
  FHasSystemID = false;
  NodeID = 0;
  ParentIsTEXTAREA = false;
  ParentIsSCRIPT = false;
  ParentIsSTYLE = false;
  ParentIsPLAINTEXT = false;
  FHoldersOfPlacedNodes.clear();
  // The list was just emptied, so a tree that already has children is gone through again to refill
  // it.
  if (firstChild() != nullptr) NoteHoldersInTree();

  SkipWhiteSpace();
  const bool completed = ParseTokens();
  FNewParentNode = this;
  // A stopped parse leaves here: no implied elements, no placing of nodes and no mode set below.
  if (!FContinueParsing) return completed;

  // The implied elements are not numbered: the parser numbers what the text wrote.
  if (FHTMLNode == nullptr) {
    std::unique_ptr<TElement> html = CreateElementOfTag(THtmlTagList::GetTagByName(u"html"), this);
    // The plain pointer is taken first, because the move below empties the owning one.
    FHTMLNode = html.get();
    // The existing children move under html before html itself is appended; afterwards it would be
    // one of the children to move.
    MoveChildren(FHTMLNode);
    appendChild(std::move(html));
    FHTMLNode->ReadAttributes(FHTMLNode->SelectionInfo->SelectedNodeRules);
  }
  if (FHEADNode == nullptr) {
    std::unique_ptr<TElement> head = CreateElementOfTag(THtmlTagList::GetTagByName(u"head"), this);
    FHEADNode = head.get();
    // Inserted before html's first child, so the head precedes content already there.
    FHTMLNode->insertBefore(std::move(head), FHTMLNode->firstChild());
    FHEADNode->ReadAttributes(FHEADNode->SelectionInfo->SelectedNodeRules);
  }
  // A frameset stands in for the body, so none is made beside it.
  if (FBODYNode == nullptr && FFRAMESETNode == nullptr) {
    std::unique_ptr<TElement> body = CreateElementOfTag(THtmlTagList::GetTagByName(u"body"), this);
    FBODYNode = body.get();
    FHTMLNode->appendChild(std::move(body));
    FBODYNode->ReadAttributes(FBODYNode->SelectionInfo->SelectedNodeRules);
  }
  PlaceNodes();
  // Without a DOCTYPE the mode becomes strict for an XHTML resource and loose otherwise.
  if (FDocType == nullptr) SetDocumentMode();
  FNewPublicID.clear();
  FNewSystemID.clear();
  FNewSubType.clear();
  return completed;
}

void TDocumentProcessor::SetDocumentMode() {
  if (ResourceElement != nullptr && ResourceElement->XHTMLMIMEType()) {
    // An XHTML MIME type wins over whatever mode the DOCTYPE asks for.
    FDocMode = DOC_MODE_STRICT;
  } else {
    FDocMode = FDocType != nullptr ? FDocType->DocMode() : quint8{DOC_MODE_LOOSE};
  }
  // The three flags are derived from FDocMode and exactly one is true, so a change of mode must
  // update them together.
  FIsDocModeStrict = FDocMode == DOC_MODE_STRICT;
  FIsDocModeLoose = FDocMode == DOC_MODE_LOOSE;
  FIsDocModeAlmost = !FIsDocModeStrict && !FIsDocModeLoose;
}

void TDocumentProcessor::SkipWhiteSpace() {
  while (FHTMLStringPos < FHTMLStringLen && IsHtmlWhiteSpace(FText[FHTMLStringPos].unicode())) ++FHTMLStringPos;
}
