// The test programs draw with the project's own fonts (tests/fonts), not the machine's:
// the shared test main pins the font configuration before Qt starts fontconfig.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <cstdlib>

#include "platform/gfx/GfxTestSupport.h"
#include "support/ExternalTool.h"

namespace {

const QString kPinned = QStringLiteral(QUILL_TEST_DATA_DIR "/fonts/fonts.conf");

TEST(TestFonts, TheProgramsFontConfigurationIsTheProjects) {
  const char* given = std::getenv("FONTCONFIG_FILE");
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(given)).canonicalFilePath(), QFileInfo(kPinned).canonicalFilePath());
}

// Qt lists the families fontconfig lists under the pinned file and nothing more (but
// its own names of the generic families), so nothing of the machine's own font set
// reaches a picture; which files those are is the font check's (tests/fonts).
TEST(TestFonts, QtSeesOnlyThePinnedFamilies) {
  EnsureGuiApplication();
  const TToolResult list =
      RunTool(QStringLiteral("/usr/bin/fc-list"), {QStringLiteral("--format"), QStringLiteral("%{family}\n")});
  ASSERT_TRUE(list.finished);
  QSet<QString> pinned{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
  QSet<QString> firstNames;
  for (const QString& line : QString::fromUtf8(list.output).split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList names = line.split(u',');
    firstNames.insert(names.first());
    for (const QString& name : names) pinned.insert(name);
  }
  ASSERT_FALSE(firstNames.isEmpty());
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families) EXPECT_TRUE(pinned.contains(family)) << family.toStdString();
  for (const QString& family : firstNames) EXPECT_TRUE(families.contains(family)) << family.toStdString();
}

TEST(TestFonts, TheDefaultFacesResolveToThemselves) {
  EnsureGuiApplication();
  for (const char* face : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "WenQuanYi Micro Hei"}) {
    const QFont font(QString::fromLatin1(face), 12);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(face)) << face;
  }
}

}  // namespace
