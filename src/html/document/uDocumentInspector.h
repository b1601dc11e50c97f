#pragma once
// The exchange between a document and the DOM inspector window. The window posts
// EW_INSPECTOR_REQUEST_MSG (wParam the document id it inspects, lParam a request
// number) to the engine thread of the document; the document answers on that
// thread and, when it produced an answer, posts the request's reply to the window
// with wParam its own document id and lParam 0. List answers wait in the top
// document's result lists (TDocument::CopyDOMInspectorResultsToSL); trees and node
// details are handed over as objects through the receiver below.
#include <QList>
#include <QtGlobal>

#include "platform/win/WinTypes.h"

class TInspectorNodeDetails;
class TInspectorTreeItem;

// X(request number, request name, reply name, reply number), by request number.
#define QUILL_INSPECTOR_REQUESTS(X)                                       \
  X(1, INSPECT_HTML_TREE, DI_HTML_TREE_MSG, 0x81A0)                       \
  X(2, INSPECT_STATISTICS, DI_STATISTICS_MSG, 0x81A1)                     \
  X(3, INSPECT_RULE_SEARCH_TREE, DI_RULE_SEARCH_TREE_MSG, 0x81A2)         \
  X(4, INSPECT_RULE_PATH_TREE, DI_RULE_PATH_TREE_MSG, 0x81A3)             \
  X(5, INSPECT_RESOURCES, DI_RESOURCES_MSG, 0x81A4)                       \
  X(6, INSPECT_IMAGES, DI_IMAGES_MSG, 0x81A5)                             \
  X(7, INSPECT_RULE_PATH_DETAILS, DI_RULE_PATH_DETAILS_MSG, 0x81A6)       \
  X(8, INSPECT_RULE_SEARCH_DETAILS, DI_RULE_SEARCH_DETAILS_MSG, 0x81A7)   \
  X(9, INSPECT_NODE_DETAILS, DI_NODE_DETAILS_MSG, 0x81A8)

#define QUILL_INSPECTOR_REQUEST_NUMBER(Number, Request, Reply, ReplyNumber) constexpr qint32 Request = Number;
#define QUILL_INSPECTOR_REPLY_NUMBER(Number, Request, Reply, ReplyNumber) constexpr win::UINT Reply = ReplyNumber;
QUILL_INSPECTOR_REQUESTS(QUILL_INSPECTOR_REQUEST_NUMBER)
QUILL_INSPECTOR_REQUESTS(QUILL_INSPECTOR_REPLY_NUMBER)
#undef QUILL_INSPECTOR_REQUEST_NUMBER
#undef QUILL_INSPECTOR_REPLY_NUMBER

// The reply of a request number; 0 for a number that is no request.
constexpr win::UINT InspectorReplyMessage(qint32 aRequest) {
#define QUILL_INSPECTOR_REPLY_OF(Number, Request, Reply, ReplyNumber) \
  if (aRequest == (Number)) return Reply;
  QUILL_INSPECTOR_REQUESTS(QUILL_INSPECTOR_REPLY_OF)
#undef QUILL_INSPECTOR_REPLY_OF
  return 0;
}

// The inspector window as a document reaches it: its launcher implements this and
// the document's panel hands it out (IDocumentComponent::InspectorReceiver) as a
// shared pointer, which the document holds for the whole of one hand-over. The
// implementation must stay safe to call while its window closes or is freed on
// the main thread meanwhile: it answers false then. Called on engine threads; each
// call takes only the window's own short locks.
class IDocumentInspectorReceiver {
 public:
  virtual ~IDocumentInspectorReceiver() = default;
  // The window replaces its tree by a deep copy of aSrcRootTreeItem; false without
  // a showing window.
  [[nodiscard]] virtual bool CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) = 0;
  // The window replaces its node details by a deep copy of aInfo; false without a
  // showing window or when the copy failed.
  [[nodiscard]] virtual bool CopyNodeInfo(const TInspectorNodeDetails& aInfo) = 0;
  // The path of the CSS tree item the user chose last goes to aPathArray and is
  // forgotten; false (aPathArray unchanged) without a showing window or a path.
  [[nodiscard]] virtual bool CopyPathArray(QList<qint32>& aPathArray) = 0;
  // The identity of the node chosen in the window; false without a showing window.
  [[nodiscard]] virtual bool CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) = 0;
  // Posts a reply to the window's handle; false without a window handle or when
  // the post failed. Whether the window is showing is not asked.
  [[nodiscard]] virtual bool PostInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;
};
