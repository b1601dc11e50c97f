// The Telnet tab's thread against a scripted server (negotiation, bytes) and
// against inetutils telnetd (a real session), and how it stops.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "RecordingTelnetTab.h"
#include "foundation/uGlobalVarInitialization.h"
#include "ftp/uTelnetMessages.h"
#include "ftp/uTelnetThread.h"
#include "platform/net/TelnetNegotiator.h"
#include "platform/win/Messages.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedIrcServer.h"
#include "support/ScriptedServer.h"
#include "support/TelnetdServer.h"

namespace {

using net::TTelnetNegotiator;

QByteArray Command(unsigned char aVerb, unsigned char aOption) {
  QByteArray Bytes;
  Bytes.append(static_cast<char>(TTelnetNegotiator::IAC));
  Bytes.append(static_cast<char>(aVerb));
  Bytes.append(static_cast<char>(aOption));
  return Bytes;
}

class TelnetThread : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Thread = std::make_unique<TTelnetThread>(&Tab);
    Thread->Start();
    ASSERT_EQ(Tab.Window().Await(TELNET_THREAD_READY_MSG), 0);
  }
  void Post(win::UINT aMsg, win::WPARAM aWParam = 0) {
    ASSERT_TRUE(win::PostThreadMessage(Thread->ThreadID(), aMsg, aWParam, 0));
  }
  int Connect(int aPort) {
    {
      const std::lock_guard<std::mutex> Lock(Tab.Lock);
      Tab.Target = {QStringLiteral("127.0.0.1"), aPort};
    }
    Post(TELNET_CONNECT_MSG);
    return Tab.Window().Await(TELNET_CONNECT_DONE_MSG, 20000);
  }
  int Send(const QString& aLine) {
    {
      const std::lock_guard<std::mutex> Lock(Tab.Lock);
      Tab.Command = aLine;
    }
    Post(TELNET_SEND_MSG);
    return Tab.Window().Await(TELNET_SEND_DONE_MSG);
  }
  bool WaitForText(const QString& aText, int aTimeoutMs = 10000) {
    return win::RunUntil([&] { return Tab.Received().contains(aText); }, static_cast<win::DWORD>(aTimeoutMs));
  }
  std::vector<win::WPARAM> Statuses() {
    std::vector<win::WPARAM> Result;
    for (const TRecordedMessage& Message : Tab.Window().MessagesOf(TELNET_STATUS_MSG)) Result.push_back(Message.WParam);
    return Result;
  }

  TRecordingTelnetTab Tab;
  std::unique_ptr<TTelnetThread> Thread;
};

TEST(TelnetNegotiator, AnswersAsAgreedAndKeepsPayloadWhole) {
  const struct {
    const char* Name;
    QByteArray In;
    QByteArray Payload;
    QByteArray Replies;
  } kCases[] = {
      {"terminal type", Command(253, 24), "", Command(251, 24)},
      {"server echo", Command(251, 1), "", Command(253, 1)},
      {"suppress go-ahead", Command(251, 3) + Command(253, 3), "", Command(253, 3) + Command(251, 3)},
      {"others refused", Command(253, 31) + Command(251, 34), "", Command(252, 31) + Command(254, 34)},
      {"asked twice, answered once", Command(251, 1) + Command(251, 1), "", Command(253, 1)},
      {"we do not echo", Command(253, 1), "", Command(252, 1)},
      {"IAC IAC is a byte", "a\xFF\xFF" "b", "a\xFF" "b", ""},
      {"other commands dropped", "x\xFF\xF1y\xFF\xF9z", "xyz", ""},
      {"terminal type sent",
       Command(253, 24) + QByteArray("\xFF\xFA\x18\x01\xFF\xF0", 6),
       "", Command(251, 24) + QByteArray("\xFF\xFA\x18\x00" "dumb\xFF\xF0", 10)},
      {"unknown sub-negotiation dropped", QByteArray("a\xFF\xFA\x1F\x00\x50\xFF\xF0" "b", 9), "ab", ""},
  };
  for (const auto& Case : kCases) {
    // Whole, and one byte at a time: the same.
    for (const bool ByteWise : {false, true}) {
      TTelnetNegotiator Negotiator;
      QByteArray Payload;
      QByteArray Replies;
      if (ByteWise) {
        for (const char Byte : Case.In) Negotiator.Feed(QByteArrayView(&Byte, 1), Payload, Replies);
      } else {
        Negotiator.Feed(Case.In, Payload, Replies);
      }
      EXPECT_EQ(Payload, Case.Payload) << Case.Name << ByteWise;
      EXPECT_EQ(Replies.toHex(' '), Case.Replies.toHex(' ')) << Case.Name << ByteWise;
    }
  }
}

TEST_F(TelnetThread, NegotiatesAndHandsOnOnlyPayload) {
  // The server asks for the terminal type, offers echo and suppress-go-ahead,
  // sends an escaped 0xFF and high bytes, then waits for one line and closes.
  const QByteArray Greeting = Command(253, 24) + Command(251, 1) + Command(251, 3) +
                              QByteArray("\xFF\xFA\x18\x01\xFF\xF0", 6) + "one\r\ntw" + QByteArray("o\xFF\xFF", 3) +
                              "\x80\xC3\xA9\r\n";
  TScriptedServer Server(Greeting, {{".*", "bye\r\n"}});
  ASSERT_EQ(Connect(Server.Port()), 1);
  EXPECT_EQ(Statuses(), (std::vector<win::WPARAM>{0, 1, 2}));
  EXPECT_EQ(Tab.Window().CountOf(TELNET_CONNECTED_MSG), 1);
  EXPECT_EQ(Thread->URI(), QStringLiteral("telnet://127.0.0.1:%1").arg(Server.Port()));
  ASSERT_TRUE(WaitForText(QStringLiteral("\r\n")));
  ASSERT_TRUE(win::RunUntil([&] { return Tab.Received().size() >= 12; }, 5000));
  EXPECT_EQ(Tab.Received(), QStringLiteral("one\r\ntwo\uFFFD\uFFFD\uFFFD\uFFFD\r\n"));
  EXPECT_GE(Tab.Window().CountOf(TELNET_DATA_MSG), 1);
  EXPECT_EQ(Send(QStringLiteral("h\u00E9!\r")), 1);
  ASSERT_TRUE(WaitForText(QStringLiteral("bye")));
  const QByteArray Expected = Command(251, 24) + Command(253, 1) + Command(253, 3) +
                              QByteArray("\xFF\xFA\x18\x00" "dumb\xFF\xF0", 10) + "h?!\r\n";
  EXPECT_EQ(Server.Received().toHex(' '), Expected.toHex(' '));

  // The server closes: status 4 from the reader, no disconnected notice, and the
  // address stays until the tab disconnects.
  ASSERT_TRUE(win::RunUntil([&] { return Statuses().size() == 4; }, 5000));
  EXPECT_EQ(Statuses().back(), 4u);
  win::RunUntil([] { return false; }, 200);
  EXPECT_EQ(Tab.Window().CountOf(TELNET_DISCONNECTED_MSG), 0);
  EXPECT_FALSE(Thread->URI().isEmpty());
  EXPECT_EQ(Send(QStringLiteral("late\r")), 0);
  Post(TELNET_DISCONNECT_MSG);
  EXPECT_EQ(Tab.Window().Await(TELNET_DISCONNECT_DONE_MSG), 1);
  EXPECT_TRUE(Thread->URI().isEmpty());
}

TEST_F(TelnetThread, ConnectFailuresSendsAndDisconnectsWithoutAConnection) {
  EXPECT_TRUE(Thread->URI().isEmpty());
  EXPECT_EQ(Send(QStringLiteral("x\r")), 0);
  Post(TELNET_DISCONNECT_MSG, 1);
  EXPECT_EQ(Tab.Window().Await(TELNET_DISCONNECT_DONE_MSG), 1);
  EXPECT_TRUE(Statuses().empty());
  EXPECT_EQ(Tab.Window().CountOf(TELNET_DISCONNECTED_MSG), 0);
  EXPECT_EQ(Connect(PickFreePort()), 0);
  EXPECT_TRUE(Thread->URI().isEmpty());
  EXPECT_EQ(Tab.Window().CountOf(TELNET_CONNECTED_MSG), 0);
  EXPECT_EQ(TTelnetThread::MakeURI(QStringLiteral("host.test"), 23), QStringLiteral("telnet://host.test"));
  EXPECT_EQ(TTelnetThread::MakeURI(QStringLiteral("host.test"), 2323), QStringLiteral("telnet://host.test:2323"));
}

TEST_F(TelnetThread, EchoSessionWithTelnetd) {
  QTemporaryDir Folder;
  TTelnetdServer Telnetd(Folder.path());
  ASSERT_TRUE(Telnetd.Start("echo 'Welcome to the test host'\nexec cat\n")) << qPrintable(Telnetd.Error());
  ASSERT_EQ(Connect(Telnetd.Port()), 1);
  ASSERT_TRUE(WaitForText(QStringLiteral("Welcome to the test host\r\n"))) << qPrintable(Tab.Received());
  EXPECT_EQ(Send(QStringLiteral("hello\r")), 1);
  ASSERT_TRUE(WaitForText(QStringLiteral("hello\r\n"))) << qPrintable(Tab.Received());
  Post(TELNET_DISCONNECT_MSG);
  EXPECT_EQ(Tab.Window().Await(TELNET_DISCONNECT_DONE_MSG), 1);
  EXPECT_EQ(Tab.Window().Await(TELNET_DISCONNECTED_MSG), 0);
  const std::vector<win::WPARAM> Seen = Statuses();
  ASSERT_GE(Seen.size(), 2u);
  EXPECT_EQ(Seen[Seen.size() - 2], 3u);
  EXPECT_EQ(Seen.back(), 4u);
  EXPECT_TRUE(Thread->URI().isEmpty());
}

TEST_F(TelnetThread, ClosingMidConnectionPostsNothingMore) {
  TScriptedIrcServer Silent(true);
  ASSERT_EQ(Connect(Silent.Port()), 1);
  QElapsedTimer Timer;
  Timer.start();
  Thread->Terminate();
  // A thread that has already left its loop refuses the posts; either way nothing
  // may come back.
  static_cast<void>(win::PostThreadMessage(Thread->ThreadID(), TELNET_DISCONNECT_MSG, 0, 0));
  static_cast<void>(win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0));
  Thread->StopTelnet();
  Thread->WaitFor();
  Thread.reset();
  EXPECT_LT(Timer.elapsed(), 2000);
  const std::size_t Before = Tab.Window().Messages().size();
  win::RunUntil([] { return false; }, 200);
  EXPECT_EQ(Tab.Window().Messages().size(), Before);
  EXPECT_EQ(Tab.Window().CountOf(TELNET_DISCONNECT_DONE_MSG), 0);
}

}  // namespace
