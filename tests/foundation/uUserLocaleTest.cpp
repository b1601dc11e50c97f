/*
 * Checks text comparison under a user locale that can be changed at run time. Case is ignored,
 * accents count, and the order of letters follows the locale set last. The locale is process-wide,
 * so the fixture saves its name before each test and sets it again afterwards. The last test
 * compares on several threads while the main thread keeps switching locales.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/uUserLocale.h"

namespace {

class UserLocale : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = UserLocaleName(); }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

// Reduces a comparison result to -1, 0 or 1, because the tests rely on its sign and not its size.
// For -5 it computes 0 - 1 = -1.
int Sign(int Value) { return (Value > 0) - (Value < 0); }

}  // namespace

TEST_F(UserLocale, ComparesIgnoringCaseButNotAccents) {
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  struct Row {
    const char16_t* A;
    const char16_t* B;
    int Expect;
  };
  // "item 10" sorts before "item 9" because digits compare as characters, 1 before 9, and not as
  // numbers.
  const Row Rows[] = {
      {u"abc", u"ABC", 0},      {u"Stra\u00dfe", u"STRA\u00dfE", 0}, {u"\u00e9t\u00e9", u"\u00c9T\u00c9", 0},
      {u"a", u"b", -1},         {u"B", u"a", 1},                   {u"e", u"\u00e9", -1},
      {u"", u"a", -1},          {u"apple", u"Apples", -1},          {u"item 10", u"item 9", -1},
  };
  for (const Row& R : Rows) {
    const QString A = QString::fromUtf16(R.A);
    const QString B = QString::fromUtf16(R.B);
    EXPECT_EQ(Sign(CompareTextUserLocale(A, B)), R.Expect) << A.toStdString() << " / " << B.toStdString();
    // Swapping the arguments must flip the sign, or a sort using this comparison could not be
    // consistent.
    EXPECT_EQ(Sign(CompareTextUserLocale(B, A)), -R.Expect);
  }
}

TEST_F(UserLocale, FollowsTheLocaleItIsGiven) {
  const QString AUmlaut = QString::fromUtf16(u"\u00e4");
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  EXPECT_EQ(UserLocaleName(), QStringLiteral("en-US"));
  EXPECT_LT(CompareTextUserLocale(AUmlaut, QStringLiteral("z")), 0);
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("sv-SE")));
  EXPECT_EQ(UserLocaleName(), QStringLiteral("sv-SE"));
  EXPECT_GT(CompareTextUserLocale(AUmlaut, QStringLiteral("z")), 0) << "Swedish sorts \u00e4 after z";

  EXPECT_FALSE(SetUserLocaleName(QStringLiteral("not a tag!")));
  EXPECT_FALSE(SetUserLocaleName(QString()));
  EXPECT_EQ(UserLocaleName(), QStringLiteral("sv-SE")) << "a bad tag changes nothing";
  // Comparing again shows that the Swedish order itself survived the rejected tags, not just the
  // stored name.
  EXPECT_GT(CompareTextUserLocale(AUmlaut, QStringLiteral("z")), 0);
}

TEST_F(UserLocale, ThreadsCompareWhileTheLocaleChanges) {
  std::atomic<bool> Stop{false};
  std::atomic<int> Wrong{0};
  std::atomic<long> Done{0};
  std::vector<std::thread> Workers;
  for (int T = 0; T < 3; ++T) {
    // The workers hold references to the local counters, so they must be joined before this
    // function returns. They count wrong answers for the main thread to check at the end.
    Workers.emplace_back([&] {
      const QString Upper = QStringLiteral("MIXED Case");
      const QString Lower = QStringLiteral("mixed case");
      while (!Stop.load()) {
        // The same answers in every locale the main thread switches between.
        if (CompareTextUserLocale(Upper, Lower) != 0) ++Wrong;
        if (CompareTextUserLocale(QStringLiteral("a"), QStringLiteral("b")) >= 0) ++Wrong;
        ++Done;
      }
    });
  }
  const QString Locales[] = {QStringLiteral("en-US"), QStringLiteral("sv-SE"), QStringLiteral("fr-FR"),
                             QStringLiteral("de-DE")};
  // Makes at least 200 switches and goes on until 2000 comparisons are done, so the two really
  // overlap even when the workers start late.
  for (int I = 0; I < 200 || Done.load() < 2000; ++I) SetUserLocaleName(Locales[I % 4]);
  // Must come before the joins, since each worker loops until it sees the flag.
  Stop = true;
  for (std::thread& W : Workers) W.join();
  EXPECT_EQ(Wrong.load(), 0);
}
