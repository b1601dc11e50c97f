#pragma once
// The DOM a render host visits: a snapshot the browser side sends with the frame, as
// a JSON tree whose nodes hold "type" ("document", "element", "text", "comment"),
// "tag", "attributes" (an object), "text", "children" and, for an element laid out on
// a real page, its "bounds" ([x, y, width, height]). Beside the document a snapshot
// may name the focused element by its "focused" path (child indices from the
// document down). A snapshot is read bounded: at most CMaxDomDepth deep and
// CMaxDomNodes nodes.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_dom.h"

namespace cef {

constexpr int CMaxDomDepth = 256;
constexpr int CMaxDomNodes = 200000;

struct TDomNodeData {
  cef_dom_node_type_t Type = DOM_NODE_TYPE_UNSUPPORTED;
  QString Tag;    // lower case, elements only
  QString Value;  // the text of text and comment nodes
  QList<QPair<QString, QString>> Attributes;
  cef_rect_t Bounds{};  // none (all 0) unless the page laid the element out
  std::vector<std::unique_ptr<TDomNodeData>> Children;
  TDomNodeData* Parent = nullptr;
  size_t Index = 0;  // among the parent's children
};

struct TDomTree {
  QString Url;
  std::unique_ptr<TDomNodeData> Root;  // the document node
  TDomNodeData* Focused = nullptr;
  // Guards the tree's values and attributes: visitors may change them on the
  // renderer thread while a node object is read elsewhere.
  std::mutex Lock;
};

// The snapshot's tree ({"url": ..., "document": node}); null when the text is no
// snapshot or goes beyond the bounds.
[[nodiscard]] std::shared_ptr<TDomTree> ReadDomSnapshot(const QByteArray& aJson, QString& aError);
[[nodiscard]] std::shared_ptr<TDomTree> ReadDomSnapshot(const QJsonObject& aSnapshot, QString& aError);
// The node a path of child indices leads to from aRoot; null for anything but an array
// of at most CMaxDomDepth indices that all exist.
[[nodiscard]] TDomNodeData* NodeAtPath(TDomNodeData* aRoot, const QJsonValue& aPath);

// New structures (one reference each) over a tree's node or document.
[[nodiscard]] cef_domnode_t* NewDomNode(const std::shared_ptr<TDomTree>& aTree, TDomNodeData* aNode);
[[nodiscard]] cef_domdocument_t* NewDomDocument(const std::shared_ptr<TDomTree>& aTree);

// The first element whose "id" attribute is aId, or null.
[[nodiscard]] TDomNodeData* FindElementById(TDomNodeData* aFrom, const QString& aId);
// The markup of a node and what it holds; the text its elements hold.
[[nodiscard]] QString MarkupOf(const TDomNodeData& aNode);
[[nodiscard]] QString InnerTextOf(const TDomNodeData& aNode);

}  // namespace cef
