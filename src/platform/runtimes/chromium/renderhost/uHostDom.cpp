#include "platform/runtimes/chromium/renderhost/uHostDom.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

cef_dom_node_type_t NodeTypeOf(const QString& aName) {
  if (aName == QLatin1String("element")) return DOM_NODE_TYPE_ELEMENT;
  if (aName == QLatin1String("text")) return DOM_NODE_TYPE_TEXT;
  if (aName == QLatin1String("comment")) return DOM_NODE_TYPE_COMMENT;
  if (aName == QLatin1String("document")) return DOM_NODE_TYPE_DOCUMENT;
  return DOM_NODE_TYPE_UNSUPPORTED;
}

// [x, y, width, height] in whole numbers that fit, the size not negative; else none.
cef_rect_t BoundsOf(const QJsonValue& aValue) {
  const QJsonArray values = aValue.toArray();
  if (values.size() != 4) return {};
  int numbers[4];
  for (qsizetype i = 0; i < 4; ++i) {
    const double number = values.at(i).toDouble(-1e18);
    if (number < -1e9 || number > 1e9 || number != static_cast<double>(static_cast<int>(number))) return {};
    numbers[i] = static_cast<int>(number);
  }
  if (numbers[2] < 0 || numbers[3] < 0) return {};
  return cef_rect_t{numbers[0], numbers[1], numbers[2], numbers[3]};
}

struct TSnapshotReader {
  int FNodes = 0;
  QString FError;

  std::unique_ptr<TDomNodeData> Node(const QJsonObject& aObject, int aDepth) {
    if (aDepth > CMaxDomDepth) {
      FError = QStringLiteral("the snapshot nests deeper than %1").arg(CMaxDomDepth);
      return nullptr;
    }
    if (++FNodes > CMaxDomNodes) {
      FError = QStringLiteral("the snapshot has more than %1 nodes").arg(CMaxDomNodes);
      return nullptr;
    }
    auto node = std::make_unique<TDomNodeData>();
    node->Type = NodeTypeOf(aObject.value(QLatin1String("type")).toString());
    if (node->Type == DOM_NODE_TYPE_UNSUPPORTED) {
      FError = QStringLiteral("a node of no known type");
      return nullptr;
    }
    node->Tag = aObject.value(QLatin1String("tag")).toString().toLower();
    node->Value = aObject.value(QLatin1String("text")).toString();
    const QJsonObject attributes = aObject.value(QLatin1String("attributes")).toObject();
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
      node->Attributes.append({it.key().toLower(), it.value().toString()});
    node->Bounds = BoundsOf(aObject.value(QLatin1String("bounds")));
    for (const QJsonValue child : aObject.value(QLatin1String("children")).toArray()) {
      auto childNode = Node(child.toObject(), aDepth + 1);
      if (!childNode) return nullptr;
      childNode->Parent = node.get();
      childNode->Index = node->Children.size();
      node->Children.push_back(std::move(childNode));
    }
    return node;
  }
};

QString Escaped(const QString& aText) { return aText.toHtmlEscaped(); }

TDomNodeData* FindElement(TDomNodeData* aFrom, const QString& aTag) {
  if (aFrom == nullptr) return nullptr;
  if (aFrom->Type == DOM_NODE_TYPE_ELEMENT && aFrom->Tag == aTag) return aFrom;
  for (const auto& child : aFrom->Children) {
    if (TDomNodeData* found = FindElement(child.get(), aTag)) return found;
  }
  return nullptr;
}

const QString* AttributeOf(const TDomNodeData& aNode, const QString& aName) {
  for (const auto& [name, value] : aNode.Attributes) {
    if (name == aName) return &value;
  }
  return nullptr;
}

bool IsFormControl(const TDomNodeData& aNode) {
  static const QStringList controls{"input", "select", "textarea", "button"};
  return aNode.Type == DOM_NODE_TYPE_ELEMENT && controls.contains(aNode.Tag);
}

struct TDomNodeObject : TRefCounted<TDomNodeObject, TLedgerType::DomNode> {
  cef_domnode_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::shared_ptr<TDomTree> FTree;
  TDomNodeData* const FNode;

  TDomNodeObject(std::shared_ptr<TDomTree> aTree, TDomNodeData* aNode) : FTree(std::move(aTree)), FNode(aNode) {}

  void InstallMembers() {
    using T = TDomNodeObject;
    FStruct.get_type = &TThunk<&T::GetType>::Callback;
    FStruct.is_text = &TThunk<&T::IsText>::Callback;
    FStruct.is_element = &TThunk<&T::IsElement>::Callback;
    FStruct.is_editable = &TThunk<&T::IsEditable>::Callback;
    FStruct.is_form_control_element = &TThunk<&T::IsFormControlElement>::Callback;
    FStruct.get_form_control_element_type = &TThunk<&T::GetFormControlElementType>::Callback;
    FStruct.is_same = &TThunk<&T::IsSame>::Callback;
    FStruct.get_name = &TThunk<&T::GetName>::Callback;
    FStruct.get_value = &TThunk<&T::GetValue>::Callback;
    FStruct.set_value = &TThunk<&T::SetValue>::Callback;
    FStruct.get_as_markup = &TThunk<&T::GetAsMarkup>::Callback;
    FStruct.get_document = &TThunk<&T::GetDocument>::Callback;
    FStruct.get_parent = &TThunk<&T::GetParent>::Callback;
    FStruct.get_previous_sibling = &TThunk<&T::GetPreviousSibling>::Callback;
    FStruct.get_next_sibling = &TThunk<&T::GetNextSibling>::Callback;
    FStruct.has_children = &TThunk<&T::HasChildren>::Callback;
    FStruct.get_first_child = &TThunk<&T::GetFirstChild>::Callback;
    FStruct.get_last_child = &TThunk<&T::GetLastChild>::Callback;
    FStruct.get_element_tag_name = &TThunk<&T::GetElementTagName>::Callback;
    FStruct.has_element_attributes = &TThunk<&T::HasElementAttributes>::Callback;
    FStruct.has_element_attribute = &TThunk<&T::HasElementAttribute>::Callback;
    FStruct.get_element_attribute = &TThunk<&T::GetElementAttribute>::Callback;
    FStruct.get_element_attributes = &TThunk<&T::GetElementAttributes>::Callback;
    FStruct.set_element_attribute = &TThunk<&T::SetElementAttribute>::Callback;
    FStruct.get_element_inner_text = &TThunk<&T::GetElementInnerText>::Callback;
    FStruct.get_element_bounds = &TThunk<&T::GetElementBounds>::Callback;
  }
  cef_domnode_t* Other(TDomNodeData* aNode) { return aNode != nullptr ? NewDomNode(FTree, aNode) : nullptr; }
  bool IsElementNode() const { return FNode->Type == DOM_NODE_TYPE_ELEMENT; }

  cef_dom_node_type_t GetType() { return FNode->Type; }
  int IsText() { return FNode->Type == DOM_NODE_TYPE_TEXT ? 1 : 0; }
  int IsElement() { return IsElementNode() ? 1 : 0; }
  int IsEditable() {
    const std::lock_guard lock(FTree->Lock);
    if (!IsElementNode()) return 0;
    if (FNode->Tag == QLatin1String("textarea")) return 1;
    if (FNode->Tag == QLatin1String("input")) {
      const QString* type = AttributeOf(*FNode, QStringLiteral("type"));
      static const QStringList notText{"button", "submit", "reset", "checkbox", "radio", "image", "hidden", "file"};
      return type == nullptr || !notText.contains(type->toLower()) ? 1 : 0;
    }
    const QString* editable = AttributeOf(*FNode, QStringLiteral("contenteditable"));
    return editable != nullptr && editable->compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 ? 1 : 0;
  }
  int IsFormControlElement() { return IsFormControl(*FNode) ? 1 : 0; }
  cef_string_userfree_t GetFormControlElementType() {
    const std::lock_guard lock(FTree->Lock);
    if (!IsFormControl(*FNode)) return NewUserFree(QString());
    if (FNode->Tag == QLatin1String("select"))
      return NewUserFree(AttributeOf(*FNode, QStringLiteral("multiple")) ? "select-multiple" : "select-one");
    if (FNode->Tag == QLatin1String("textarea")) return NewUserFree(QStringLiteral("textarea"));
    const QString* type = AttributeOf(*FNode, QStringLiteral("type"));
    const QString fallback = FNode->Tag == QLatin1String("button") ? "submit" : "text";
    return NewUserFree(type != nullptr && !type->isEmpty() ? type->toLower() : fallback);
  }
  int IsSame(cef_domnode_t* aThat) {
    TAdopted that(aThat);
    return aThat != nullptr && reinterpret_cast<TDomNodeObject*>(aThat)->FNode == FNode ? 1 : 0;
  }
  cef_string_userfree_t GetName() {
    switch (FNode->Type) {
      case DOM_NODE_TYPE_ELEMENT: return NewUserFree(FNode->Tag.toUpper());
      case DOM_NODE_TYPE_TEXT: return NewUserFree(QStringLiteral("#text"));
      case DOM_NODE_TYPE_COMMENT: return NewUserFree(QStringLiteral("#comment"));
      case DOM_NODE_TYPE_DOCUMENT: return NewUserFree(QStringLiteral("#document"));
      default: return NewUserFree(QString());
    }
  }
  cef_string_userfree_t GetValue() {
    const std::lock_guard lock(FTree->Lock);
    if (IsElementNode()) {
      const QString* value = AttributeOf(*FNode, QStringLiteral("value"));
      return NewUserFree(IsFormControl(*FNode) && value != nullptr ? *value : QString());
    }
    return NewUserFree(FNode->Value);
  }
  int SetValue(const cef_string_t* aValue) {
    const std::lock_guard lock(FTree->Lock);
    if (FNode->Type == DOM_NODE_TYPE_TEXT || FNode->Type == DOM_NODE_TYPE_COMMENT) {
      FNode->Value = ToQString(aValue);
      return 1;
    }
    if (!IsFormControl(*FNode)) return 0;
    SetAttribute(QStringLiteral("value"), ToQString(aValue));
    return 1;
  }
  cef_string_userfree_t GetAsMarkup() {
    const std::lock_guard lock(FTree->Lock);
    return NewUserFree(MarkupOf(*FNode));
  }
  cef_domdocument_t* GetDocument() { return NewDomDocument(FTree); }
  cef_domnode_t* GetParent() { return Other(FNode->Parent); }
  cef_domnode_t* GetPreviousSibling() {
    return FNode->Parent != nullptr && FNode->Index > 0 ? Other(FNode->Parent->Children[FNode->Index - 1].get())
                                                        : nullptr;
  }
  cef_domnode_t* GetNextSibling() {
    return FNode->Parent != nullptr && FNode->Index + 1 < FNode->Parent->Children.size()
               ? Other(FNode->Parent->Children[FNode->Index + 1].get())
               : nullptr;
  }
  int HasChildren() { return FNode->Children.empty() ? 0 : 1; }
  cef_domnode_t* GetFirstChild() { return FNode->Children.empty() ? nullptr : Other(FNode->Children.front().get()); }
  cef_domnode_t* GetLastChild() { return FNode->Children.empty() ? nullptr : Other(FNode->Children.back().get()); }
  cef_string_userfree_t GetElementTagName() { return NewUserFree(IsElementNode() ? FNode->Tag.toUpper() : QString()); }
  int HasElementAttributes() {
    const std::lock_guard lock(FTree->Lock);
    return IsElementNode() && !FNode->Attributes.isEmpty() ? 1 : 0;
  }
  int HasElementAttribute(const cef_string_t* aName) {
    const std::lock_guard lock(FTree->Lock);
    return IsElementNode() && AttributeOf(*FNode, ToQString(aName).toLower()) != nullptr ? 1 : 0;
  }
  cef_string_userfree_t GetElementAttribute(const cef_string_t* aName) {
    const std::lock_guard lock(FTree->Lock);
    const QString* value = IsElementNode() ? AttributeOf(*FNode, ToQString(aName).toLower()) : nullptr;
    return NewUserFree(value != nullptr ? *value : QString());
  }
  void GetElementAttributes(cef_string_map_t aMap) {
    const std::lock_guard lock(FTree->Lock);
    if (aMap != nullptr && IsElementNode()) aMap->FItems += FNode->Attributes;
  }
  void SetAttribute(const QString& aName, const QString& aValue) {
    for (auto& entry : FNode->Attributes) {
      if (entry.first == aName) {
        entry.second = aValue;
        return;
      }
    }
    FNode->Attributes.append({aName, aValue});
  }
  int SetElementAttribute(const cef_string_t* aName, const cef_string_t* aValue) {
    const QString name = ToQString(aName).toLower();
    if (!IsElementNode() || name.isEmpty()) return 0;
    const std::lock_guard lock(FTree->Lock);
    SetAttribute(name, ToQString(aValue));
    return 1;
  }
  cef_string_userfree_t GetElementInnerText() {
    const std::lock_guard lock(FTree->Lock);
    return NewUserFree(IsElementNode() ? InnerTextOf(*FNode) : QString());
  }
  // Only a real page's snapshot carries layout.
  cef_rect_t GetElementBounds() {
    const std::lock_guard lock(FTree->Lock);
    return IsElementNode() ? FNode->Bounds : cef_rect_t{};
  }
};

struct TDomDocumentObject : TRefCounted<TDomDocumentObject, TLedgerType::DomDocument> {
  cef_domdocument_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::shared_ptr<TDomTree> FTree;

  explicit TDomDocumentObject(std::shared_ptr<TDomTree> aTree) : FTree(std::move(aTree)) {}

  void InstallMembers() {
    using T = TDomDocumentObject;
    FStruct.get_type = &TThunk<&T::GetType>::Callback;
    FStruct.get_document = &TThunk<&T::GetDocument>::Callback;
    FStruct.get_body = &TThunk<&T::GetBody>::Callback;
    FStruct.get_head = &TThunk<&T::GetHead>::Callback;
    FStruct.get_title = &TThunk<&T::GetTitle>::Callback;
    FStruct.get_element_by_id = &TThunk<&T::GetElementById>::Callback;
    FStruct.get_focused_node = &TThunk<&T::GetFocusedNode>::Callback;
    FStruct.has_selection = &TThunk<&T::HasSelection>::Callback;
    FStruct.get_selection_start_offset = &TThunk<&T::GetSelectionStartOffset>::Callback;
    FStruct.get_selection_end_offset = &TThunk<&T::GetSelectionEndOffset>::Callback;
    FStruct.get_selection_as_markup = &TThunk<&T::GetSelectionAsMarkup>::Callback;
    FStruct.get_selection_as_text = &TThunk<&T::GetSelectionAsText>::Callback;
    FStruct.get_base_url = &TThunk<&T::GetBaseUrl>::Callback;
    FStruct.get_complete_url = &TThunk<&T::GetCompleteUrl>::Callback;
  }
  cef_domnode_t* NodeOrNull(TDomNodeData* aNode) { return aNode != nullptr ? NewDomNode(FTree, aNode) : nullptr; }

  cef_dom_document_type_t GetType() { return DOM_DOCUMENT_TYPE_HTML; }
  cef_domnode_t* GetDocument() { return NodeOrNull(FTree->Root.get()); }
  cef_domnode_t* GetBody() { return NodeOrNull(FindElement(FTree->Root.get(), QStringLiteral("body"))); }
  cef_domnode_t* GetHead() { return NodeOrNull(FindElement(FTree->Root.get(), QStringLiteral("head"))); }
  cef_string_userfree_t GetTitle() {
    const std::lock_guard lock(FTree->Lock);
    const TDomNodeData* title = FindElement(FTree->Root.get(), QStringLiteral("title"));
    return NewUserFree(title != nullptr ? InnerTextOf(*title).simplified() : QString());
  }
  cef_domnode_t* GetElementById(const cef_string_t* aId) {
    const QString id = ToQString(aId);
    const std::lock_guard lock(FTree->Lock);
    return id.isEmpty() ? nullptr : NodeOrNull(FindElementById(FTree->Root.get(), id));
  }
  cef_domnode_t* GetFocusedNode() { return NodeOrNull(FTree->Focused); }
  // A snapshot carries no selection.
  int HasSelection() { return 0; }
  int GetSelectionStartOffset() { return 0; }
  int GetSelectionEndOffset() { return 0; }
  cef_string_userfree_t GetSelectionAsMarkup() { return NewUserFree(QString()); }
  cef_string_userfree_t GetSelectionAsText() { return NewUserFree(QString()); }
  cef_string_userfree_t GetBaseUrl() { return NewUserFree(FTree->Url); }
  cef_string_userfree_t GetCompleteUrl(const cef_string_t* aPartial) {
    const QUrl resolved = QUrl(FTree->Url).resolved(QUrl(ToQString(aPartial)));
    return NewUserFree(resolved.isValid() ? resolved.toString() : QString());
  }
};

}  // namespace

std::shared_ptr<TDomTree> ReadDomSnapshot(const QByteArray& aJson, QString& aError) {
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(aJson, &parseError);
  if (!document.isObject()) {
    aError = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                          : QStringLiteral("the snapshot is no object");
    return nullptr;
  }
  return ReadDomSnapshot(document.object(), aError);
}

std::shared_ptr<TDomTree> ReadDomSnapshot(const QJsonObject& aSnapshot, QString& aError) {
  TSnapshotReader reader;
  auto tree = std::make_shared<TDomTree>();
  tree->Url = aSnapshot.value(QLatin1String("url")).toString();
  tree->Root = reader.Node(aSnapshot.value(QLatin1String("document")).toObject(), 0);
  if (!tree->Root || tree->Root->Type != DOM_NODE_TYPE_DOCUMENT) {
    aError = reader.FError.isEmpty() ? QStringLiteral("the snapshot holds no document") : reader.FError;
    return nullptr;
  }
  tree->Focused = NodeAtPath(tree->Root.get(), aSnapshot.value(QLatin1String("focused")));
  return tree;
}

TDomNodeData* NodeAtPath(TDomNodeData* aRoot, const QJsonValue& aPath) {
  if (!aPath.isArray() || aRoot == nullptr) return nullptr;
  const QJsonArray path = aPath.toArray();
  if (path.isEmpty() || path.size() > CMaxDomDepth) return nullptr;
  TDomNodeData* node = aRoot;
  for (const QJsonValue step : path) {
    const double index = step.toDouble(-1);
    if (index < 0 || index >= static_cast<double>(node->Children.size()) ||
        index != static_cast<double>(static_cast<size_t>(index)))
      return nullptr;
    node = node->Children[static_cast<size_t>(index)].get();
  }
  return node->Type == DOM_NODE_TYPE_ELEMENT ? node : nullptr;
}

cef_domnode_t* NewDomNode(const std::shared_ptr<TDomTree>& aTree, TDomNodeData* aNode) {
  return aTree && aNode != nullptr ? TDomNodeObject::Create(aTree, aNode) : nullptr;
}

cef_domdocument_t* NewDomDocument(const std::shared_ptr<TDomTree>& aTree) {
  return aTree ? TDomDocumentObject::Create(aTree) : nullptr;
}

TDomNodeData* FindElementById(TDomNodeData* aFrom, const QString& aId) {
  if (aFrom == nullptr) return nullptr;
  if (aFrom->Type == DOM_NODE_TYPE_ELEMENT) {
    const QString* id = AttributeOf(*aFrom, QStringLiteral("id"));
    if (id != nullptr && *id == aId) return aFrom;
  }
  for (const auto& child : aFrom->Children) {
    if (TDomNodeData* found = FindElementById(child.get(), aId)) return found;
  }
  return nullptr;
}

QString MarkupOf(const TDomNodeData& aNode) {
  QString markup;
  switch (aNode.Type) {
    case DOM_NODE_TYPE_TEXT: return Escaped(aNode.Value);
    case DOM_NODE_TYPE_COMMENT: return "<!--" + aNode.Value + "-->";
    case DOM_NODE_TYPE_ELEMENT:
      markup = '<' + aNode.Tag;
      for (const auto& [name, value] : aNode.Attributes) markup += ' ' + name + "=\"" + Escaped(value) + '"';
      markup += '>';
      break;
    default:
      break;
  }
  for (const auto& child : aNode.Children) markup += MarkupOf(*child);
  if (aNode.Type == DOM_NODE_TYPE_ELEMENT) markup += "</" + aNode.Tag + '>';
  return markup;
}

QString InnerTextOf(const TDomNodeData& aNode) {
  if (aNode.Type == DOM_NODE_TYPE_TEXT) return aNode.Value;
  QString text;
  for (const auto& child : aNode.Children) text += InnerTextOf(*child);
  return text;
}

}  // namespace cef
