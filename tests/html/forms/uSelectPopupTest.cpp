#include <gtest/gtest.h>

#include <QStringList>

#include "RenderedPage.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uSelectPopup.h"
#include "html/forms/ui/uSelectNenuItem.h"
#include "platform/vcl/Menus.h"

namespace {
const char* const kPage =
    "<p style='margin:7px 0 0 11px'>"
    "<select id=p name=p style='margin-left:4px;border:2px solid black;padding:3px'>"
    "<option value=a selected>A"
    "<optgroup label=G><option value=b>B<option value=c disabled>C</optgroup>"
    "<optgroup label=Off disabled><option>D</optgroup>"
    "<optgroup label=Empty></optgroup>"
    "<option style='display:none' selected>Hidden"
    "</select></p>";

// The menu as text: one line per item, indented by depth, with its marks.
void Dump(const TMenuItem& aParent, int aDepth, QStringList& aLines) {
  for (int i = 0; i < aParent.Count(); ++i) {
    const TMenuItem& item = *aParent.Items(i);
    QString line = QString(aDepth * 2, u' ') + item.Caption();
    if (item.Checked()) line += QStringLiteral(" [x]");
    if (!item.Enabled()) line += QStringLiteral(" (disabled)");
    if (item.OnClick) line += QStringLiteral(" *");
    aLines << line;
    Dump(item, aDepth + 1, aLines);
  }
}
}  // namespace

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

TEST(SelectPopup, TreeBecomesMenuAndChoiceSelectsItsOption) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  auto* const select = dynamic_cast<TSELECT_Element*>(page.ById(QStringLiteral("p")));
  ASSERT_NE(select, nullptr);
  TDocument& document = page.Document();
  const std::unique_ptr<TComboBoxItem> tree = BuildComboBoxItems(*select, 9);
  EXPECT_EQ(tree->InternalID(), select->InternalID);
  EXPECT_EQ(tree->FirstChild()->NextSibling()->FirstChild()->SelectID(), select->InternalID);

  document.SelectPopup.SetRoot(BuildComboBoxItems(*select, 9));
  auto menu = TComponent::Create<TPopupMenu>();
  QList<const TSelectNenuItem*> chosen;
  ASSERT_TRUE(FillComboBoxItems(document, *menu, [&](TSelectNenuItem& aItem) { chosen << &aItem; }));
  EXPECT_FALSE(FillComboBoxItems(document, *menu, {}));
  QStringList lines;
  Dump(menu->Items(), 0, lines);
  EXPECT_EQ(lines, (QStringList{"A [x] *", "G", "  B *", "  C (disabled) *", "Off (disabled)", "  D *", "Empty *",
                                "Hidden [x] *"}));

  // Choosing the empty group's entry leaves nothing selected; choosing B selects B.
  menu->Items().Items(3)->Click();
  menu->Items().Items(1)->Items(0)->Click();
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(chosen[0]->DocID, 9);
  EXPECT_EQ(chosen[0]->SelectID, select->InternalID);
  ASSERT_TRUE(ApplySelectedOption(document, chosen[0]->SelectID, chosen[0]->NodeID));
  EXPECT_FALSE(select->HasSelectedOptions());
  ASSERT_TRUE(ApplySelectedOption(document, chosen[1]->SelectID, chosen[1]->NodeID));
  ASSERT_NE(select->SelectedOption(), nullptr);
  EXPECT_EQ(select->SelectedOption()->TextString(), "B");
  EXPECT_FALSE(ApplySelectedOption(document, select->InternalID + 1000, chosen[1]->NodeID));
}
