// The tree builder of TDocumentProcessor: what a start tag closes and where its
// element goes, the attributes of the tag, and what an end tag closes or dissolves.
#include <QHash>
#include <bitset>

#include "html/css/uSelectionInfo.h"
#include "html/dom/uAttr.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uHtmlAttribList.h"
#include "html/dom/uHtmlCharClasses.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uHtmlTagNames.h"
#include "html/dom/uLINK_Element.h"
#include "html/dom/uMETA_Element.h"
#include "html/elements/uElementFactory.h"
#include "html/elements/uSTYLE_Element.h"
#include "resources/elements/uTextResourceElement.h"

namespace {
// The constants are generated from the tag list, so the numbers used in the switches below follow
// that list.
enum : qint32 {
#define QUILL_TAG_CONSTANT(Number, Word, Name) kTag_##Word = Number,
  QUILL_HTML_TAGS(QUILL_TAG_CONSTANT)
#undef QUILL_TAG_CONSTANT
};

// The start tags that close an open P and LEGEND.
const std::bitset<kTagAuto + 1>& ParagraphClosingTags() {
  // Built at the first call and kept. The set has a bit for each number up to kTagAuto; set and
  // test throw for a larger one.
  static const std::bitset<kTagAuto + 1> tags = [] {
    std::bitset<kTagAuto + 1> set;
    for (const qint32 tag :
         {kTag_ADDRESS, kTag_BLOCKQUOTE, kTag_BODY,     kTag_CAPTION, kTag_CENTER,   kTag_COL,      kTag_COLGROUP,
          kTag_DD,      kTag_DIR,        kTag_DIV,      kTag_DL,      kTag_DT,       kTag_FIELDSET, kTag_FORM,
          kTag_FRAME,   kTag_FRAMESET,   kTag_H1,       kTag_H2,      kTag_H3,       kTag_H4,       kTag_H5,
          kTag_H6,      kTag_HR,         kTag_HTML,     kTag_ISINDEX, kTag_LEGEND,   kTag_LI,       kTag_LISTING,
          kTag_MAP,     kTag_MENU,       kTag_MULTICOL, kTag_NOFRAMES, kTag_NOSCRIPT, kTag_OL,      kTag_OPTGROUP,
          kTag_OPTION,  kTag_P,          kTag_PLAINTEXT, kTag_PRE,    kTag_TABLE,    kTag_TBODY,    kTag_TD,
          kTag_TFOOT,   kTag_TH,         kTag_THEAD,    kTag_TR,      kTag_UL,       kTag_XMP})
      set.set(static_cast<size_t>(tag));
    return set;
  }();
  return tags;
}

TNodeExt* AsLayoutNode(TNode* aNode) {
  // The current parent of a start tag is always an element or the document.
  Q_ASSERT(NodeAs<TNodeExt>(aNode) != nullptr);
  // The cast is unchecked where assertions are compiled out, so callers must pass only an element
  // or the document.
  return static_cast<TNodeExt*>(aNode);
}

// Adds the attributes of one start tag to its element's map. An attribute replaces
// an earlier one of the same number, or for a plain one of the same name, which
// setNamedItem finds by walking the map; once a tag carries many attributes an
// index finds it instead, so that no start tag costs more than linear time.
class TTagAttributes {
 public:
  explicit TTagAttributes(TElement* aElement) : FElement(aElement) {}

  void Add(std::unique_ptr<TAttr> aAttribute) {
    // The first 31 calls go through setAttributeNode. The 32nd finds the limit reached and builds
    // the index from the map; from then on the index is not empty, so the counter is no longer
    // touched.
    if (FIndex.isEmpty() && ++FCount < kIndexFrom) {
      FElement->setAttributeNode(std::move(aAttribute));
      return;
    }
    TNamedNodeMap* const map = FElement->attributes();
    if (FIndex.isEmpty()) {
      for (TAttr* node = map->firstNode(); node != nullptr; node = TNamedNodeMap::nextNode(node))
        FIndex.insert(node->name(), node);
    }
    // Within one element a name and its number go together, so the name is the key
    // for typed and plain attributes alike.
    const QString name = aAttribute->name();
    TAttr* existing = FIndex.value(name);
    // The index holds plain pointers to nodes that the map owns, so a replaced attribute leaves
    // the map and its entry is overwritten in the same call. The new pointer is stored before the
    // move, which leaves aAttribute empty.
    if (existing != nullptr) map->removeNode(existing);
    FIndex.insert(name, aAttribute.get());
    map->addNode(std::move(aAttribute));
  }

 private:
  // More attributes than any real tag carries.
  static constexpr int kIndexFrom = 32;

  TElement* FElement;
  int FCount = 0;
  // Empty until the tag reaches kIndexFrom attributes, and this emptiness is what Add tests to
  // choose its way.
  QHash<QString, TAttr*> FIndex;
};

// The subtree's root counts as inside itself. The walk goes up the parent links, so it costs the
// depth of the node and not the size of the subtree.
bool IsInside(const TNode* aNode, const TNode* aSubtree) {
  for (const TNode* node = aNode; node != nullptr; node = node->parentNode()) {
    if (node == aSubtree) return true;
  }
  return false;
}
}  // namespace

// Places the element first and reads its attributes afterwards, so the element is already in the
// tree when its attributes are applied. Returns false when a META element has asked for another
// code page and the parsing of this text has to stop.
bool TDocumentProcessor::HandleStartTag(QStringView aName) {
  SkipWhiteSpace();
  const qint32 tag = THtmlTagList::GetTagByName(aName);
  // The paragraph goes first, because ApplyTagRule starts from the parent that this step leaves
  // behind.
  if (ParagraphClosingTags().test(static_cast<size_t>(tag))) CloseParagraphAndLegend();
  ApplyTagRule(tag);

  std::unique_ptr<TElement> created = CreateElementOfTag(tag, this);
  // A tag without an element class of its own is kept as a plain element under the name it was
  // written with.
  if (created == nullptr) created = std::make_unique<TElement>(this, aName.toString());
  TElement* const element = created.get();
  NoteElement(tag, element);
  if (IsHeadOrFrameMaterial(element)) NoteHolderOfPlacedNode(FNewParentNode);
  // Decided while FNewParentNode is still the parent the element goes to. An element that is not
  // entered still joins the tree, but what follows becomes its sibling instead of its child.
  const bool entered = !element->EmptyNode() && CanEnterDeeper();
  FNewParentNode->appendChild(std::move(created));
  element->InternalID = NodeID++;
  if (entered) {
    FNewParentNode = element;
    // The raw-text marks are set only for an entered element, since CloseElement clears them when
    // it finds that element among the open ones. They are set before the attributes are read,
    // because a tag ending in "/>" takes them back.
    ParentIsPLAINTEXT = ParentIsPLAINTEXT || tag == kTag_PLAINTEXT;
    ParentIsSCRIPT = ParentIsSCRIPT || tag == kTag_SCRIPT;
    ParentIsSTYLE = ParentIsSTYLE || tag == kTag_STYLE;
    ParentIsTEXTAREA = ParentIsTEXTAREA || tag == kTag_TEXTAREA;
  }

  // A tag cut off by the end of the text leaves its element unstyled by its
  // attributes.
  if (ReadStartTagAttributes(element) == TTagEnd::EndOfInput) return true;
  element->ReadInlineStyle();
  element->ReadAttributes(element->SelectionInfo->SelectedNodeRules);
  // A LINK element requests its style sheet here; a request ends the code-page
  // changes.
  if (auto* const link = dynamic_cast<TLINK_Element*>(element)) link->ReadStyle();
  if (FCanChangeCodePage && element->Is_META_TAG()) {
    const auto* const meta = dynamic_cast<const TMETA_Element*>(element);
    const qint32 codePage = meta != nullptr ? meta->CodePage() : kNoDocumentCodePage;
    // The code page is changed only for a text with a resource element, when no character set is
    // known yet and the page really differs. The two flags are cleared before SetCodePage, so
    // whatever that call runs already sees them.
    if (ResourceElement != nullptr && codePage != kNoDocumentCodePage && CharSet() == kNoDocumentCodePage &&
        CodePage() != codePage) {
      FCanChangeCodePage = false;
      FContinueParsing = false;
      ResourceElement->SetCodePage(codePage);
      return false;
    }
  }
  return true;
}

// Moves the insertion point out of an open P and then out of an open LEGEND. For a DIV inside
// BODY, P, B the new parent is BODY, so the B is closed along with the P. An inline-block element
// as the current parent shields a P around it.
void TDocumentProcessor::CloseParagraphAndLegend() {
  TNode* current = FNewParentNode;
  if (current->Is_P_TAG()) {
    current = current->parentNode();
  } else if (!current->IsInlineBlockElement()) {
    if (TNode* const paragraph = AsLayoutNode(current)->ParentParagraphNode()) current = paragraph->parentNode();
  }
  // Starts from the result of the paragraph step: for a P directly inside a LEGEND the first step
  // arrives at the LEGEND, and this one leaves it too.
  if (current->Is_LEGEND_TAG()) {
    current = current->parentNode();
  } else if (TNode* const legend = AsLayoutNode(current)->ParentLegendNode()) {
    current = legend->parentNode();
  }
  FNewParentNode = current;
}

void TDocumentProcessor::ApplyTagRule(qint32 aTag) {
  TNodeExt* const current = AsLayoutNode(FNewParentNode);
  // Makes the parent of aNode the insertion point, so the new element becomes a sibling of aNode.
  // Null means that no such element is open and leaves the place unchanged.
  const auto close = [this](TNode* aNode) {
    if (aNode != nullptr) FNewParentNode = aNode->parentNode();
  };
  // Returns to aNode itself, which closes everything opened below it. Null again changes nothing,
  // so a table part or option without its container stays where it was written.
  const auto enter = [this](TNode* aNode) {
    if (aNode != nullptr) FNewParentNode = aNode;
  };
  switch (aTag) {
    case kTag_HTML:
      FNewParentNode = this;
      break;
    case kTag_BODY:
    case kTag_HEAD:
    case kTag_FRAMESET:
      // These three belong directly under HTML, or under the document when no HTML element is
      // open.
      if (!current->Is_HTML_TAG()) {
        TNode* const html = current->ParentHTMLNode();
        FNewParentNode = html != nullptr ? html : this;
      }
      break;
    case kTag_A:
      // A new A ends the one that is open, but not when the current parent is a generic block
      // element: there the outer A stays open and the new one goes inside the block. The LI and
      // the DD and DT rules make the same exception.
      if (current->Is_A_TAG()) {
        close(current);
      } else if (!current->IsGenericBlockElement()) {
        close(current->ParentANode());
      }
      break;
    case kTag_LI:
      // With UL, LI, B open, a new LI closes both the B and the LI and goes into the UL.
      if (current->Is_LI_TAG()) {
        close(current);
      } else if (!current->IsGenericBlockElement()) {
        close(current->ParentLINode());
      }
      break;
    case kTag_DD:
    case kTag_DT:
      // DD and DT close each other as well as their own kind, so terms and definitions become
      // siblings.
      if (current->Is_DD_TAG() || current->Is_DT_TAG()) {
        close(current);
      } else if (!current->IsGenericBlockElement()) {
        close(current->ParentDefItemNode());
      }
      break;
    case kTag_SELECT:
      // A SELECT does not nest: a second start tag closes the first, and the new element follows
      // it as a sibling.
      close(current->Is_SELECT_TAG() ? current : current->ParentSelectNode());
      break;
    case kTag_OPTGROUP:
      // Going back to the SELECT closes an OPTION or OPTGROUP still open in it, so groups do not
      // nest.
      if (!current->Is_SELECT_TAG()) enter(current->ParentSelectNode());
      break;
    case kTag_OPTION:
      if (!current->Is_SELECT_TAG() && !current->Is_OPTGROUP_TAG()) enter(current->ParentSelectOptGrpNode());
      break;
    case kTag_TD:
    case kTag_TH:
      // A cell directly in a TABLE stays there, as no row is made up for it. Inside another cell
      // the insertion point goes back to the row, which closes that cell.
      if (!current->Is_TR_TAG() && !current->Is_TABLE_TAG()) enter(current->ParentRowNode());
      break;
    case kTag_TR:
      if (!current->Is_TBODY_TAG() && !current->Is_THEAD_TAG() && !current->Is_TFOOT_TAG() &&
          !current->Is_TABLE_TAG()) {
        // The table section is preferred to the table, so a new row stays in the section of the
        // row before it.
        TNode* const section = current->ParentSectionNode();
        enter(section != nullptr ? section : current->ParentTABLE());
      }
      break;
    case kTag_CAPTION:
    case kTag_COLGROUP:
    case kTag_TBODY:
    case kTag_TFOOT:
    case kTag_THEAD:
      if (!current->Is_TABLE_TAG()) enter(current->ParentTABLE());
      break;
    case kTag_COL:
      if (!current->Is_COLGROUP_TAG() && !current->Is_TABLE_TAG()) {
        // As with rows, the nearer container is tried first: a column goes to its open COLGROUP
        // and otherwise to the TABLE.
        TNode* const group = current->ParentColGroupNode();
        enter(group != nullptr ? group : current->ParentTABLE());
      }
      break;
    default:
      break;
  }
}

// Records the first element of each kind. IsDissolved later compares against these pointers, so a
// second HEAD, for example, is recognised at its end tag by not being the recorded one.
void TDocumentProcessor::NoteElement(qint32 aTag, TElement* aElement) {
  // BODY and FRAMESET exclude each other: whichever comes first is recorded, and the other kind is
  // then left out.
  const bool hasBodyOrFrameset = FBODYNode != nullptr || FFRAMESETNode != nullptr;
  switch (aTag) {
    case kTag_BASE:
      if (FBASENode == nullptr) FBASENode = aElement;
      break;
    case kTag_HEAD:
      if (FHEADNode == nullptr) FHEADNode = aElement;
      break;
    case kTag_HTML:
      if (FHTMLNode == nullptr) FHTMLNode = aElement;
      break;
    case kTag_TITLE:
      if (FTITLENode == nullptr) FTITLENode = aElement;
      break;
    case kTag_BODY:
      if (!hasBodyOrFrameset) FBODYNode = aElement;
      break;
    case kTag_FRAMESET:
      if (!hasBodyOrFrameset) FFRAMESETNode = aElement;
      break;
    case kTag_NOFRAMES:
      // A NOFRAMES that comes after the BODY is not recorded, and so its end tag dissolves it.
      if (FBODYNode == nullptr && FNOFRAMESNode == nullptr) FNOFRAMESNode = aElement;
      break;
    default:
      break;
  }
}

// Counts the open elements from the current parent up to the document, which is not counted
// itself. The count stops at the limit, so the check stays cheap, and the limit also bounds the
// depth of recursion over the tree.
bool TDocumentProcessor::CanEnterDeeper() const {
  int depth = 0;
  for (const TNode* node = FNewParentNode; node != nullptr && node != this; node = node->parentNode()) {
    if (++depth >= kMaxOpenElementDepth) return false;
  }
  return true;
}

TDocumentProcessor::TTagEnd TDocumentProcessor::ReadStartTagAttributes(TElement* aElement) {
  // Reads 0 past the end of the text, so the tests that look one character ahead need no bounds
  // check of their own.
  const auto at = [this](qsizetype aPos) { return aPos < FHTMLStringLen ? FText[aPos].unicode() : char16_t(0); };
  const auto atSelfClose = [&] { return at(FHTMLStringPos) == u'/' && at(FHTMLStringPos + 1) == u'>'; };

  if (at(FHTMLStringPos) != u'>' && !atSelfClose()) {
    TTagAttributes attributes(aElement);
    while (true) {
      while (at(FHTMLStringPos) == u'/' && at(FHTMLStringPos + 1) != u'>') ++FHTMLStringPos;
      // Slashes at the very end of the text start no attribute.
      if (FHTMLStringPos >= FHTMLStringLen) return TTagEnd::EndOfInput;
      if (atSelfClose()) break;
      const TLowerCaseName name(ReadName(IsAttributeNameStop));
      const qint32 number = THtmlAttribList::GetTagByName(aElement->TagNumber(), name.view());
      // Number 0 means that the name is unknown for this tag, and then the attribute has to carry
      // its name itself; for a known one the number is enough.
      std::unique_ptr<TAttr> created = CreateAttributeNode(this, number, number == 0 ? name.toString() : QString());
      TAttr* const attribute = created.get();
      // The attribute joins the element before its value is read, so one without "=" is kept too.
      // The map owns it from here on, and the plain pointer serves to fill in the value.
      attributes.Add(std::move(created));
      if (at(FHTMLStringPos) == u'=') {
        ++FHTMLStringPos;
        ReadAttributeValue(aElement, attribute);
      }
      SkipWhiteSpace();
      if (FHTMLStringPos >= FHTMLStringLen) return TTagEnd::EndOfInput;
      if (at(FHTMLStringPos) == u'>' || atSelfClose()) break;
    }
  }
  if (atSelfClose()) {
    // "/>" starts no raw text, but leaves the element open.
    ParentIsPLAINTEXT = false;
    ParentIsSCRIPT = false;
    ParentIsSTYLE = false;
    ParentIsTEXTAREA = false;
    FHTMLStringPos += 2;
    return TTagEnd::SelfClosed;
  }
  // Steps over the ">", so that the text after the tag is read next.
  ++FHTMLStringPos;
  return TTagEnd::Closed;
}

void TDocumentProcessor::ReadAttributeValue(TElement* aElement, TAttr* aAttribute) {
  const char16_t first = FHTMLStringPos < FHTMLStringLen ? FText[FHTMLStringPos].unicode() : char16_t(0);
  const bool quoted = first == u'"' || first == u'\'';
  if (quoted) ++FHTMLStringPos;
  // A quoted value ends only at the quote that opened it and may hold white space and ">". An
  // unquoted one ends at either of these or at "/>", while a slash elsewhere belongs to the value,
  // as in a/b.
  const auto endsValue = [&](qsizetype aPos) {
    const char16_t c = FText[aPos].unicode();
    if (quoted) return c == first;
    return IsHtmlWhiteSpace(c) || c == u'>' || (c == u'/' && aPos + 1 < FHTMLStringLen && FText[aPos + 1] == u'>');
  };
  QString value;
  qsizetype run = FHTMLStringPos;
  while (FHTMLStringPos < FHTMLStringLen) {
    // run marks the start of the piece not yet copied. At a reference that piece is added, then
    // the decoded character, and run restarts behind it: a&amp;b is put together from a, & and b.
    // ReadReferenceInValue has to move the position past the ampersand, or the loop would not end.
    if (FText[FHTMLStringPos] == u'&') {
      value += FText.mid(run, FHTMLStringPos - run);
      ReadReferenceInValue(value);
      run = FHTMLStringPos;
      continue;
    }
    if (endsValue(FHTMLStringPos)) break;
    ++FHTMLStringPos;
  }
  // A value without references is one piece of the text.
  if (value.isEmpty()) {
    value = SharedShortText(FText.mid(run, FHTMLStringPos - run));
  } else {
    value += FText.mid(run, FHTMLStringPos - run);
  }
  aAttribute->setValue(value);

  // The class and id step: only for an attribute written with "=".
  if (aAttribute->IsClassAttr()) {
    // The trimmed value replaces the written one. A class of white space alone makes no class
    // list, whereas an ID is handed to the element even when it is empty.
    aAttribute->setValue(TrimText(aAttribute->value()));
    if (!aAttribute->value().isEmpty()) aElement->CreateClassList(aAttribute->value());
  } else if (aAttribute->IsIDAttr()) {
    aAttribute->setValue(TrimText(aAttribute->value()));
    aElement->SetIDAttribNode(aAttribute);
  }
  // A value whose quote is missing runs to the end of the text, and then there is no closing quote
  // to step over.
  if (quoted && FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == QChar(first)) ++FHTMLStringPos;
}

// Looks upward for the nearest open element of this name and closes it with everything opened
// inside it. An end tag that matches nothing is ignored. The names are compared exactly, so aName
// must be in the spelling that nodeName gives.
void TDocumentProcessor::CloseElement(QStringView aName) {
  TNode* node = FNewParentNode;
  while (node != nullptr && node != this && node->nodeName() != aName) node = node->parentNode();
  if (node == nullptr || node == this) return;

  if (node->Is_SCRIPT_TAG()) ParentIsSCRIPT = false;
  if (node->Is_TEXTAREA_TAG()) ParentIsTEXTAREA = false;
  if (node->Is_STYLE_TAG()) {
    ParentIsSTYLE = false;
    // The style sheet is read at the end tag, when the text of the element is complete.
    if (auto* const style = dynamic_cast<TSTYLE_Element*>(node)) style->ReadStyle();
  }
  TNode* const parent = node->parentNode();
  FNewParentNode = parent;
  if (!IsDissolved(node)) return;

  // The dissolved element's content takes its place.
  TNode* const following = node->nextSibling();
  // The following sibling is taken before the removal, which cuts the link to it. The children
  // then go in front of it one by one and keep their order. The removed element lives until the
  // end of this method.
  std::unique_ptr<TNode> dissolved = parent->removeChild(node);
  // Frames go before the children move up, so they do not end up in the parent of a dissolved
  // FRAMESET.
  if (dissolved->Is_FRAMESET_TAG()) RemoveFrameElements(dissolved->firstChild());
  while (TNode* const child = dissolved->firstChild()) parent->insertBefore(dissolved->removeChild(child), following);
  // The children have already moved out, so only pointers to the dissolved element itself are
  // cleared and those to its former content stay.
  ForgetElementsIn(dissolved.get());
}

// Tells whether an element gives way to its content at its end tag: a duplicate of a recorded one,
// or one that may not stand beside what is recorded. A BODY, for instance, is dissolved once a
// FRAMESET is recorded, and a FORM when it lies within another.
bool TDocumentProcessor::IsDissolved(const TNode* aNode) const {
  if (aNode->Is_BODY_TAG()) return (FBODYNode != nullptr && FBODYNode != aNode) || FFRAMESETNode != nullptr;
  if (aNode->Is_HTML_TAG()) return FHTMLNode != nullptr && FHTMLNode != aNode;
  if (aNode->Is_HEAD_TAG()) return FHEADNode != nullptr && FHEADNode != aNode;
  if (aNode->Is_FRAMESET_TAG()) {
    const TNode* const parent = aNode->parentNode();
    return FBODYNode != nullptr ||
           (FFRAMESETNode != nullptr && ((parent != nullptr && parent->Is_FRAMESET_TAG()) || FFRAMESETNode != aNode));
  }
  // When no NOFRAMES is recorded the pointer is null and differs from any node, so the element is
  // dissolved then too.
  if (aNode->Is_NOFRAMES_TAG()) return FNOFRAMESNode != aNode;
  if (aNode->Is_FORM_TAG()) return static_cast<const TNodeExt*>(aNode)->ParentFormNode() != nullptr;
  return false;
}

// Removes each FRAME and NOFRAMES from these siblings and their descendants. A NOFRAMES goes with
// all its content; other elements stay and lose just the frames inside them.
void TDocumentProcessor::RemoveFrameElements(TNode* aFirst) {
  // Siblings in a loop; only the children of a node recurse, as deep as the tree.
  for (TNode* node = aFirst; node != nullptr;) {
    // Read before the node may be removed and destroyed, since its sibling link is gone
    // afterwards.
    TNode* const next = node->nextSibling();
    if (node->Is_FRAME_TAG()) {
      // The recorded pointers are cleared while the node still exists. removeChild hands back the
      // ownership, which is dropped at once, so the node is destroyed there.
      ForgetElementsIn(node);
      node->parentNode()->removeChild(node);
    } else if (node->Is_NOFRAMES_TAG()) {
      RemoveFrameElements(node->firstChild());
      ForgetElementsIn(node);
      node->parentNode()->removeChild(node);
    } else {
      RemoveFrameElements(node->firstChild());
    }
    node = next;
  }
}

void TDocumentProcessor::ForgetElementsIn(const TNode* aSubtree) {
  // Holds the addresses of the pointers, so that the loop can reset the members themselves. One
  // left pointing into a destroyed subtree would dangle in the later tests of NoteElement and
  // IsDissolved.
  for (TElement** pointer :
       {&FBASENode, &FHTMLNode, &FBODYNode, &FHEADNode, &FFRAMESETNode, &FNOFRAMESNode, &FTITLENode}) {
    if (*pointer != nullptr && IsInside(*pointer, aSubtree)) *pointer = nullptr;
  }
}
