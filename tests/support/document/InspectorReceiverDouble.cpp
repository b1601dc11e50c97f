/*
 * Keeps deep copies of what a document hands over until the test takes them, and gives out the
 * path and node the test chose. The hand-over methods return false while Showing is off, and one
 * lock guards the stored data between the document's threads and the test's.
 */
#include "InspectorReceiverDouble.h"

#include "platform/win/Messages.h"

bool TInspectorReceiverDouble::CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) {
  if (!Showing.load()) return false;
  // Copied before locking, so the lock covers just the pointer swap.
  std::unique_ptr<TInspectorTreeItem> copy = aSrcRootTreeItem.CopyTree();
  const std::lock_guard lock(FLock);
  FTree = std::move(copy);
  return true;
}

bool TInspectorReceiverDouble::CopyNodeInfo(const TInspectorNodeDetails& aInfo) {
  if (!Showing.load()) return false;
  auto copy = std::make_unique<TInspectorNodeDetails>();
  // A failed copy leaves the previously stored details untouched.
  if (!copy->CopyInfo(&aInfo)) return false;
  const std::lock_guard lock(FLock);
  FNodeInfo = std::move(copy);
  return true;
}

bool TInspectorReceiverDouble::CopyPathArray(QList<qint32>& aPathArray) {
  const std::lock_guard lock(FLock);
  if (!Showing.load() || FPath.isEmpty()) return false;
  // Taking the path empties it, so the next call fails until ChoosePath is called again; a chosen
  // node, by contrast, can be read repeatedly.
  aPathArray = std::exchange(FPath, {});
  return true;
}

bool TInspectorReceiverDouble::CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) {
  const std::lock_guard lock(FLock);
  if (!Showing.load() || !FNodeChosen) return false;
  aInternalID = FInternalID;
  aLineID = FLineID;
  aLeft = FLeft;
  return true;
}

bool TInspectorReceiverDouble::PostInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return FWindow != 0 && win::PostMessage(FWindow, aMsg, aWParam, aLParam);
}

void TInspectorReceiverDouble::ChoosePath(const QList<qint32>& aPath) {
  const std::lock_guard lock(FLock);
  FPath = aPath;
}

void TInspectorReceiverDouble::ChooseNode(qint32 aInternalID, qint32 aLineID, float aLeft) {
  const std::lock_guard lock(FLock);
  FNodeChosen = true;
  FInternalID = aInternalID;
  FLineID = aLineID;
  FLeft = aLeft;
}

std::unique_ptr<TInspectorTreeItem> TInspectorReceiverDouble::TakeTree() {
  const std::lock_guard lock(FLock);
  // Moving out leaves nullptr behind until the next hand-over.
  return std::move(FTree);
}

std::unique_ptr<TInspectorNodeDetails> TInspectorReceiverDouble::TakeNodeInfo() {
  const std::lock_guard lock(FLock);
  return std::move(FNodeInfo);
}
