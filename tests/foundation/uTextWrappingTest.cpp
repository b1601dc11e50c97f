#include <gtest/gtest.h>

#include "foundation/uTextWrapping.h"

TEST(TextWrapping, SixLinesOfFiftyAtMost) {
  const auto Letters = [](int aCount) {
    QString Text;
    for (int I = 0; I < aCount; ++I) Text += QChar(u'a' + I / 50);
    return Text;
  };
  const QString Lines300 = QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n%5\r\n%6")
                               .arg(QString(50, u'a'), QString(50, u'b'), QString(50, u'c'), QString(50, u'd'),
                                    QString(50, u'e'), QString(50, u'f'));
  EXPECT_EQ(WrapTextLines(Letters(300)), Lines300);
  EXPECT_EQ(WrapTextLines(Letters(301)), Lines300 + QStringLiteral("..."));
  EXPECT_EQ(WrapTextLines(Letters(50)), QString(50, u'a'));
  EXPECT_EQ(WrapTextLines(Letters(51)), QString(50, u'a') + QStringLiteral("\r\nb"));
  EXPECT_EQ(WrapTextLines(QString()), QString());
  EXPECT_EQ(WrapTextLines(QStringLiteral("  short  ")), QStringLiteral("short"));
  EXPECT_EQ(WrapTextLines(QString(49, u'x') + QStringLiteral(" y")), QString(49, u'x') + QStringLiteral(" \r\ny"))
      << "the blank ending a line is trimmed only at the very end";
}
