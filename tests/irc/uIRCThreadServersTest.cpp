// The IRC connection thread against real servers on loopback: ngircd and InspIRCd
// in clear, ngircd's TLS port with each leaf of the test authority, a server that
// speaks nothing newer than TLS 1.1, and one that shows a leaf no chain can be
// built for.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "IRCThreadFixture.h"
#include "foundation/uCertificates.h"
#include "platform/win/Messages.h"
#include "support/CertificateOnlyTlsServer.h"
#include "support/IrcServers.h"
#include "support/OpensslServer.h"
#include "support/TestCertificates.h"

namespace {

bool Has(const TIRCMessageList& aList, qint32 aKind) {
  for (int I = 0; I < aList.Count(); ++I)
    if (aList[I]->MsgType() == aKind) return true;
  return false;
}

// Connects, waits for the whole registration, joins #test, speaks and leaves.
// aSettleMs covers the server's own wait before its burst (InspIRCd looks the
// client's name up first).
void RunSession(int aPort, int aSettleMs) {
  TIRCThreadFixture Irc;
  SetTestServer(Irc.Tab.Server, aPort, QStringLiteral("quill"));
  ASSERT_TRUE(Irc.Start());
  ASSERT_EQ(Irc.Connect(), 1) << qPrintable(Irc.Thread->LastErrorMsg());
  // Posted before the connect's answer, which has been taken out.
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_CONNECTED_MSG), 1);
  // The burst lands as one batch: one notice until the tab copies.
  win::RunUntil([] { return false; }, static_cast<win::DWORD>(aSettleMs));
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_MSG_AVAILABLE_MSG), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) {
    return Has(aList, IRC_MSG_SERVER_WELCOME) && Has(aList, IRC_MSG_ISUPPORT) && Has(aList, IRC_MSG_MOTD);
  }));
  EXPECT_EQ(Irc.AvailablePosts, 1);
  EXPECT_NE(Irc.First<TIRCMessageMyInfo>(IRC_MSG_MY_INFO), nullptr);
  EXPECT_FALSE(Irc.First<TIRCMessageMOTD>(IRC_MSG_MOTD)->MOTD.isEmpty());

  auto Join = std::make_unique<TIRCMessageJoin>();
  Join->Channel = QStringLiteral("#test");
  EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(Join))), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) { return Has(aList, IRC_MSG_NICKNAMES_LIST); }));
  const auto* Joined = Irc.First<TIRCMessageJoin>(IRC_MSG_JOIN);
  ASSERT_NE(Joined, nullptr);
  EXPECT_EQ(Joined->Nickname, QStringLiteral("quill"));
  EXPECT_EQ(Joined->Channel, QStringLiteral("#test"));
  const auto* Names = Irc.First<TIRCMessageNicknamesList>(IRC_MSG_NICKNAMES_LIST);
  EXPECT_EQ(Names->Channel, QStringLiteral("#test"));
  EXPECT_EQ(Names->NicknameList, QStringList{QStringLiteral("@quill")});

  auto Topic = std::make_unique<TIRCMessageTopic>();
  Topic->Channel = QStringLiteral("#test");
  Topic->Topic = QStringLiteral("a new topic");
  EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(Topic))), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) { return Has(aList, IRC_MSG_TOPIC); }));
  EXPECT_EQ(Irc.First<TIRCMessageTopic>(IRC_MSG_TOPIC)->Topic, QStringLiteral("a new topic"));

  auto WhoIs = std::make_unique<TIRCMessageWhoIs>();
  WhoIs->Nickname = QStringLiteral("quill");
  EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(WhoIs))), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) { return Has(aList, IRC_MSG_WHOIS); }));
  EXPECT_FALSE(Irc.First<TIRCMessageWhoIs>(IRC_MSG_WHOIS)->WhoIsResults.isEmpty());

  Irc.Post(IRC_DISCONNECT_MSG, 1);
  EXPECT_EQ(Irc.Tab.Window().Await(IRC_DISCONNECT_DONE_MSG), 1);
  EXPECT_FALSE(Irc.Thread->Connected());
}

TEST(IRCThreadServers, SessionWithNgircd) {
  QTemporaryDir Folder;
  TNgircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  RunSession(Server.Port(), 700);
}

TEST(IRCThreadServers, SessionWithInspircd) {
  QTemporaryDir Folder;
  TInspircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  RunSession(Server.Port(), 2500);
}

const TTestCertificateSet& Certificates() {
  static QTemporaryDir Folder;
  static TTestCertificateSet* Set = [] {
    auto* Made = new TTestCertificateSet;
    if (WriteTestCertificateSet(Folder.path(), QStringLiteral("127.0.0.1"), *Made))
      static_cast<void>(AddUserTrustedRoot(Made->Root->Cert.get()));
    return Made;
  }();
  return *Set;
}

// One TLS connect to aPort; the answer, with the questions asked.
int ConnectTls(TIRCThreadFixture& aIrc, int aPort, bool aAnswer) {
  {
    const std::lock_guard<std::mutex> Lock(aIrc.Tab.Lock);
    SetTestServer(aIrc.Tab.Server, aPort, QStringLiteral("quill"), true);
    aIrc.Tab.CertificateAnswer = aAnswer;
  }
  const int Done = aIrc.Connect();
  if (Done == 1) {
    aIrc.Post(IRC_DISCONNECT_MSG, 1);
    static_cast<void>(aIrc.Tab.Window().Await(IRC_DISCONNECT_DONE_MSG));
  }
  return Done;
}

int QuestionCount(TIRCThreadFixture& aIrc) {
  const std::lock_guard<std::mutex> Lock(aIrc.Tab.Lock);
  return static_cast<int>(aIrc.Tab.CertificateQuestions.size());
}

TEST(IRCThreadServers, TlsCertificatesAreJudgedAndAskedAbout) {
  const TTestCertificateSet& Set = Certificates();
  const struct {
    const char* Name;
    const TServerIdentityFiles* Identity;
    bool Asked;
  } kCases[] = {
      {"good", &Set.Good, false},
      {"expired", &Set.Expired, true},
      {"wrong host", &Set.WrongHost, true},
      {"untrusted root", &Set.UntrustedRoot, true},
      {"partial wildcard", &Set.PartialWildcard, true},
  };
  for (const auto& Case : kCases) {
    QTemporaryDir Folder;
    TNgircdServer Server(Folder.path());
    ASSERT_TRUE(Server.Start(Case.Identity)) << Case.Name << qPrintable(Server.Error());
    TIRCThreadFixture Irc;
    ASSERT_TRUE(Irc.Start());
    if (!Case.Asked) {
      EXPECT_EQ(ConnectTls(Irc, Server.TlsPort(), false), 1) << Case.Name << qPrintable(Irc.Thread->LastErrorMsg());
      EXPECT_EQ(QuestionCount(Irc), 0) << Case.Name;
      continue;
    }
    // No: the connect fails with the refusal's text.
    EXPECT_EQ(ConnectTls(Irc, Server.TlsPort(), false), 0) << Case.Name;
    EXPECT_EQ(QuestionCount(Irc), 1) << Case.Name;
    EXPECT_FALSE(Irc.Thread->LastErrorMsg().isEmpty()) << Case.Name;
    {
      const std::lock_guard<std::mutex> Lock(Irc.Tab.Lock);
      EXPECT_TRUE(Irc.Tab.CertificateQuestions.front().startsWith(
          QStringLiteral("There is a problem with the certificate.\r\n\r\n")))
          << Case.Name;
      EXPECT_TRUE(Irc.Tab.CertificateQuestions.front().endsWith(QStringLiteral("Are you sure you want to continue?")))
          << Case.Name;
    }
    // Yes: connected, and that host and port are not asked again.
    EXPECT_EQ(ConnectTls(Irc, Server.TlsPort(), true), 1) << Case.Name << qPrintable(Irc.Thread->LastErrorMsg());
    EXPECT_EQ(ConnectTls(Irc, Server.TlsPort(), false), 1) << Case.Name;
    EXPECT_EQ(QuestionCount(Irc), 2) << Case.Name;
    // The same certificate on another port is another server.
    if (Case.Identity == &Set.UntrustedRoot) {
      QTemporaryDir OtherFolder;
      TNgircdServer Other(OtherFolder.path());
      ASSERT_TRUE(Other.Start(Case.Identity));
      EXPECT_EQ(ConnectTls(Irc, Other.TlsPort(), false), 0);
      EXPECT_EQ(QuestionCount(Irc), 3);
    }
  }
}

TEST(IRCThreadServers, RefusesTls11) {
  QTemporaryDir Folder;
  TOpensslServer Old(Folder.path());
  ASSERT_TRUE(Old.Start(Certificates().Good,
                        {QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), QStringLiteral("DEFAULT:@SECLEVEL=0")}))
      << qPrintable(Old.Error());
  TIRCThreadFixture Irc;
  ASSERT_TRUE(Irc.Start());
  EXPECT_EQ(ConnectTls(Irc, Old.Port(), true), 0);
  EXPECT_EQ(QuestionCount(Irc), 0);
  EXPECT_FALSE(Irc.Thread->LastErrorMsg().isEmpty());
}

// No IRC server loads such a leaf: a server that stops after showing it stands in.
TEST(IRCThreadServers, AChainThatCannotBeBuiltIsRefusedWithoutAQuestion) {
  const TTestCert Leaf = MakeUnbuildableChainLeaf(QStringLiteral("localhost"));
  ASSERT_TRUE(Leaf.Cert);
  TCertificateOnlyTlsServer Server({Leaf.Cert.get()});
  TIRCThreadFixture Irc;
  ASSERT_TRUE(Irc.Start());
  // The answer Yes would be taken, were the question asked.
  EXPECT_EQ(ConnectTls(Irc, Server.Port(), true), 0);
  EXPECT_TRUE(Server.CertificateSent());
  EXPECT_EQ(QuestionCount(Irc), 0);
  EXPECT_FALSE(Irc.Thread->LastErrorMsg().isEmpty());
}

}  // namespace
