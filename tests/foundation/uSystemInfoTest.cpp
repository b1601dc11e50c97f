#include <gtest/gtest.h>

#include "TestDialogService.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uUserLocale.h"
#include "support/ExternalTool.h"

namespace {

class SystemInfo : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = UserLocaleName(); }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

}  // namespace

TEST_F(SystemInfo, ProcessorCountAgreesWithGetconf) {
  const TToolResult Getconf = RunTool(QStringLiteral("/usr/bin/getconf"), {QStringLiteral("_NPROCESSORS_ONLN")});
  ASSERT_TRUE(Getconf.finished && Getconf.exitCode == 0);
  EXPECT_EQ(GetProcessorCount(), Getconf.output.trimmed().toInt());
  EXPECT_GE(GetProcessorCount(), 1);
}

TEST_F(SystemInfo, InterfaceLanguageFollowsTheUserLocale) {
  const struct {
    const char* Locale;
    quint16 LanguageId;
    const char* Code;
  } Rows[] = {
      {"en-US", 0x0409, "en-US"}, {"de-DE", 0x0407, "de-DE"}, {"fr-CA", 0x0C0C, "fr-CA"},
      {"es-ES", 0x0C0A, "es-ES"}, {"zh-TW", 0x0404, "zh-TW"}, {"nb-NO", 0x0414, "nb-NO"},
      {"yo-NG", 0x046A, ""},  // a Windows language the table does not hold
      {"eo", 0, ""},          // no Windows language at all
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Locale);
    ASSERT_TRUE(SetUserLocaleName(QString::fromLatin1(R.Locale)));
    EXPECT_EQ(GetUserUILanguage(), R.LanguageId);
    EXPECT_EQ(GetUILanguageCode(), QString::fromLatin1(R.Code));
  }
}

TEST_F(SystemInfo, FlashingGoesToTheServiceForRealWindowsOnly) {
  TInstalledDialogService Service;
  FlashTaskbarButton(0);
  FlashTaskbarButton(42);
  ASSERT_EQ(Service->Flashes.size(), 1u);
  EXPECT_EQ(Service->Flashes[0].Window, 42u);
  EXPECT_EQ(Service->Flashes[0].Count, 5);
  EXPECT_EQ(Service->Flashes[0].IntervalMs, 500);
}

TEST_F(SystemInfo, FormatRecord) {
  win::FORMATETC Format;
  Format.lindex = 7;
  InitFormatEtc(Format, 0xC0F1);
  EXPECT_EQ(Format.cfFormat, 0xC0F1);
  EXPECT_EQ(Format.ptd, nullptr);
  EXPECT_EQ(Format.dwAspect, win::DVASPECT_CONTENT);
  EXPECT_EQ(Format.lindex, -1);
  EXPECT_EQ(Format.tymed, win::TYMED_HGLOBAL);
}
