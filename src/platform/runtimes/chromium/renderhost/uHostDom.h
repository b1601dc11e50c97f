#pragma once
// The DOM a render host visits: a snapshot the browser side sends with the frame, as
// a JSON tree whose nodes hold "type" ("document", "element", "text", "comment"),
// "tag", "attributes" (an object), "text" and "children". A snapshot is read
// bounded: at most CMaxDomDepth deep and CMaxDomNodes nodes.
#include <QByteArray>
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

// New structures (one reference each) over a tree's node or document.
[[nodiscard]] cef_domnode_t* NewDomNode(const std::shared_ptr<TDomTree>& aTree, TDomNodeData* aNode);
[[nodiscard]] cef_domdocument_t* NewDomDocument(const std::shared_ptr<TDomTree>& aTree);

// The first element whose "id" attribute is aId, or null.
[[nodiscard]] TDomNodeData* FindElementById(TDomNodeData* aFrom, const QString& aId);
// The markup of a node and what it holds; the text its elements hold.
[[nodiscard]] QString MarkupOf(const TDomNodeData& aNode);
[[nodiscard]] QString InnerTextOf(const TDomNodeData& aNode);

}  // namespace cef
