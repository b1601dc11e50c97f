#pragma once
// The DOM inspector's launcher as a document reaches it, without a window: it
// keeps the copies of the trees and node details handed over, hands out the path
// and the node identity the test chose as the window would, and posts the replies
// to a real window (the test host's), where they are recorded. Any thread.
#include <QList>
#include <atomic>
#include <memory>
#include <mutex>

#include "html/document/uDocumentInspector.h"
#include "html/document/uInspectorNodeDetails.h"
#include "html/document/uInspectorTreeItem.h"

class TInspectorReceiverDouble : public IDocumentInspectorReceiver {
 public:
  explicit TInspectorReceiverDouble(win::HWND aWindow) : FWindow(aWindow) {}

  bool CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) override;
  bool CopyNodeInfo(const TInspectorNodeDetails& aInfo) override;
  bool CopyPathArray(QList<qint32>& aPathArray) override;
  bool CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) override;
  bool PostInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;

  // The path waits until a document takes it, once.
  void ChoosePath(const QList<qint32>& aPath);
  void ChooseNode(qint32 aInternalID, qint32 aLineID, float aLeft);
  // The last copies handed over; nullptr for none.
  std::unique_ptr<TInspectorTreeItem> TakeTree();
  std::unique_ptr<TInspectorNodeDetails> TakeNodeInfo();
  // A window that is not showing takes nothing and hands out nothing.
  std::atomic<bool> Showing{true};

 private:
  const win::HWND FWindow;
  std::mutex FLock;  // guards everything below
  std::unique_ptr<TInspectorTreeItem> FTree;
  std::unique_ptr<TInspectorNodeDetails> FNodeInfo;
  QList<qint32> FPath;
  bool FNodeChosen = false;
  qint32 FInternalID = 0;
  qint32 FLineID = 0;
  float FLeft = 0.0f;
};
