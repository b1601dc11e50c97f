// What a shown document does for the user: the link text and its redraws, the one
// stored link action, the frame names links may target, the selection reset, the
// coordinate conversions, the bar sizes at the screen's resolution, and the
// refresh and caret timers, checked through the calls the timers make.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "foundation/uURI.h"

using namespace Qt::StringLiterals;

namespace {

// A document of the runtime without threads, idle and shown 600 pixels high.
struct TShownDocument : TDocumentFixture {
  // The viewport is 600 high so that the link strip's bottom edge has a known place. The drain
  // comes last, so messages queued during set-up are not taken for those of a test.
  TShownDocument() : TDocumentFixture(true) {
    Document->FViewPortHeight_orig = 600;
    Document->SetDocStatus(DOC_STATUS_IDLE);
    (void)Drain();
  }
  // Whether a drawing pass was asked for since the last look; the document goes
  // back to idle.
  bool Redrawn() {
    // Drain stands first because it must run on each call: it empties the queue even when the
    // pending flag alone would answer. A request counts whether it was posted as a message or only
    // noted in the flag.
    const bool asked = Drain().Window.contains(u"DOC_DRAW_MSG"_s) || Document->PendingRedraw();
    // Without clearing the flag, the next call would report this same request again, and the check
    // for an unchanged text would fail.
    Document->SetPendingRedraw(false);
    Document->SetDocStatus(DOC_STATUS_IDLE);
    return asked;
  }
};

}  // namespace

TEST(DocumentLinkInfo, OnlyAChangedTextRedrawsItsStrip) {
  TShownDocument shown;
  TDocument& document = *shown.Document;
  document.SetLinkInfo(u"http://site.test/a"_s);
  EXPECT_TRUE(shown.Redrawn());
  QString text;
  TRect rect;
  document.CopyLinkInfo(text, rect);
  EXPECT_EQ(text, u"http://site.test/a"_s);
  EXPECT_EQ(rect.Left, 0);
  // Edges are inclusive, so the last row of a 600 pixel viewport is 599. The top and right edges
  // depend on the font and are only bounded.
  EXPECT_EQ(rect.Bottom, 599);
  EXPECT_GT(rect.Right, 0);
  EXPECT_LT(rect.Top, 599);

  document.SetLinkInfo(u"http://site.test/a"_s);
  EXPECT_FALSE(shown.Redrawn());

  // Takes up the area gathered by the first text, so that the second copy below holds just what
  // clearing the text adds.
  document.CopyClipRect_buffer();
  document.SetLinkInfo(QString());
  EXPECT_TRUE(shown.Redrawn());
  document.CopyClipRect_buffer();
  // The old strip, one pixel wider on every side.
  EXPECT_EQ(document.FClipRect, (TRect{-1, rect.Top - 1, rect.Right + 1, 600}));
  EXPECT_TRUE(document.LinkInfo().isEmpty());
}

TEST(DocumentLinkActions, OnlyTheNewestActionCanBeCopied) {
  TShownDocument shown;
  TDocument& document = *shown.Document;
  document.SetLinkAction(1, document.DocID(), 0, 1, u"http://site.test/first"_s, QString());
  document.SetLinkAction(4, document.DocID(), 0, 1, u"http://site.test/second"_s, u"text/html"_s);
  // Each stored action is announced with a running number, which the receiver hands back to
  // CopyLinkAction.
  EXPECT_EQ(shown.Drain().Window, (QStringList{u"DOC_LINK_ACTION_MSG 1"_s, u"DOC_LINK_ACTION_MSG 2"_s}));
  TLinkActionInfo action;
  // Number 1 went stale when the second action replaced the first; the copy fails and leaves the
  // caller's record empty.
  EXPECT_FALSE(document.CopyLinkAction(action, 1));
  EXPECT_TRUE(action.URI.isEmpty());
  ASSERT_TRUE(document.CopyLinkAction(action, 2));
  EXPECT_EQ(action.LinkAction, 4);
  EXPECT_EQ(action.URI, u"http://site.test/second"_s);
  EXPECT_EQ(action.ContentType, u"text/html"_s);
  EXPECT_EQ(action.DocID, document.DocID());
}

TEST(DocumentTargets, OnlyNamesStartingWithALetterAreKept) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  // An underscore, a digit and an empty name are all refused without an error.
  for (const QString& name : {u"_top"_s, u"1frame"_s, u""_s, u"_blank"_s}) {
    document.AddTargetName(name);
    EXPECT_FALSE(document.ExistsTargetName(name)) << name.toStdString();
  }
  document.AddTargetName(u"Main"_s);
  EXPECT_TRUE(document.ExistsTargetName(u"main"_s));
  EXPECT_FALSE(document.ExistsTargetName(u"mai"_s));
  // The same name in another case counts as a second entry: the first removal leaves it findable,
  // the second drops it.
  document.AddTargetName(u"main"_s);
  document.RemoveTargetName(u"MAIN"_s);
  EXPECT_TRUE(document.ExistsTargetName(u"Main"_s));
  document.RemoveTargetName(u"main"_s);
  EXPECT_FALSE(document.ExistsTargetName(u"Main"_s));
}

TEST(DocumentSelection, ResettingWithTheOwnIdKeepsTheSelection) {
  TDocumentFixture fixture(true);
  TDocument& document = *fixture.Document;
  ASSERT_TRUE(document.ParseString(u"<p>text</p>"_s));
  // The flag is set by hand, as no selection is made here; the reset is judged by this flag alone.
  document.FHasSelectedNodes = true;
  document.ResetTextSelection(document.DocID());
  EXPECT_TRUE(document.FHasSelectedNodes);
  document.ResetTextSelection(document.DocID() + 5);
  EXPECT_FALSE(document.FHasSelectedNodes);
}

TEST(DocumentCoordinates, ViewPortPointsRoundHalfAwayFromZero) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.FPPIRatio = 1.0f;
  EXPECT_EQ(document.DocToViewportPt(QPointF(0.5, -0.5)), (TPoint{1, -1}));
  EXPECT_EQ(document.DocToViewportPt(QPointF(0.0, 0.49)), (TPoint{0, 0}));
  document.FPPIRatio = 1.5f;
  // 10 * 1.5 is exactly 15, while -3 * 1.5 = -4.5 goes to -5; adding a half and rounding down
  // would give -4.
  EXPECT_EQ(document.DocToViewportPt(QPointF(10.0, -3.0)), (TPoint{15, -5}));
  EXPECT_EQ(document.ClientToDocPt(TPoint{15, 30}), QPointF(10.0, 20.0));
}

TEST(DocumentCoordinates, BarSizesFollowTheScreenResolution) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.FScreenPPIRatio = 1.5f;
  document.FPPIRatio = 1.5f;
  document.SetScrollBarSize(TSize{17, 17});
  // 17 / 1.5 = 11.3333 stays unrounded, while the other record holds whole pixels.
  EXPECT_NEAR(document.ScrollBarControlData_refr.Size.width(), 11.3333, 1e-4);
  EXPECT_EQ(document.ScrollBarControlData_modf.Size.width(), 17.0);
  document.FPPIRatio = 2.0f;
  document.SetScrollBarSize(TSize{17, 17});
  // 17 * 2.0 / 1.5 = 22.67, rounded to 23. The size is set again after the ratio changed, since
  // the sizes are worked out from it.
  EXPECT_EQ(document.ScrollBarControlData_modf.Size.height(), 23.0);
}

TEST(DocumentTimers, TheRefreshIsReportedOnlyWhenTheSettingAllowsIt) {
  const struct {
    const char* Name;
    bool Setting;
    bool Printing;
    bool Reported;
  } cases[] = {{"allowed", true, false, true}, {"RefreshDocs off", false, false, false},
               {"printing", true, true, false}};
  // Each row gets a new document, so a message or printing state of one case can't reach the next.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    TShownDocument shown;
    shown.Central.RefreshDocsSetting.store(row.Setting);
    shown.Document->SetIsPrinting(row.Printing);
    shown.Document->OnRefresh();
    EXPECT_EQ(shown.Drain().Window.contains(u"DOC_META_REFRESH_MSG"_s), row.Reported);
    shown.Document->SetIsPrinting(false);
  }
}

TEST(DocumentTimers, TheCaretShowsOnEvenBlinkTicks) {
  TDocumentFixture fixture;
  TRecordingInput input;
  fixture.Document->Input = &input;
  // Ticks 0, 2 and 10 show the caret, 1 and 7 hide it.
  for (const quint32 tick : {0u, 1u, 2u, 7u, 10u}) {
    fixture.Document->OnBlink(tick);
    EXPECT_EQ(fixture.Document->FShowCaret, tick % 2 == 0) << tick;
  }
}

TEST(DocumentLinkInfo, ThePointerOverALinkShowsItsFullAddress) {
  TShownDocument shown;
  TDocument& document = *shown.Document;
  TURI base;
  base.SetURI(u"http://site.test/dir/page.html"_s);
  // The base must be known before the link is looked at: "../other.html" leaves /dir/ and so
  // becomes /other.html on the same host.
  document.SetBaseURI(&base);
  ASSERT_TRUE(document.ParseString(u"<p><a id=l href=\"../other.html\">link</a> text</p>"_s));
  // The markup has no white space between the tags, so the first child of the body is the
  // paragraph and its first child the link.
  TNode* const paragraph = document.BODYNode()->firstChild();
  document.UpdateLinkInfo(paragraph->firstChild());
  EXPECT_EQ(document.LinkInfo(), u"http://site.test/other.html"_s);
  // The paragraph encloses the link but is not inside one, so moving onto it clears the text.
  document.UpdateLinkInfo(paragraph);
  EXPECT_TRUE(document.LinkInfo().isEmpty());
}
