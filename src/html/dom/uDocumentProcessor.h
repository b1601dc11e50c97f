#pragma once
// The parser part of a document, from which TDocument derives: ParseString turns one
// HTML text into the document's children. The tokenizer reads the text once, left to
// right, and makes every node at once (there is no token stream); start tags go to
// the tree builder, which repairs the markup with the engine's own rules (implied
// closes, table parts attached to their table, a second HTML, HEAD or BODY, a
// misplaced FRAMESET or NOFRAMES and a nested FORM dissolved at their end tags).
// Afterwards the HTML, HEAD and BODY elements the text left out are added, head and
// body material is sorted into place and the document mode is set. Any text gives a
// tree; nothing is rejected.
//
// Limits: open elements nest at most kMaxOpenElementDepth deep, and nothing in the
// parser recurses deeper than the tree, so no input exhausts the stack.
//
// A document is parsed on its own engine thread; nothing here locks.
#include <QHash>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <atomic>
#include <memory>
#include <unordered_set>

#include "foundation/uRecordTypes.h"
#include "html/dom/uDocumentType.h"
#include "html/dom/uNodeArena.h"
#include "html/layout/uElement.h"

class TAttr;
class TImageResourceElement;
class TInlineStyle;
class TInlineStyleReader;
class TTextResourceElement;

// A code page or character set that is not there.
constexpr qint32 kNoDocumentCodePage = 65535;
// How deep open elements nest. Deeper start tags still make their elements, but
// these are appended to the deepest open element without being entered, so that
// the tree stays shallow enough for every pass over it. Real pages stay far below.
constexpr int kMaxOpenElementDepth = 512;

class TDocumentProcessor : public TElement {
 public:
  ~TDocumentProcessor() override;

  // A document always lives on the heap, never in the arena of a parse that happens
  // to run on the thread that makes it: it may be freed on another thread, and it
  // holds an arena of its own.
  static void* operator new(std::size_t aSize) { return ::operator new(aSize); }
  static void operator delete(void* aBlock) noexcept { ::operator delete(aBlock); }

  // Parses aHTMLString into the document's children. False: a META element named a
  // code page other than the one the text was decoded with, and ResourceElement now
  // holds that code page; no implied element was added. The caller then throws the
  // tree away (DestroyChildNodes, DestroyDocType, InitializeVars), decodes the text
  // again and parses it anew, which cannot stop a second time. True otherwise.
  [[nodiscard]] bool ParseString(const QString& aHTMLString);
  // Forgets the DOCTYPE chain and the seven element pointers (nothing is freed),
  // loose mode, parsing allowed to go on.
  void InitializeVars();
  // Frees every node of the DOCTYPE chain.
  void DestroyDocType();

  // The first DOCTYPE of the text; further ones follow it as its next siblings. They
  // belong to the document but are not its children.
  TDocumentType* doctype() const { return FDocType; }
  // The elements the parser noted: the first BASE and TITLE, and the document's
  // HTML, HEAD, BODY, FRAMESET and NOFRAMES elements. Nodes of the tree, not owned.
  TElement* BASENode() const { return FBASENode; }
  TElement* HTMLNode() const { return FHTMLNode; }
  void SetHTMLNode(TElement* aValue) { FHTMLNode = aValue; }
  TElement* BODYNode() const { return FBODYNode; }
  void SetBODYNode(TElement* aValue) { FBODYNode = aValue; }
  TElement* HEADNode() const { return FHEADNode; }
  void SetHEADNode(TElement* aValue) { FHEADNode = aValue; }
  TElement* FRAMESETNode() const { return FFRAMESETNode; }
  void SetFRAMESETNode(TElement* aValue) { FFRAMESETNode = aValue; }
  TElement* NOFRAMESNode() const { return FNOFRAMESNode; }
  void SetNOFRAMESNode(TElement* aValue) { FNOFRAMESNode = aValue; }
  TElement* TITLENode() const { return FTITLENode; }
  void SetTITLENode(TElement* aValue) { FTITLENode = aValue; }

  // The code page of the text resource, and the code page its transfer named;
  // kNoDocumentCodePage without a resource.
  qint32 CodePage() const;
  qint32 CharSet() const;

  // Exactly one of the three is true.
  bool IsDocModeLoose() const { return FIsDocModeLoose; }
  bool IsDocModeStrict() const { return FIsDocModeStrict; }
  bool IsDocModeAlmost() const { return FIsDocModeAlmost; }
  // DOC_MODE_ALMOST, DOC_MODE_STRICT or DOC_MODE_LOOSE.
  quint8 DocMode() const { return FDocMode; }
  bool ContinueParsing() const { return FContinueParsing; }
  // Off stops a parse at its next token; a document being destroyed turns it off.
  void SetContinueParsing(bool aValue) { FContinueParsing = aValue; }
  // A colour written in the document (attribute or style value) as a colour value;
  // in loose mode three or six hexadecimal digits need no "#" (see StrToColor of
  // uColorTexts.h). 0x1FFFFFFF when the text is no colour.
  TColor StrToColor(const QString& TempString) const;
  // The declarations of a style attribute that an element of this document read
  // before from the same text, in the same document mode and through the same
  // reader; nullptr when there are none. Elements share them, as nothing changes
  // declarations once read: a table page writes one style on thousands of cells.
  // The engine thread's parse state, without a lock.
  std::shared_ptr<const TInlineStyle> KnownInlineStyle(const QString& aText, const TInlineStyleReader* aReader) const;
  // Keeps aStyle for the elements after (only texts up to 256 characters, and at
  // most 4,096 of them).
  void NoteInlineStyle(const QString& aText, const TInlineStyleReader* aReader, std::shared_ptr<const TInlineStyle> aStyle);
  // A META element may still change the code page: true until a change, and until a
  // LINK element requests a style sheet.
  bool CanChangeCodePage() const { return FCanChangeCodePage; }
  void SetCanChangeCodePage(bool aValue) { FCanChangeCodePage = aValue; }

  // The downloaded text of the document; not owned; nullptr for a text parsed on its
  // own. A document sets it on its engine thread under its ResourceElementCS.
  TTextResourceElement* ResourceElement = nullptr;
  // The page's icons, kept for the document; not owned.
  TImageResourceElement* FavIcon = nullptr;
  TImageResourceElement* BigFavIcon = nullptr;

  // The arena of the nodes the parses make, for what later stages make per node (the
  // styles, and the text nodes a line layout splits off).
  TNodeArena* NodeArena() const { return FNodeArena.Arena(); }

 protected:
  TDocumentProcessor(TNode* aOwnerDocument, const QString& aQualifiedName);

 private:
  struct TReference;
  struct TPlacementState;
  enum class TTagEnd { Closed, SelfClosed, EndOfInput };

  // The tokenizer (uHtmlTokenizer.cpp). False when a start tag stopped the parse.
  bool ParseTokens();
  void ReadTextRun();
  // The text for a piece of the page: a short one equal to one read before shares its
  // text (FShortTexts).
  QString SharedShortText(QStringView aPiece);
  void ReadRawText(QStringView aClosingTag);
  void ReadStyleText();
  [[nodiscard]] bool ReadMarkup();
  void ReadDeclaration();
  void ReadDocType();
  void ReadProcessingInstruction();
  [[nodiscard]] bool ReadEndTag();
  TReference ReadReference();
  void ReadReferenceInText();
  void ReadReferenceInValue(QString& aValue);
  bool ReadExternalID();
  bool ReadQuotedString(QString& aTarget);
  void SkipWhiteSpace();
  // The characters up to the first that aStop accepts, or up to the end.
  QStringView ReadName(bool (*aStop)(char16_t));
  qsizetype FindFrom(QStringView aNeedle) const;
  TNode* AppendNode(std::unique_ptr<TNode> aNode);
  void AppendEntityReference(const QString& aName, char32_t aCode);
  // The internal subset of a DOCTYPE (uInternalSubsetReader.cpp), position on "[".
  void ReadInternalSubset(TNode* aNode);

  // The tree builder (uTreeBuilder.cpp).
  // Entered with the tag's name, lower-cased, and the position just after it.
  [[nodiscard]] bool HandleStartTag(QStringView aName);
  void CloseParagraphAndLegend();
  void ApplyTagRule(qint32 aTag);
  void NoteElement(qint32 aTag, TElement* aElement);
  bool CanEnterDeeper() const;
  TTagEnd ReadStartTagAttributes(TElement* aElement);
  void ReadAttributeValue(TElement* aElement, TAttr* aAttribute);
  void CloseElement(QStringView aName);
  bool IsDissolved(const TNode* aNode) const;
  void RemoveFrameElements(TNode* aFirst);
  // Clears each of the seven element pointers that names a node of aSubtree, before
  // the subtree is freed.
  void ForgetElementsIn(const TNode* aSubtree);
  void SetDocumentMode();

  // Sorting head and body material into place (uNodePlacement.cpp).
  void PlaceNodes();
  // BASE, BASEFONT, META, TITLE and FRAME: the elements the placement moves out of
  // body material.
  static bool IsHeadOrFrameMaterial(const TNode* aNode);
  // Notes aNode and its ancestors as holders of such an element or of one of the
  // HTML, HEAD, BODY, FRAMESET and NOFRAMES elements below.
  void NoteHolderOfPlacedNode(const TNode* aNode);
  // Notes the holders of what a tree left from an earlier parse already has.
  void NoteHoldersInTree();
  void PlaceChain(TNode* aFirst, TPlacementState& aState);
  void PlaceNode(TNode* aNode, TPlacementState& aState);
  void PlaceBodyMaterial(TNode* aNode, TElement* aTarget, quint8& aPhase, TNode** aInsertion, TPlacementState& aState);
  // Moves aNode into aTarget, before *aInsertion (at the end when that is empty or
  // aInsertion is nullptr). Refused when aTarget lies inside aNode.
  bool MoveNode(TNode* aNode, TNode* aTarget, TNode** aInsertion, TPlacementState& aState);

  // The current parent: where the next node is appended.
  TNode* FNewParentNode = nullptr;
  QString FHTMLString;
  // FHTMLString as read; FHTMLStringPos is the 0-based index of the next character.
  QStringView FText;
  // Short texts read before, by their hash (SharedShortText): the white space
  // between tags and attribute values such as "top" or "100%" repeat through a whole
  // page, and nodes of equal texts share one instead of each taking its own from the
  // heap (a node's later change copies it).
  std::array<QString, 256> FShortTexts;
  // The style attributes read so far, by their text (KnownInlineStyle).
  struct TKnownInlineStyle {
    std::shared_ptr<const TInlineStyle> Style;
    quint8 DocMode = 0;
    const TInlineStyleReader* Reader = nullptr;
  };
  QHash<QString, TKnownInlineStyle> FKnownInlineStyles;
  qsizetype FHTMLStringPos = 0;
  qsizetype FHTMLStringLen = 0;
  // The parts of the last external identifier read.
  QString FNewPublicID;
  QString FNewSystemID;
  QString FNewSubType;
  bool FHasPublicID = false;
  bool FHasSystemID = false;
  // The internal identifier of the next element the parser makes.
  qint32 NodeID = 0;
  // Cleared on the engine thread (a META, a LINK) and, when a downloaded sheet
  // imports, on the thread that processes downloads.
  std::atomic<bool> FCanChangeCodePage{true};
  // Raw-text modes of the tokenizer.
  bool ParentIsTEXTAREA = false;
  bool ParentIsSCRIPT = false;
  bool ParentIsSTYLE = false;
  bool ParentIsPLAINTEXT = false;
  // The nodes the placement must enter inside body material already in place: the
  // holders NoteHolderOfPlacedNode noted. Any other such subtree is left as it
  // stands. Filled as the tree is built; a node freed meanwhile can only make a
  // later node at its address be entered in vain, never skipped.
  std::unordered_set<const TNode*> FHoldersOfPlacedNodes;

  // The memory of the nodes the parses make; it lives on until the last of them is
  // freed, after this object's members.
  TNodeArenaHolder FNodeArena;
  // Owns the DOCTYPE nodes as its children, outside the document's child list.
  std::unique_ptr<TNode> FDocTypeChain;
  TDocumentType* FDocType = nullptr;
  TElement* FBASENode = nullptr;
  TElement* FHTMLNode = nullptr;
  TElement* FBODYNode = nullptr;
  TElement* FHEADNode = nullptr;
  TElement* FFRAMESETNode = nullptr;
  TElement* FNOFRAMESNode = nullptr;
  TElement* FTITLENode = nullptr;
  // The mode is read by the thread that processes downloads while it parses a sheet
  // into the document.
  std::atomic<bool> FIsDocModeLoose{true};
  std::atomic<bool> FIsDocModeStrict{false};
  std::atomic<bool> FIsDocModeAlmost{false};
  // Read by the thread that processes downloads before it parses a sheet into the
  // document.
  std::atomic<bool> FContinueParsing{true};
  quint8 FDocMode = DOC_MODE_LOOSE;
};
