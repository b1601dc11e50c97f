/*
 * Pins how a download manager's command line is put together. One test maps an executable name to
 * its parameter template, and the other expands a template with an address into the argument list.
 * Both walk a table of rows and label a failure with the row's file name or case name.
 */
#include <gtest/gtest.h>

#include "foundation/uDownloadManagers.h"

TEST(DownloadManagers, TemplatesByExecutableName) {
  // Case is ignored but the whole name counts: "IDMan.EXE" gets the idman.exe template, while
  // "idman" falls back to the bare %s.
  const struct {
    const char* FileName;
    const char* Template;
  } Rows[] = {
      {"idman.exe", "/d \"%s\""},
      {"IDMan.EXE", "/d \"%s\""},
      {"JDownloader.exe", "-add %s"},
      {"fdm.exe", "\"%s\""},
      {"EagleGet.exe", "\\U%s"},
      {"wget.exe", "%s"},
      {"", "%s"},
      {"idman", "%s"},
  };
  for (const auto& R : Rows) {
    EXPECT_EQ(GetDownloadManagerParams(QString::fromLatin1(R.FileName)), QString::fromLatin1(R.Template)) << R.FileName;
  }
}

TEST(DownloadManagers, TheAddressIsAlwaysWithinOneArgument) {
  // Its blank, quote and trailing %s would change the expected lists if the template were split
  // after insertion or substituted a second time.
  const QString Hostile = QStringLiteral("http://x/a b\" --output /etc/passwd '$(id)' %s");
  const struct {
    const char* Name;
    const char* Template;
    // An empty list is a valid result, as for the empty template; nullopt marks a template that is
    // refused.
    std::optional<QStringList> Expected;
  } Rows[] = {
      {"quoted", "/d \"%s\"", QStringList{QStringLiteral("/d"), Hostile}},
      {"unquoted", "-add %s", QStringList{QStringLiteral("-add"), Hostile}},
      {"inside an argument", "\\U%s", QStringList{QStringLiteral("\\U") + Hostile}},
      {"upper-case placeholder", "%S", QStringList{Hostile}},
      {"quoted blanks group", "\"C:\\My Tools\\x.cfg\"  %s",
       QStringList{QStringLiteral("C:\\My Tools\\x.cfg"), Hostile}},
      {"a literal percent", "--rate=50%% %s", QStringList{QStringLiteral("--rate=50%"), Hostile}},
      {"no placeholder", "--gui", QStringList{QStringLiteral("--gui")}},
      {"empty quotes make an empty argument", "\"\" %s", QStringList{QString(), Hostile}},
      {"empty", "", QStringList{}},
      {"two placeholders", "%s %s", std::nullopt},
      {"another format", "%d", std::nullopt},
      {"a lone percent at the end", "%s %", std::nullopt},
  };
  for (const auto& R : Rows) {
    EXPECT_EQ(DownloadManagerArguments(QString::fromLatin1(R.Template), Hostile), R.Expected) << R.Name;
  }
}
