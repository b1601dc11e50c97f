// Cards as producers write them (4.0, 3.0 with the extended date form, a 2.1 phone
// export with quoted-printable soft line breaks, bare parameters and a folded photo)
// are read and dumped property by property; the dump is compared with the reviewed one
// beside the card. QUILL_UPDATE_DUMPS=1 rewrites the reviewed dumps.
#include <gtest/gtest.h>

#include <QFile>

#include "contacts/TestCard.h"
#include "contacts/uDetailedDateTime.h"

namespace {
const QString kDataDir = QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/");

QString Dump(const TTestCard& aCard) {
  QString dump;
  for (int i = 0; i < aCard.PropertyCount(); ++i) {
    const TVCardProperty* property = aCard.PropertyItem(i);
    QString line = property->AsString();
    if (line.size() > 100) line = line.left(100) + QStringLiteral("...");
    dump += line + u'\n';
    QString unescaped = property->UnEscapedValue();
    unescaped.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    if (unescaped.size() > 60) unescaped = unescaped.left(60) + QStringLiteral("...");
    dump += QStringLiteral("    text: ") + unescaped + u'\n';
    if (property->TypeParam() != 0) dump += QStringLiteral("    type bits: %1\n").arg(property->TypeParam());
    if (property->PreferredParam() != 101) dump += QStringLiteral("    pref: %1\n").arg(property->PreferredParam());
    if (property->EncodingParam() != 0) dump += QStringLiteral("    encoding: %1\n").arg(property->EncodingParam());
    const qint32 code = property->NameCode();
    if (code == 2 || code == 3 || code == 40) {
      TDetailedDateTime date;
      const bool parsed = code == 40 ? date.ParseTimeStamp(property->Value()) : date.ParseDateAndOrTime(property->Value());
      dump += QStringLiteral("    date: %1 %2\n").arg(parsed ? QStringLiteral("read") : QStringLiteral("not read"),
                                                       date.AsTimeStampString());
    }
  }
  return dump;
}

class VCardReadingDump : public testing::TestWithParam<const char*> {};

TEST_P(VCardReadingDump, MatchesTheReviewedDump) {
  const QString name = QString::fromLatin1(GetParam());
  TTestCard card;
  ASSERT_TRUE(card.LoadFromFile(kDataDir + name + QStringLiteral(".vcf")));
  const QString dump = Dump(card);
  QFile expected(kDataDir + name + QStringLiteral(".dump"));
  if (qEnvironmentVariableIntValue("QUILL_UPDATE_DUMPS") == 1) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(dump.toUtf8());
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(dump, QString::fromUtf8(expected.readAll()));

  // Every unfolded line comes back unchanged from its property.
  ASSERT_EQ(card.UnfoldedLines.size(), card.PropertyCount());
  for (int i = 0; i < card.PropertyCount(); ++i) EXPECT_EQ(card.PropertyItem(i)->AsString(), card.UnfoldedLines[i]);
}

INSTANTIATE_TEST_SUITE_P(Cards, VCardReadingDump, testing::Values("card40", "card30", "card21"));
}  // namespace
