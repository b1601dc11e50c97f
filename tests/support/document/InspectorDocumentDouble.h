#pragma once
// A document and its panel as the DOM inspector window sees them: the window's
// requests go to an engine thread of the double, which answers them as a
// document does (trees and node details handed to the receiver, list answers
// kept for the window to take, a reply posted for each), from a small scripted
// page. Tests script the page, read the requests in order and the node the
// document highlights, and can keep further threads handing over trees and
// details on their own.
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "html/document/uDocumentInspector.h"
#include "html/panel/uDOMInspectorLinks.h"

class TInspectorTreeItem;

// One item of a scripted tree: its caption, identity and children.
struct TScriptedTreeItem {
  QString Caption;
  qint32 InternalID = -2;
  qint32 LineID = -2;
  float Left = 0.0F;
  std::vector<TScriptedTreeItem> Children;
};

// A scripted node's details: its heading and one property line per entry.
struct TScriptedNode {
  qint32 InternalID = -2;
  qint32 LineID = -2;
  float Left = 0.0F;
  QString Heading;
  QStringList Names;
  QStringList Values;
};

class TInspectorDocumentDouble : public IDOMInspectorPanel {
 public:
  using TReceiverSource = std::function<std::shared_ptr<IDocumentInspectorReceiver>()>;

  TInspectorDocumentDouble(qint32 aDocID, TReceiverSource aReceiver);
  ~TInspectorDocumentDouble() override;
  TInspectorDocumentDouble(const TInspectorDocumentDouble&) = delete;
  TInspectorDocumentDouble& operator=(const TInspectorDocumentDouble&) = delete;

  // --- IDOMInspectorPanel (main thread)
  void SendInspectorRequest(qint32 aDocID, int aRequest) override;
  bool CopyInspectorResults(qint32 aDocID, QStringList& aNames, QStringList& aValues) override;
  void DeselectNode() override;

  // The page, scripted before the requests come (the engine thread reads it).
  void SetPage(TScriptedTreeItem aHTMLTree, std::vector<TScriptedNode> aNodes);
  TScriptedTreeItem RuleSearchTree;
  TScriptedTreeItem RulePathTree;
  QStringList Resources;
  QStringList Images;
  QStringList StatisticsNames;
  QStringList StatisticsValues;

  // The requests in the order the engine thread took them ("1", "5", ...).
  QStringList Requests() const;
  // The details answers by the path the window handed over ("8 [0, 1]").
  QStringList PathRequests() const;
  // Waits until the engine thread has answered everything queued so far.
  void WaitIdle();
  // The node the document highlights; InternalID -2 for none.
  TScriptedNode Highlighted() const;

  // Further engine threads that hand the page's tree and details to the
  // receiver and post replies, over and over, until StopHandOvers.
  void StartHandOvers(int aThreads);
  void StopHandOvers();
  int HandOvers() const { return FHandOvers.load(); }

 private:
  void EngineThread();
  void Answer(int aRequest);
  std::unique_ptr<TInspectorTreeItem> BuildTree(const TScriptedTreeItem& aScript) const;
  bool HandOverDetails(IDocumentInspectorReceiver& aReceiver);
  void StoreResults(const QStringList& aNames, const QStringList& aValues);

  const qint32 FDocID;
  const TReceiverSource FReceiver;
  // Guards the queue, the page, the results, the logs and the highlight.
  mutable std::mutex FLock;
  std::condition_variable FWake;
  std::deque<int> FQueue;
  bool FBusy = false;
  bool FStopping = false;
  TScriptedTreeItem FHTMLTree;
  std::vector<TScriptedNode> FNodes;
  QStringList FNames;
  QStringList FValues;
  QStringList FRequests;
  QStringList FPathRequests;
  TScriptedNode FHighlighted;
  std::thread FThread;
  std::atomic<bool> FHammer{false};
  std::atomic<int> FHandOvers{0};
  std::vector<std::thread> FHammers;
};
