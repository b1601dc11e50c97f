// The node tree: child links, the attribute map, document access and counting.
#include <gtest/gtest.h>

#include <functional>

#include "html/document/uSubDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uStatisticsRecord.h"

namespace {
// Exercises the ownership and linking rules of the node tree and of the attribute map, mostly on
// nodes built by hand without a document. Callers hand a node over as a unique pointer and get a
// raw pointer to the linked node back, while removing or replacing a child returns ownership. The
// helpers turn a child list or a map into one string and check the links on the way, so a single
// comparison covers both order and structure. Later tests follow owner documents out of nested
// frames, check the inspector texts and count nodes.
std::unique_ptr<TNode> Node(const char* aName) { return std::make_unique<TNode>(nullptr, QString::fromLatin1(aName)); }

// The names of the children, checking every link of the list on the way.
QString Children(const TNode& aParent) {
  QStringList names;
  const TNode* previous = nullptr;
  // The walk goes forward through nextSibling and compares each back link with the node just
  // visited, so a link repaired in one direction alone is caught.
  for (const TNode* child = aParent.firstChild(); child != nullptr; child = child->nextSibling()) {
    EXPECT_EQ(child->parentNode(), &aParent);
    EXPECT_EQ(child->previousSibling(), previous);
    names << child->nodeName();
    previous = child;
  }
  // After the loop this is the last node visited, or null for an empty list, which makes the end
  // pointer and hasChildNodes agree in both cases.
  EXPECT_EQ(aParent.lastChild(), previous);
  EXPECT_EQ(aParent.hasChildNodes(), previous != nullptr);
  return names.join(QLatin1Char(','));
}

// A node taken out of a tree must not keep pointers to its former parent or neighbours, which may
// be freed before it.
void ExpectUnlinked(const TNode& aNode) {
  EXPECT_EQ(aNode.parentNode(), nullptr);
  EXPECT_EQ(aNode.previousSibling(), nullptr);
  EXPECT_EQ(aNode.nextSibling(), nullptr);
}

// An attribute of a number that the attribute table reserves for unknown names.
class TUnknownNumberAttr : public TAttr {
 public:
  explicit TUnknownNumberAttr(const char* aName) : TAttr(nullptr, QString::fromLatin1(aName)) {}
  // The map treats this number like 0 and compares such attributes by name, as the replacement
  // test shows.
  qint32 GetTagNumber() const override { return 255; }
};

// The number is passed along separately from the name, so a test can pair a familiar name such as
// href with number 0.
std::unique_ptr<TAttr> Attribute(qint32 aNumber, const char* aName, const char* aValue) {
  std::unique_ptr<TAttr> node = CreateAttributeNode(nullptr, aNumber, QString::fromLatin1(aName));
  node->setValue(QString::fromLatin1(aValue));
  return node;
}

// Writes each attribute as name#number=value in map order, for example align#6=right, and checks
// owner, back links, last node and length meanwhile.
QString MapText(const TNamedNodeMap& aMap) {
  QStringList items;
  const TAttr* previous = nullptr;
  for (const TAttr* node = aMap.firstNode(); node != nullptr; node = TNamedNodeMap::nextNode(node)) {
    EXPECT_EQ(node->ownerNode(), aMap.ownerNode());
    EXPECT_EQ(node->previousSibling(), previous);
    items << QStringLiteral("%1#%2=%3").arg(node->name()).arg(node->TagNumber()).arg(node->value());
    previous = node;
  }
  EXPECT_EQ(aMap.lastNode(), previous);
  EXPECT_EQ(aMap.length(), items.size());
  return items.join(QLatin1Char(' '));
}
}  // namespace

TEST(NodeTree, LinksAfterEachOperation) {
  struct Row {
    const char* what;
    // Works on a parent with the children a, b, c and a second parent with x.
    std::function<std::unique_ptr<TNode>(TNode& aParent, TNode* a, TNode* b, TNode* c, TNode& aOther)> op;
    // The expected names after the operation, in order and joined by commas; an empty string
    // stands for no children.
    const char* children;
    const char* otherChildren;
  };
  const Row rows[] = {
      {"append",
       [](TNode& p, TNode*, TNode*, TNode*, TNode&) {
         p.appendChild(Node("d"));
         return nullptr;
       },
       "a,b,c,d", "x"},
      {"insert without reference appends",
       [](TNode& p, TNode*, TNode*, TNode*, TNode&) {
         // A null reference is valid and means the end of the list, so the result equals that of
         // appendChild.
         p.insertBefore(Node("d"), nullptr);
         return nullptr;
       },
       "a,b,c,d", "x"},
      {"insert before the first child",
       [](TNode& p, TNode* a, TNode*, TNode*, TNode&) {
         p.insertBefore(Node("d"), a);
         return nullptr;
       },
       "d,a,b,c", "x"},
      {"insert before the last child",
       [](TNode& p, TNode*, TNode*, TNode* c, TNode&) {
         p.insertBefore(Node("d"), c);
         return nullptr;
       },
       "a,b,d,c", "x"},
      {"remove the first child", [](TNode& p, TNode* a, TNode*, TNode*, TNode&) { return p.removeChild(a); }, "b,c",
       "x"},
      {"remove a middle child", [](TNode& p, TNode*, TNode* b, TNode*, TNode&) { return p.removeChild(b); }, "a,c",
       "x"},
      {"remove the last child", [](TNode& p, TNode*, TNode*, TNode* c, TNode&) { return p.removeChild(c); }, "a,b",
       "x"},
      {"replace the first child",
       [](TNode& p, TNode* a, TNode*, TNode*, TNode&) { return p.replaceChild(Node("d"), a); }, "d,b,c", "x"},
      {"replace a middle child",
       [](TNode& p, TNode*, TNode* b, TNode*, TNode&) { return p.replaceChild(Node("d"), b); }, "a,d,c", "x"},
      {"replace the last child",
       [](TNode& p, TNode*, TNode*, TNode* c, TNode&) { return p.replaceChild(Node("d"), c); }, "a,b,d", "x"},
      {"move onto a parent with children",
       [](TNode& p, TNode*, TNode*, TNode*, TNode& o) {
         // The moved children go behind those the target already has, in their old order, and the
         // source ends up empty.
         p.MoveChildren(&o);
         return nullptr;
       },
       "", "x,a,b,c"},
      {"move back and forth",
       [](TNode& p, TNode*, TNode*, TNode*, TNode& o) {
         p.MoveChildren(&o);
         // The second move takes the whole list, x included: p was empty by then, so it receives
         // x,a,b,c and the other parent keeps nothing.
         o.MoveChildren(&p);
         return nullptr;
       },
       "x,a,b,c", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row gets new parents, so an operation cannot affect the rows after it.
    TNode parent(nullptr, QStringLiteral("p"));
    TNode other(nullptr, QStringLiteral("o"));
    TNode* const a = parent.appendChild(Node("a"));
    TNode* const b = parent.appendChild(Node("b"));
    TNode* const c = parent.appendChild(Node("c"));
    other.appendChild(Node("x"));
    // Holds the node that a remove or replace hands back, or null for the other operations, and
    // frees it at the end of the row.
    const std::unique_ptr<TNode> removed = row.op(parent, a, b, c, other);
    EXPECT_EQ(Children(parent), QString::fromLatin1(row.children));
    EXPECT_EQ(Children(other), QString::fromLatin1(row.otherChildren));
    if (removed) ExpectUnlinked(*removed);
  }
}

TEST(NodeTree, RemovingTheOnlyChildEmptiesTheList) {
  TNode parent(nullptr, QStringLiteral("p"));
  TNode* const only = parent.appendChild(Node("a"));
  only->appendChild(Node("kept"));
  const std::unique_ptr<TNode> removed = parent.removeChild(only);
  // With one child the first and last pointers refer to the same node, so both have to be cleared.
  EXPECT_EQ(parent.firstChild(), nullptr);
  EXPECT_EQ(parent.lastChild(), nullptr);
  ExpectUnlinked(*removed);
  EXPECT_EQ(Children(*removed), "kept");  // a removed node keeps its own subtree
}

TEST(NodeTree, DestroyChildNodesFreesAllAndClearsTheLinks) {
  TNode parent(nullptr, QStringLiteral("p"));
  TNode* const a = parent.appendChild(Node("a"));
  // appendChild returns the node it added, so the chained call puts a11 under a1 and makes the
  // tree three levels deep.
  a->appendChild(Node("a1"))->appendChild(Node("a11"));
  a->appendChild(Node("a2"));
  parent.appendChild(Node("b"));
  // The local pointer to the first child dangles from here on.
  parent.DestroyChildNodes();
  EXPECT_EQ(parent.firstChild(), nullptr);
  EXPECT_EQ(parent.lastChild(), nullptr);
  parent.appendChild(Node("c"));  // the parent stays usable
  EXPECT_EQ(Children(parent), "c");
}

TEST(NodeTree, AttributeLookUpsWithoutAMap) {
  const TNode node(nullptr, QStringLiteral("n"));
  // The starting text differs from the default, which proves that a failed look-up still writes
  // the output argument.
  QString value = QStringLiteral("before");
  EXPECT_FALSE(node.getAttributeByTagNumber(62, QStringLiteral("default"), value));
  EXPECT_EQ(value, "default");
  EXPECT_EQ(node.getAttribute(u"href", QStringLiteral("none")), "none");
  EXPECT_FALSE(node.AttributeExists(u"href"));
  EXPECT_FALSE(node.AttributeExistsByTagNumber(62));
  EXPECT_FALSE(node.hasAttributes());
}

TEST(AttributeMap, ReplacesByNumberOrByName) {
  TNode owner(nullptr, QStringLiteral("p"));
  TNamedNodeMap map(&owner);
  EXPECT_FALSE(map.hasNodes());
  map.setNamedItem(Attribute(6, "align", "left"));
  map.setNamedItem(Attribute(0, "href", "a"));
  // Attributes numbered 0 are matched by exact name, so href and HREF are two entries.
  map.setNamedItem(Attribute(0, "HREF", "b"));
  map.setNamedItem(Attribute(86, "nowrap", ""));
  map.setNamedItem(Attribute(6, "align", "right"));  // a repeated attribute: the last one, at the end
  EXPECT_EQ(MapText(map), "href#0=a HREF#0=b nowrap#86= align#6=right");
  // A replacement by name behaves like one by number: the old entry goes and the new one joins at
  // the end.
  map.setNamedItem(Attribute(0, "href", "c"));
  EXPECT_EQ(MapText(map), "HREF#0=b nowrap#86= align#6=right href#0=c");
  // Number 255 replaces the entry of the same name with number 0, so its value b is gone.
  map.setNamedItem(std::make_unique<TUnknownNumberAttr>("HREF"));
  EXPECT_EQ(MapText(map), "nowrap#86= align#6=right href#0=c HREF#255=");

  EXPECT_EQ(map.getNamedItem(u"href")->value(), "c");
  // The look-up by name is case-sensitive as well: neither href nor HREF answers to Href.
  EXPECT_EQ(map.getNamedItem(u"Href"), nullptr);
  EXPECT_EQ(map.getByTagNumber(6)->value(), "right");
  EXPECT_EQ(map.getByTagNumber(62), nullptr);
  map.removeNamedItem(u"align");
  // Removing a name that is not in the map is allowed and changes nothing.
  map.removeNamedItem(u"absent");
  EXPECT_EQ(MapText(map), "nowrap#86= href#0=c HREF#255=");
  TAttr* last = map.lastNode();
  // The pointer is passed by reference and set to null, so the caller is not left with the address
  // of a removed node.
  map.removeNode(last);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(MapText(map), "nowrap#86= href#0=c");
}

TEST(AttributeMap, ElementReadsItsAttributes) {
  TElement element(nullptr);
  element.setAttributeNode(Attribute(86, "nowrap", ""));
  element.setAttributeNode(Attribute(0, "sizes", "16x16"));
  QString value = QStringLiteral("x");
  EXPECT_TRUE(element.AttributeExistsByTagNumber(86));
  // An attribute that is present but empty counts as found: the call returns true and yields the
  // empty text instead of the default.
  EXPECT_TRUE(element.getAttributeByTagNumber(86, QStringLiteral("default"), value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(element.AttributeExistsByTagNumber(0 + 62));
  EXPECT_EQ(element.getAttribute(u"sizes"), "16x16");
  EXPECT_EQ(element.getAttribute(u"nowrap", QStringLiteral("d")), "");
  // Without a default, an absent attribute and an empty one read the same; AttributeExists tells
  // them apart.
  EXPECT_EQ(element.getAttribute(u"absent"), "");
  EXPECT_EQ(element.getAttributeNode(u"sizes")->TagNumber(), 0);
  EXPECT_TRUE(element.AttributeExists(u"sizes"));
  EXPECT_TRUE(element.hasAttributes());
}

TEST(AttributeMap, TheIdAttributeFollowsTheMap) {
  TElement element(nullptr);
  element.setAttributeNode(Attribute(66, "id", "x"));
  // The element keeps a pointer to its id node beside the map, and it is set by a call of its own.
  element.SetIDAttribNode(element.attributes()->lastNode());
  EXPECT_EQ(element.GetAttrib_ID(), "x");
  element.setAttributeNode(Attribute(26, "class", "c"));
  // Adding an unrelated attribute must leave that pointer alone.
  EXPECT_EQ(element.IDAttribNode(), element.attributes()->getByTagNumber(66));

  // An id written again replaces the node; the element does not keep the freed one.
  element.setAttributeNode(Attribute(66, "id", ""));
  // The new id node is in the map, but the pointer stays null until SetIDAttribNode is called
  // again.
  EXPECT_EQ(element.IDAttribNode(), nullptr);
  EXPECT_EQ(element.GetAttrib_ID(), "");
  element.SetIDAttribNode(element.attributes()->getByTagNumber(66));
  element.attributes()->removeNamedItem(u"id");
  // Removal through the map has to reach the element too, or its pointer would refer to a node no
  // longer in the map.
  EXPECT_EQ(element.IDAttribNode(), nullptr);
}

TEST(NodeTree, RootDocumentClimbsOutOfSubDocuments) {
  TDocument top;
  auto* const frame =
      static_cast<TNodeExt*>(top.appendChild(std::make_unique<TElement>(&top, QStringLiteral("frame"))));
  // A sub-document is tied to the frame element that holds it, and the climb to the outer document
  // goes through that element.
  TSubDocument frameDocument(frame);
  auto* const inlineFrame = static_cast<TNodeExt*>(
      frameDocument.appendChild(std::make_unique<TElement>(&frameDocument, QStringLiteral("iframe"))));
  TSubDocument inlineFrameDocument(inlineFrame);
  // This node is not appended anywhere; its owner document is its sole link, and the climb runs
  // from the inner sub-document to the outer one and then to the top.
  const TNode inner(&inlineFrameDocument, QStringLiteral("n"));
  EXPECT_EQ(inner.RootDocument(), &top);
  EXPECT_EQ(frame->RootDocument(), &top);
  // Without an owner document there is nothing to climb, and the answer is null.
  EXPECT_EQ(TNode(nullptr, QString()).RootDocument(), nullptr);
  EXPECT_EQ(TSubDocument(nullptr).ParentDocument(), nullptr);
  EXPECT_FALSE(inner.InsideBrowserTab());
  EXPECT_EQ(top.nodeName(), "#document");
  EXPECT_EQ(top.nodeType(), DOCUMENT_NODE);
}

TEST(NodeTree, InspectorTexts) {
  TNode node(nullptr, QStringLiteral("name"));
  node.setNodeValue(QStringLiteral("it's"));
  EXPECT_EQ(node.DOMInspectorString(), "name : 'it''s'");
  QStringList names, values;
  node.GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names, QStringList({"NodeName", "NodeValue"}));
  // The property rows quote the name as well, whereas the one-line text above shows it bare.
  EXPECT_EQ(values, QStringList({"'name'", "'it''s'"}));
  EXPECT_EQ(node.nodeType(), PLAIN_NODE);
  EXPECT_FALSE(node.IsHandledNode());
}

TEST(NodeTree, CountsNodesInDocumentOrderButNoAttributes) {
  TNode root(nullptr, QStringLiteral("root"));
  TElement* const element = static_cast<TElement*>(root.appendChild(std::make_unique<TElement>(nullptr, "e")));
  element->setAttributeNode(Attribute(66, "id", "x"));
  element->appendChild(Node("e1"))->appendChild(Node("e11"));
  TNode* const second = root.appendChild(Node("second"));
  second->appendChild(Node("s1"));
  root.appendChild(Node("third"));
  TStatisticsRecord statistics;
  root.FillStatisticsInfo(statistics);
  // The seven are root, e, e1, e11, second, s1 and third; the id attribute is left out because the
  // walk follows child links.
  EXPECT_EQ(statistics.NumberOfNodes, 7);
  EXPECT_EQ(statistics.NumberOf_Attribute, 0);

  TStatisticsRecord fromSecond;
  second->FillStatisticsInfo(fromSecond);  // the node, its subtree, the following siblings
  // Starting at second gives second, s1 and third: the walk goes on to later siblings but not back
  // to e or up to root.
  EXPECT_EQ(fromSecond.NumberOfNodes, 3);

  TStatisticsRecord attribute;
  element->attributes()->firstNode()->FillStatisticsSingleNode(attribute);
  // Asked directly, an attribute does count itself, both as a node and as an attribute.
  EXPECT_EQ(attribute.NumberOfNodes, 1);
  EXPECT_EQ(attribute.NumberOf_Attribute, 1);
}
