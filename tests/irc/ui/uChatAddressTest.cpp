// irc addresses: the server they name, what opens once connected, and the
// identity made from the login name.
#include "irc/ui/uChatAddress.h"

#include <gtest/gtest.h>

#include "bookmarks/uIRCBookmark.h"
#include "foundation/uGlobalVarInitialization.h"

namespace {

TEST(ChatAddress, ServersAndTargets) {
  // The lists are global to the process, so they are made only if no earlier test did.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // A missing port and port 0 both give 6667. In the path %23 is decoded to #, a comma ends the
  // name, and so does the ! before an ident; isnick counts in either case.
  const struct {
    const char* Address;
    bool Valid;
    int Port;
    bool HasPath;
    const char* Target;
    bool IsNick;
  } kCases[] = {
      {"irc://host", true, 6667, false, "", false},
      {"irc://host:0", true, 6667, false, "", false},
      {"irc://host:7000/", true, 7000, true, "", false},
      {"irc://host/%23test", true, 6667, true, "#test", false},
      {"irc://host/%23test,needkey", true, 6667, true, "#test", false},
      {"irc://host/test", true, 6667, true, "test", false},
      {"irc://host/alice,isnick", true, 6667, true, "alice", true},
      {"irc://host/alice!ident,ISNICK", true, 6667, true, "alice", true},
      {"http://host/%23test", false, 0, false, "#test", false},
      {"irc:///%23test", false, 0, false, "#test", false},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Address);
    TChatAddress Address;
    ASSERT_EQ(ParseChatAddress(QString::fromUtf8(Case.Address), Address), Case.Valid);
    if (Case.Valid) {
      EXPECT_EQ(Address.Host, QStringLiteral("host"));
      EXPECT_EQ(Address.Port, Case.Port);
      EXPECT_EQ(Address.HasPath, Case.HasPath);
    }
    const TChatAddressTarget Target = ChatAddressTarget(QString::fromUtf8(Case.Address));
    // The target is asked for on invalid addresses too, but its result is compared only for valid
    // ones.
    if (Case.Valid) {
      EXPECT_EQ(Target.Name, QString::fromUtf8(Case.Target));
      EXPECT_EQ(Target.IsNick, Case.IsNick);
    }
  }
}

// Only the host is filled in, so port 6667 and no TLS come from defaults.
TEST(ChatAddress, TheIdentityComesFromTheLoginName) {
  TChatAddress Address;
  Address.Host = QStringLiteral("127.0.0.1");
  TIRCBookmark Profile;
  MakeChatProfile(Address, QStringLiteral("chat user"), Profile);
  // The space in the login name becomes an underscore behind the prefix.
  EXPECT_EQ(Profile.Nickname(), QStringLiteral("Quillmere_chat_user"));
  // The alternative swaps letters for digits, a to 4, t to 7 and e to 3, so it differs from the
  // first choice.
  EXPECT_EQ(Profile.AltNickname(), QStringLiteral("ch47_us3r"));
  EXPECT_EQ(Profile.Username(), QStringLiteral("chat user"));
  EXPECT_EQ(Profile.Realname(), QStringLiteral("chat user"));
  EXPECT_EQ(Profile.Port(), 6667);
  EXPECT_FALSE(Profile.UseTLS());
  EXPECT_TRUE(Profile.Password().isEmpty());
}

}  // namespace
