/*
 * Checks the string helpers that build mailbox paths and UID sets for IMAP commands. The path
 * helpers work with whatever separator they are handed, and the set builder accepts a list whole
 * or not at all.
 */
#include <gtest/gtest.h>

#include "mail/uIMAPPaths.h"

namespace {

TEST(IMAPPaths, JoinAndRename) {
  const QString Slash = QStringLiteral("/");
  EXPECT_EQ(JoinMailBoxPath(QStringLiteral("A/B"), Slash, QStringLiteral("C")), QStringLiteral("A/B/C"));
  EXPECT_EQ(JoinMailBoxPath({}, Slash, QStringLiteral("C")), QStringLiteral("C"));
  EXPECT_EQ(JoinMailBoxPath(QStringLiteral("A"), {}, QStringLiteral("C")), QStringLiteral("C"));

  // Only the part after the last separator is replaced. Without a separator there is no hierarchy,
  // so "A/B" is one name and is replaced entirely.
  const struct {
    QString Old, Separator, New, Expected;
  } Renames[] = {
      {QStringLiteral("A/B/C"), Slash, QStringLiteral("D"), QStringLiteral("A/B/D")},
      {QStringLiteral("A.B.C"), QStringLiteral("."), QStringLiteral("D"), QStringLiteral("A.B.D")},
      {QStringLiteral("Top"), Slash, QStringLiteral("D"), QStringLiteral("D")},
      {QStringLiteral("A/B"), {}, QStringLiteral("D"), QStringLiteral("D")},
      {QStringLiteral("A/B/C"), Slash, QStringLiteral("x y"), QStringLiteral("A/B/x y")},
  };
  for (const auto& Rename : Renames)
    EXPECT_EQ(RenamedMailBoxPath(Rename.Old, Rename.Separator, Rename.New), Rename.Expected) << Rename.Old.toStdString();
}

TEST(IMAPPaths, UidSetsTakeNumbersOnly) {
  QByteArray Set;
  ASSERT_TRUE(UidSet({QStringLiteral("4"), QStringLiteral(" 7"), QStringLiteral("4294967295")}, Set));
  EXPECT_EQ(Set, "4,7,4294967295");
  // UIDs are 32-bit numbers above zero, so 0 and 4294967296 are refused. One bad entry refuses the
  // whole list, and the output is written only on success.
  for (const QStringList& Refused :
       {QStringList{}, QStringList{QStringLiteral("0")}, QStringList{QStringLiteral("4294967296")},
        QStringList{QStringLiteral("1"), QStringLiteral("2 FLAGS")}, QStringList{QStringLiteral("1:*")},
        QStringList{QStringLiteral("-3")}, QStringList{QString()}}) {
    QByteArray Unchanged = "kept";
    EXPECT_FALSE(UidSet(Refused, Unchanged)) << Refused.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Unchanged, "kept");
  }
}

}  // namespace
