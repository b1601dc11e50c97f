// Tab through a document shown in a window: each control in tab order takes the
// focus, and past the last one the document tells its window to move the keyboard
// focus on.
#include <gtest/gtest.h>

#include <memory>

#include "FormPage.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/forms/uControlElement.h"
#include "support/ReplyWindow.h"

namespace {

TEST(DocumentTabOrder, TabVisitsTheControlsThenHandsTheFocusOn) {
  TShownPage shown(QStringLiteral("<a id=a href=x>a</a> <a id=b href=x tabindex=2>b</a>"));
  TDocument& document = shown.Document();
  QStringList seen;
  for (int i = 0; i < 4; ++i) {
    document.NextDocControl();
    seen << shown.Focused();
  }
  EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("b a - b"));
  auto* const b = dynamic_cast<TControlElement*>(document.FocusedControl());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->GetFocused());
  EXPECT_EQ(shown.Window().Await(DOC_FOCUS_NEXT_MSG, 2000), document.DocID());
  EXPECT_EQ(shown.Window().Await(DOC_FOCUS_NEXT_MSG, 50), -1);
}

TEST(DocumentTabOrder, WithoutControlsTabHandsTheFocusOnAtOnce) {
  TShownPage shown(QStringLiteral("<p>text only</p>"));
  shown.Document().NextDocControl();
  EXPECT_EQ(shown.Document().FocusedControl(), nullptr);
  EXPECT_NE(shown.Window().Await(DOC_FOCUS_NEXT_MSG, 2000), -1);
}

TEST(DocumentTabOrder, LeavingTheLastControlUnfocusesIt) {
  TShownPage shown(QStringLiteral("<a id=a href=x>a</a>"));
  shown.Document().NextDocControl();
  auto* const a = shown.Document().FocusedControl();
  ASSERT_NE(a, nullptr);
  shown.Document().NextDocControl();
  EXPECT_FALSE(a->GetFocused());
  EXPECT_EQ(shown.Document().FocusedControl(), nullptr);
}

}  // namespace
