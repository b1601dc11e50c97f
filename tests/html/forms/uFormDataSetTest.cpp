// The form data set as a value: pairs in the order added, and copies that replace
// what the target held.
#include <gtest/gtest.h>

#include "foundation/uFormDataSet.h"

namespace {

QString Dump(const TFormDataSetList& aList) {
  QStringList pairs;
  for (int i = 0; i < aList.Count(); ++i)
    pairs << QStringLiteral("%1=%2/%3").arg(aList[i]->Name, aList[i]->Value).arg(aList[i]->ValueType);
  return pairs.join(QLatin1Char(' '));
}

TEST(FormDataSet, CopyFromReplacesTheItemsButNotHasSubmit) {
  TFormDataSetList source;
  source.AddFormDataSet(QStringLiteral("q"), QStringLiteral("a b"), 0);
  source.AddFormDataSet(QStringLiteral("f"), QStringLiteral("/tmp/x.txt"), kFormDataFileValue);
  source.AddFormDataSet(QStringLiteral("q"), QString(), 0);
  source.HasSubmit = true;

  TFormDataSetList target;
  target.AddFormDataSet(QStringLiteral("old"), QStringLiteral("1"), 0);
  target.CopyFrom(&source);
  EXPECT_EQ(Dump(target), QStringLiteral("q=a b/0 f=/tmp/x.txt/1 q=/0"));
  EXPECT_FALSE(target.HasSubmit);

  // The copy stands alone.
  source.ClearAndFree();
  EXPECT_EQ(target.Count(), 3);

  target.HasSubmit = true;
  target.CopyFrom(&source);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_TRUE(target.HasSubmit);

  target.AddFormDataSet(QStringLiteral("k"), QStringLiteral("v"), 0);
  target.CopyFrom(nullptr);
  target.CopyFrom(&target);
  EXPECT_EQ(Dump(target), QStringLiteral("k=v/0"));
}

}  // namespace
