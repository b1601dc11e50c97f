// The document box as its page's outermost box: the size of what it paints, its
// scroll positions (bars, thumb drags, the forced offset of a page without bars),
// its own hover, the context it hands its HTML element, the busy animation's
// steps, its fonts by index and default character metrics, and the painting of the
// view port's bars and the link strip into the panel's buffer.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "DocumentFixture.h"
#include "html/css/uStyle.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uScrollBarInfo.h"
#include "platform/gfx/FontMapping.h"

using namespace Qt::StringLiterals;

namespace {

// A page parsed, styled and laid out on the calling thread in the host's 800 x 600
// view port with bars of aBar pixels, then idle.
struct TLaidOutPage : TDocumentFixture {
  explicit TLaidOutPage(const QString& aHtml, float aBar = 16.0f) : TDocumentFixture(true) {
    TDocument& document = *Document;
    document.Stages = &document;
    document.ScrollBarControlData_refr.Size = QSizeF(aBar, aBar);
    document.UpdateControlData();
    document.UpdateViewPortSize(false);
    EXPECT_TRUE(document.ParseAndSelectRules(aHtml));
    EXPECT_TRUE(document.ProcessHTML());
    document.SetDocStatus(DOC_STATUS_IDLE);
    (void)Drain();
  }
  TElement& Element(const QString& aName) {
    TElement* const element = FindElement(*Document, aName);
    EXPECT_NE(element, nullptr) << aName.toStdString();
    return *element;
  }
  bool Redrawn() {
    const bool asked = Drain().Window.contains(u"DOC_DRAW_MSG"_s);
    Document->SetDocStatus(DOC_STATUS_IDLE);
    return asked;
  }
};

}  // namespace

TEST(DocumentViewPort, ThePageIsAsLargeAsWhatItPaints) {
  struct TRow {
    const char* Name;
    QString Html;
    float Width;
    float Height;
  };
  const TRow rows[] = {
      // Nothing painted: the children's area.
      {"empty", u"<html><body style=\"margin: 0\"></body></html>"_s, 800, 600},
      {"tall", u"<html><body style=\"margin: 0\"><div style=\"height: 1500px\"></div></body></html>"_s, 784, 1500},
      // A box far to the right widens the page; one above the top adds nothing.
      {"positioned",
       u"<html><body style=\"margin: 0\"><div style=\"position: absolute; left: 1000px; top: 10px; width: 200px;"
       u" height: 20px\"></div><div style=\"position: absolute; top: -500px; height: 100px\"></div></body></html>"_s,
       1200, 584},
  };
  for (const TRow& row : rows) {
    TLaidOutPage page(row.Html);
    EXPECT_EQ(page.Document->FDocWidth, row.Width) << row.Name;
    EXPECT_EQ(page.Document->FDocHeight, row.Height) << row.Name;
  }
}

TEST(DocumentViewPort, ThumbDragsAndTheForcedOffsetMoveTheBoxes) {
  TLaidOutPage page(u"<html><body style=\"margin: 0\"><div style=\"height: 3000px\"></div></body></html>"_s);
  TDocument& document = *page.Document;
  TElement& div = page.Element(u"div"_s);
  ASSERT_TRUE(document.GetCanScrollVert());
  EXPECT_EQ(div.FinalCoords.top, 0);
  document.SetScrollVertPosition(document.GetFinalScrollBarVertRect().Top + 100);
  EXPECT_GT(document.GetScrollVertPos(), 0.0f);
  EXPECT_EQ(div.FinalCoords.top, -RoundToInteger(document.GetScrollVertPos()));
  EXPECT_TRUE(page.Redrawn());
  // There is no horizontal bar to drag.
  document.SetScrollHorzPosition(300);
  EXPECT_EQ(document.GetScrollHorzPos(), 0.0f);
  EXPECT_FALSE(page.Redrawn());

  // A page without bars scrolls an anchor to the top by the forced offset.
  TLaidOutPage shortPage(
      u"<html><body style=\"margin: 0\"><div style=\"height: 100px\"></div><p id=\"x\" style=\"margin: 0\">x</p>"
      u"</body></html>"_s);
  TDocument& other = *shortPage.Document;
  ASSERT_FALSE(other.GetCanScrollVert());
  other.SetScrollVertPosition(50);
  EXPECT_FALSE(shortPage.Redrawn());
  other.ScrollNodeIntoView(&shortPage.Element(u"p"_s), true);
  EXPECT_EQ(other.ScrollOffsetVert, 100.0f);
  EXPECT_EQ(other.GetScrollVertPos(), 100.0f);
  EXPECT_EQ(shortPage.Element(u"p"_s).FinalCoords.top, 0);
  EXPECT_EQ(shortPage.Element(u"div"_s).FinalCoords.top, -100);
}

TEST(DocumentViewPort, TheDocumentBoxTakesTheHoverFromTheOthers) {
  TLaidOutPage page(u"<html><body><div>text</div></body></html>"_s);
  TDocument& document = *page.Document;
  TElement& div = page.Element(u"div"_s);
  div.SetHot(true);
  (void)page.Redrawn();
  document.SetHot(true);
  EXPECT_TRUE(document.GetHot());
  EXPECT_FALSE(div.GetHot());
  EXPECT_EQ(document.FHoverNode, &document);
  EXPECT_TRUE(page.Redrawn());
  document.SetHot(true);
  EXPECT_FALSE(page.Redrawn());
  // No hover at all: the document loses its own and forgets the hover node.
  document.UnHotNodes(-1);
  EXPECT_FALSE(document.GetHot());
  EXPECT_EQ(document.FHoverNode, nullptr);
  (void)page.Redrawn();
  // Printing shows no hover.
  document.SetIsPrinting(true);
  document.SetHot(true);
  EXPECT_FALSE(document.GetHot());
  document.SetIsPrinting(false);
}

TEST(DocumentViewPort, TheHtmlElementInheritsNoContextOfTheDocument) {
  TLaidOutPage page(u"<p>x</p>"_s);
  TDocument& document = *page.Document;
  TElement& html = *document.HTMLNode();
  // The style pass made the document the root of the coordinates.
  EXPECT_EQ(html.FRootNode, &document);
  html.SetStatus(TNodeExt::HASSUBSUPPARENT, true);
  html.SetStatus(TNodeExt::HASLISTITEMPARENT, true);
  html.Style->Set(TStyle::HASMARQUEEPARENT, true);
  html.CopyNodeInfo();
  EXPECT_EQ(html.FParentBlockNode, &document);
  EXPECT_EQ(html.FRootNode, &document);
  EXPECT_FALSE(html.HasStatus(TNodeExt::HASSUBSUPPARENT));
  EXPECT_FALSE(html.HasStatus(TNodeExt::HASLISTITEMPARENT));
  EXPECT_FALSE(html.Style->Has(TStyle::HASMARQUEEPARENT));
}

TEST(DocumentViewPort, OnACanvasWithMarginsTheRootIsCutToTheClipTheDocumentGivesIt) {
  TDocumentFixture fixture(true);
  TDocument& document = *fixture.Document;
  document.Stages = &document;
  document.FDCMargin = TRect{4, 4, 4, 4};
  document.FClipRect = TRect{4, 4, 395, 295};
  document.UpdateViewPortSize(false);
  ASSERT_TRUE(document.ParseAndSelectRules(u"<p>x</p>"_s));
  ASSERT_TRUE(document.ProcessHTML());
  document.SetFinalCoordsAndStacking();
  (void)fixture.Drain();
  TElement& html = *document.HTMLNode();
  ASSERT_TRUE(html.HasStatus(TNodeExt::ISCLIPPED));
  ASSERT_TRUE(html.CoordOrigInfo);
  EXPECT_EQ(html.CoordOrigInfo->ClipRect, document.FClipRect);
  bool clipped = false;
  TRect clip;
  document.FUseClipRect = false;
  html.GetClippingSettings(clipped, clip);
  EXPECT_TRUE(clipped);
  EXPECT_EQ(clip, document.FClipRect);
}

TEST(DocumentViewPort, TheBusyAnimationStepsOnlyWhileTheDocumentWorks) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.SetDocStatus(DOC_STATUS_PROCESSING);
  for (int step = 1; step <= 9; ++step) EXPECT_TRUE(document.IncWaitStatus());
  EXPECT_EQ(document.FWaitStatus, 1);
  // Idle: one last repaint of the tab, then none.
  for (const qint32 status : {DOC_STATUS_IDLE, DOC_STATUS_ERROR, DOC_STATUS_DESTROYING}) {
    document.FMustRefreshTab = true;
    document.SetDocStatus(status);
    EXPECT_TRUE(document.IncWaitStatus()) << status;
    EXPECT_FALSE(document.IncWaitStatus()) << status;
    EXPECT_EQ(document.FWaitStatus, 1) << status;
  }
}

TEST(DocumentCanvas, FontsByIndexAndTheDefaultCharacterMetrics) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.FontNameList.Clear();
  document.FontNameList.Add(u"DejaVu Sans"_s);
  document.FontNameList.Add(u"DejaVu Serif"_s);
  document.DefaultFont = u"DejaVu Sans Mono"_s;
  const std::pair<qint32, QString> rows[] = {
      {0, u"DejaVu Sans"_s}, {1, u"DejaVu Serif"_s}, {2, u"DejaVu Sans Mono"_s}, {-1, u"DejaVu Sans Mono"_s}};
  for (const auto& [index, family] : rows) {
    QString found;
    document.GetFontFamily(index, found);
    EXPECT_EQ(found, family) << index;
  }

  document.MeasureDefaultCharMetrics();
  QFont icon(gfx::MapFaceName(u"Segoe UI"_s));
  icon.setPixelSize(13);
  const QFontMetrics metrics(icon);
  EXPECT_EQ(document.DefaultCharAscent + document.DefaultCharDescent, document.DefaultCharHeight);
  EXPECT_NEAR(document.DefaultCharHeight, metrics.height(), 1);
  EXPECT_GT(document.DefaultCharWidth, 0);
}

// The view port's bars and the link strip are painted over the page, the strip
// just above the horizontal bar.
TEST(DocumentCanvas, TheViewPortBarsAndTheLinkStripArePainted) {
  TRunningDocument run(
      u"<html><body style=\"margin: 0; background: #ff0000\"><div style=\"width: 2000px; height: 3000px\">"
      u"</div></body></html>"_s);
  TDocument& document = *run.Document;
  document.Stages = &document;
  document.ScrollBarControlData_refr.Size = QSizeF(16, 16);
  document.UpdateControlData();
  // The view port is the panel's.
  document.UpdateViewPortSize(false);
  document.CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  ASSERT_TRUE(document.FScrollBarInfo && document.FScrollBarInfo->HasScrollBarBoth());
  const TRect vertical = document.GetFinalScrollBarVertRect();
  const TRect horizontal = document.GetFinalScrollBarHorzRect();
  const auto pixel = [&run](int x, int y) {
    EXPECT_TRUE(run.Host.LockBuffer());
    const QColor colour = run.Host.BackBuffer().pixelColor(x, y);
    run.Host.UnlockBuffer();
    return colour;
  };
  EXPECT_EQ(pixel(100, 100), QColor(255, 0, 0));
  EXPECT_NE(pixel(vertical.Left + 8, 300), QColor(255, 0, 0));
  EXPECT_NE(pixel(400, horizontal.Top + 8), QColor(255, 0, 0));

  const int drawn = run.Host.CountOf(DOC_DRAWN_MSG);
  document.SetLinkInfo(u"http://site.test/a-long-address"_s);
  ASSERT_TRUE(run.Host.WaitFor(DOC_DRAWN_MSG, drawn + 1));
  QString text;
  TRect strip;
  document.CopyLinkInfo(text, strip);
  EXPECT_EQ(strip.Bottom, horizontal.Top - 1);
  EXPECT_EQ(strip.Left, 0);
  int black = 0;
  int white = 0;
  for (int y = strip.Top; y <= strip.Bottom; ++y)
    for (int x = strip.Left; x < strip.Right; ++x) {
      const QColor colour = pixel(x, y);
      black += colour.lightness() < 64 ? 1 : 0;
      white += colour == QColor(255, 255, 255) ? 1 : 0;
    }
  if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED")) (void)run.Host.SaveBuffer(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u"/strip.png"_s);
  EXPECT_GT(black, 20);
  EXPECT_GT(white, black);
}
