/*
 * Holds the children of a group and walks the tree below it for the RTF form, the plain text, the
 * processing pass and the HTML conversion. Appending a child also classifies the group, and the
 * walks use that to decide what to skip and which mode the children run in. Processing must come
 * before conversion: it stores on the text nodes the formatting that conversion later compares.
 * Processing copies its record for each nested group, while conversion shares one state across all
 * of them.
 */
#include "editors/rtf/uRTFGroup.h"

#include <algorithm>

#include "editors/rtf/uRTFContolSymbol.h"
#include "editors/rtf/uRTFContolWord.h"

namespace {
// A group whose text is not part of the document's text.
bool IsSilent(const TRTFGroup& aGroup) {
  // The \rtf group holds the document's text, so it is excepted even when its first word is a
  // destination.
  return aGroup.IsIgnorable() || (aGroup.IsDestination() && !aGroup.IsRTFGroup());
}

// The opposite of IsSilent plus a test for children, so plain text and HTML leave out the same
// groups. Keep the two in step.
bool ConvertsItsChildren(const TRTFGroup& aGroup) {
  return aGroup.firstChild() && !aGroup.IsIgnorable() && (!aGroup.IsDestination() || aGroup.IsRTFGroup());
}

// The record a group's children run on.
TProcessingInfo EnterGroup(const TRTFGroup& aGroup, const TProcessingInfo& aOuter) {
  // The flags are joined with "or": once inside a font table, colour table or starred group,
  // everything nested deeper stays in that mode.
  TProcessingInfo inner = aOuter;
  inner.SetFontInfo = aOuter.SetFontInfo || aGroup.IsFontTable();
  inner.SetColorInfo = aOuter.SetColorInfo || aGroup.IsColorTable();
  inner.Ignore = aOuter.Ignore || aGroup.IsIgnorable();
  return inner;
}

// Changes inside a group end with it; only a numbering group hands its numbering
// fields out, and the paragraph after it starts a list at item 0.
void LeaveGroup(const TRTFGroup& aGroup, const TProcessingInfo& aInner, TProcessingInfo& aOuter) {
  // After a group with \pnlvlblt the outer record has level 11 and item 0, which ChangeFormatting
  // turns into a <ul> with its first <li>.
  if (!aGroup.IsParagraghNumbering()) return;
  aOuter.pn_Align = aInner.pn_Align;
  aOuter.pn_Text = aInner.pn_Text;
  aOuter.pn_FontIndex = aInner.pn_FontIndex;
  aOuter.pn_Level = aInner.pn_Level;
  aOuter.pn_ListItem = 0;
}
}  // namespace

// The true marks the node as a group; the walks rely on that mark for their static_cast.
TRTFGroup::TRTFGroup(TRTFDocument* aOwnerDocument) : TRTFNode(aOwnerDocument, true) {}

TRTFGroup::~TRTFGroup() {
  // Freed one node at a time from a work list, so that a deep nest never recurses.
  std::vector<std::unique_ptr<TRTFNode>> pending = std::move(FChildren);
  FChildren.clear();
  while (!pending.empty()) {
    std::unique_ptr<TRTFNode> node = std::move(pending.back());
    pending.pop_back();
    if (node->IsGroup()) {
      auto& group = static_cast<TRTFGroup&>(*node);
      // The grandchildren move to the work list before the node is freed at the end of this round,
      // so its own destructor finds nothing left to do.
      for (auto& child : group.FChildren) pending.push_back(std::move(child));
      group.FChildren.clear();
    }
  }
}

// ProcessText asks this of a text's parent, to collect numbering text that is otherwise ignored.
bool TRTFGroup::IsPNTextBefore() const {
  return FFirstCWTag == 1220 && parentNode() && parentNode()->IsParagraghNumbering();
}

// Works in order of arrival. For {\*\pn the star comes first and is noted as the symbol, then the
// word is noted, so the group is both ignorable and a numbering group. A star after another symbol
// changes nothing. The tag and flags are copied, so they outlast the node.
void TRTFGroup::NoteClassification(TRTFNode* aChild) {
  if (!FFirstCW) {
    if (auto* word = dynamic_cast<TRTFContolWord*>(aChild)) {
      FFirstCW = word;
      FFirstCWTag = word->Tag();
      FFirstCWIsDestination = word->IsDestination();
      FFirstCWIsRTFWord = dynamic_cast<TRTFRTFControlWord*>(word) != nullptr;
      return;
    }
  }
  if (!FFirstCS) {
    if (auto* symbol = dynamic_cast<TRTFContolSymbol*>(aChild)) {
      FFirstCS = symbol;
      FFirstCSIsStar = symbol->Name() == u'*';
    }
  }
}

// The group takes ownership; the returned pointer is valid while the child stays in the tree. Null
// input gives null.
TRTFNode* TRTFGroup::appendChild(std::unique_ptr<TRTFNode> newChild) {
  TRTFNode* child = newChild.get();
  if (!child) return nullptr;
  NoteClassification(child);
  child->FPreviousSibling = FLastChild;
  child->FNextSibling = nullptr;
  if (FLastChild) {
    FLastChild->FNextSibling = child;
  } else {
    FFirstChild = child;
  }
  FLastChild = child;
  child->FParentNode = this;
  FChildren.push_back(std::move(newChild));
  return child;
}

TRTFNode* TRTFGroup::insertBefore(std::unique_ptr<TRTFNode> newChild, TRTFNode* refChild) {
  if (!refChild) return appendChild(std::move(newChild));
  TRTFNode* child = newChild.get();
  // On a reference node from another group the new child is destroyed with the parameter and null
  // is returned.
  if (!child || refChild->FParentNode != this) return nullptr;
  child->FPreviousSibling = refChild->FPreviousSibling;
  child->FNextSibling = refChild;
  if (refChild->FPreviousSibling) {
    refChild->FPreviousSibling->FNextSibling = child;
  } else {
    FFirstChild = child;
  }
  refChild->FPreviousSibling = child;
  child->FParentNode = this;
  // The owner list takes it at the back whatever its place among the siblings, so FChildren must
  // not be read as the text order.
  FChildren.push_back(std::move(newChild));
  return child;
}

std::unique_ptr<TRTFNode> TRTFGroup::TakeOwned(TRTFNode* aChild) {
  // Searched from the back, where recently added children are.
  const auto found = std::find_if(FChildren.rbegin(), FChildren.rend(),
                                  [aChild](const std::unique_ptr<TRTFNode>& c) { return c.get() == aChild; });
  if (found == FChildren.rend()) return nullptr;
  std::unique_ptr<TRTFNode> owned = std::move(*found);
  // A reverse iterator's base lies one past its element. With three children and the middle one
  // found, found.base() is index 2 and next(found).base() is index 1, the one to erase.
  FChildren.erase(std::next(found).base());
  return owned;
}

// The child must belong to this group. Its own links are cleared last, after the neighbours were
// joined through them.
void TRTFGroup::Unlink(TRTFNode* aChild) {
  if (aChild->FPreviousSibling) {
    aChild->FPreviousSibling->FNextSibling = aChild->FNextSibling;
  } else {
    FFirstChild = aChild->FNextSibling;
  }
  if (aChild->FNextSibling) {
    aChild->FNextSibling->FPreviousSibling = aChild->FPreviousSibling;
  } else {
    FLastChild = aChild->FPreviousSibling;
  }
  aChild->FPreviousSibling = nullptr;
  aChild->FNextSibling = nullptr;
  aChild->FParentNode = nullptr;
  // The classification stays; the group only stops naming a node it no longer owns.
  if (FFirstCW == aChild) FFirstCW = nullptr;
  if (FFirstCS == aChild) FFirstCS = nullptr;
}

std::unique_ptr<TRTFNode> TRTFGroup::removeChild(TRTFNode* oldChild) {
  if (!oldChild || oldChild->FParentNode != this) return nullptr;
  // The local pointer keeps the node alive while Unlink still reads its links.
  std::unique_ptr<TRTFNode> owned = TakeOwned(oldChild);
  Unlink(oldChild);
  return owned;
}

std::unique_ptr<TRTFNode> TRTFGroup::replaceChild(std::unique_ptr<TRTFNode> newChild, TRTFNode* oldChild) {
  if (!newChild || !oldChild || oldChild->FParentNode != this) return nullptr;
  // Inserted first, while the old child still marks the place. The checks above matter here: a
  // null oldChild would make insertBefore append.
  insertBefore(std::move(newChild), oldChild);
  return removeChild(oldChild);
}

// Taking the first child each time keeps the order, and NewFather classifies itself by what
// arrives. It must be another group: moved into itself, the list would never become empty.
void TRTFGroup::MoveChildren(TRTFGroup& NewFather) {
  while (FFirstChild) NewFather.appendChild(removeChild(FFirstChild));
}

QString TRTFGroup::GetAsRTFString() const {
  QString text = QStringLiteral("{");
  std::vector<const TRTFGroup*> open;
  const TRTFNode* node = FFirstChild;
  for (;;) {
    // A loop, because several groups can end at one point: in {a{b{c}}} two closing braces follow
    // c before the outermost one is returned.
    while (!node) {
      if (open.empty()) return text + u'}';
      text += u'}';
      node = open.back()->nextSibling();
      open.pop_back();
    }
    if (node->IsGroup()) {
      text += u'{';
      // An empty group is pushed too; its null first child closes it in the next round, giving
      // "{}".
      open.push_back(static_cast<const TRTFGroup*>(node));
      node = open.back()->firstChild();
      continue;
    }
    text += node->GetAsRTFString();
    node = node->nextSibling();
  }
}

QString TRTFGroup::GetAsString() const {
  QString text;
  if (IsSilent(*this)) return text;
  std::vector<const TRTFGroup*> open;
  const TRTFNode* node = FFirstChild;
  for (;;) {
    while (!node) {
      if (open.empty()) return text;
      node = open.back()->nextSibling();
      open.pop_back();
    }
    if (node->IsGroup()) {
      const auto* group = static_cast<const TRTFGroup*>(node);
      // A silent or empty group is passed over by going on to its sibling.
      if (!IsSilent(*group) && group->firstChild()) {
        open.push_back(group);
        node = group->firstChild();
        continue;
      }
    } else {
      text += node->GetAsString();
    }
    node = node->nextSibling();
  }
}

void TRTFGroup::Process(TProcessingInfo& aProcessingInfo) {
  if (!FFirstChild) return;
  // The children work on a copy, so their changes do not reach the caller's record except through
  // LeaveGroup.
  TProcessingInfo inner = EnterGroup(*this, aProcessingInfo);
  ProcessChildren(inner);
  LeaveGroup(*this, inner, aProcessingInfo);
}

void TRTFGroup::ProcessChildren(TProcessingInfo& aProcessingInfo) {
  struct Frame {
    TRTFGroup* Group;
    TProcessingInfo Info;
  };
  std::vector<Frame> open;
  TProcessingInfo* current = &aProcessingInfo;
  TRTFNode* node = FFirstChild;
  for (;;) {
    while (!node) {
      if (open.empty()) return;
      // The record around the closing group is the frame below the top, or the caller's when just
      // one group is open.
      TProcessingInfo& outer = open.size() >= 2 ? open[open.size() - 2].Info : aProcessingInfo;
      LeaveGroup(*open.back().Group, open.back().Info, outer);
      node = open.back().Group->nextSibling();
      open.pop_back();
      current = open.empty() ? &aProcessingInfo : &open.back().Info;
    }
    if (node->IsGroup()) {
      auto* group = static_cast<TRTFGroup*>(node);
      if (group->firstChild()) {
        // Built before the push, since current may point into the vector and push_back may move
        // its elements; current is therefore set anew right after it.
        TProcessingInfo inner = EnterGroup(*group, *current);
        open.push_back({group, std::move(inner)});
        current = &open.back().Info;
        node = group->firstChild();
        continue;
      }
    } else {
      node->Process(*current);
    }
    node = node->nextSibling();
  }
}

void TRTFGroup::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  if (ConvertsItsChildren(*this)) ConvertChildren(aConvertingInfo, aFontDim);
}

void TRTFGroup::ConvertChildren(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  std::vector<const TRTFGroup*> open;
  const TRTFNode* node = FFirstChild;
  for (;;) {
    while (!node) {
      if (open.empty()) return;
      const TRTFGroup* done = open.back();
      open.pop_back();
      // Nothing after the \rtf group is written: its chain of siblings ends here.
      if (!done->IsRTFGroup()) node = done->nextSibling();
    }
    if (node->IsGroup()) {
      const auto* group = static_cast<const TRTFGroup*>(node);
      if (ConvertsItsChildren(*group)) {
        open.push_back(group);
        node = group->firstChild();
        continue;
      }
      // A skipped \rtf group, such as a starred one, ends its chain of siblings as well.
      node = group->IsRTFGroup() ? nullptr : group->nextSibling();
      continue;
    }
    // The state carries on from group to group without a copy; each node compares its own record
    // with it, so tags can span group borders.
    node->ConvertToHTML(aConvertingInfo, aFontDim);
    node = node->nextSibling();
  }
}
