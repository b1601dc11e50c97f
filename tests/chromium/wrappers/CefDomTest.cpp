// The DOM wrappers over the built runtime's own document and node objects, made in
// this process from DOM snapshots: the document's and the node's operations, the
// attribute lines, the walk that finds a page's forms, and the visitor's forms.
#include <gtest/gtest.h>

#include <atomic>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/uCEFDomDocument.h"
#include "chromium/wrappers/uCEFDomNode.h"
#include "chromium/wrappers/uCEFDomVisitor.h"
#include "chromium/wrappers/uCEFStringMap.h"

namespace {

class CefDom : public TCefBindingFixture {};

// A page holding one element with the given attributes (a JSON object's text).
QString PageWithElement(const QString& aAttributes) {
  return QStringLiteral(R"({"url": "https://www.example.test/", "document": {"type": "document", "children": [
    {"type": "element", "tag": "input", "attributes": %1}]}})")
      .arg(aAttributes);
}

TRefPtr<ICefDomNode> ElementOf(const QString& aAttributes) {
  const TRefPtr<ICefDomDocument> document = SnapshotDocument(PageWithElement(aAttributes));
  return document ? document->GetDocument()->GetFirstChild() : nullptr;
}

TEST_F(CefDom, AttributesBecomeNameValueLinesOrTheirNonEmptyPart) {
  // The runtime gives attributes in name order.
  const struct {
    const char* Attributes;
    QChar Separator;
    QStringList Lines;
  } cases[] = {
      {R"({"id": "a", "disabled": ""})", u'=', {"disabled", "id=a"}},
      {R"({"id": "a", "name": "user"})", u':', {"id:a", "name:user"}},
      {R"({"": "orphan value"})", u'=', {"orphan value"}},
      {R"({"": ""})", u'=', {}},
      {R"({})", u'=', {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Attributes);
    const TRefPtr<ICefDomNode> element = ElementOf(QString::fromUtf8(c.Attributes));
    ASSERT_TRUE(element);
    QStringList lines{"kept"};
    element->GetElementAttributes(&lines, c.Separator);
    EXPECT_EQ(lines, QStringList{"kept"} + c.Lines) << "lines are added after what the list holds";
  }
}

TEST_F(CefDom, AttributesFillAStringMapOfOurs) {
  const TRefPtr<ICefDomNode> element = ElementOf(R"({"id": "a", "disabled": ""})");
  ASSERT_TRUE(element);
  const TRefPtr<ICefStringMap> map = MakeCounted<TCefStringMapOwn>();
  element->GetElementAttributes(map);
  ASSERT_EQ(map->GetSize(), 2u);
  EXPECT_EQ(map->Find("id"), "a");
  EXPECT_EQ(map->GetKey(0), "disabled");
  EXPECT_EQ(map->GetValue(0), "");
  element->GetElementAttributes(TRefPtr<ICefStringMap>());
}

// A node of our own whose attribute member counts its calls.
class TCountingNode : public TCefBaseRefCountedOwn {
 public:
  TCountingNode() : TCefBaseRefCountedOwn(sizeof(cef_domnode_t)) {
    Data<cef_domnode_t>()->get_element_attributes = [](cef_domnode_t* aSelf, cef_string_map_t) {
      ++TCefBaseRefCountedOwn::ObjectAs<TCountingNode>(aSelf)->FCalls;
    };
  }
  std::atomic<int> FCalls{0};
};

TEST_F(CefDom, AttributesIntoANullListCallNothing) {
  const auto structure = MakeCounted<TCountingNode>();
  const TRefPtr<ICefDomNode> node = TCefDomNodeRef::UnWrap(structure->Wrap());
  node->GetElementAttributes(nullptr, u'=');
  EXPECT_EQ(structure->FCalls, 0);
  QStringList lines;
  node->GetElementAttributes(&lines, u'=');
  EXPECT_EQ(structure->FCalls, 1) << "the counting node is what the wrapper calls";
  EXPECT_TRUE(lines.isEmpty());
}

TEST_F(CefDom, MissingNodesAreNullInterfaces) {
  EXPECT_FALSE(TCefDomNodeRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefDomDocumentRef::UnWrap(nullptr));
  const TRefPtr<ICefDomDocument> document = SnapshotDocument(DomSnapshotText("login-form.json"));
  ASSERT_TRUE(document);
  const TRefPtr<ICefDomNode> root = document->GetDocument();
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->GetParent()) << "the document node has no parent";
  EXPECT_FALSE(root->GetNextSibling());
  EXPECT_FALSE(root->GetPreviousSibling());
  const TRefPtr<ICefDomNode> html = root->GetLastChild();
  ASSERT_TRUE(html);
  EXPECT_FALSE(html->GetNextSibling()) << "the last child has no next sibling";
  EXPECT_TRUE(html->GetPreviousSibling() && html->GetPreviousSibling()->GetType() == DOM_NODE_TYPE_COMMENT);
  const TRefPtr<ICefDomNode> text = document->GetElementById("note")->GetFirstChild();
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->HasChildren());
  EXPECT_FALSE(text->GetFirstChild());
  EXPECT_FALSE(text->GetLastChild());
  EXPECT_FALSE(document->GetElementById("no-such-id"));
  EXPECT_FALSE(document->GetFocusedNode());
  EXPECT_FALSE(SnapshotDocument("no snapshot")) << "the runtime makes no document of a bad snapshot";
}

TEST_F(CefDom, TheDocumentReadsBackThroughItsWrapper) {
  const TRefPtr<ICefDomDocument> document = SnapshotDocument(DomSnapshotText("login-form.json"));
  ASSERT_TRUE(document);
  EXPECT_EQ(document->GetType(), DOM_DOCUMENT_TYPE_HTML);
  EXPECT_EQ(document->GetTitle(), "Sign in");
  EXPECT_EQ(document->GetHead()->GetElementTagName(), "HEAD");
  EXPECT_EQ(document->GetBody()->GetElementTagName(), "BODY");
  EXPECT_EQ(document->GetDocument()->GetType(), DOM_NODE_TYPE_DOCUMENT);
  EXPECT_EQ(document->GetElementById("login")->GetElementAttribute("action"), "/session");
  EXPECT_EQ(document->GetBaseUrl(), "https://accounts.example.test/signin/");
  EXPECT_EQ(document->GetCompleteUrl("../favicon.png"), "https://accounts.example.test/favicon.png");
  EXPECT_FALSE(document->HasSelection());
  EXPECT_EQ(document->GetSelectionStartOffset(), 0);
  EXPECT_EQ(document->GetSelectionEndOffset(), 0);
  EXPECT_EQ(document->GetSelectionAsMarkup(), "");
  EXPECT_EQ(document->GetSelectionAsText(), "");
}

TEST_F(CefDom, NodesReadAndChangeThroughTheirWrapper) {
  const TRefPtr<ICefDomDocument> document = SnapshotDocument(DomSnapshotText("login-form.json"));
  ASSERT_TRUE(document);
  const TRefPtr<ICefDomNode> user = document->GetElementById("user");
  const TRefPtr<ICefDomNode> pass = document->GetElementById("pass");
  ASSERT_TRUE(user && pass);
  EXPECT_TRUE(user->IsElement());
  EXPECT_FALSE(user->IsText());
  EXPECT_TRUE(user->IsEditable());
  EXPECT_TRUE(user->IsFormControlElement());
  EXPECT_EQ(pass->GetFormControlElementType(), "password");
  EXPECT_EQ(user->GetName(), "INPUT");
  EXPECT_TRUE(user->HasElementAttributes());
  EXPECT_TRUE(user->HasElementAttribute("name"));
  EXPECT_FALSE(user->HasElementAttribute("value"));
  EXPECT_EQ(user->GetElementAttribute("missing"), "");

  EXPECT_TRUE(user->SetValue("alice"));
  EXPECT_EQ(document->GetElementById("user")->GetValue(), "alice") << "the change is in the runtime's tree";
  EXPECT_TRUE(user->SetElementAttribute("autocomplete", "username"));
  EXPECT_EQ(user->GetAsMarkup(),
            R"(<input id="user" name="user" type="text" value="alice" autocomplete="username"></input>)");

  EXPECT_TRUE(user->IsSame(document->GetElementById("user")));
  EXPECT_FALSE(user->IsSame(pass));
  EXPECT_FALSE(user->IsSame(TRefPtr<ICefDomNode>()));
  EXPECT_TRUE(pass->GetParent()->GetParent()->IsSame(document->GetElementById("login")));
  EXPECT_EQ(user->GetDocument()->GetTitle(), "Sign in");

  const TRefPtr<ICefDomNode> note = document->GetElementById("note");
  EXPECT_EQ(note->GetElementInnerText(), "Forgot your password?");
  EXPECT_FALSE(note->IsEditable());
  EXPECT_FALSE(note->IsFormControlElement());
  const TRefPtr<ICefDomNode> text = note->GetFirstChild();
  EXPECT_TRUE(text->IsText());
  EXPECT_EQ(text->GetName(), "#text");
  EXPECT_EQ(text->GetElementTagName(), "") << "a text node has no tag";
  const TCefRect bounds = note->GetElementBounds();
  EXPECT_EQ(bounds.width, 0) << "a snapshot carries no layout";
}

TEST_F(CefDom, TheWalkFindsTheFormsTheirInputsAndTypes) {
  EXPECT_EQ(FormsOf(SnapshotDocument(DomSnapshotText("login-form.json"))),
            (QStringList{"form search get /search", "input q search", "form login post /session", "input user text",
                         "input pass password", "input token hidden", "input remember checkbox"}));
  EXPECT_TRUE(FormsOf(nullptr).isEmpty());
}

// A page whose body nests aDepth divs, the innermost holding a form with one input
// of aAttributes attributes.
QString DeepPage(int aDepth, int aAttributes) {
  QString attributes = QStringLiteral(R"("type": "password")");
  for (int i = 0; i < aAttributes - 1; ++i) attributes += QStringLiteral(R"(, "data-%1": "%1")").arg(i);
  QString node = QStringLiteral(R"({"type": "element", "tag": "form", "attributes": {"id": "deep"}, "children": [
    {"type": "element", "tag": "input", "attributes": {%1}}]})")
                     .arg(attributes);
  for (int i = 0; i < aDepth; ++i)
    node = QStringLiteral(R"({"type": "element", "tag": "div", "children": [%1]})").arg(node);
  return QStringLiteral(R"({"url": "https://www.example.test/", "document": {"type": "document", "children": [%1]}})")
      .arg(node);
}

TEST_F(CefDom, WalksAndAttributeListsReachTheSnapshotsBounds) {
  // The document node and the form and input below the divs: 254 divs make the
  // input 256 levels deep, as deep as a snapshot may go.
  const TRefPtr<ICefDomDocument> deepest = SnapshotDocument(DeepPage(254, 5000));
  ASSERT_TRUE(deepest);
  EXPECT_EQ(FormsOf(deepest), (QStringList{"form deep  ", "input  password"}));
  QStringList lines;
  deepest->GetElementById("deep")->GetFirstChild()->GetElementAttributes(&lines, u'=');
  EXPECT_EQ(lines.size(), 5000);
  EXPECT_TRUE(lines.contains("type=password"));
  EXPECT_FALSE(SnapshotDocument(DeepPage(255, 1))) << "one level deeper is no snapshot";
}

// The structure's visit member, as the runtime calls it.
void RuntimeVisits(const TRefPtr<ICefDomVisitor>& aVisitor, const TRefPtr<ICefDomDocument>& aDocument) {
  auto* visitor = CefGetData<cef_domvisitor_t>(aVisitor);
  visitor->visit(visitor, CefGetData<cef_domdocument_t>(aDocument));
  visitor->base.release(&visitor->base);
}

TEST_F(CefDom, AVisitWithoutADocumentCallsTheProcedureWithNull) {
  int calls = 0;
  bool hadDocument = true;
  RuntimeVisits(MakeCounted<TCefFastDomVisitor>([&](const TRefPtr<ICefDomDocument>& aDocument) {
                  ++calls;
                  hadDocument = static_cast<bool>(aDocument);
                }),
                nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(hadDocument);

  calls = 0;
  RuntimeVisits(MakeCounted<TCefFastDomVisitor2>(
                    nullptr, nullptr,
                    [&](const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                        const TRefPtr<ICefDomDocument>& aDocument) {
                      ++calls;
                      hadDocument = aBrowser || aFrame || aDocument;
                    }),
                nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(hadDocument);
}

TEST_F(CefDom, EveryVisitorFormDropsTheDocumentItWasGiven) {
  // The ledger at the end of the test sees every document reference given back.
  const TRefPtr<ICefDomDocument> document = SnapshotDocument(DomSnapshotText("login-form.json"));
  ASSERT_TRUE(document);
  RuntimeVisits(MakeCounted<TCefDomVisitorOwn>(), document);
  QString title;
  RuntimeVisits(MakeCounted<TCefFastDomVisitor>([&](const TRefPtr<ICefDomDocument>& aDocument) {
                  title = aDocument->GetTitle();
                }),
                document);
  EXPECT_EQ(title, "Sign in");
  QStringList forms;
  RuntimeVisits(MakeCounted<TCefFastDomVisitor2>(nullptr, nullptr,
                                                 [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                     const TRefPtr<ICefDomDocument>& aDocument) {
                                                   forms = FormsOf(aDocument);
                                                 }),
                document);
  EXPECT_EQ(forms.size(), 7);
}

}  // namespace
