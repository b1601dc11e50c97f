// The control base on real pages: its attributes, its place in the document's tab
// order, focus and pressed states with their redraws, the character position
// under an offset, and the inspector's lines.
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/elements/uA_Element.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uTextInfo.h"

namespace {

TControlElement* Control(const TRenderedPage& aPage, const char* aId) {
  return dynamic_cast<TControlElement*>(aPage.ById(QString::fromLatin1(aId)));
}

// The ids of the document's controls in tab order.
QString TabOrder(const TDocument& aDocument) {
  QStringList ids;
  for (int i = 0; i < aDocument.FControls->Count(); ++i) ids << (*aDocument.FControls)[i]->GetAttrib_ID();
  return ids.join(QLatin1Char(' '));
}

TEST(ControlElement, TabIndexAndNameAttributes) {
  struct Row {
    const char* TabIndex;
    qint32 Expected;
  };
  const Row rows[] = {
      {"-1", 0},     {"+3", 0},       {"abc", 0},       {"", 0},          {"5x", 0},
      {" 7 ", 7},    {"0000000012", 0}, {"32767", 32767}, {"32768", 32767}, {"999999999", 32767},
      {"1234567890", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.TabIndex);
    const TRenderedPage page(QStringLiteral("<a id=a href=x tabindex=\"%1\">x</a>").arg(QLatin1String(row.TabIndex)));
    EXPECT_EQ(Control(page, "a")->TabIndex(), row.Expected);
  }
  const TRenderedPage page(QStringLiteral("<a id=a name=\"  user  \">x</a><a id=b href=x>y</a>"));
  EXPECT_EQ(Control(page, "a")->Name(), QStringLiteral("user"));
  EXPECT_EQ(Control(page, "b")->TabIndex(), 0);
  EXPECT_TRUE(Control(page, "b")->Name().isEmpty());
}

TEST(ControlElement, TheStylePassRegistersRenderedControlsInTabOrder) {
  const TRenderedPage page(QStringLiteral(
      "<a id=z1 href=x>a</a><a id=t3 href=x tabindex=3>b</a><a id=t1 href=x tabindex=1>c</a>"
      "<div style=\"display:none\"><a id=hidden href=x tabindex=1>d</a></div>"
      "<a id=t3b href=x tabindex=3>e</a><a id=z2 href=x>f</a>"));
  EXPECT_EQ(TabOrder(page.Document()), QStringLiteral("t1 t3 t3b z1 z2"));
  // Another pass brings the same list, not a second copy.
  page.Document().ClearControls();
  page.Document().HTMLNode()->CalculateAllStyles();
  EXPECT_EQ(TabOrder(page.Document()), QStringLiteral("t1 t3 t3b z1 z2"));
}

TEST(ControlElement, FocusMovesFromOneControlToTheOtherWithRedraws) {
  const TRenderedPage page(QStringLiteral("<a id=a href=x>first</a> <a id=b href=x>second</a>"));
  TDocument& document = page.Document();
  TControlElement* const a = Control(page, "a");
  TControlElement* const b = Control(page, "b");
  a->OnLeftMouseButtonDown({}, TPoint{});
  ASSERT_TRUE(a->GetFocused());
  EXPECT_TRUE(a->Clicked());
  EXPECT_EQ(document.FocusedControl(), a);

  // Takes what was asked for so far, so that only the next requests count.
  const auto forgetRedraws = [&document] {
    document.CopyClipRect_buffer();
    document.InitializeClipRect();
  };
  forgetRedraws();
  b->SetFocused(true);
  EXPECT_FALSE(a->GetFocused());
  EXPECT_FALSE(a->Clicked());  // its exit released it
  EXPECT_TRUE(b->GetFocused());
  EXPECT_EQ(document.FocusedControl(), b);
  document.CopyClipRect_buffer();
  ASSERT_TRUE(document.FUseClipRect);
  for (const TControlElement* control : {a, b}) {
    const TRect r = control->GetClippingRect();
    EXPECT_TRUE(document.FClipRect.Left <= r.Left && document.FClipRect.Right >= r.Right &&
                document.FClipRect.Top <= r.Top && document.FClipRect.Bottom >= r.Bottom)
        << control->GetAttrib_ID().toStdString();
  }

  // Setting the value it has does nothing: no redraw is asked for.
  forgetRedraws();
  b->SetFocused(true);
  document.CopyClipRect_buffer();
  EXPECT_FALSE(document.FUseClipRect);

  document.UnFocusAllControls();
  EXPECT_FALSE(b->GetFocused());
  EXPECT_EQ(document.FocusedControl(), nullptr);
}

TEST(ControlElement, AControlUnderAnIgnoredNodeIsSkippedByTheUnfocusWalk) {
  const TRenderedPage page(QStringLiteral("<a id=a href=x>a</a><div style=\"display:none\"><a id=h href=x>h</a></div>"));
  TControlElement* const hidden = Control(page, "h");
  hidden->FFocused = true;
  Control(page, "a")->SetFocused(true);
  EXPECT_TRUE(hidden->FFocused);
  EXPECT_EQ(page.Document().FocusedControl(), Control(page, "a"));
}

TEST(ControlElement, TextPositionNearestToAnOffset) {
  const TRenderedPage page(QStringLiteral("<a id=a href=x>link</a>"));
  const TControlElement* const a = Control(page, "a");
  const int w1 = static_cast<int>(a->MeasureTextWidth(QStringLiteral("W")) * page.Document().FPPIRatio);
  ASSERT_GT(w1, 3);
  struct Row {
    const char* Name;
    QString Text;
    qint32 X;
    qint32 Expected;
  };
  const Row rows[] = {
      {"left half of the first character", QStringLiteral("WWW"), w1 / 2 - 1, 0},
      {"right half of the first character", QStringLiteral("WWW"), w1 / 2 + 1, 1},
      {"just before the third boundary", QStringLiteral("WWW"), 2 * w1 + w1 / 2 - 1, 2},
      {"just after the middle of the third character", QStringLiteral("WWW"), 2 * w1 + w1 / 2 + 1, 3},
      {"past the end", QStringLiteral("WWW"), 50 * w1, 3},
      {"at the start", QStringLiteral("WWW"), 0, 0},
      {"empty text", QString(), 17, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    qint32 pos = -2;
    ASSERT_TRUE(a->GetTextPosAtX(row.Text, row.X, pos));
    EXPECT_EQ(pos, row.Expected);
  }
}

TEST(ControlElement, AFocusedLinkOverThreeLinesIsFramedOnEachLine) {
  // Tall lines and a padding keep the frame clear of the box font's solid glyphs;
  // the margin keeps the link's box off the view port's left edge.
  const TRenderedPage page(QStringLiteral(
      "<div style=\"width:60px;line-height:40px;margin-left:8px\"><a id=l href=x style=\"padding:2px\">aa bb cc</a>"
      "</div>"));
  TControlElement* const link = Control(page, "l");
  const QList<TBoxFragment> fragments = link->GetInlineBoxFragments();
  ASSERT_EQ(fragments.size(), 3);
  const auto black = [&page](int aLeft, int aTop, int aRight, int aBottom) {
    return page.Count(0x000000, aLeft, aTop, aRight, aBottom);
  };
  for (const TBoxFragment& fragment : fragments)
    EXPECT_EQ(black(fragment.Rect.Left, fragment.Rect.Top, fragment.Rect.Right, fragment.Rect.Bottom), 0);
  link->SetFocused(true);
  // The whole page is painted again, not only the area the focus change asked for.
  page.Document().InitializeClipRect();
  (void)page.Image(true);
  for (const TBoxFragment& fragment : fragments) {
    const TRect& r = fragment.Rect;
    // Dotted edges: every other pixel at least along the top and the bottom; the
    // left edge on the first line only, the right edge on the last.
    EXPECT_GE(2 * black(r.Left, r.Top, r.Right, r.Top) + 2, r.Right - r.Left + 1);
    EXPECT_GE(2 * black(r.Left, r.Bottom, r.Right, r.Bottom) + 2, r.Right - r.Left + 1);
    EXPECT_EQ(black(r.Left, r.Top + 2, r.Left, r.Bottom - 2) > 0, (fragment.Edges & 1u) != 0);
    EXPECT_EQ(black(r.Right, r.Top + 2, r.Right, r.Bottom - 2) > 0, (fragment.Edges & 4u) != 0);
  }
}

TEST(ControlElement, InspectorLinesFollowTheElementsOwn) {
  const TRenderedPage page(QStringLiteral("<a id=a href=x name=n tabindex=4>x</a>"));
  TControlElement* const a = Control(page, "a");
  a->SetFocused(true);
  QStringList names;
  QStringList values;
  a->GetAllPropertiesAsText(names, values);
  const qsizetype at = names.indexOf(QStringLiteral("Name"));
  ASSERT_GE(at, 1);
  EXPECT_EQ(names.mid(at, 3), (QStringList{"Name", "TabIndex", "Focused"}));
  EXPECT_EQ(values.mid(at, 3), (QStringList{"n", "4", "True"}));
}

}  // namespace
