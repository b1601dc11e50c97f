#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "foundation/uFormDataSet.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/layout/uScrollBarInfo.h"

namespace {
constexpr quint16 kPageUp = 33;
constexpr quint16 kEnd = 35;
constexpr quint16 kUp = 38;
constexpr quint16 kDown = 40;

TSELECT_Element& Select(const TRenderedPage& aPage, const char* aId) {
  auto* const select = dynamic_cast<TSELECT_Element*>(aPage.ById(QString::fromLatin1(aId)));
  EXPECT_NE(select, nullptr) << aId;
  return *select;
}

// The rows that are selected, by row number.
QList<int> SelectedRows(const TSELECT_Element& aSelect) {
  QList<int> rows;
  const QList<TSelectChildElement*> all = aSelect.Rows();
  for (int i = 0; i < all.size(); ++i)
    if (auto* const option = dynamic_cast<TOPTION_Element*>(all[i]); option != nullptr && option->Selected()) rows << i;
  return rows;
}

// The name=value pairs the control sends.
QStringList Sent(TSELECT_Element& aSelect) {
  QStringList pairs;
  if (!aSelect.IsSuccessful(-1)) return pairs;
  TFormDataSetList list;
  aSelect.GetFormDataSet(list);
  for (int i = 0; i < list.Count(); ++i) pairs << list[i]->Name + u'=' + list[i]->Value;
  return pairs;
}

// A press on row aRow of a list box (1 pixel into the row), device pixels.
TPoint RowPoint(const TSELECT_Element& aSelect, int aRow) {
  const TRect contents = aSelect.GetFinalContentsRect();
  const float row = aSelect.GetTextLineHeight() * aSelect.OwnerDoc()->FPPIRatio;
  return {contents.Left + 2, contents.Top + static_cast<int>(static_cast<float>(aRow) * row) + 1};
}

const char* const kPage =
    "<form>"
    "<select id=none name=a><option value=1>One<option value=2>Two</select>"
    "<select id=s0 name=b size=0><option>x</select>"
    "<select id=s1 name=c size=1><option>x</select>"
    "<select id=s2 name=d size=2><option>x</select>"
    "<select id=m name=e multiple><option>x</select>"
    "<select id=two name=f><option value=1>One<option value=2 selected>Two<option value=3 selected>Three</select>"
    "<select id=novalue name=g><option selected>Text only</select>"
    "<select id=drop name=h><option value=a>Apple<option value=b>Avocado<option value=c>Banana"
    "<option value=d>!Bang<option value=e>Apricot</select>"
    "<select id=list name=i multiple size=4>"
    "<option value=r0>r0<optgroup label=G><option value=r2>r2<option value=r3>r3<option value=r4>r4</optgroup>"
    "<option value=r5>r5<option value=r6>r6<option value=r7>r7<option value=r8 disabled>r8<option value=r9>r9"
    "</select>"
    "<select id=single name=j size=3><option>a<option>b<option>c</select>"
    "</form>";
}  // namespace

TEST(SelectElement, DropDownOrListBoxAndWhatItSends) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  const struct {
    const char* id;
    bool listBox;
  } kinds[] = {{"none", false}, {"s0", false}, {"s1", false}, {"s2", true}, {"m", true}};
  for (const auto& k : kinds) EXPECT_EQ(Select(page, k.id).IsListBox(), k.listBox) << k.id;

  TSELECT_Element& none = Select(page, "none");
  ASSERT_NE(none.SelectedOption(), nullptr);
  EXPECT_EQ(none.SelectedOption()->TextString(), "One");
  EXPECT_EQ(Sent(none), QStringList());
  TSELECT_Element& two = Select(page, "two");
  EXPECT_EQ(two.SelectedOption()->TextString(), "Two");
  EXPECT_EQ(Sent(two), (QStringList{"f=2", "f=3"}));
  EXPECT_EQ(Sent(Select(page, "novalue")), QStringList{"g="});
}

TEST(SelectElement, ListBoxMouseAndKeys) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  TSELECT_Element& list = Select(page, "list");
  ASSERT_EQ(list.FRowCount, 10);
  struct Step {
    const char* what;
    int row;  // -1: a key
    TShiftState shift;
    quint16 key;
    QList<int> selected;
  };
  const Step steps[] = {
      {"click row 2", 2, {}, 0, {2}},
      {"shift+click row 5", 5, ssShift, 0, {2, 3, 4, 5}},
      {"ctrl+click row 3", 3, ssCtrl, 0, {2, 4, 5}},
      {"click the group's label", 1, {}, 0, {2, 4, 5}},
      {"plain click row 7", 7, {}, 0, {7}},
      {"shift+end from the anchor", -1, ssShift, kEnd, {7, 8, 9}},
      {"a disabled option chosen by the mouse", 8, {}, 0, {8}},
      {"down", -1, {}, kDown, {9}},
      {"up", -1, {}, kUp, {8}},
  };
  for (const Step& s : steps) {
    if (s.row >= 0) list.SetItemSelection(RowPoint(list, s.row), s.shift);
    else list.OnKeyDown(s.key, 1, s.shift);
    EXPECT_EQ(SelectedRows(list), s.selected) << s.what;
  }
  EXPECT_EQ(list.SelStart(), 8);
  EXPECT_EQ(Sent(list), QStringList{"i=r8"});

  // With nothing selected the first option is the current one.
  TSELECT_Element& single = Select(page, "single");
  single.OnKeyDown(kUp, 1, {});
  EXPECT_EQ(SelectedRows(single), QList<int>());
  single.OnKeyDown(kDown, 1, {});
  EXPECT_EQ(SelectedRows(single), QList<int>{1});
}

TEST(SelectElement, DropDownKeysSearchByFirstLetter) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  TSELECT_Element& drop = Select(page, "drop");
  const struct {
    quint16 key;
    const char* shown;
  } steps[] = {{'A', "Avocado"}, {'A', "Apricot"}, {'A', "Apricot"}, {kUp, "!Bang"},
               {kPageUp, "!Bang"},   {kUp, "Banana"},  {kPageUp, "!Bang"}};
  for (const auto& s : steps) {
    drop.OnKeyDown(s.key, 1, {});
    ASSERT_NE(drop.SelectedOption(), nullptr);
    EXPECT_EQ(drop.SelectedOption()->TextString(), QLatin1String(s.shown)) << s.key;
  }
  EXPECT_EQ(drop.SelStart(), -1);
}

TEST(SelectElement, ScrolledListHitsTheRowUnderThePointer) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  TSELECT_Element& list = Select(page, "list");
  ASSERT_TRUE(list.GetCanScrollVert());
  list.FScrollBarInfo->SetScrollBarVertPos(2.0f * list.GetTextLineHeight());
  const TRect contents = list.GetFinalContentsRect();
  list.SetItemSelection({contents.Left + 2, contents.Top + 5}, {});
  EXPECT_EQ(SelectedRows(list), QList<int>{2});
}

TEST(SelectElement, FormResetGivesBackTheSelectedAttributes) {
  const TRenderedPage page(QString::fromLatin1(kPage));
  TSELECT_Element& two = Select(page, "two");
  two.OnKeyDown(kUp, 1, {});
  EXPECT_EQ(SelectedRows(two), QList<int>{0});
  two.ResetControls();
  EXPECT_EQ(SelectedRows(two), (QList<int>{1, 2}));
}
