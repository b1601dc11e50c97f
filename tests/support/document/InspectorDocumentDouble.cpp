/*
 * Answers inspector requests on a thread of its own, from a scripted page. A request is queued on
 * the caller's thread, taken by the engine thread and turned into a tree, node details or stored
 * lists, after which a reply message is posted through the receiver. Extra threads can run the
 * same answering code in a loop to put load on the receiver. One mutex guards the shared state and
 * is released before calls into the receiver, while one condition variable serves both new work
 * and idleness.
 */
#include "InspectorDocumentDouble.h"

#include <algorithm>
#include <utility>

#include "html/document/uInspectorNodeDetails.h"
#include "html/document/uInspectorTreeItem.h"

// FThread is declared after the lock, the queue and the page, so these exist before the engine
// thread starts to use them. Keep that order when adding members the thread reads.
TInspectorDocumentDouble::TInspectorDocumentDouble(qint32 aDocID, TReceiverSource aReceiver)
    : FDocID(aDocID), FReceiver(std::move(aReceiver)), FThread([this] { EngineThread(); }) {}

TInspectorDocumentDouble::~TInspectorDocumentDouble() {
  // The extra threads use the same members, so they end first. Requests still queued are dropped,
  // because the engine thread tests FStopping before it takes the next one.
  StopHandOvers();
  {
    const std::lock_guard lock(FLock);
    FStopping = true;
  }
  FWake.notify_all();
  FThread.join();
}

void TInspectorDocumentDouble::SetPage(TScriptedTreeItem aHTMLTree, std::vector<TScriptedNode> aNodes) {
  const std::lock_guard lock(FLock);
  FHTMLTree = std::move(aHTMLTree);
  FNodes = std::move(aNodes);
}

void TInspectorDocumentDouble::SendInspectorRequest(qint32 aDocID, int aRequest) {
  // A document only answers for its own id (frames are not scripted here).
  if (aDocID != FDocID) return;
  {
    const std::lock_guard lock(FLock);
    FQueue.push_back(aRequest);
  }
  // Wakes all waiters since WaitIdle sleeps on the same condition variable; waking just one could
  // pick that waiter and leave the request lying.
  FWake.notify_all();
}

bool TInspectorDocumentDouble::CopyInspectorResults(qint32 aDocID, QStringList& aNames, QStringList& aValues) {
  if (aDocID != FDocID) return false;
  const std::lock_guard lock(FLock);
  // The lists are moved out, so a second call before the next list answer still returns true but
  // yields empty lists.
  aNames = std::exchange(FNames, {});
  aValues = std::exchange(FValues, {});
  return true;
}

void TInspectorDocumentDouble::DeselectNode() {
  const std::lock_guard lock(FLock);
  FHighlighted = TScriptedNode{};
}

QStringList TInspectorDocumentDouble::Requests() const {
  const std::lock_guard lock(FLock);
  return FRequests;
}

QStringList TInspectorDocumentDouble::PathRequests() const {
  const std::lock_guard lock(FLock);
  return FPathRequests;
}

TScriptedNode TInspectorDocumentDouble::Highlighted() const {
  const std::lock_guard lock(FLock);
  return FHighlighted;
}

void TInspectorDocumentDouble::WaitIdle() {
  std::unique_lock lock(FLock);
  // An empty queue alone is not enough: the last request has left it while its answer is still
  // being made.
  FWake.wait(lock, [this] { return FQueue.empty() && !FBusy; });
}

void TInspectorDocumentDouble::EngineThread() {
  std::unique_lock lock(FLock);
  for (;;) {
    FWake.wait(lock, [this] { return FStopping || !FQueue.empty(); });
    if (FStopping) return;
    const int request = FQueue.front();
    FQueue.pop_front();
    // Set under the same lock as the removal from the queue, so WaitIdle cannot see an empty queue
    // and an idle thread in between.
    FBusy = true;
    FRequests << QString::number(request);
    // Answer takes FLock itself, and the mutex is not recursive, so holding it here would
    // deadlock.
    lock.unlock();
    Answer(request);
    lock.lock();
    FBusy = false;
    FWake.notify_all();
  }
}

std::unique_ptr<TInspectorTreeItem> TInspectorDocumentDouble::BuildTree(const TScriptedTreeItem& aScript) const {
  auto item = std::make_unique<TInspectorTreeItem>(aScript.Caption, aScript.InternalID, aScript.LineID, aScript.Left);
  for (const TScriptedTreeItem& child : aScript.Children) item->appendChild(BuildTree(child));
  return item;
}

void TInspectorDocumentDouble::StoreResults(const QStringList& aNames, const QStringList& aValues) {
  const std::lock_guard lock(FLock);
  FNames = aNames;
  FValues = aValues;
}

// Asks the receiver which node is chosen, fills the details from the matching scripted node and
// hands them back. Returns false, and so causes no reply, when nothing is chosen, no node matches
// or the receiver refuses the details.
bool TInspectorDocumentDouble::HandOverDetails(IDocumentInspectorReceiver& aReceiver) {
  qint32 internalID = -2;
  qint32 lineID = -2;
  float left = 0.0F;
  if (!aReceiver.CopySelectedData(internalID, lineID, left)) return false;
  TInspectorNodeDetails details;
  {
    const std::lock_guard lock(FLock);
    const auto node = std::find_if(FNodes.begin(), FNodes.end(), [&](const TScriptedNode& aNode) {
      // All three values must match, Left exactly and without tolerance, so a test has to choose
      // the very number it scripted.
      return aNode.InternalID == internalID && aNode.LineID == lineID && aNode.Left == left;
    });
    if (node == FNodes.end()) return false;
    details.NodeNamePanelCaption = node->Heading;
    details.NodeNamesSL = node->Names;
    details.NodeValuesSL = node->Values;
    details.SpecifiedNamesSL = details.ComputedNamesSL = details.UsedNamesSL = details.ActualNamesSL =
        QStringList{QStringLiteral("display")};
    details.SpecifiedValuesSL = details.ComputedValuesSL = details.UsedValuesSL = details.ActualValuesSL =
        QStringList{QStringLiteral("block")};
    details.InlineNamesSL = QStringList{QStringLiteral("color")};
    details.InlineValuesSL = QStringList{QStringLiteral("red")};
    auto rule = std::make_unique<TRuleInfo>();
    rule->Caption = QStringLiteral("div.note");
    rule->NamesSL = QStringList{QStringLiteral("margin-left")};
    rule->ValuesSL = QStringList{QStringLiteral("4px")};
    details.Rules.push_back(std::move(rule));
    // A selected rule that the rule tree no longer holds.
    details.Rules.push_back(nullptr);
    details.CoordCaption = QStringLiteral("8, 16 (8, 16)");
    details.DimensionsCaption = QStringLiteral("100 x 20 (100.00 x 20.00)");
    details.ExtDimensionCaption = QStringLiteral("120 x 40 (120.00 x 40.00)");
    // Marked before the hand-over, so the highlight stays even if the receiver then refuses the
    // details.
    FHighlighted = *node;
  }
  return aReceiver.CopyNodeInfo(details);
}

void TInspectorDocumentDouble::Answer(int aRequest) {
  // Held for the whole hand-over, as a document holds its panel's launcher.
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = FReceiver();
  if (!receiver) return;
  bool answered = false;
  switch (aRequest) {
    case INSPECT_HTML_TREE: {
      // Copied under the lock so that the tree is built and handed over without it, while SetPage
      // may already replace the page.
      TScriptedTreeItem script;
      {
        const std::lock_guard lock(FLock);
        script = FHTMLTree;
      }
      answered = receiver->CopyTree(*BuildTree(script));
      break;
    }
    case INSPECT_RULE_SEARCH_TREE:
      answered = receiver->CopyTree(*BuildTree(RuleSearchTree));
      break;
    case INSPECT_RULE_PATH_TREE:
      answered = receiver->CopyTree(*BuildTree(RulePathTree));
      break;
    case INSPECT_RESOURCES:
      StoreResults(Resources, {});
      answered = true;
      break;
    case INSPECT_IMAGES:
      StoreResults(Images, {});
      answered = true;
      break;
    case INSPECT_STATISTICS:
      StoreResults(StatisticsNames, StatisticsValues);
      answered = true;
      break;
    case INSPECT_RULE_PATH_DETAILS:
    case INSPECT_RULE_SEARCH_DETAILS: {
      QList<qint32> path;
      // The receiver may have no path to give; then nothing is logged or stored and no reply goes
      // out.
      if (!receiver->CopyPathArray(path)) break;
      QStringList steps;
      for (const qint32 step : path) steps << QString::number(step);
      // For the steps 2, 0 and 3 the text is the request number followed by " [2, 0, 3]".
      const QString text = QStringLiteral("%1 [%2]").arg(aRequest).arg(steps.join(QStringLiteral(", ")));
      {
        const std::lock_guard lock(FLock);
        FPathRequests << text;
      }
      StoreResults({QStringLiteral("path")}, {text});
      answered = true;
      break;
    }
    case INSPECT_NODE_DETAILS:
      answered = HandOverDetails(*receiver);
      break;
    default:
      break;
  }
  // Posted last, so the trees, details or lists are in place when the window handles the reply.
  // Requests that were not answered stay silent.
  if (answered) (void)receiver->PostInspectorMessage(InspectorReplyMessage(aRequest), FDocID, 0);
}

void TInspectorDocumentDouble::StartHandOvers(int aThreads) {
  FHammer.store(true);
  for (int i = 0; i < aThreads; ++i) {
    FHammers.emplace_back([this, i] {
      const int requests[] = {INSPECT_HTML_TREE, INSPECT_NODE_DETAILS, INSPECT_RULE_SEARCH_TREE,
                              INSPECT_RULE_PATH_DETAILS};
      // Each thread starts at its own index, so with two threads the first begins with the HTML
      // tree and the second with the node details. These calls bypass the queue: Requests and
      // WaitIdle don't see them.
      for (int turn = i; FHammer.load(); ++turn) {
        Answer(requests[turn % 4]);
        // Counts every turn, including those the receiver turned down.
        FHandOvers.fetch_add(1);
      }
    });
  }
}

void TInspectorDocumentDouble::StopHandOvers() {
  FHammer.store(false);
  // Joined before the clear, since destroying a running std::thread ends the program. A repeated
  // call finds the list empty and does nothing.
  for (std::thread& hammer : FHammers) hammer.join();
  FHammers.clear();
}
