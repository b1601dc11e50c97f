// ftp:// addresses as the FTP tab turns them into a connection profile.
#include "ftp/ui/uFTPPanelAddress.h"

#include <gtest/gtest.h>

#include "bookmarks/uFTPBookmark.h"
#include "foundation/uGlobalVarInitialization.h"

namespace {

struct TAddressCase {
  const char* Address;
  bool Accepted;
  const char* Host;
  int Port;
  const char* User;
  const char* Password;
  const char* InitDir;
};

TEST(FTPPanelAddress, AddressesBecomeProfiles) {
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  const TAddressCase Cases[] = {
      {"ftp://127.0.0.1", true, "127.0.0.1", 21, "anonymous", "guest@example.invalid", ""},
      {"ftp://user@127.0.0.1:2121/pub", true, "127.0.0.1", 2121, "user", "", "/pub"},
      {"ftp://user:secret@127.0.0.1:0/", true, "127.0.0.1", 21, "user", "secret", "/"},
      {"ftp://us%40er:p%3Ass@127.0.0.1/a%20b/c?x=1#f", true, "127.0.0.1", 21, "us@er", "p:ss", "/a%20b/c"},
      {"ftp://127.0.0.1/pub/files", true, "127.0.0.1", 21, "anonymous", "guest@example.invalid", "/pub/files"},
      {"http://127.0.0.1/", false, "", 0, "", "", ""},
      {"ftp:///pub", false, "", 0, "", "", ""},
      {"not an address", false, "", 0, "", "", ""},
  };
  for (const TAddressCase& Case : Cases) {
    SCOPED_TRACE(Case.Address);
    TFTPBookmark Site;
    Site.SetHost(QStringLiteral("kept"));
    ASSERT_EQ(ParseFTPAddress(QString::fromUtf8(Case.Address), Site), Case.Accepted);
    if (!Case.Accepted) {
      EXPECT_EQ(Site.Host(), QStringLiteral("kept"));
      continue;
    }
    EXPECT_EQ(Site.Host(), QString::fromUtf8(Case.Host));
    EXPECT_EQ(Site.Port(), Case.Port);
    EXPECT_EQ(Site.Username(), QString::fromUtf8(Case.User));
    EXPECT_EQ(Site.Password(), QString::fromUtf8(Case.Password));
    EXPECT_EQ(Site.InitDir(), QString::fromUtf8(Case.InitDir));
    EXPECT_TRUE(Site.Name().isEmpty());
  }
}

}  // namespace
