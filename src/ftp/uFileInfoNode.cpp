/*
 * Implements a tree entry that owns its children, counts and sorts them, and translates source
 * attributes into its own bits. The folder bit in Attr drives IsFolder, and through it
 * ChildDirCount and ChildFileCount, so a node's attributes must be set before its parent's counts
 * mean anything. Sorting rearranges one level only. Nothing here locks, so a tree must not change
 * while another thread reads it.
 */
#include "ftp/uFileInfoNode.h"

namespace {

// Windows file attribute bits and the node bit each becomes; the others
// (device, sparse file, offline, not content indexed) have none.
struct TAttrMapping {
  qint32 Local;
  quint32 Node;
};
// The two columns part after 0x20, so bits cannot be copied straight across: a local 0x410 (folder
// and link) becomes 0x110, while 0x400 in a node means encrypted.
constexpr TAttrMapping kLocalAttributes[] = {
    {0x1, FILE_NODE_READONLY},      {0x2, FILE_NODE_HIDDEN},    {0x4, FILE_NODE_SYSTEM},
    {0x8, FILE_NODE_VOLUME},        {0x10, FILE_NODE_FOLDER},   {0x20, FILE_NODE_ARCHIVE},
    {0x80, FILE_NODE_NORMAL},       {0x100, FILE_NODE_TEMPORARY}, {0x400, FILE_NODE_LINK},
    {0x800, FILE_NODE_COMPRESSED},  {0x4000, FILE_NODE_ENCRYPTED}, {0x10000, FILE_NODE_VIRTUAL},
};

template <class T>
int Compare(const T& aLeft, const T& aRight) {
  return aLeft < aRight ? -1 : (aRight < aLeft ? 1 : 0);
}

}  // namespace

TFileInfoNode::TFileInfoNode(quint32 aID, TFileInfoNode* aParent) : FParentNode(aParent), FID(aID) {}

// Each freed child runs this destructor in turn, so the recursion goes as deep as the tree.
TFileInfoNode::~TFileInfoNode() { FChildNodes.ClearAndFree(); }

void TFileInfoNode::SetIsFolder(bool aValue) {
  if (aValue)
    Attr |= FILE_NODE_FOLDER;
  else
    Attr &= ~FILE_NODE_FOLDER;
}

int TFileInfoNode::ChildDirCount() const {
  int Count = 0;
  for (int I = 0; I < FChildNodes.Count(); ++I)
    if (FChildNodes[I]->IsFolder()) ++Count;
  return Count;
}

// Whatever lacks the folder bit counts as a file here, including devices, sockets and plain links.
int TFileInfoNode::ChildFileCount() const { return FChildNodes.Count() - ChildDirCount(); }

void TFileInfoNode::DestroyChildren() {
  if (FChildNodes.Count() > 0) FChildNodes.ClearAndFree();
}

void TFileInfoNode::SortChildren(THeaderOrder aHeaderOrder1, THeaderOrder aHeaderOrder2,
                                 THeaderOrder aHeaderOrder3) {
  if (FChildNodes.Count() < 2) return;
  int Key = 0;
  THeaderOrder Order = THeaderOrder::hoNone;
  // Key becomes the position of the first active column: hoNone, hoDown, hoUp gives Key 2 and a
  // descending sort by size, and the third order is ignored.
  for (const THeaderOrder Candidate : {aHeaderOrder1, aHeaderOrder2, aHeaderOrder3}) {
    ++Key;
    if (Candidate != THeaderOrder::hoNone) {
      Order = Candidate;
      break;
    }
  }
  if (Order == THeaderOrder::hoNone) return;
  const int Sign = Order == THeaderOrder::hoDown ? -1 : 1;
  FChildNodes.Sort([Key, Sign](const TFileInfoNode* aLeft, const TFileInfoNode* aRight) {
    int Result = 0;
    switch (Key) {
      // QString compares by UTF-16 code unit, the shorter of two prefixes first.
      case 1: Result = QString::compare(aLeft->Name, aRight->Name, Qt::CaseSensitive); break;
      case 2: Result = Compare(aLeft->Size, aRight->Size); break;
      default: Result = Compare(aLeft->Date, aRight->Date); break;
    }
    return Result * Sign;
  });
}

void TFileInfoNode::SetLocalAttributes(qint32 aAttr) {
  for (const TAttrMapping& Mapping : kLocalAttributes)
    if ((aAttr & Mapping.Local) != 0) Attr |= Mapping.Node;
}

void TFileInfoNode::SetRemoteAttributes(int aAttr) {
  switch (aAttr) {
    case ditDirectory: Attr |= FILE_NODE_FOLDER; break;
    case ditFile: Attr |= FILE_NODE_ARCHIVE; break;
    case ditSymbolicLink: Attr |= FILE_NODE_LINK; break;
    // Both bits are set, so IsFolder() holds and the link counts among the directories; a plain
    // ditSymbolicLink does not.
    case ditSymbolicLinkDir: Attr |= FILE_NODE_FOLDER | FILE_NODE_LINK; break;
    case ditBlockDev: Attr |= FILE_NODE_BLOCK_DEVICE; break;
    case ditCharDev: Attr |= FILE_NODE_CHAR_DEVICE; break;
    case ditFIFO: Attr |= FILE_NODE_FIFO; break;
    case ditSocket: Attr |= FILE_NODE_SOCKET; break;
    default: break;
  }
}
