#pragma once
// One entry of a directory tree: the root, a drive, a folder or a file, of the
// local disk or of the FTP server. Each directory explorer keeps its own tree of
// these as its model; the FTP thread and the local listing thread hand listings
// over as flat lists of unparented nodes. A node has no lock of its own: whoever
// holds a tree guards it.
#include <QString>
#include <QtGlobal>

#include "foundation/uEnums.h"
#include "foundation/uFastList.h"
#include "foundation/uRecordTypes.h"

// The node's own attribute bits (Attr).
constexpr quint32 FILE_NODE_READONLY = 0x0001;
constexpr quint32 FILE_NODE_HIDDEN = 0x0002;
constexpr quint32 FILE_NODE_SYSTEM = 0x0004;
constexpr quint32 FILE_NODE_VOLUME = 0x0008;
constexpr quint32 FILE_NODE_FOLDER = 0x0010;
constexpr quint32 FILE_NODE_ARCHIVE = 0x0020;
constexpr quint32 FILE_NODE_NORMAL = 0x0040;
constexpr quint32 FILE_NODE_TEMPORARY = 0x0080;
constexpr quint32 FILE_NODE_LINK = 0x0100;
constexpr quint32 FILE_NODE_COMPRESSED = 0x0200;
constexpr quint32 FILE_NODE_ENCRYPTED = 0x0400;
constexpr quint32 FILE_NODE_VIRTUAL = 0x0800;
constexpr quint32 FILE_NODE_BLOCK_DEVICE = 0x1000;
constexpr quint32 FILE_NODE_CHAR_DEVICE = 0x2000;
constexpr quint32 FILE_NODE_FIFO = 0x4000;
constexpr quint32 FILE_NODE_SOCKET = 0x8000;

// The item types of a remote listing entry.
enum TIdDirItemType {
  ditDirectory,
  ditFile,
  ditSymbolicLink,
  ditSymbolicLinkDir,
  ditBlockDev,
  ditCharDev,
  ditFIFO,
  ditSocket,
};

class TFileInfoNode {
 public:
  // The node is not added to aParent's children: the caller appends it.
  TFileInfoNode(quint32 aID, TFileInfoNode* aParent);
  TFileInfoNode(const TFileInfoNode&) = delete;
  TFileInfoNode& operator=(const TFileInfoNode&) = delete;
  // Frees the whole subtree.
  ~TFileInfoNode();

  TFileInfoNode* ParentNode() const { return FParentNode; }
  // Owned: every node in it is freed with this node.
  TFastList<TFileInfoNode>& ChildNodes() { return FChildNodes; }
  const TFastList<TFileInfoNode>& ChildNodes() const { return FChildNodes; }

  QString Name;
  TDateTime Date = 0;  // modification time; 0 when the source gives none
  qint64 Size = 0;
  quint32 Attr = 0;
  bool Updated = false;  // the folder's children have been listed into the tree

  quint32 ID() const { return FID; }
  bool HasChildren() const { return FChildNodes.Count() > 0; }
  bool IsFolder() const { return (Attr & FILE_NODE_FOLDER) != 0; }
  void SetIsFolder(bool aValue);
  bool IsRoot() const { return FParentNode == nullptr; }
  // Every direct child of the root counts as a drive, whatever its attributes.
  bool IsDrive() const { return FParentNode != nullptr && FParentNode->IsRoot(); }
  bool IsFile() const { return !IsFolder() && !IsDrive() && !IsRoot(); }
  int ChildDirCount() const;
  int ChildFileCount() const;

  // Frees every child; the list stays.
  void DestroyChildren();
  // Sorts the direct children by the first column order that is not hoNone: the
  // name (code unit order), the size, the date. All hoNone leave the order.
  void SortChildren(THeaderOrder aHeaderOrder1, THeaderOrder aHeaderOrder2, THeaderOrder aHeaderOrder3);
  // Add the node bits of a file's attributes (the Windows attribute bits) or of
  // a remote item type; they only ever add.
  void SetLocalAttributes(qint32 aAttr);
  void SetRemoteAttributes(int aAttr);

 private:
  TFileInfoNode* const FParentNode;
  const quint32 FID;
  TFastList<TFileInfoNode> FChildNodes;
};
