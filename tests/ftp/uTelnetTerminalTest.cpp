// The Telnet terminal's text: line splitting, dropped control characters, the
// line cache and telnet addresses.
#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "ftp/uTelnetTerminal.h"

namespace {

TEST(TelnetTerminal, AppendDataTable) {
  const struct {
    const char* Name;
    QStringList Before;
    QStringList Blocks;
    QStringList After;
  } kCases[] = {
      {"three, CR LF, three", {"x"}, {"abc\r\ndef"}, {"xabc", "def"}},
      {"an empty terminal gets a line", {}, {"abc"}, {"abc"}},
      {"a lone LF starts no line", {}, {"ab\ncd"}, {"abcd"}},
      {"a lone CR starts no line", {}, {"ab\rcd"}, {"abcd"}},
      {"TAB and ESC dropped, the sequence's text stays", {}, {"a\tb\x1B[1mc"}, {"ab[1mc"}},
      {"CR and LF split across blocks make no break", {}, {"ab\r", "\ncd"}, {"abcd"}},
      {"a block ending in CR LF opens an empty line", {}, {"ab\r\n"}, {"ab", ""}},
      {"two breaks in a row", {}, {"a\r\n\r\nb"}, {"a", "", "b"}},
  };
  for (const auto& Case : kCases) {
    QStringList Lines = Case.Before;
    for (const QString& Block : Case.Blocks) AppendTelnetData(Lines, Block);
    EXPECT_EQ(Lines, Case.After) << Case.Name;
  }
}

TEST(TelnetTerminal, CacheDropsTheOldestLines) {
  QStringList Lines;
  for (int I = 1; I <= 40; ++I) Lines << QString::number(I);
  EXPECT_FALSE(TrimTelnetLines(Lines, 40));
  Lines << QStringLiteral("41");
  EXPECT_TRUE(TrimTelnetLines(Lines, 40));
  EXPECT_EQ(Lines.size(), 40);
  EXPECT_EQ(Lines.first(), QStringLiteral("2"));
  for (const int Unlimited : {0, -5}) {
    QStringList Many = Lines + Lines;
    EXPECT_FALSE(TrimTelnetLines(Many, Unlimited));
    EXPECT_EQ(Many.size(), 80);
  }
}

TEST(TelnetTerminal, AddressTable) {
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  const struct {
    const char* Text;
    bool Opens;
    const char* Host;
    int Port;
  } kCases[] = {
      {"telnet://example.test:2323", true, "example.test", 2323},
      {"telnet://example.test", true, "example.test", 23},
      {"telnet://example.test:0", true, "example.test", 23},
      {"telnet://user:pw@example.test/some/path?q#f", true, "example.test", 23},
      {"ftp://example.test", false, "", 0},
      {"telnet://", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& Case : kCases) {
    TTelnetServerInfo Info;
    EXPECT_EQ(ParseTelnetAddress(QString::fromUtf8(Case.Text), Info), Case.Opens) << Case.Text;
    if (!Case.Opens) continue;
    EXPECT_EQ(Info.Address, QString::fromUtf8(Case.Host)) << Case.Text;
    EXPECT_EQ(Info.Port, Case.Port) << Case.Text;
  }
}

}  // namespace
