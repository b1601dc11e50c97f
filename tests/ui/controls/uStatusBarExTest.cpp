/*
 * Checks a status bar that shows the full text of a cut panel as a tooltip, comparing it with the
 * plain bar it extends. The same helper fills either type with the same three panels, so
 * differences come from the type alone. The tooltip needs a window style flag, which must survive
 * when the window is made again.
 */
#include "ui/controls/uStatusBarEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/vcl/VclTestSupport.h"

namespace {

const QString kLongAddress = QStringLiteral("https://www.example.org/articles/2026/a-very-long-address-that-is-cut.html");

// The panels start at 0, 60 and 180.
template <class TBar>
std::unique_ptr<TBar> MakeBar() {
  auto Bar = TComponent::Create<TBar>();
  Bar->SetBounds(0, 0, 300, 20);
  Bar->AddPanel(QStringLiteral("Done"), 60);
  Bar->AddPanel(kLongAddress, 120);
  Bar->AddPanel(QStringLiteral("100%"), 50);
  return Bar;
}

}  // namespace

TEST(StatusBarEx, WindowIsMadeWithTooltipsOnTopOfTheInheritedStyle) {
  EnsureApplication();
  EXPECT_EQ(MakeBar<TStatusBar>()->WindowStyle(), win::SBARS_SIZEGRIP);
  EXPECT_EQ(MakeBar<TStatusBarEx>()->WindowStyle(), win::SBARS_SIZEGRIP | win::SBARS_TOOLTIPS);
  auto Bar = MakeBar<TStatusBarEx>();
  Bar->SetSizeGrip(false);
  EXPECT_EQ(Bar->WindowStyle(), win::SBARS_TOOLTIPS) << "the window made again keeps the tooltips";
}

TEST(StatusBarEx, APanelWhoseTextIsCutShowsItWholeAsATooltip) {
  EnsureApplication();
  auto Plain = MakeBar<TStatusBar>();
  auto Bar = MakeBar<TStatusBarEx>();
  struct TRow {
    const char* Name;
    int X;
    QString Expected;
  };
  // The last panel is added 50 wide and would end at 230, but it reaches to 300, so 290 is still
  // inside it.
  const TRow Rows[] = {
      {"a short text fits", 10, QString()},
      {"the cut address", 100, kLongAddress},
      {"the last panel stretches to the edge", 290, QString()},
      {"outside every panel", 400, QString()},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(Bar->TooltipAt(Row.X), Row.Expected);
    EXPECT_EQ(Plain->TooltipAt(Row.X), QString()) << "without the style no tooltips";
  }
  EXPECT_EQ(Bar->PanelRect(2), (TRect{180, 0, 300, 20}));

  QWidget* W = Bar->Widget();
  QMouseEvent Move(QEvent::MouseMove, QPointF(100, 5), W->mapToGlobal(QPointF(100, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // A real mouse move has to set the widget's tooltip, not just answer when TooltipAt is asked.
  QCoreApplication::sendEvent(W, &Move);
  EXPECT_EQ(W->toolTip(), kLongAddress);
}
