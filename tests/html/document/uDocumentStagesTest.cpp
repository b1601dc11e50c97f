// The document's own stage work: parsing with its hand-overs and histories, rule
// selection and its re-runs, stopping between steps, the layout driver with the
// view port's bars, and the redraw rectangles; and a page going the whole way on
// the engine thread with the real stages.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uStackingContextNodeList.h"
#include "platform/win/Messages.h"
#include "resources/elements/uTextResourceElement.h"

using namespace Qt::StringLiterals;

namespace {

// A downloaded text resource the fixture's document parses.
struct TPageFixture : TDocumentFixture {
  TTextResourceElement Text{12};

  explicit TPageFixture(const QString& aAddress, const QByteArray& aBytes,
                        const QString& aContentType = u"text/html;charset=UTF-8"_s)
      : TDocumentFixture(true) {
    Text.SetURI(aAddress);
    Text.SetContentType(aContentType);
    EXPECT_TRUE(Text.CopyFromBuffer(aBytes));
    EXPECT_TRUE(Text.DecodeText());
    Text.HasContents = true;
    Document->ResourceElement = &Text;
    Document->Stages = Document.get();
  }
  ~TPageFixture() { Document->ResourceElement = nullptr; }

  QStringList Histories() const {
    QStringList calls = Central.Calls();
    calls.removeIf([](const QString& aCall) { return !aCall.startsWith(u"History"_s); });
    return calls;
  }
};

qint32 CountNodes(const TNode& aRoot) {
  qint32 count = 0;
  for (const TNode* child = aRoot.firstChild(); child != nullptr; child = child->nextSibling())
    count += 1 + CountNodes(*child);
  return count;
}

}  // namespace

TEST(DocumentStages, AMediaPlayerTypeIsHandedOnUnparsed) {
  TPageFixture page(u"http://site.test/song.m3u"_s, "#EXTM3U\n", u"audio/x-mpegurl"_s);
  page.Central.ContentTypeActions.insert(u"audio/x-mpegurl"_s, 3);
  bool wait = false;
  ASSERT_TRUE(page.Document->ParseHTMLText(wait));
  EXPECT_TRUE(wait);
  EXPECT_EQ(page.Document->HTMLNode(), nullptr);
  EXPECT_EQ(page.Drain().Window, QStringList{u"DOC_CONTENT_ACTION_MSG 3"_s});
  EXPECT_TRUE(page.Histories().isEmpty());
}

TEST(DocumentStages, AnotherCharsetParsesTwiceAndWritesTheHistoryOnce) {
  TPageFixture page(u"http://site.test/caf.html"_s,
                    "<html><head><meta charset=windows-1252><title>Caf\xE9</title></head><body>caf\xE9</body></html>",
                    u"text/html"_s);
  bool wait = false;
  ASSERT_TRUE(page.Document->ParseHTMLText(wait));
  EXPECT_TRUE(wait);
  TPostedMessages posted = page.Drain();
  EXPECT_EQ(posted.Thread, QStringList{u"EW_REDECODE_TEXT_MSG"_s});
  EXPECT_EQ(posted.Window, QStringList{u"DOC_PAGE_FLAGS_MSG"_s});
  ASSERT_EQ(page.Histories().size(), 1);
  // What the engine thread does on the message: decode again and parse anew.
  ASSERT_TRUE(page.Document->ReDecodeText());
  EXPECT_EQ(page.Histories().size(), 1);
  EXPECT_EQ(page.Document->DocTitleStr(), u"Caf\u00E9"_s);
}

TEST(DocumentStages, OnlyWebPagesEnterTheHistoriesButEveryPageSendsItsFlags) {
  const struct {
    const char16_t* Address;
    bool Verified;
    const char16_t* Flags;
    int Histories;
  } cases[] = {
      {u"http://site.test/a.html", false, u"DOC_PAGE_FLAGS_MSG 1", 1},
      {u"https://site.test/a.html", true, u"DOC_PAGE_FLAGS_MSG 3", 1},
      // A certificate that failed verification shows no lock.
      {u"https://site.test/a.html", false, u"DOC_PAGE_FLAGS_MSG 1", 1},
      {u"ftp://site.test/a.html", false, u"DOC_PAGE_FLAGS_MSG 1", 0},
      {u"file:///tmp/a.html", false, u"DOC_PAGE_FLAGS_MSG 1", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Address).toStdString());
    TPageFixture page(QString::fromUtf16(row.Address),
                      "<html><head><title>A</title><link rel=alternate type=application/rss+xml href=f.xml>"
                      "</head><body>a</body></html>");
    page.Text.ServerInfo.VerifiedCert = row.Verified;
    bool wait = true;
    ASSERT_TRUE(page.Document->ParseHTMLText(wait));
    EXPECT_FALSE(wait);
    const QStringList window = page.Drain().Window;
    EXPECT_TRUE(window.contains(QString::fromUtf16(row.Flags))) << window.join(u' ').toStdString();
    EXPECT_EQ(page.Histories().size(), row.Histories);
    // The tree is numbered from the document's 1.
    EXPECT_EQ(page.Document->InternalID, 1);
    EXPECT_EQ(page.Document->HTMLNode()->InternalID, 2);
  }
}

TEST(DocumentStages, AStoppedDocumentEndsRuleSelectionAfterTheCurrentStep) {
  TPageFixture page(u"http://site.test/a.html"_s, "<p>one</p><p>two</p>");
  bool wait = false;
  ASSERT_TRUE(page.Document->ParseHTMLText(wait));
  page.Document->IsStopping.store(true);
  EXPECT_FALSE(page.Document->SelectRulesPass());
  // Rule selection ran; the steps after it did not, so the document's box was not
  // made.
  EXPECT_EQ(page.Document->Enclosure.width, 0.0f);
  EXPECT_FALSE(page.Document->EstimateMinWidthsPass());
}

TEST(DocumentStages, ARerunBeforeEverySheetArrivedLeavesTablesIncomplete) {
  const QByteArray html =
      "<html><head><style>span { display: table-cell }</style></head><body><div><span>a</span><span>b</span></div>"
      "</body></html>";
  TPageFixture waiting(u"http://site.test/a.html"_s, html);
  TPageFixture complete(u"http://site.test/a.html"_s, html);
  for (TPageFixture* page : {&waiting, &complete}) {
    bool wait = false;
    ASSERT_TRUE(page->Document->ParseHTMLText(wait));
  }
  const qint32 parsed = CountNodes(*waiting.Document);
  waiting.Document->AddStyle(50);
  ASSERT_FALSE(waiting.Document->FinishedDownloadingCSS());
  ASSERT_TRUE(waiting.Document->RerunSelectRulesPass());
  EXPECT_EQ(CountNodes(*waiting.Document), parsed);
  ASSERT_TRUE(complete.Document->RerunSelectRulesPass());
  EXPECT_GT(CountNodes(*complete.Document), parsed);
}

TEST(DocumentStages, EveryRuleSelectionListsTheControlsOnceInTabOrder) {
  TPageFixture page(u"http://site.test/a.html"_s,
                    "<a id=z href=x>z</a><a id=t href=x tabindex=2>t</a>"
                    "<p style=\"display:none\"><a id=h href=x>h</a></p>");
  TDocument& document = *page.Document;
  bool wait = false;
  ASSERT_TRUE(document.ParseHTMLText(wait));
  const auto tabOrder = [&document] {
    QStringList ids;
    for (int i = 0; i < document.FControls->Count(); ++i) ids << (*document.FControls)[i]->GetAttrib_ID();
    return ids.join(u' ');
  };
  ASSERT_TRUE(document.SelectRulesPass());
  EXPECT_EQ(tabOrder(), u"t z"_s);
  document.SetFocusedControl((*document.FControls)[1]);
  // A rerun makes the list anew, not appended to, and the focused position stays.
  ASSERT_TRUE(document.RerunSelectRulesPass());
  EXPECT_EQ(tabOrder(), u"t z"_s);
  EXPECT_EQ(document.FocusedControl()->GetAttrib_ID(), u"z"_s);
  (void)page.Drain();
}

TEST(DocumentStages, PrintingTakesThePrintersPageOrGoesBackToTheScreen) {
  for (const bool ready : {true, false}) {
    TPageFixture page(u"http://site.test/a.html"_s, "<p>one</p>");
    TDocument& document = *page.Document;
    document.Printing = &page.Printing;
    page.Printing.PrinterReady = ready;
    bool wait = false;
    ASSERT_TRUE(document.ParseHTMLText(wait));
    document.SetIsPrinting(true);
    ASSERT_TRUE(document.RerunSelectRulesPass());
    EXPECT_EQ(page.Printing.Calls, ready ? QStringList{u"PrinterInfo"_s} : (QStringList{u"PrinterInfo"_s, u"Reset"_s}));
    EXPECT_EQ(document.IsPrinting(), ready);
    // The controls read their settings anew only for the screen.
    ASSERT_TRUE(document.EstimateMinWidthsPass());
    EXPECT_EQ(document.FResetControlSettings, !ready);
    // A printer that cannot start leaves this pass to lay the page out for the
    // screen: no second pass is queued beside it.
    for (const QString& message : page.Drain().Thread)
      EXPECT_FALSE(message.startsWith(u"EW_SELECT_RULES_RERUN_MSG"_s)) << message.toStdString();
  }
}

TEST(DocumentStages, AReprocessWithNothingNewChangesNothing) {
  TPageFixture page(u"http://site.test/a.html"_s, "<p>one</p>");
  TDocument& document = *page.Document;
  bool wait = false;
  ASSERT_TRUE(document.ParseHTMLText(wait));
  ASSERT_TRUE(document.SelectRulesPass());
  bool reprocess = true;
  bool refreshOnly = true;
  ASSERT_TRUE(document.GetReprocessFlags(reprocess, refreshOnly));
  EXPECT_FALSE(reprocess);
  EXPECT_FALSE(refreshOnly);
  document.SetRecalculateFlag = false;
  document.SetDocStatus(DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN);
  ASSERT_TRUE(document.ReprocessPass());
  EXPECT_FALSE(document.SetRecalculateFlag);
  EXPECT_EQ(document.DocStatus(), DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN);
}

TEST(DocumentLayout, TheViewPortBarsAndTheSizeGrip) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.FViewPortRect = TRect{0, 0, 399, 299};
  document.ScrollBarControlData_modf.Size = QSizeF(17, 15);
  EXPECT_EQ(document.GetFinalScrollBarVertRect(), TRect{});
  document.FScrollBarInfo = std::make_unique<TScrollBarInfo>(&document);
  document.FScrollBarInfo->CreateScrollBarVert(300, 900, 300, true);
  document.FScrollBarInfo->FStatus |= TScrollBarInfo::kVertInUse;
  EXPECT_EQ(document.GetFinalScrollBarVertRect(), (TRect{383, 0, 399, 299}));
  EXPECT_EQ(document.GetFinalScrollBarSizeGripRect(), TRect{});
  document.FScrollBarInfo->CreateScrollBarHorz(400, 900, 400, true);
  document.FScrollBarInfo->FStatus |= TScrollBarInfo::kHorzInUse;
  // With both bars the vertical one ends H pixels above the bottom; the grip fills
  // the corner.
  EXPECT_EQ(document.GetFinalScrollBarVertRect(), (TRect{383, 0, 399, 284}));
  EXPECT_EQ(document.GetFinalScrollBarHorzRect(), (TRect{0, 285, 382, 299}));
  EXPECT_EQ(document.GetFinalScrollBarSizeGripRect(), (TRect{383, 285, 400, 300}));
}

TEST(DocumentLayout, RedrawRequestsDuringAPassArePaintedAsOneUnion) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.SetDocStatus(DOC_STATUS_PROCESSING);
  document.SetDocStatus_DRAWING(TRect{10, 10, 19, 19});
  document.SetDocStatus_DRAWING(TRect{50, 5, 59, 12});
  EXPECT_TRUE(document.PendingRedraw());
  EXPECT_FALSE(fixture.Drain().Window.contains(u"DOC_DRAW_MSG"_s));
  document.CopyClipRect_buffer();
  EXPECT_TRUE(document.FUseClipRect);
  EXPECT_EQ(document.FClipRect, (TRect{10, 5, 59, 19}));

  // An idle request without a node paints the last rectangle again ...
  document.SetDocStatus(DOC_STATUS_IDLE);
  document.SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
  EXPECT_TRUE(fixture.Drain().Window.contains(u"DOC_DRAW_MSG"_s));
  document.CopyClipRect_buffer();
  EXPECT_EQ(document.FClipRect, (TRect{10, 5, 59, 19}));
  // ... or the whole buffer when none was buffered.
  document.InitializeClipRect();
  document.CopyClipRect_buffer();
  EXPECT_FALSE(document.FUseClipRect);
}

// The whole way on the engine thread with the document's own stages: the page is
// parsed, styled, laid out (again, narrower, once the view port's vertical bar
// appears) and drawn.
TEST(DocumentLayout, APageRunsTheRealStagesToTheEnd) {
  TRunningDocument run(u"<html><body style=\"margin: 0\"><div style=\"height: 2000px\">tall</div></body></html>"_s);
  run.Document->Stages = run.Document.get();
  run.Document->ScrollBarControlData_refr.Size = QSizeF(16, 16);
  run.Document->ScrollBarControlData_modf.Size = QSizeF(16, 16);
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  EXPECT_EQ(run.Host.CountOf(DOC_ERROR_MSG), 0);
  TDocument& document = *run.Document;
  ASSERT_NE(document.HTMLNode(), nullptr);
  EXPECT_NE(document.HTMLNode()->StackingContextList, nullptr);
  ASSERT_NE(document.FScrollBarInfo, nullptr);
  EXPECT_TRUE(document.FScrollBarInfo->HasScrollBarVert());
  EXPECT_FALSE(document.FScrollBarInfo->HasScrollBarHorz());
  EXPECT_EQ(document.FLayoutPasses, 2);
  EXPECT_EQ(document.ChildrenEncl.width, document.FViewPortWidth_refr - 16.0f);
  EXPECT_GE(document.FDocHeight, 2000.0f);
  // The pointer finds the text's box, but nothing on the view port's bar.
  EXPECT_NE(document.SearchNode(TPoint{10, 5}), nullptr);
  EXPECT_EQ(document.SearchNode(TPoint{document.FViewPortRect.Right - 2, 5}), nullptr);
  EXPECT_EQ(document.SearchNode(TPoint{-1, 5}), nullptr);
}

// Drawing runs on the main thread through the engine thread's synchronised call and
// lands in the panel's back buffer under its lock.
TEST(DocumentLayout, ThePictureGoesIntoThePanelsBackBuffer) {
  TRunningDocument run(
      u"<html><body style=\"margin: 0; background: #ff0000\"><div style=\"margin: 20px; height: 30px;"
      u" background: #0000ff\"></div></body></html>"_s);
  run.Document->Stages = run.Document.get();
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  EXPECT_EQ(run.Host.CountOf(DOC_ERROR_MSG), 0);
  ASSERT_TRUE(run.Host.LockBuffer());
  const QImage& buffer = run.Host.BackBuffer();
  EXPECT_EQ(buffer.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(buffer.pixelColor(30, 30), QColor(0, 0, 255));
  EXPECT_EQ(buffer.pixelColor(30, 60), QColor(255, 0, 0));
  run.Host.UnlockBuffer();
}
