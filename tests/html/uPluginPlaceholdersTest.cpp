// Applets, embedded objects and their parameters: nothing is fetched or run; the
// boxes take their sizes from attributes or alternative text, draw a placeholder,
// and their media attributes are only read.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "RenderedPage.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uAPPLET_Element.h"
#include "html/elements/uEMBED_Element.h"
#include "html/elements/uPARAM_Element.h"
#include "html/layout/uFinalRects.h"

namespace {
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kGrey = 0x8D8D8D;

int Width(const TRect& aRect) { return aRect.Right - aRect.Left + 1; }
int Height(const TRect& aRect) { return aRect.Bottom - aRect.Top + 1; }

// Alternative text sizes the box in the box font (every glyph 16 x 16, no
// leading): its width plus 2 by its line plus 2; only a missing side is taken.
TEST(PluginPlaceholders, AppletSizesFromItsAlternativeText) {
  const TRenderedPage page(QStringLiteral(
      "<applet id=a alt='Applet'></applet><br><applet id=s alt='Applet' width=200 height=100></applet><br>"
      "<applet id=w alt='Applet' width=200></applet><br><applet id=f alt='Applet'>fallback</applet>"));
  const TRect alone = page.ById(QStringLiteral("a"))->GetFinalInnerRect();
  EXPECT_EQ(Width(alone), 6 * 16 + 2);
  EXPECT_EQ(Height(alone), 16 + 2);
  // The text is drawn inside.
  EXPECT_GT(page.Count(kBlack, alone.Left, alone.Top, alone.Right, alone.Bottom), 6 * 100);
  const TRect sized = page.ById(QStringLiteral("s"))->GetFinalInnerRect();
  EXPECT_EQ(Width(sized), 200);
  EXPECT_EQ(Height(sized), 100);
  const TRect wide = page.ById(QStringLiteral("w"))->GetFinalInnerRect();
  EXPECT_EQ(Width(wide), 200);
  EXPECT_EQ(Height(wide), 18);
  // Fallback content is laid out inside instead of the text.
  const TElement* const withContent = page.ById(QStringLiteral("f"));
  const auto* const text = dynamic_cast<const TNodeExt*>(withContent->firstChild());
  ASSERT_NE(text, nullptr);
  const TRect box = withContent->GetFinalBorderRect();
  const TRect inner = text->GetFinalBorderRect();
  EXPECT_TRUE(InclusiveRectContains(box, TPoint{inner.Left, inner.Top}));
  EXPECT_EQ(Width(inner), 8 * 16);
}

// The raised frame needs 2 x 2 pixels: one pixel wide shows the border box alone.
TEST(PluginPlaceholders, EmbedDrawsItsFrameFromTwoByTwo) {
  const TRenderedPage page(QStringLiteral(
      "<embed id=thin style='display:block; width:1px; height:50px; border:1px solid red'>"
      "<embed id=tiny style='display:block; width:2px; height:2px'>"
      "<embed id=big style='display:block; width:10px; height:8px'>"));
  const TRect thin = page.ById(QStringLiteral("thin"))->GetFinalInnerRect();
  EXPECT_EQ(page.Pixel(thin.Left, thin.Top + 10), kWhite);
  EXPECT_EQ(page.Pixel(thin.Left - 1, thin.Top + 10), 0xFF0000u);
  // 2 x 2: the grey lines start where the silver ones do, and each leaves out its end.
  const TRect tiny = page.ById(QStringLiteral("tiny"))->GetFinalInnerRect();
  EXPECT_EQ(page.Pixel(tiny.Left, tiny.Top), kGrey);
  EXPECT_EQ(page.Pixel(tiny.Right, tiny.Top), kWhite);
  EXPECT_EQ(page.Pixel(tiny.Left, tiny.Bottom), kWhite);
  EXPECT_EQ(page.Pixel(tiny.Right, tiny.Bottom), kWhite);
  const TRect big = page.ById(QStringLiteral("big"))->GetFinalInnerRect();
  EXPECT_EQ(page.Pixel(big.Left + 3, big.Top), kSilver);
  EXPECT_EQ(page.Pixel(big.Left, big.Top + 3), kSilver);
  EXPECT_EQ(page.Pixel(big.Left + 3, big.Bottom - 1), kGrey);
  EXPECT_EQ(page.Pixel(big.Right - 1, big.Top + 3), kGrey);
  EXPECT_EQ(page.Pixel(big.Left + 3, big.Bottom), kWhite);
  EXPECT_EQ(page.Pixel(big.Right, big.Top + 3), kWhite);
  EXPECT_EQ(page.Count(kWhite, big.Left + 1, big.Top + 1, big.Right - 2, big.Bottom - 2), 7 * 5);
}

// hidden=true in any letter case hides the box and keeps its room; any other value
// shows it. PARAM takes no room; NOEMBED content shows.
TEST(PluginPlaceholders, HiddenParamAndNoEmbed) {
  const TRenderedPage page(QStringLiteral(
      "<div><embed id=h hidden=TRUE style='width:20px; height:20px; background:red'><span id=after>x</span></div>"
      "<div><embed id=v hidden=no style='width:20px; height:20px; background:red'></div>"
      "<div><param id=p name=a value=b><span id=next>y</span></div><noembed id=n>shown</noembed>"));
  const TRect hidden = page.ById(QStringLiteral("h"))->GetFinalBorderRect();
  EXPECT_EQ(page.Count(0xFF0000u, hidden.Left, hidden.Top, hidden.Right, hidden.Bottom), 0);
  EXPECT_EQ(page.ById(QStringLiteral("after"))->FinalCoords.left, 20);
  const TRect visible = page.ById(QStringLiteral("v"))->GetFinalBorderRect();
  // The raised frame covers 72 of the 400 pixels.
  EXPECT_EQ(page.Count(0xFF0000u, visible.Left, visible.Top, visible.Right, visible.Bottom), 400 - 72);
  EXPECT_TRUE(page.ById(QStringLiteral("p"))->Style->FSp_Ignore);
  EXPECT_EQ(page.ById(QStringLiteral("next"))->FinalCoords.left, 0);
  const TElement* const noembed = page.ById(QStringLiteral("n"));
  EXPECT_FALSE(noembed->Style->FSp_Ignore);
  EXPECT_EQ(Width(dynamic_cast<const TNodeExt*>(noembed->firstChild())->GetFinalBorderRect()), 5 * 16);
}

// A floated applet keeps no loose-mode margin, unlike a picture.
TEST(PluginPlaceholders, AppletAlignHasNoLooseMargin) {
  const auto document = RenderWholePage(
      QStringLiteral("<html><body style='margin:0'><applet id=a align=left width=20 height=20></applet>"
                     "<img id=i align=left width=20 height=20></body></html>"),
      RenderOptions());
  ASSERT_TRUE(document->IsDocModeLoose());
  const TElement* const applet = FindElementById(*document, QStringLiteral("a"));
  const TElement* const image = FindElementById(*document, QStringLiteral("i"));
  EXPECT_EQ(applet->Style->Computed.css_float, kFloatLeft);
  EXPECT_EQ(applet->Style->Used.margin_right.Value, 0.0f);
  EXPECT_EQ(image->Style->Computed.css_float, kFloatLeft);
  EXPECT_EQ(image->Style->Used.margin_right.Value, 3.0f);
}

TEST(PluginPlaceholders, MediaAttributesAreOnlyRead) {
  const TRenderedPage page(QStringLiteral(
      "<embed id=a loop=TRUE volume=150 controls=CONSOLE src=' clip.mid ' autostart>"
      "<embed id=b loop=false volume=x playcount=0 starttime='1:30'><embed id=c loop=7 volume=-3>"
      "<applet id=ap code='&lt;Main&gt;' codebase=' base/ ' name=n></applet><param id=p name=' k ' value='v&amp;w'>"));
  const auto* const a = dynamic_cast<const TEMBED_Element*>(page.ById(QStringLiteral("a")));
  const auto* const b = dynamic_cast<const TEMBED_Element*>(page.ById(QStringLiteral("b")));
  const auto* const c = dynamic_cast<const TEMBED_Element*>(page.ById(QStringLiteral("c")));
  ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
  EXPECT_EQ(a->GetAttrib_LOOP(), 2147483647);
  EXPECT_EQ(a->GetAttrib_VOLUME(), 100);
  EXPECT_EQ(a->GetAttrib_CONTROLS(), 6);
  EXPECT_EQ(a->GetAttrib_SRC(), QStringLiteral("clip.mid"));
  EXPECT_TRUE(a->GetAttrib_AUTOSTART());
  EXPECT_FALSE(a->GetAttrib_MASTERSOUND());
  EXPECT_EQ(b->GetAttrib_LOOP(), 1);
  EXPECT_EQ(b->GetAttrib_VOLUME(), 50);
  EXPECT_EQ(b->GetAttrib_PLAYCOUNT(), 1);
  EXPECT_DOUBLE_EQ(b->GetAttrib_STARTTIME(), 1.5 / 24.0);
  EXPECT_EQ(b->GetAttrib_CONTROLS(), 0);
  EXPECT_EQ(c->GetAttrib_LOOP(), 7);
  // Digits alone count: a sign makes it unreadable.
  EXPECT_EQ(c->GetAttrib_VOLUME(), 50);
  const auto* const applet = dynamic_cast<const TAPPLET_Element*>(page.ById(QStringLiteral("ap")));
  EXPECT_EQ(applet->GetAttrib_CODE(), QStringLiteral("<Main>"));
  EXPECT_EQ(applet->GetAttrib_CODEBASE(), QStringLiteral("base/"));
  const auto* const param = dynamic_cast<const TPARAM_Element*>(page.ById(QStringLiteral("p")));
  EXPECT_EQ(param->GetAttrib_VALUE(), QStringLiteral("v&w"));
  // Anchors by name as well as id, with their letter case.
  EXPECT_EQ(page.Document().HTMLNode()->SearchAnchorNode(QStringLiteral("n")), applet);
  EXPECT_EQ(page.Document().HTMLNode()->SearchAnchorNode(QStringLiteral("N")), nullptr);
}
}  // namespace
