// The tab order of a document's controls: where each control goes by its tab
// index, and how the focused position moves forward, back and past the ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "html/document/uDocument.h"
#include "html/elements/uA_Element.h"
#include "html/forms/uControlList.h"

namespace {

// Builds a control list straight from tab indexes, without parsing or laying out a page, so the
// tests can check ordering and focus stepping alone. Each control is named by its creation
// position, which lets a string such as "2 0 1" show the resulting order. The list works on raw
// pointers while Items owns the controls, and the document they are created with is declared first
// so that it is destroyed last. The focus is a position in the list, with -1 for none.
struct TControls {
  TDocument Document;
  std::vector<std::unique_ptr<TA_Element>> Items;
  TControlList List;

  // One control per tab index, added in this order; each named by its position.
  explicit TControls(std::initializer_list<qint32> aTabIndexes) {
    for (const qint32 tabIndex : aTabIndexes) {
      auto control = std::make_unique<TA_Element>(&Document);
      // Set before AddControl, which picks the control's place by its tab index.
      control->FTabIndex = tabIndex;
      control->FName = QString::number(Items.size());
      List.AddControl(control.get());
      // Moving the unique_ptr leaves the control at its address, so the pointer already in the
      // list stays valid.
      Items.push_back(std::move(control));
    }
  }
  QString Order() const {
    QStringList names;
    for (int i = 0; i < List.Count(); ++i) names << List[i]->Name();
    return names.join(QLatin1Char(' '));
  }
  // The dash also stands for a position past the end, where the list returns no control.
  QString Focused() const { return List.GetFocusedControl() ? List.GetFocusedControl()->Name() : QStringLiteral("-"); }
};

TEST(ControlList, ExplicitTabIndexesGoFirstThenDocumentOrder) {
  struct Row {
    const char* Name;
    std::initializer_list<qint32> TabIndexes;
    const char* Order;
  };
  // In the first row control 2 has index 1 and leads, controls 1 and 3 share index 3 and keep
  // their order, and the zeros 0 and 4 close: "2 1 3 0 4".
  const Row rows[] = {
      {"ascending, equal ones in document order, zeros last", {0, 3, 1, 3, 0}, "2 1 3 0 4"},
      {"a positive index after zeros only goes in front of them all", {0, 0, 5}, "2 0 1"},
      {"zeros keep document order", {0, 0, 0}, "0 1 2"},
      {"the largest index still precedes the zeros", {32767, 0, 1}, "2 0 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const TControls controls(row.TabIndexes);
    EXPECT_EQ(controls.Order(), QString::fromLatin1(row.Order));
  }
}

TEST(ControlList, AnEmptyListNeverFocusesAnything) {
  TControls controls({});
  controls.List.NextControl();
  EXPECT_EQ(controls.List.ControlIdx(), -1);
  controls.List.PrevControl();
  EXPECT_EQ(controls.List.ControlIdx(), -1);
  EXPECT_EQ(controls.List.GetFocusedControl(), nullptr);
}

TEST(ControlList, ForwardRunsThroughNoneBackToTheFirst) {
  TControls controls({0, 0, 0});
  QStringList seen;
  // Five steps over three controls: the fourth leaves none focused instead of wrapping, and the
  // fifth starts again at the first.
  for (int i = 0; i < 5; ++i) {
    controls.List.NextControl();
    seen << controls.Focused();
  }
  EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("0 1 2 - 0"));
}

TEST(ControlList, BackwardFromNoneOrTheFirstGoesToTheLast) {
  TControls controls({0, 0, 0});
  controls.List.PrevControl();
  EXPECT_EQ(controls.Focused(), QStringLiteral("2"));
  controls.List.SetFocusedControl(controls.Items[0].get());
  // Unlike the forward direction, stepping back from the first control reaches the last at once,
  // with no stop at none.
  controls.List.PrevControl();
  EXPECT_EQ(controls.Focused(), QStringLiteral("2"));
  controls.List.PrevControl();
  EXPECT_EQ(controls.Focused(), QStringLiteral("1"));
}

TEST(ControlList, AControlOutsideTheListLeavesNoneFocused) {
  TControls controls({0, 0});
  // Belongs to the same document but is never added, so focusing it drops the earlier focus rather
  // than keeping it.
  TA_Element outside(&controls.Document);
  controls.List.SetFocusedControl(controls.Items[1].get());
  EXPECT_EQ(controls.Focused(), QStringLiteral("1"));
  controls.List.SetFocusedControl(&outside);
  EXPECT_EQ(controls.List.ControlIdx(), -1);
  EXPECT_EQ(controls.List.GetFocusedControl(), nullptr);
  // A listed control is focused first so that the null has a focus to clear.
  controls.List.SetFocusedControl(controls.Items[0].get());
  controls.List.SetFocusedControl(nullptr);
  EXPECT_EQ(controls.List.ControlIdx(), -1);
}

TEST(ControlList, ARebuildWithFewerControlsLeavesAnIndexPastTheEnd) {
  TControls controls({0, 0, 0});
  controls.List.SetFocusedControl(controls.Items[2].get());
  // Clearing keeps the position, so the same control is focused when it comes back.
  controls.List.Clear();
  EXPECT_EQ(controls.List.ControlIdx(), 2);
  // Equal tab indexes added in the same order give each control its old place, so the kept
  // position 2 means control 2 again.
  for (int i = 0; i < 3; ++i) controls.List.AddControl(controls.Items[static_cast<size_t>(i)].get());
  EXPECT_EQ(controls.Focused(), QStringLiteral("2"));

  // With one control back, the kept position 2 points past the end. The next step forward only
  // resets it to none, and it takes another to reach control 0.
  controls.List.Clear();
  controls.List.AddControl(controls.Items[0].get());
  EXPECT_EQ(controls.List.GetFocusedControl(), nullptr);
  controls.List.NextControl();
  EXPECT_EQ(controls.List.ControlIdx(), -1);
  controls.List.NextControl();
  EXPECT_EQ(controls.Focused(), QStringLiteral("0"));
}

}  // namespace
