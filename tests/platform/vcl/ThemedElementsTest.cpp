/*
 * Checks that the details made from a themed enum value keep both its family and its number, so
 * the value's name can be read back from them.
 */
#include "platform/vcl/ThemedElements.h"

#include <gtest/gtest.h>

TEST(ThemedElements, DetailsNameTheirValueAndFamily) {
  EXPECT_EQ(ElementName(GetElementDetails(TThemedButton::tbPushButtonNormal)), QStringLiteral("tbPushButtonNormal"));
  EXPECT_EQ(ElementName(GetElementDetails(TThemedEdit::teEditBorderHVScrollDisabled)),
            QStringLiteral("teEditBorderHVScrollDisabled"));
  EXPECT_EQ(ElementName(GetElementDetails(TThemedTreeview::ttItemDisabled)), QStringLiteral("ttItemDisabled"));
  EXPECT_EQ(ElementName(GetElementDetails(TThemedElementKind::teProgress)), QStringLiteral("teProgress"));
  EXPECT_TRUE(GetElementDetails(TThemedTab::ttPane).Is(TThemedTab::ttPane));
  // Equal numbers in different families are different elements.
  EXPECT_FALSE(GetElementDetails(TThemedPanel::tpPanelBackground).Is(TThemedProgress::tpBar));
  // A number with no name in its family, here 5 for tePanel, gives an empty name.
  EXPECT_TRUE(ElementName(TThemedElementDetails{TThemedElementKind::tePanel, 5}).isEmpty());
}
