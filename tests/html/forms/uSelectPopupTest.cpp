#include <gtest/gtest.h>

#include "html/forms/uSelectPopup.h"

TEST(SelectPopup, ChoiceIdsTravelWhole) {
  const struct {
    qint32 doc, select, node;
  } rows[] = {{1, 2, 3}, {0x7FFFFFFF, 0x3FFFFF, 0x1FFFFF + 5}, {4000000, 5000000, 6000000}, {-1, 0, -7}};
  for (const auto& r : rows) {
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    PackSelectOption(r.doc, r.select, r.node, wParam, lParam);
    qint32 doc = 0, select = 0, node = 0;
    UnpackSelectOption(wParam, lParam, doc, select, node);
    EXPECT_EQ(doc, r.doc);
    EXPECT_EQ(select, r.select);
    EXPECT_EQ(node, r.node);
  }
}

TEST(SelectPopup, ItemTreeLinksAndAnswersItsSelect) {
  TComboBoxItem root(QString(), 40, 3, true, false);
  TComboBoxItem* const a = root.appendChild(std::make_unique<TComboBoxItem>(QStringLiteral("A"), 41, 3, true, true));
  TComboBoxItem* const group = root.appendChild(std::make_unique<TComboBoxItem>(QStringLiteral("G"), 42, 3, false, false));
  TComboBoxItem* const b = group->appendChild(std::make_unique<TComboBoxItem>(QStringLiteral("B"), 43, 3, true, false));
  EXPECT_EQ(root.FirstChild(), a);
  EXPECT_EQ(root.LastChild(), group);
  EXPECT_EQ(a->NextSibling(), group);
  EXPECT_EQ(group->PreviousSibling(), a);
  EXPECT_EQ(b->ParentItem(), group);
  EXPECT_EQ(b->SelectID(), 40);
  EXPECT_EQ(root.SelectID(), 40);

  // A pending tree is replaced by the next and handed over once.
  TSelectPopupStore store;
  store.SetRoot(std::make_unique<TComboBoxItem>(QString(), 1, 3, true, false));
  store.SetRoot(std::make_unique<TComboBoxItem>(QString(), 2, 3, true, false));
  const std::unique_ptr<TComboBoxItem> taken = store.TakeRoot();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->InternalID(), 2);
  EXPECT_EQ(store.TakeRoot(), nullptr);
}
