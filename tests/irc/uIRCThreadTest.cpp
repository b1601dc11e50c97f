// The IRC connection thread against the tests' scripted IRC server: the order of
// its notices, batching, the request queue with its exact lines, IDs, LIST
// entries, encodings, the address, CTCP and stopping a hanging connect.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include "IRCThreadFixture.h"
#include "platform/net/IrcClient.h"
#include "platform/win/Messages.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedIrcServer.h"

namespace {

// Drives the connection thread from both ends: a scripted loopback server records the lines it is
// sent, and a fixture plays the tab that owns the thread. A request goes through Queue, is
// answered through AwaitPendingDone and is then looked for among the server's lines. Incoming text
// goes through Server.Send, raises a notice in the tab's window and is copied into Irc.Results by
// CollectUntil, where First and CountOf find it. Tests that exchange messages connect first,
// mostly through ConnectRegistered, which also empties the results. Tab state shared with the
// thread is guarded by Irc.Tab.Lock.
class IRCThread : public ::testing::Test {
 protected:
  // The tab gets the scripted server's port before the thread starts, so a test can connect at
  // once. Tests that need another server or other settings change them before their own connect.
  void SetUp() override {
    SetTestServer(Irc.Tab.Server, Server.Port(), QStringLiteral("quill"));
    ASSERT_TRUE(Irc.Start());
  }
  // Connects and waits until the server has seen the registration through. It returns void because
  // the ASSERT macros need that; a failure ends this helper, not the test that called it.
  void ConnectRegistered() {
    ASSERT_EQ(Irc.Connect(), 1) << qPrintable(Irc.Thread->LastErrorMsg());
    ASSERT_TRUE(Server.WaitForRegistration());
    // The burst is taken out of the way of what the test looks for.
    static_cast<void>(Irc.CollectUntil([](const TIRCMessageList&) { return false; }, 300));
    // The condition above is never true, so collecting lasts its full 300 ms. Emptying the results
    // afterwards keeps First and CountOf from finding messages of the burst.
    Irc.Results.ClearAndFree();
  }

  // Members are destroyed in reverse order, so the fixture goes first, while the server it talks
  // to still exists.
  TScriptedIrcServer Server;
  TIRCThreadFixture Irc;
};

TEST_F(IRCThread, ConnectsAndBatchesTheRegistrationBurst) {
  ASSERT_EQ(Irc.Connect(), 1);
  // The connected notice comes before the connect's answer.
  const auto& Seen = Irc.Tab.Window().Messages();
  bool ConnectedFirst = false;
  for (const TRecordedMessage& Message : Seen) {
    if (Message.Msg == IRC_CONNECTED_MSG) ConnectedFirst = true;
  }
  EXPECT_TRUE(ConnectedFirst);
  ASSERT_TRUE(Server.WaitForLine("NICK quill"));
  ASSERT_TRUE(Server.WaitForLine("USER quill 0 * :Quill Tester"));
  ASSERT_TRUE(Server.WaitForRegistration());
  // Let the whole burst (welcome to MOTD, a dozen events) arrive before copying.
  win::RunUntil([] { return false; }, 300);
  // A dozen events have arrived but only one notice was posted: while one is outstanding, further
  // results are stored without another.
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_MSG_AVAILABLE_MSG), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) { return aList.Count() > 0; }));
  EXPECT_EQ(Irc.AvailablePosts, 1);
  const auto* Welcome = Irc.First<TIRCMessageServerWelcome>(IRC_MSG_SERVER_WELCOME);
  ASSERT_NE(Welcome, nullptr);
  EXPECT_EQ(Welcome->Nickname, QStringLiteral("quill"));
  EXPECT_EQ(Welcome->Msg, QStringLiteral("Welcome to the test network quill"));
  const auto* MyInfo = Irc.First<TIRCMessageMyInfo>(IRC_MSG_MY_INFO);
  ASSERT_NE(MyInfo, nullptr);
  EXPECT_EQ(MyInfo->Server, QStringLiteral("irc.test.invalid"));
  EXPECT_EQ(MyInfo->ChanModes, QStringLiteral("ovimnst"));
  const auto* Support = Irc.First<TIRCMessageISupport>(IRC_MSG_ISUPPORT);
  ASSERT_NE(Support, nullptr);
  // One list element for each token, with its value still attached.
  EXPECT_EQ(Support->Parameters, (QStringList{"CHANTYPES=#&", "PREFIX=(ov)@+"}));
  const auto* Motd = Irc.First<TIRCMessageMOTD>(IRC_MSG_MOTD);
  ASSERT_NE(Motd, nullptr);
  EXPECT_EQ(Motd->MOTD, (QStringList{"- first line", "- second line"}));
  EXPECT_NE(Irc.First<TIRCMessageYourHost>(IRC_MSG_YOUR_HOST), nullptr);
  EXPECT_NE(Irc.First<TIRCMessageServerCreated>(IRC_MSG_SERVER_CREATED), nullptr);
  const auto* Status = Irc.First<TIRCMessageStatus>(IRC_MSG_STATUS);
  ASSERT_NE(Status, nullptr);
  EXPECT_EQ(Status->Status, 0);
  // Results are numbered as they are stored.
  for (int I = 1; I < Irc.Results.Count(); ++I) EXPECT_GT(Irc.Results[I]->ID, Irc.Results[I - 1]->ID);

  // Ten events before a copy: one more notice.
  QByteArray Ten;
  for (int I = 0; I < 10; ++I) Ten += ":bob!b@h PRIVMSG quill :line " + QByteArray::number(I) + "\r\n";
  Server.Send(Ten);
  win::RunUntil([] { return false; }, 300);
  // Collecting took the first notice out of the window, so ten new messages bring the count back
  // to one, not to two or eleven.
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_MSG_AVAILABLE_MSG), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList&) { return true; }));
  EXPECT_EQ(Irc.CountOf(IRC_MSG_PRIVATE_MESSAGE), 10);
  // This total runs across both copies: one notice for the burst and one for the ten lines.
  EXPECT_EQ(Irc.AvailablePosts, 2);

  // A second connect while connected is refused by the client.
  EXPECT_EQ(Irc.Connect(), 0);
  // The text is checked as well, because 0 alone would also be the answer to a connect that failed
  // on the network.
  EXPECT_TRUE(Irc.Thread->LastErrorMsg().contains(QStringLiteral("already connected")))
      << qPrintable(Irc.Thread->LastErrorMsg());
  EXPECT_TRUE(Irc.Thread->Connected());
}

// Nothing has connected here, so requests are answered with 0 instead of waiting for a connection.
// They remain in the queue until the tab marks them post-processed and FreePostProcessed removes
// them, and CheckPending reports to the tab whether work is left.
TEST_F(IRCThread, RequestsWhileDisconnectedFailAndTheQueueIsHandedBack) {
  auto Join = std::make_unique<TIRCMessageJoin>();
  Join->Channel = QStringLiteral("#x");
  // An ID set by the caller is kept. The away request below sets none and must be given a non-zero
  // one.
  Join->ID = 77;
  const quint32 Own = Irc.Queue(std::move(Join));
  EXPECT_EQ(Own, 77u);
  const quint32 Numbered = Irc.Queue(std::make_unique<TIRCMessageAway>());
  EXPECT_NE(Numbered, 0u);
  EXPECT_EQ(Irc.AwaitPendingDone(Own), 0);
  EXPECT_EQ(Irc.AwaitPendingDone(Numbered), 0);
  EXPECT_EQ(Irc.Thread->GetPendingType(Own), IRC_MSG_JOIN);
  TIRCMessageJoin Copy;
  ASSERT_TRUE(Irc.Thread->CopyPendingMsg(Own, Copy));
  // Three separate states: the thread has dealt with the request, it failed, and the tab has not
  // finished with it yet.
  EXPECT_TRUE(Copy.Processed);
  EXPECT_TRUE(Copy.Error);
  EXPECT_FALSE(Copy.PostProcessed);
  EXPECT_EQ(Copy.Channel, QStringLiteral("#x"));
  TIRCMessagePart Wrong;
  // The target must be of the queued message's kind: a join cannot be copied into a part message.
  EXPECT_FALSE(Irc.Thread->CopyPendingMsg(Own, Wrong));

  // A kind without a sender stays queued, untouched: the pending task stays.
  const quint32 Welcome = Irc.Queue(std::make_unique<TIRCMessageServerWelcome>());
  win::RunUntil([] { return false; }, 200);
  // Here -1 is the expected result: no answer came within the 200 ms.
  EXPECT_EQ(Irc.AwaitPendingDone(Welcome, 200), -1);
  // With both failed requests marked, only the welcome message is left. It alone must keep the
  // pending task on.
  ASSERT_TRUE(Irc.Thread->SetPostProcessed(Own));
  ASSERT_TRUE(Irc.Thread->SetPostProcessed(Numbered));
  Irc.Thread->CheckPending();
  {
    // The block gives the lock up before the thread is called again below, since those calls may
    // report to the tab.
    const std::lock_guard<std::mutex> Lock(Irc.Tab.Lock);
    ASSERT_FALSE(Irc.Tab.TaskCalls.empty());
    EXPECT_EQ(Irc.Tab.TaskCalls.front(), std::make_pair(IRC_TASK_PENDING, true));
    for (const auto& Call : Irc.Tab.TaskCalls) EXPECT_TRUE(Call.second);
  }
  Irc.Thread->FreePostProcessed();
  // Type 0 means the ID is no longer queued. The welcome message was not marked, so it survives
  // the same call.
  EXPECT_EQ(Irc.Thread->GetPendingType(Own), 0);
  EXPECT_EQ(Irc.Thread->GetPendingType(Welcome), IRC_MSG_SERVER_WELCOME);
  ASSERT_TRUE(Irc.Thread->SetPostProcessed(Welcome));
  Irc.Thread->CheckPending();
  const std::lock_guard<std::mutex> Lock(Irc.Tab.Lock);
  // Marking the last message is enough to end the pending task; it does not have to be freed
  // first.
  EXPECT_EQ(Irc.Tab.TaskCalls.back(), std::make_pair(IRC_TASK_PENDING, false));
}

// The fixture's argument is the first ID handed out. After 0xFFFFFFFE the next is 1, so 0xFFFFFFFF
// and 0 are both skipped. The other tests rely on 0 never being the ID of a queued request.
TEST(IRCThreadIDs, WrapAfterTheLastID) {
  TIRCThreadFixture Irc(0xFFFFFFFEu);
  EXPECT_EQ(Irc.Thread->IDGenerator(), 0xFFFFFFFEu);
  EXPECT_EQ(Irc.Thread->IDGenerator(), 1u);
  EXPECT_EQ(Irc.Thread->IDGenerator(), 2u);
}

// Each request kind that has a sender, and the exact line it puts on the wire.
TEST_F(IRCThread, EverySenderWritesItsLine) {
  ConnectRegistered();
  // Each case holds a factory and not a message, because Queue takes the message over. Keep the
  // lines distinct when adding a case, or the line of an earlier one could pass for it.
  struct TCase {
    std::function<std::unique_ptr<TIRCMessage>()> Make;
    QByteArray Line;
  };
  // The filler sees the concrete message type and can set its own fields; the result is then
  // handed on as the base type that Queue takes.
  const auto With = [](auto aMessage, auto aFill) {
    aFill(*aMessage);
    return std::unique_ptr<TIRCMessage>(std::move(aMessage));
  };
  // Some rows show fields that do not map straight to the line. A user mode takes its channel from
  // Host, and its Mode "0" gives +o while "1" gives -o. WHO leaves the channel out when a nickname
  // is set, and PART drops its message. An empty reason or away text also drops the colon, so KICK
  // ends after the nickname.
  const std::vector<TCase> kCases = {
      {[&] { return With(std::make_unique<TIRCMessageServerList>(), [](auto&) {}); }, "LIST"},
      {[&] { return With(std::make_unique<TIRCMessageServerList>(), [](auto& M) { M.Params = ">5"; }); }, "LIST >5"},
      {[&] { return With(std::make_unique<TIRCMessageJoin>(), [](auto& M) { M.Channel = "#x"; }); }, "JOIN #x"},
      {[&] { return With(std::make_unique<TIRCMessagePrivateMessage>(), [](auto& M) { M.Target = "bob"; M.Msg = "hi there"; }); },
       "PRIVMSG bob :hi there"},
      {[&] { return With(std::make_unique<TIRCMessageChannelMode>(), [](auto& M) { M.Channel = "#x"; M.Mode = "+k"; M.Params = "key"; }); },
       "MODE #x +k key"},
      {[&] { return With(std::make_unique<TIRCMessageChannelMode>(), [](auto& M) { M.Channel = "#x"; M.Mode = "+m"; }); },
       "MODE #x +m"},
      {[&] { return With(std::make_unique<TIRCMessageTopic>(), [](auto& M) { M.Channel = "#x"; M.Topic = "new topic"; }); },
       "TOPIC #x :new topic"},
      {[&] { return With(std::make_unique<TIRCMessageUserMode>(), [](auto& M) { M.Host = "#x"; M.Nickname = "bob"; M.Mode = "0"; }); },
       "MODE #x +o bob"},
      {[&] { return With(std::make_unique<TIRCMessageUserMode>(), [](auto& M) { M.Host = "#x"; M.Nickname = "bob"; M.Mode = "1"; }); },
       "MODE #x -o bob"},
      {[&] { return With(std::make_unique<TIRCMessageWho>(), [](auto& M) { M.Nickname = "b*"; M.Channel = "#x"; }); }, "WHO b*"},
      {[&] { return With(std::make_unique<TIRCMessageWho>(), [](auto&) {}); }, "WHO"},
      {[&] { return With(std::make_unique<TIRCMessageWhoIs>(), [](auto& M) { M.Nickname = "bob"; }); }, "WHOIS bob"},
      {[&] { return With(std::make_unique<TIRCMessageAway>(), [](auto& M) { M.AwayMessage = "lunch"; }); }, "AWAY :lunch"},
      {[&] { return With(std::make_unique<TIRCMessageAway>(), [](auto&) {}); }, "AWAY"},
      {[&] { return With(std::make_unique<TIRCMessageInvite>(), [](auto& M) { M.Nickname = "bob"; M.Channel = "#x"; }); },
       "INVITE bob #x"},
      {[&] { return With(std::make_unique<TIRCMessageKick>(), [](auto& M) { M.Channel = "#x"; M.Nickname = "bob"; M.Reason = "bye now"; }); },
       "KICK #x bob :bye now"},
      {[&] { return With(std::make_unique<TIRCMessageKick>(), [](auto& M) { M.Channel = "#x"; M.Nickname = "bob"; }); },
       "KICK #x bob"},
      {[&] { return With(std::make_unique<TIRCMessageNicknameChange>(), [](auto& M) { M.NewNickname = "quill2"; }); },
       "NICK quill2"},
      {[&] { return With(std::make_unique<TIRCMessagePart>(), [](auto& M) { M.Channel = "#x"; M.PartMessage = "ignored"; }); },
       "PART #x"},
      {[&] { return With(std::make_unique<TIRCMessageSay>(), [](auto& M) { M.Channel = "#x"; M.Message = "hello all"; }); },
       "PRIVMSG #x :hello all"},
      {[&] { return With(std::make_unique<TIRCMessageUserVoice>(), [](auto& M) { M.Channel = "#x"; M.Nickname = "bob"; M.Activate = true; }); },
       "MODE #x +v bob"},
      {[&] { return With(std::make_unique<TIRCMessageUserVoice>(), [](auto& M) { M.Channel = "#x"; M.Nickname = "bob"; }); },
       "MODE #x -v bob"},
  };
  for (const TCase& Case : kCases) {
    const quint32 ID = Irc.Queue(Case.Make());
    ASSERT_NE(ID, 0u);
    // The answer 1 says that the request succeeded but not which bytes were written, so the
    // server's record is checked too.
    EXPECT_EQ(Irc.AwaitPendingDone(ID), 1) << Case.Line.constData();
    EXPECT_TRUE(Server.WaitForLine(Case.Line)) << Case.Line.constData();
  }
  // A channel command for a name that is no channel fails unsent.
  for (const auto& Make : std::vector<std::function<std::unique_ptr<TIRCMessage>()>>{
           [] { auto M = std::make_unique<TIRCMessageJoin>(); M->Channel = "test"; return std::unique_ptr<TIRCMessage>(std::move(M)); },
           [] { auto M = std::make_unique<TIRCMessageTopic>(); M->Channel = "test"; M->Topic = "t"; return std::unique_ptr<TIRCMessage>(std::move(M)); },
           [] { auto M = std::make_unique<TIRCMessagePrivateMessage>(); M->Target = "bob"; M->Msg = "a\r\nQUIT"; return std::unique_ptr<TIRCMessage>(std::move(M)); }}) {
    // The third message has a line break in its text. Written as it is, the part after the break
    // would reach the server as a QUIT command, so the request has to fail as a whole.
    const quint32 ID = Irc.Queue(Make());
    EXPECT_EQ(Irc.AwaitPendingDone(ID), 0);
  }
  win::RunUntil([] { return false; }, 200);
  // The 200 ms before this give a line sent by mistake time to arrive; without them its absence
  // would prove little.
  for (const QByteArray& Line : Server.Lines()) {
    EXPECT_FALSE(Line.startsWith("JOIN test")) << Line.constData();
    EXPECT_FALSE(Line.startsWith("TOPIC test")) << Line.constData();
    EXPECT_FALSE(Line.startsWith("QUIT")) << Line.constData();
  }
}

TEST_F(IRCThread, ChannelListEntriesArriveCleanAndAListRequestDropsTheOldOnes) {
  ConnectRegistered();
  Server.Send(":irc.test.invalid 321 quill Channel :Users Name\r\n"
              ":irc.test.invalid 322 quill #old 3 :stale\r\n");
  // The stale entry has been stored and announced but deliberately not copied, so the next request
  // has something to drop.
  ASSERT_EQ(Irc.Tab.Window().Await(IRC_SERVER_LIST_MSG), 0);
  // A new LIST request drops what the tab has not copied yet.
  const quint32 ID = Irc.Queue(std::make_unique<TIRCMessageServerList>());
  ASSERT_EQ(Irc.AwaitPendingDone(ID), 1);
  // The literal is split after \x03 because a hex escape takes in every hex digit that follows,
  // and the 4 would become part of it. The colour code with its numbers, the bold mark and the
  // reset mark must all vanish, leaving "red bold topic".
  Server.Send(":irc.test.invalid 322 quill #a 12 :\x03" "4,1red\x02 bold\x0F topic\r\n"
              ":irc.test.invalid 322 quill #b 1 :plain\r\n"
              ":irc.test.invalid 323 quill :End of LIST\r\n");
  ASSERT_EQ(Irc.Tab.Window().Await(IRC_SERVER_LIST_MSG), 0);
  win::RunUntil([] { return false; }, 200);
  // The notice awaited above covers both entries; the second one adds none.
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_SERVER_LIST_MSG), 0);
  TIRCServerList List;
  // An entry that is already there shows that copying appends. The count of 3 is #kept, #a and #b,
  // without #old.
  List.Add(new TIRCServerListItem{QStringLiteral("#kept"), QStringLiteral("1"), QString()});
  ASSERT_TRUE(Irc.Thread->CopyToServerList(List));
  ASSERT_EQ(List.Count(), 3);
  EXPECT_EQ(List[0]->Channel, QStringLiteral("#kept"));
  EXPECT_EQ(List[1]->Channel, QStringLiteral("#a"));
  EXPECT_EQ(List[1]->Users, QStringLiteral("12"));
  EXPECT_EQ(List[1]->Topic, QStringLiteral("red bold topic"));
  EXPECT_EQ(List[2]->Topic, QStringLiteral("plain"));
  List.ClearAndFree();
  // After the copy, the next entry brings a new notice.
  Server.Send(":irc.test.invalid 322 quill #c 2 :again\r\n");
  // #a and #b shared a notice, but the copy has emptied the store since, so #c is announced again.
  EXPECT_EQ(Irc.Tab.Window().Await(IRC_SERVER_LIST_MSG), 0);
}

// The number posted with IRC_DISCONNECT_MSG decides whether an answer is wanted: 0 stays silent
// and 1 brings IRC_DISCONNECT_DONE_MSG. That answer in turn says whether there was a connection to
// close.
TEST_F(IRCThread, DisconnectReportsOnlyWhenAsked) {
  // Nothing listens there: the connect fails with a text.
  SetTestServer(Irc.Tab.Server, PickFreePort(), QStringLiteral("quill"));
  ASSERT_EQ(Irc.Connect(), 0);
  const QString Error = Irc.Thread->LastErrorMsg();
  EXPECT_FALSE(Error.isEmpty());
  EXPECT_TRUE(Error.endsWith(QStringLiteral("\r\n")));
  // A failed connect leaves no address behind.
  EXPECT_TRUE(Irc.Thread->URI().isEmpty());
  Irc.Post(IRC_DISCONNECT_MSG, 0);
  win::RunUntil([] { return false; }, 300);
  EXPECT_EQ(Irc.Tab.Window().CountOf(IRC_DISCONNECT_DONE_MSG), 0);
  // The silent disconnect also keeps the error text, so the reason for the failed connect can
  // still be read.
  EXPECT_EQ(Irc.Thread->LastErrorMsg(), Error);
  Irc.Post(IRC_DISCONNECT_MSG, 1);
  // The answer is 0 because nothing was connected. This time the error text is cleared.
  EXPECT_EQ(Irc.Tab.Window().Await(IRC_DISCONNECT_DONE_MSG), 0);
  EXPECT_TRUE(Irc.Thread->LastErrorMsg().isEmpty());

  // Connected: a reported disconnect sends QUIT, says 1 and the disconnected notice comes.
  SetTestServer(Irc.Tab.Server, Server.Port(), QStringLiteral("quill"));
  ConnectRegistered();
  Irc.Post(IRC_DISCONNECT_MSG, 1);
  EXPECT_EQ(Irc.Tab.Window().Await(IRC_DISCONNECT_DONE_MSG), 1);
  EXPECT_TRUE(Server.WaitForLine("QUIT :"));
  EXPECT_EQ(Irc.Tab.Window().Await(IRC_DISCONNECTED_MSG), 0);
  EXPECT_FALSE(Irc.Thread->Connected());
}

TEST_F(IRCThread, ProfileEncodingDecidesTheBytes) {
  // The same é shows each encoding: two bytes C3 A9 for number 4, the single byte E9 for 1, and a
  // question mark for 2, which cannot carry it.
  const struct {
    int Encoding;
    QByteArray Bytes;
  } kCases[] = {
      {4, "PRIVMSG bob :4 caf\xC3\xA9"},
      {1, "PRIVMSG bob :1 caf\xE9"},
      {2, "PRIVMSG bob :2 caf?"},
      // Unknown numbers speak the locale's codec, which is UTF-8 here.
      {7, "PRIVMSG bob :7 caf\xC3\xA9"},
  };
  for (const auto& Case : kCases) {
    {
      // The setting is shared with the running thread, so it is changed under the lock, and before
      // the connect that is to use it.
      const std::lock_guard<std::mutex> Lock(Irc.Tab.Lock);
      Irc.Tab.Server.SetTextEncoding(Case.Encoding);
    }
    ConnectRegistered();
    auto Say = std::make_unique<TIRCMessagePrivateMessage>();
    Say->Target = QStringLiteral("bob");
    // The number in the text makes each round's line unique. All rounds use the same server, and a
    // line from an earlier one must not satisfy the wait.
    Say->Msg = QStringLiteral("%1 caf\u00E9").arg(Case.Encoding);
    EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(Say))), 1);
    // The same bytes are sent back afterwards. "PRIVMSG bob :" is 13 characters long, so mid(13)
    // leaves just the encoded text.
    EXPECT_TRUE(Server.WaitForLine(Case.Bytes)) << Case.Encoding;
    // And the same encoding is read back.
    Server.Send(":bob!b@h PRIVMSG quill :" + Case.Bytes.mid(13) + "\r\n");
    ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) {
      for (int I = 0; I < aList.Count(); ++I)
        if (aList[I]->MsgType() == IRC_MSG_PRIVATE_MESSAGE) return true;
      return false;
    }));
    const auto* Said = Irc.First<TIRCMessagePrivateMessage>(IRC_MSG_PRIVATE_MESSAGE);
    // With encoding 2 the accent was lost on the way out, so a question mark comes back. The
    // others return the é.
    EXPECT_EQ(Said->Msg, QStringLiteral("%1 caf%2").arg(Case.Encoding).arg(QChar(Case.Encoding == 2 ? u'?' : u'\u00E9')))
        << Case.Encoding;
    Irc.Results.ClearAndFree();
    // The next round connects again, which would be refused while this connection is up.
    Irc.Post(IRC_DISCONNECT_MSG, 1);
    ASSERT_EQ(Irc.Tab.Window().Await(IRC_DISCONNECT_DONE_MSG), 1);
  }
}

TEST_F(IRCThread, AddressHasNoPasswordAndThePortOnlyWhenNotTheDefault) {
  // Port 6667 is left out of the address, while 6697 is written. An empty nickname also drops the
  // @ sign.
  EXPECT_EQ(TIRCThread::MakeURI(QStringLiteral("irc.example.test"), 6667, QString()),
            QStringLiteral("irc://irc.example.test"));
  EXPECT_EQ(TIRCThread::MakeURI(QStringLiteral("irc.example.test"), 6697, QStringLiteral("quill")),
            QStringLiteral("irc://quill@irc.example.test:6697"));
  EXPECT_TRUE(Irc.Thread->URI().isEmpty());
  {
    const std::lock_guard<std::mutex> Lock(Irc.Tab.Lock);
    // Set before connecting, because the password is sent during registration.
    Irc.Tab.Server.SetPassword(QStringLiteral("s3cret"));
  }
  ConnectRegistered();
  EXPECT_TRUE(Server.WaitForLine("PASS s3cret"));
  const QString Address = Irc.Thread->URI();
  // The address follows the connection: empty before it and filled in afterwards, with the
  // nickname but not the password.
  EXPECT_EQ(Address, QStringLiteral("irc://quill@127.0.0.1:%1").arg(Server.Port()));
  EXPECT_FALSE(Address.contains(QStringLiteral("s3cret")));
}

TEST_F(IRCThread, OwnNicknameFollowsTheServer) {
  // Both names are refused from the start: "quill" is met during registration and "taken" by the
  // later rename.
  Server.RefuseNick("quill");
  Server.RefuseNick("taken");
  ASSERT_EQ(Irc.Connect(), 1);
  // Refused at registration: the alternative is tried once.
  ASSERT_TRUE(Server.WaitForLine("NICK quill_"));
  ASSERT_TRUE(Server.WaitForRegistration());
  auto Taken = std::make_unique<TIRCMessageNicknameChange>();
  Taken->NewNickname = QStringLiteral("taken");
  // The answer 1 only means that the request was sent. The server's refusal comes separately, as
  // an error message with code 433.
  EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(Taken))), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) {
    for (int I = 0; I < aList.Count(); ++I)
      if (aList[I]->MsgType() == IRC_MSG_SERVER_ERROR) return true;
    return false;
  }));
  const auto* Refusal = Irc.First<TIRCMessageServerError>(IRC_MSG_SERVER_ERROR);
  EXPECT_EQ(Refusal->ErrorCode, 433);
  // The text begins with the name in use at that moment, quill_, followed by the one refused.
  EXPECT_EQ(Refusal->ErrorMessage, QStringLiteral("quill_ taken :Nickname is already in use"));
  EXPECT_EQ(Refusal->AsString(), QStringLiteral("Server error (433) : quill_ taken :Nickname is already in use"));
  // A CTCP to the refused name is not ours; to the name the server knows, it is.
  auto Fresh = std::make_unique<TIRCMessageNicknameChange>();
  Fresh->NewNickname = QStringLiteral("fresh");
  EXPECT_EQ(Irc.AwaitPendingDone(Irc.Queue(std::move(Fresh))), 1);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) {
    for (int I = 0; I < aList.Count(); ++I)
      if (aList[I]->MsgType() == IRC_MSG_NICKNAME_CHANGE) return true;
    return false;
  }));
  const auto* Change = Irc.First<TIRCMessageNicknameChange>(IRC_MSG_NICKNAME_CHANGE);
  // The old name is still quill_, so the refused change to "taken" has left no trace.
  EXPECT_EQ(Change->OldNickname, QStringLiteral("quill_"));
  EXPECT_EQ(Change->NewNickname, QStringLiteral("fresh"));
}

TEST_F(IRCThread, AnswersOnlyVersionAndPingAmongCtcpQueries) {
  ConnectRegistered();
  // Some literals are split after \x01 because F, D and A are hex digits and would be read as part
  // of the escape. TIME, USERINFO, VERSION and PING begin with other letters and need no split.
  Server.Send(":bob!b@h PRIVMSG quill :\x01TIME\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01USERINFO\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01" "FINGER\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01" "DCC SEND file.exe 2130706433 5000 100\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01VERSION\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01PING 12345\x01\r\n"
              ":bob!b@h PRIVMSG quill :\x01" "ACTION waves\x01\r\n");
  // The ping stands behind the queries that must stay unanswered. Once its answer is here, those
  // have been read, and looking for replies to them makes sense.
  ASSERT_TRUE(Server.WaitForLine("NOTICE bob :\x01PING 12345\x01"));
  bool Version = false;
  for (const QByteArray& Line : Server.Lines()) {
    // Only the start of the version reply is compared, so its remainder can change without
    // breaking the test.
    if (Line.startsWith("NOTICE bob :\x01VERSION Quillmere ")) Version = true;
    EXPECT_FALSE(Line.contains("TIME") || Line.contains("USERINFO") || Line.contains("FINGER") || Line.contains("DCC"))
        << Line.constData();
  }
  EXPECT_TRUE(Version);
  ASSERT_TRUE(Irc.CollectUntil([](const TIRCMessageList& aList) {
    for (int I = 0; I < aList.Count(); ++I)
      if (aList[I]->MsgType() == IRC_MSG_PRIVATE_MESSAGE) return true;
    return false;
  }));
  // Only the action reached the tab, as the private message it is.
  EXPECT_EQ(Irc.CountOf(IRC_MSG_PRIVATE_MESSAGE), 1);
  EXPECT_EQ(Irc.First<TIRCMessagePrivateMessage>(IRC_MSG_PRIVATE_MESSAGE)->Msg, QStringLiteral("\x01" "ACTION waves\x01"));
  // A flood of queries gets a few answers, not one each.
  QByteArray Flood;
  // Twenty queries go out in one piece with an ordinary PING behind them. The PONG shows that the
  // whole flood has been read before the answers are counted.
  for (int I = 0; I < 20; ++I) Flood += ":bob!b@h PRIVMSG quill :\x01PING " + QByteArray::number(I) + "\x01\r\n";
  Server.Send(Flood + "PING :marker\r\n");
  ASSERT_TRUE(Server.WaitForLine("PONG :marker"));
  int Answers = 0;
  for (const QByteArray& Line : Server.Lines())
    if (Line.startsWith("NOTICE bob")) ++Answers;
  // The count runs over all recorded lines, so the VERSION and PING answers from above are
  // included in the limit.
  EXPECT_LE(Answers, net::TIrcClient::kCtcpBurst);
}

TEST_F(IRCThread, TenThousandLinesArriveInOrderWithFewWakeUps) {
  ConnectRegistered();
  constexpr int kLines = 10000;
  QByteArray Flood;
  for (int I = 0; I < kLines; ++I) Flood += ":bob!b@h PRIVMSG quill :n" + QByteArray::number(I) + "\r\n";
  // Results and notice count start from zero, so both figures at the end belong to the flood
  // alone.
  Irc.Results.ClearAndFree();
  Irc.AvailablePosts = 0;
  // The tab is busy until the thread has answered the ping behind the flood: every
  // line read meanwhile waits under the one notice already posted.
  Server.Send(Flood + "PING :behind-the-flood\r\n");
  ASSERT_TRUE(Server.WaitForLine("PONG :behind-the-flood", 60000));
  ASSERT_TRUE(Irc.CollectUntil([&](const TIRCMessageList&) { return Irc.CountOf(IRC_MSG_PRIVATE_MESSAGE) == kLines; },
                               60000));
  int Expected = 0;
  for (int I = 0; I < Irc.Results.Count(); ++I) {
    const auto* Said = dynamic_cast<const TIRCMessagePrivateMessage*>(Irc.Results[I]);
    // Other kinds of message may lie between the lines; they are passed over and do not count.
    if (Said == nullptr) continue;
    // The lines are numbered from n0 to n9999, so a lost, doubled or swapped one fails here at the
    // first wrong number.
    ASSERT_EQ(Said->Msg, QStringLiteral("n%1").arg(Expected));
    ++Expected;
  }
  EXPECT_EQ(Expected, kLines);
  // Ten thousand stored messages were announced by a single notice.
  EXPECT_EQ(Irc.AvailablePosts, 1);
}

// A name look-up that only ends when the connect is stopped.
net::TNetResult HeldLookup(const QString&, int, const net::TAbortSignal& aAbort, std::vector<net::TLinkAddress>&) {
  while (!aAbort.Raised()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The loop looks at the abort signal every 5 ms, so this is reached only after a stop and soon
  // after it.
  return {net::TNetError::neAborted, QStringLiteral("stopped")};
}

// Covers two places where a connect can hang: the name look-up, which HeldLookup never finishes by
// itself, and the TLS handshake with a server that does not answer. In both the fixture is
// destroyed in the middle of the connect.
TEST(IRCThreadStop, EndsAHangingConnectAtOnce) {
  for (const bool HoldLookup : {true, false}) {
    TScriptedIrcServer Silent(true);
    // Held by pointer so that its destruction can be started and timed on its own.
    auto Irc = std::make_unique<TIRCThreadFixture>();
    // TLS against a server that never answers: the handshake waits.
    SetTestServer(Irc->Tab.Server, Silent.Port(), QStringLiteral("quill"), true);
    // Replaced before Start, so the thread already finds the held look-up at its first connect.
    if (HoldLookup) Irc->Thread->SetResolver(HeldLookup);
    ASSERT_TRUE(Irc->Start());
    // Posted without waiting, since Irc.Connect would wait for an answer that does not come here.
    Irc->Post(IRC_CONNECT_MSG);
    if (!HoldLookup) {
      // Once the server counts a connection, the look-up and TCP connect are over, so the stop
      // meets the handshake. With the held look-up no connection is ever made, so there is nothing
      // to wait for.
      ASSERT_TRUE(win::RunUntil([&] { return Silent.Connections() == 1; }, 5000));
    }
    win::RunUntil([] { return false; }, 200);
    QElapsedTimer Timer;
    Timer.start();
    Irc.reset();
    // Two seconds leave room for a slow machine, yet are too short for a stop that waits for a
    // long network timeout.
    EXPECT_LT(Timer.elapsed(), 2000) << HoldLookup;
  }
}

}  // namespace
