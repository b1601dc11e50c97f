#pragma once
// The nodes of a document's rule search tree. Its root is the document's rule search
// manager; below it hang the style sources (the user-agent sheet, then each STYLE,
// LINK and @import sheet in the order they appear), and below each source its rules
// (leaves) and its @import sources. Children are only ever appended, so a rule's
// path of child positions never changes, and the depth-first order of the tree is
// the cascade's source order.
//
// Threads: the document's engine thread builds STYLE and LINK sources and reads the
// tree; the thread that processes finished downloads parses sheets into LINK and
// @import sources. Every append and every walk by a thread that does not own the
// source being built happens under the tree lock (one per document, held by the
// root; recursive, so a walk may parse and append). Lock order: the owner lock of a
// resource element, then the tree lock, then a source's status lock, then the
// document's lock of registered imports. The central service's request is never
// made with the tree lock held.
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "html/css/uCSSRule.h"
#include "html/dom/uNodeArena.h"

class TDocument;
class TNode;
class TRuleSearchManager;
class TStyleResourceElement;
class TURI;

// Load states of a style source.
constexpr qint32 kSourceIdle = 0;
constexpr qint32 kSourceProcessing = 1;
constexpr qint32 kSourceOK = 2;
constexpr qint32 kSourceError = 3;

class TRuleSearchNode : public TArenaAllocated {
 public:
  TRuleSearchNode() = default;
  // Frees the rest of the sibling chain, without recursion.
  virtual ~TRuleSearchNode();
  TRuleSearchNode(const TRuleSearchNode&) = delete;
  TRuleSearchNode& operator=(const TRuleSearchNode&) = delete;

  virtual bool GetIsRule() const { return false; }
  virtual bool GetIsLink() const { return false; }
  virtual bool GetIsImport() const { return false; }
  virtual bool GetIsUserAgent() const { return false; }
  virtual bool GetIsStyle() const { return false; }
  virtual bool GetIsParent() const { return false; }
  virtual bool GetIsManager() const { return false; }
  virtual bool GetIsUALeaf() const { return false; }
  // Passes the notice of a finished download along the tree (sources override it):
  // the source whose sheet has that resource id parses it. True when such a source
  // was found.
  virtual bool StylePostProcessing(qint32 aResourceID, TDocument& aDocument) {
    Q_UNUSED(aResourceID);
    Q_UNUSED(aDocument);
    return false;
  }
  virtual QString AsString() const { return QString(); }

  TRuleSearchNode* nextSibling() const { return FNextSibling; }
  qint32 RuleIndex() const { return FRuleIndex; }

 private:
  friend class TParentRuleSearchNode;
  // Owned: a node owns the rest of its sibling chain.
  TRuleSearchNode* FNextSibling = nullptr;
  qint32 FRuleIndex = -1;
};

class TLeafRuleSearchNode : public TRuleSearchNode {
 public:
  // An empty rule of that media set, which the sheet parser fills.
  explicit TLeafRuleSearchNode(quint32 aMediaType) : FRule(std::make_unique<TCSSRule>(aMediaType)) {}
  // Takes a rule built elsewhere (the element classes' user-agent rules).
  explicit TLeafRuleSearchNode(std::unique_ptr<TCSSRule> aRule) : FRule(std::move(aRule)) {}
  bool GetIsRule() const override { return true; }
  TCSSRule* Rule() const { return FRule.get(); }
  QString AsString() const override { return FRule ? FRule->AsString() : QString(); }

 private:
  std::unique_ptr<TCSSRule> FRule;
};

// A rule of the user-agent sheet, with the number of the default rule it stands for
// (16 to 122), or 0 for a rule made from a presentational attribute.
class TUALeafRuleSearchNode : public TLeafRuleSearchNode {
 public:
  TUALeafRuleSearchNode(std::unique_ptr<TCSSRule> aRule, qint32 aRuleType)
      : TLeafRuleSearchNode(std::move(aRule)), FRuleType(aRuleType) {}
  bool GetIsUALeaf() const override { return true; }
  qint32 RuleType() const { return FRuleType; }

 private:
  qint32 FRuleType;
};

class TStyleRuleSearchNode;
class TLinkRuleSearchNode;
class TImportRuleSearchNode;

// A style source: a node with children, a load status and, for LINK and @import
// sources, the downloaded sheet.
class TParentRuleSearchNode : public TRuleSearchNode {
 public:
  // A source below aParent (nullptr for the root), at the next level, idle, with the
  // media set 0 until the caller gives one.
  explicit TParentRuleSearchNode(TParentRuleSearchNode* aParent);
  // Frees the children, without recursion along the chain.
  ~TParentRuleSearchNode() override;

  bool GetIsParent() const override { return true; }
  // The address relative addresses of the source resolve against.
  virtual const TURI* GetURI() const;
  bool StylePostProcessing(qint32 aResourceID, TDocument& aDocument) override;

  // Appends aNode (the source owns it from here) and answers its index.
  qint32 AddChild(std::unique_ptr<TRuleSearchNode> aNode);
  // New sources appended to this one; nullptr on failure.
  TStyleRuleSearchNode* AddStyle();
  TLinkRuleSearchNode* AddLink(quint32 aMediaType);
  TImportRuleSearchNode* AddImport(quint32 aMediaType);

  // Parses a style text into children of this source: @media blocks first (nested
  // ones at once, into this source), then the leading at-statements (@import), then
  // every rule in order. False when the text is empty after trimming.
  bool ParseStyleText(TDocument& aDocument, const QString& aText, quint32 aMediaType, bool aLoadInstantly);
  // Starts loading the sheet of a LINK or @import source: at once through the
  // central service (aLoadInstantly) or registered with the document for its engine
  // thread. False when refused: too deep, an ancestor's address, the document's
  // import cap, or a sheet already there.
  bool ImportStyleText(TDocument& aDocument, const QString& aURI, bool aLoadInstantly);
  // Loads a sheet that ImportStyleText registered.
  void LoadPendingStyle(TDocument& aDocument, const QString& aURI);
  // Parses the text of the downloaded sheet, unless another thread does or did.
  void ProcessStyleText(TDocument& aDocument, bool aLoadInstantly);
  // Moves the status from idle to processing and answers true, once.
  bool CheckStatus();
  qint32 Status() const;
  void SetStatus(qint32 aValue);
  // Writes this source's ancestry into a rule path: each source from here up (the
  // root excluded) puts its index at (level - 1) when that lies in the path.
  void FillSelectedRuleArray(std::span<qint32> aPath) const;

  TParentRuleSearchNode* ParentRule() const { return FParentRule; }
  quint32 Level() const { return FLevel; }
  quint32 MediaType() const { return FMediaType; }
  // Read under the tree lock by other threads.
  TRuleSearchNode* firstChild() const { return FfirstChild; }
  TRuleSearchNode* lastChild() const { return FlastChild; }
  // The child at that index (indices run from 0 without gaps); nullptr past the end.
  TRuleSearchNode* ChildAt(qint32 aIndex) const {
    return aIndex >= 0 && static_cast<size_t>(aIndex) < FChildren.size() ? FChildren[aIndex] : nullptr;
  }
  TStyleResourceElement* TextFile() const { return FTextFile; }
  // The hash of the sheet's base address; 0 without a sheet.
  quint64 URI_hash() const;
  // The sheet's resource id; 0 without a sheet.
  qint32 ResourceID() const;
  // The document tree's lock: appends, and walks by threads that did not build.
  TCriticalSectionWrapper& TreeLock() const { return *FTreeLock; }

 protected:
  // The root passes its own lock.
  TParentRuleSearchNode(TParentRuleSearchNode* aParent, TCriticalSectionWrapper* aTreeLock);
  // The status and media texts of the inspector lines.
  QString StatusText() const;
  QString MediaText() const;

  quint32 FMediaType = 0;

 private:
  friend class TRuleSearchManager;
  // The at-rules of a text: @media blocks and the leading at-statements, cut out.
  void ParseAtRules(TDocument& aDocument, QString& aText, quint32 aMediaType, bool aLoadInstantly, int aDepth);
  bool ParseStyleTextAt(TDocument& aDocument, const QString& aText, quint32 aMediaType, bool aLoadInstantly,
                        int aDepth);
  void ParseImportStatement(TDocument& aDocument, const QString& aStatement, quint32 aMediaType,
                            bool aLoadInstantly);
  void ParseRuleText(TDocument& aDocument, const QString& aLine, const TURI* aBaseURI, quint32 aMediaType);
  // LoadStyle through the document's central service; then the sheet, when it is
  // there already, is parsed at once (and its owners told, with aTellOwners).
  void RequestSheet(TDocument& aDocument, const TURI& aURI, bool aTellOwners);
  TRuleSearchManager* Root();

  TParentRuleSearchNode* FParentRule;
  TCriticalSectionWrapper* FTreeLock;
  // Guards FStatus.
  mutable TCriticalSectionWrapper StatusCS;
  quint32 FLevel;
  qint32 FStatus = kSourceIdle;
  // Owned through the chain from the first child.
  TRuleSearchNode* FfirstChild = nullptr;
  TRuleSearchNode* FlastChild = nullptr;
  // The chain's nodes by index (owned by the chain): a rule path reaches its rule
  // without walking thousands of attribute rules before it.
  std::vector<TRuleSearchNode*> FChildren;
  // Not owned: the central service keeps its elements. Written under the tree lock.
  TStyleResourceElement* FTextFile = nullptr;
};

class TStyleRuleSearchNode : public TParentRuleSearchNode {
 public:
  using TParentRuleSearchNode::TParentRuleSearchNode;
  bool GetIsStyle() const override { return true; }
  const TURI* GetURI() const override;
  QString AsString() const override;
};

class TLinkRuleSearchNode : public TParentRuleSearchNode {
 public:
  using TParentRuleSearchNode::TParentRuleSearchNode;
  bool GetIsLink() const override { return true; }
  const TURI* GetURI() const override;
  QString AsString() const override;
};

class TImportRuleSearchNode : public TParentRuleSearchNode {
 public:
  using TParentRuleSearchNode::TParentRuleSearchNode;
  bool GetIsImport() const override { return true; }
  const TURI* GetURI() const override;
  QString AsString() const override;
};

class TUARuleSearchNode : public TParentRuleSearchNode {
 public:
  explicit TUARuleSearchNode(TParentRuleSearchNode* aParent);
  bool GetIsUserAgent() const override { return true; }
  const TURI* GetURI() const override;
  QString AsString() const override;

  // Files the child at aIndex for CandidatesFor: a rule of one chain whose subject
  // requires an attribute to equal a value is filed under that attribute and
  // value, every other child is a candidate for every node. The caller holds the
  // tree lock.
  void IndexChild(qint32 aIndex, const TRuleSearchNode& aChild);
  // The indices, ascending, of the children that may match aNode: a page with
  // thousands of distinct presentational values tests each element only against
  // the few rules of its own values. The caller holds the tree lock.
  void CandidatesFor(const TNode& aNode, std::vector<qint32>& aIndices) const;

 private:
  // An attribute's number and the value a rule requires of it.
  using TAttributeKey = std::pair<qint32, QString>;
  // Ascending indices: the children every node is tested against.
  std::vector<qint32> FUnfiled;
  // Ascending indices per attribute and value; nearly every value of a page has one
  // rule, which stays inside the entry.
  QHash<TAttributeKey, QVarLengthArray<qint32, 2>> FFiled;
  // The attribute numbers FFiled uses, each once.
  std::vector<qint32> FFiledAttributes;
};

// Splits one selector chain at spaces, ">" and "+" outside quotes and escapes; ">"
// and "+" are tokens of their own. A chain that begins with a combinator gives
// nothing.
QStringList SplitSelectorText(const QString& aText);
// The character references of a downloaded sheet: "&#x41;", "&#65;" and the names of
// the entity table become their characters; a reference that gives none stays as
// written; an "&" without a following ";" ends the decoding.
QString DecodeSheetCharacterReferences(const QString& aText);
