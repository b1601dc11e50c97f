// A document answers the DOM inspector on its engine thread: the requests it runs,
// the statistics, resources and images left in its result lists, the trees and
// node details it hands to the inspector's launcher, and the replies it posts.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>

#include "DocumentFixture.h"
#include "InspectorReceiverDouble.h"
#include "ScreenFonts.h"
#include "foundation/uUserLocale.h"
#include "html/document/uDocumentInspector.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "html/dom/uHtmlText.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uSelectedRule.h"
#include "html/layout/uElement.h"
#include "platform/win/Messages.h"

using namespace Qt::StringLiterals;

namespace {

// A page of a data string that ran through every stage on its own engine thread,
// shown by the test host, whose inspector's launcher is the receiver double.
class TInspectedPage {
 public:
  explicit TInspectedPage(const QString& aHtml) {
    FSavedLocale = UserLocaleName();
    (void)SetUserLocaleName(u"en-US"_s);
    Inspector = std::make_shared<TInspectorReceiverDouble>(Host.ExistingHandle());
    Host.SetInspectorReceiver(Inspector);
    Document = MakeDocument(&Central, &Host, QString(), aHtml, 0, u"utf-8"_s);
    Host.SetDocument(Document.get());
    Document->CreateThreads();
    Loaded = Host.WaitFor(DOC_FINISHED_MSG);
  }
  ~TInspectedPage() {
    Host.SetDocument(nullptr);
    Document.reset();
    win::ProcessMessages();
    (void)SetUserLocaleName(FSavedLocale);
  }

  // Posts the request for aDocID to the document's engine thread; true once its
  // reply came.
  [[nodiscard]] bool Ask(qint32 aDocID, qint32 aRequest) {
    const win::UINT reply = InspectorReplyMessage(aRequest);
    const int before = Host.CountOf(reply);
    return Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(aDocID), aRequest) &&
           Host.WaitFor(reply, before + 1, 10000);
  }
  [[nodiscard]] bool Ask(qint32 aRequest) { return Ask(Document->DocID(), aRequest); }
  // The inspector replies recorded so far: "DI 0x81a1 <doc id>".
  QStringList Replies() const {
    QStringList replies;
    for (const TRecordedMessage& message : Host.Messages())
      if (message.Msg >= DI_HTML_TREE_MSG && message.Msg <= DI_NODE_DETAILS_MSG)
        replies << u"DI 0x%1 %2"_s.arg(message.Msg, 0, 16).arg(static_cast<qint64>(message.WParam));
    return replies;
  }
  // The list answer as the window takes it: "name = value" lines.
  QStringList TakeLines() {
    QStringList names;
    QStringList values;
    EXPECT_TRUE(Document->CopyDOMInspectorResultsToSL(names, values));
    QStringList lines;
    for (int i = 0; i < names.size(); ++i) lines << names[i] + u" = "_s + values.value(i, u"<none>"_s);
    return lines;
  }

  const TScreenFonts Fonts;
  TRecordingCentral Central;
  TDocumentTestHost Host;
  std::shared_ptr<TInspectorReceiverDouble> Inspector;
  std::unique_ptr<TDocument> Document;
  bool Loaded = false;

 private:
  QString FSavedLocale;
};

QString Value(const QStringList& aLines, const QString& aName) {
  for (const QString& line : aLines)
    if (line.startsWith(aName + u" = "_s)) return line.mid(aName.size() + 3);
  return u"<missing>"_s;
}

TEST(DocumentInspector, TheStatisticsHave136LinesInTheInspectorsOrder) {
  TInspectedPage page(u"<p>one <b>two</b></p><!-- note --><table><tr><td>x</td></tr></table>"_s);
  ASSERT_TRUE(page.Loaded);
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  const QStringList first = page.TakeLines();
  ASSERT_EQ(first.size(), 136);
  const std::pair<int, const char*> order[] = {
      {0, "Nodes"},   {1, "Not Recalculated"}, {8, "Document"},  {11, "BlockNode"},  {26, "INLINETABLE"},
      {27, "TABLEELEMENT"}, {28, "TABLEFIXEDLAYOUT"}, {33, "POSITIONED"}, {34, "A"}, {133, "XMP"},
      {134, "AUTO"}, {135, "UNKNOWN_TAG"}};
  for (const auto& [index, name] : order)
    EXPECT_TRUE(first[index].startsWith(QString::fromLatin1(name) + u" = "_s)) << index << " " << first[index].toStdString();
  EXPECT_EQ(Value(first, u"Document"_s), u"1"_s);
  EXPECT_EQ(Value(first, u"P"_s), u"1"_s);
  EXPECT_EQ(Value(first, u"B"_s), u"1"_s);
  EXPECT_EQ(Value(first, u"TD"_s), u"1"_s);
  EXPECT_EQ(Value(first, u"Comment"_s), u"1"_s);
  // The document counts as an element: HTML, HEAD, BODY, P, B, TABLE, TR, TD and
  // itself.
  EXPECT_EQ(Value(first, u"Element"_s), u"9"_s);
  EXPECT_GT(Value(first, u"Nodes"_s).toInt(), Value(first, u"Element"_s).toInt());

  // Taken once: a second take without a request is empty; a new request counts
  // from zero again.
  EXPECT_TRUE(page.TakeLines().isEmpty());
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  EXPECT_EQ(page.TakeLines(), first);
  EXPECT_EQ(page.Replies(), QStringList(2, u"DI 0x81a1 %1"_s.arg(page.Document->DocID())));
}

TEST(DocumentInspector, ADocumentWithoutChildrenCountsItself) {
  TDocument lone;
  ASSERT_TRUE(lone.GetStatistics());
  QStringList names;
  QStringList values;
  ASSERT_TRUE(lone.CopyDOMInspectorResultsToSL(names, values));
  ASSERT_EQ(names.size(), 136);
  ASSERT_EQ(values.size(), 136);
  for (const char* counted : {"Nodes", "Element", "Document"})
    EXPECT_EQ(values[names.indexOf(QString::fromLatin1(counted))], u"1"_s) << counted;
  EXPECT_EQ(values[names.indexOf(u"Text"_s)], u"0"_s);
}

TEST(DocumentInspector, OnlyTheNineRequestsOfTheDocumentOrItsFramesAreAnswered) {
  TInspectedPage page(u"<p>one</p>"_s);
  ASSERT_TRUE(page.Loaded);
  const qint32 own = page.Document->DocID();
  for (const qint32 request : {0, 10, -1, 1000})
    ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(own), request));
  // An id that names neither the document nor one of its frames.
  ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(own + 40),
                                                 INSPECT_STATISTICS));
  // The replies keep the order of the requests: once this one came, the others
  // were handled.
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  EXPECT_EQ(page.Replies(), QStringList{u"DI 0x81a1 %1"_s.arg(own)});
}

TEST(DocumentInspector, ResourcesAndImagesListWhatTheCentralObjectHolds) {
  TInspectedPage page(u"<p>one</p>"_s);
  ASSERT_TRUE(page.Loaded);
  // Nothing queued: no lines, still a reply.
  ASSERT_TRUE(page.Ask(INSPECT_RESOURCES));
  EXPECT_TRUE(page.TakeLines().isEmpty());
  page.Central.HeldResources = QStringList{u"Image - http://other.example/a.png"_s};
  page.Central.HeldImages = QStringList{u"http://other.example/a.png, Size:1x1"_s, u"b.gif"_s};
  ASSERT_TRUE(page.Ask(INSPECT_RESOURCES));
  QStringList names;
  ASSERT_TRUE(page.Document->CopyDOMInspectorResultsToSL(names));
  EXPECT_EQ(names, page.Central.HeldResources);
  ASSERT_TRUE(page.Ask(INSPECT_IMAGES));
  QStringList values{u"kept"_s};
  ASSERT_TRUE(page.Document->CopyDOMInspectorResultsToSL(names, values));
  EXPECT_EQ(names, page.Central.HeldImages);
  EXPECT_TRUE(values.isEmpty());
}

TEST(DocumentInspector, TheNodeTreeAndTheChosenNodesDetailsGoToTheInspector) {
  TInspectedPage page(u"<p id=x>one</p><!-- it's -->"_s);
  ASSERT_TRUE(page.Loaded);
  ASSERT_TRUE(page.Ask(INSPECT_HTML_TREE));
  std::unique_ptr<TInspectorTreeItem> tree = page.Inspector->TakeTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Caption(), page.Document->DOMInspectorString());
  EXPECT_EQ(tree->InternalID(), page.Document->InternalID);
  // Depth first in document order; the comment is no laid-out node.
  QStringList captions;
  const TInspectorTreeItem* comment = nullptr;
  std::vector<const TInspectorTreeItem*> pending{tree.get()};
  while (!pending.empty()) {
    const TInspectorTreeItem* item = pending.back();
    pending.pop_back();
    captions << item->Caption().section(u' ', 0, 0);
    if (item->Caption().startsWith(u"#comment"_s)) comment = item;
    for (const TInspectorTreeItem* child = item->LastChild(); child != nullptr; child = child->PreviousSibling())
      pending.push_back(child);
  }
  EXPECT_TRUE(captions.join(u' ').startsWith(u"#document html head"_s)) << captions.join(u' ').toStdString();
  ASSERT_NE(comment, nullptr) << captions.join(u' ').toStdString();
  EXPECT_TRUE(comment->Caption().endsWith(u" : ' it''s '"_s)) << comment->Caption().toStdString();

  // Details of the chosen node; the node becomes the selected one.
  TElement& paragraph = *FindElement(*page.Document, u"p"_s);
  page.Inspector->ChooseNode(paragraph.InternalID, paragraph.lineID, paragraph.left);
  ASSERT_TRUE(page.Ask(INSPECT_NODE_DETAILS));
  std::unique_ptr<TInspectorNodeDetails> details = page.Inspector->TakeNodeInfo();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->NodeNamePanelCaption, u"p - ID : %1"_s.arg(paragraph.InternalID));
  EXPECT_TRUE(details->AttribNamesSL.contains(u"id"_s));
  EXPECT_EQ(page.Document->FSelectedNode, &paragraph);

  // An identity that matches no node: no reply (the next request's comes first).
  page.Inspector->ChooseNode(kInspectorNoNodeID, kInspectorNoLineID, kInspectorNoLeft);
  ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG,
                                                 static_cast<win::WPARAM>(page.Document->DocID()),
                                                 INSPECT_NODE_DETAILS));
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  EXPECT_EQ(page.Host.CountOf(DI_NODE_DETAILS_MSG), 1);

  // The document node: the element's lines first, then its own.
  page.Inspector->ChooseNode(page.Document->InternalID, page.Document->lineID, page.Document->left);
  ASSERT_TRUE(page.Ask(INSPECT_NODE_DETAILS));
  details = page.Inspector->TakeNodeInfo();
  ASSERT_NE(details, nullptr);
  const qsizetype docID = details->NodeNamesSL.indexOf(u"DocID"_s);
  ASSERT_GT(docID, 0);
  EXPECT_EQ(details->NodeValuesSL[docID], QString::number(page.Document->DocID()));
  const QStringList own = details->NodeNamesSL.mid(docID);
  EXPECT_EQ(own.mid(0, 4), (QStringList{u"DocID"_s, u"DocMode"_s, u"DocStatus"_s, u"URI"_s}));
  EXPECT_TRUE(own.contains(u"ResourceElement"_s));
  EXPECT_EQ(own.last(), u"PendingResources.DrawnSubDocs"_s);
  EXPECT_EQ(details->NodeValuesSL[details->NodeNamesSL.indexOf(u"IsDocModeLoose"_s)],
            BooleanToStr(page.Document->IsDocModeLoose()));

  // A launcher whose window is not showing takes nothing: no reply.
  page.Inspector->Showing = false;
  ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG,
                                                 static_cast<win::WPARAM>(page.Document->DocID()), INSPECT_HTML_TREE));
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  EXPECT_EQ(page.Host.CountOf(DI_HTML_TREE_MSG), 1);
}

TEST(DocumentInspector, TheCSSTreesAndTheDetailsOfAChosenItem) {
  TInspectedPage page(u"<style>@import 'missing.css'; p { color: red } @media print { p { color: blue } }</style>"
                      u"<p>one</p>"_s);
  ASSERT_TRUE(page.Loaded);
  ASSERT_TRUE(page.Ask(INSPECT_RULE_SEARCH_TREE));
  std::unique_ptr<TInspectorTreeItem> search = page.Inspector->TakeTree();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->Caption(), u"#document"_s);
  // The user-agent sheet first, then the STYLE source; the import whose sheet
  // never came is still an item.
  ASSERT_EQ(search->ChildCount(), 2);
  const TInspectorTreeItem* sheet = search->ChildAt(1);
  ASSERT_EQ(sheet->ChildCount(), 3) << sheet->FirstChild()->Caption().toStdString();
  EXPECT_EQ(sheet->ChildAt(0)->ChildCount(), 0);
  int plain = -1;
  for (int i = 0; i < sheet->ChildCount(); ++i)
    if (sheet->ChildAt(i)->Caption() == u"p (initial)"_s) plain = i;
  ASSERT_GE(plain, 0) << sheet->FirstChild()->Caption().toStdString();

  // The chosen item's path gives its declarations, taken once.
  page.Inspector->ChoosePath({1, plain});
  ASSERT_TRUE(page.Ask(INSPECT_RULE_SEARCH_DETAILS));
  const QStringList declarations = page.TakeLines();
  ASSERT_EQ(declarations.size(), 1);
  EXPECT_TRUE(declarations[0].startsWith(u"color = "_s)) << declarations[0].toStdString();
  ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG,
                                                 static_cast<win::WPARAM>(page.Document->DocID()),
                                                 INSPECT_RULE_SEARCH_DETAILS));
  ASSERT_TRUE(page.Ask(INSPECT_STATISTICS));
  EXPECT_EQ(page.Host.CountOf(DI_RULE_SEARCH_DETAILS_MSG), 1);
  // A path to no rule: an empty answer, and a reply.
  page.Inspector->ChoosePath({7, 7});
  ASSERT_TRUE(page.Ask(INSPECT_RULE_SEARCH_DETAILS));
  EXPECT_TRUE(page.TakeLines().isEmpty());

  ASSERT_TRUE(page.Ask(INSPECT_RULE_PATH_TREE));
  std::unique_ptr<TInspectorTreeItem> paths = page.Inspector->TakeTree();
  ASSERT_NE(paths, nullptr);
  ASSERT_GE(paths->ChildCount(), 1);
  // Every rule of the page's paths is found: its text and its score.
  for (const TInspectorTreeItem* item = paths->FirstChild(); item != nullptr; item = item->NextSibling())
    EXPECT_TRUE(QRegularExpression(u"^.+ \\[-?\\d+\\]$"_s).match(item->Caption()).hasMatch())
        << item->Caption().toStdString();
  // A leaf ends some element's rules, so it holds their specified values.
  QList<qint32> leaf;
  for (const TInspectorTreeItem* item = paths->FirstChild(); item != nullptr; item = item->FirstChild()) leaf << 0;
  page.Inspector->ChoosePath(leaf);
  ASSERT_TRUE(page.Ask(INSPECT_RULE_PATH_DETAILS));
  const QStringList specified = page.TakeLines();
  EXPECT_FALSE(specified.isEmpty());
  EXPECT_TRUE(specified.filter(u"<none>"_s).isEmpty());
}

// The panel lets its launcher go while the engine thread hands trees and details
// over: the thread holds the launcher it took for the whole hand-over, and the
// last holder frees it, whichever thread that is.
TEST(DocumentInspector, ALauncherLetGoDuringHandOversIsNeverUsedAfterItWent) {
  TInspectedPage page(u"<p>one <b>two</b></p>"_s);
  ASSERT_TRUE(page.Loaded);
  TElement& paragraph = *FindElement(*page.Document, u"p"_s);
  const qint32 own = page.Document->DocID();
  for (int round = 0; round < 200; ++round) {
    auto launcher = std::make_shared<TInspectorReceiverDouble>(page.Host.ExistingHandle());
    launcher->ChooseNode(paragraph.InternalID, paragraph.lineID, paragraph.left);
    launcher->ChoosePath({1, 0});
    page.Host.SetInspectorReceiver(launcher);
    for (const qint32 request : {INSPECT_HTML_TREE, INSPECT_NODE_DETAILS, INSPECT_RULE_SEARCH_TREE,
                                 INSPECT_RULE_SEARCH_DETAILS})
      ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(own), request));
    if (round % 2 == 0) page.Host.SetInspectorReceiver(nullptr);
    launcher.reset();
  }
  page.Host.SetInspectorReceiver(page.Inspector);
  EXPECT_TRUE(page.Ask(INSPECT_STATISTICS));
}

TEST(DocumentInspector, ARulePathWithoutItsRuleIsCaptionedEmpty) {
  TDocument lone;
  TRulePathNode& root = *lone.RulePathManager()->Root();
  const QList<qint32> none;
  const QList<qint32> gone{1, 4711};
  (void)root.Add(std::span<const qint32>(none.constData(), 0), 5);
  const int holder = root.Add(std::span<const qint32>(gone.constData(), gone.size()), 7);
  (void)root.Child(holder)->Add(std::span<const qint32>(gone.constData(), gone.size()), 9);
  TInspectorTreeItem tree(lone.GetnodeName());
  ASSERT_TRUE(lone.FillRulePathTree(tree));
  ASSERT_EQ(tree.ChildCount(), 2);
  EXPECT_EQ(tree.ChildAt(0)->Caption(), u"[]"_s);
  EXPECT_EQ(tree.ChildAt(1)->Caption(), u"[]"_s);
  ASSERT_EQ(tree.ChildAt(1)->ChildCount(), 1);
  EXPECT_EQ(tree.ChildAt(1)->FirstChild()->Caption(), u"[]"_s);
  // Without the HTML element there is no node tree.
  EXPECT_FALSE(lone.FillHTMLTree(tree));
}

TEST(DocumentInspector, APresentationalHintsPathIsCaptionedByItsAttribute) {
  TDocument lone;
  TSelectedRule hint;
  hint.AddHint({THintKind::BgColor, 0x0000FF}, -2097051);
  (void)lone.RulePathManager()->Root()->Add(std::span<const qint32>(hint.RulePath.constData(), hint.RulePath.size()),
                                             hint.Score);
  TInspectorTreeItem tree(lone.GetnodeName());
  ASSERT_TRUE(lone.FillRulePathTree(tree));
  ASSERT_EQ(tree.ChildCount(), 1);
  EXPECT_EQ(tree.ChildAt(0)->Caption(), u"[bgcolor] [-2097051]"_s);
}

}  // namespace
