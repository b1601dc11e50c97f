// The IRC message objects: defaults, copies field by field, list copies and the
// English text forms.
#include <gtest/gtest.h>

#include <memory>

#include "irc/uIRCMessage.h"

namespace {

// Kind numbers run from 1 to IRC_MSG_KIND_COUNT without a gap, and the numbers 0 and 44 outside
// that range give nullptr. Other tests here rely on this to turn a kind into a list index.
TEST(IRCMessage, EveryKindIsMadeWithItsNumberAndZeroState) {
  for (qint32 Kind = 1; Kind <= IRC_MSG_KIND_COUNT; ++Kind) {
    const std::unique_ptr<TIRCMessage> Message = CreateIRCMessage(Kind);
    ASSERT_NE(Message, nullptr) << Kind;
    EXPECT_EQ(Message->MsgType(), Kind);
    EXPECT_EQ(Message->ID, 0u);
    EXPECT_FALSE(Message->Processed || Message->PostProcessed || Message->Error);
  }
  EXPECT_EQ(CreateIRCMessage(0), nullptr);
  EXPECT_EQ(CreateIRCMessage(44), nullptr);
  const TIRCMessageJoin Join;
  // The lowest 32-bit integer, written as a subtraction because 2147483648 does not fit in an int
  // before the minus sign is applied.
  EXPECT_EQ(Join.PageID, -2147483647 - 1);
  EXPECT_EQ(Join.MsgType(), 2);
  EXPECT_EQ(TIRCMessageStatus().Status, 5);
  EXPECT_EQ(TIRCMessageServerError().ErrorCode, 0);
  EXPECT_FALSE(TIRCMessageAway().UserAway);
}

// Copying between different kinds carries over the common state alone. Kick and Join both have a
// Nickname and a Channel, yet Join must keep its own, so fields are not matched by name.
TEST(IRCMessage, CopyTakesOwnFieldsOnlyFromTheSameKind) {
  TIRCMessageKick Kick;
  Kick.ID = 7;
  Kick.Processed = true;
  Kick.PostProcessed = true;
  Kick.Error = true;
  Kick.Nickname = QStringLiteral("kicker");
  Kick.Channel = QStringLiteral("#x");
  TIRCMessageJoin Join;
  Join.Nickname = QStringLiteral("joiner");
  Join.Channel = QStringLiteral("#y");
  Join.PageID = 3;
  Join.CopyFromIRCMsg(&Kick);
  EXPECT_EQ(Join.ID, 7u);
  EXPECT_TRUE(Join.Processed);
  EXPECT_TRUE(Join.Error);
  // Kick has this flag set, so false shows that the copy leaves it out, unlike Processed and
  // Error.
  EXPECT_FALSE(Join.PostProcessed);
  EXPECT_EQ(Join.Nickname, QStringLiteral("joiner"));
  EXPECT_EQ(Join.Channel, QStringLiteral("#y"));
  EXPECT_EQ(Join.PageID, 3);

  TIRCMessageJoin Other;
  // Between two joins the kind's own fields travel as well.
  Other.CopyFromIRCMsg(&Join);
  EXPECT_EQ(Other.Nickname, QStringLiteral("joiner"));
  EXPECT_EQ(Other.PageID, 3);
  // A null source changes nothing. The ID is still the 7 that went from Kick to Join and from
  // there to Other.
  Other.CopyFromIRCMsg(nullptr);
  EXPECT_EQ(Other.ID, 7u);
}

// The target starts with a line of its own, so a copy that appended would end with three lines
// instead of two.
TEST(IRCMessage, MotdCopyReplacesTheTargetsLines) {
  TIRCMessageMOTD Source;
  Source.MOTD = QStringList{QStringLiteral("one"), QStringLiteral("two")};
  TIRCMessageMOTD Target;
  Target.MOTD = QStringList{QStringLiteral("old")};
  Target.CopyFromIRCMsg(&Source);
  EXPECT_EQ(Target.MOTD, Source.MOTD);
}

// Every kind is filled with distinct values; a list copy must give them all back.
void Fill(TIRCMessage& aMessage, int aSeed) {
  // Seed 14, for example, gives S as "v14" and L as "v14" and "v14b".
  const QString S = QStringLiteral("v%1").arg(aSeed);
  const QStringList L{S, S + QStringLiteral("b")};
  aMessage.ID = static_cast<quint32>(aSeed);
  aMessage.Processed = true;
  // The casts are tried one after another and each acts when it matches. A kind that matches none
  // of them carries just the ID and Processed set above, so a new kind with fields worth checking
  // needs its own line here.
  if (auto* M = dynamic_cast<TIRCMessageServerList*>(&aMessage)) M->Params = S;
  if (auto* M = dynamic_cast<TIRCMessageJoin*>(&aMessage)) { M->Nickname = S; M->Host = S + "h"; M->Channel = S + "c"; M->PageID = aSeed; }
  // 2 differs from the default of 5, so a field lost in copying would show.
  if (auto* M = dynamic_cast<TIRCMessageStatus*>(&aMessage)) { M->Status = 2; M->StatusText = S; }
  if (auto* M = dynamic_cast<TIRCMessageWho*>(&aMessage)) { M->WhoResults = L; M->Channel = S; M->Nickname = S + "n"; }
  if (auto* M = dynamic_cast<TIRCMessageAway*>(&aMessage)) { M->Nickname = S; M->AwayMessage = S + "a"; M->UserAway = true; }
  if (auto* M = dynamic_cast<TIRCMessageServerError*>(&aMessage)) { M->ErrorCode = aSeed; M->ErrorMessage = S; }
  if (auto* M = dynamic_cast<TIRCMessageRaw*>(&aMessage)) { M->In = true; M->Msg = S; }
  if (auto* M = dynamic_cast<TIRCMessageNicknamesList*>(&aMessage)) { M->Channel = S; M->NicknameList = L; }
  if (auto* M = dynamic_cast<TIRCMessageUserVoice*>(&aMessage)) { M->Nickname = S; M->Channel = S; M->Activate = true; }
  if (auto* M = dynamic_cast<TIRCMessageMyInfo*>(&aMessage)) { M->Server = S; M->Version = "1"; M->UserModes = "i"; M->ChanModes = "o"; M->Extra = "x"; }
}

TEST(IRCMessageList, CopyFromListCopiesEveryKindAndSkipsPlainOnes) {
  TIRCMessageList Source;
  for (qint32 Kind = 1; Kind <= IRC_MSG_KIND_COUNT; ++Kind) {
    // The list takes over the released pointer, so Fill works on the stored object through the
    // index.
    Source.Add(CreateIRCMessage(Kind).release());
    Fill(*Source[Source.Count() - 1], Kind);
  }
  // A null entry at the end has to be passed over, or the count below would be one too high.
  Source.Add(nullptr);
  TIRCMessageList Target;
  // This notice must be gone after the copy: CopyFromList replaces the target's content instead of
  // adding to it.
  Target.Add(new TIRCMessageNotice);
  ASSERT_TRUE(Target.CopyFromList(&Source));
  ASSERT_EQ(Target.Count(), IRC_MSG_KIND_COUNT);
  for (int I = 0; I < Target.Count(); ++I) {
    EXPECT_EQ(Target[I]->MsgType(), I + 1);
    EXPECT_EQ(Target[I]->ID, static_cast<quint32>(I + 1));
    EXPECT_TRUE(Target[I]->Processed);
    // Different addresses prove that the target holds objects of its own and does not share the
    // source's.
    EXPECT_NE(Target[I], Source[I]);
  }
  // Kinds start at 1 and indexes at 0. Join is kind 2, so it sits at index 1 and was filled with
  // seed 2, giving "v2h" and page 2.
  const auto* Join = dynamic_cast<TIRCMessageJoin*>(Target[IRC_MSG_JOIN - 1]);
  EXPECT_EQ(Join->Host, QStringLiteral("v2h"));
  EXPECT_EQ(Join->PageID, 2);
  const auto* Who = dynamic_cast<TIRCMessageWho*>(Target[IRC_MSG_WHO - 1]);
  EXPECT_EQ(Who->WhoResults, (QStringList{QStringLiteral("v14"), QStringLiteral("v14b")}));
  EXPECT_EQ(Who->Nickname, QStringLiteral("v14n"));
  const auto* Status = dynamic_cast<TIRCMessageStatus*>(Target[IRC_MSG_STATUS - 1]);
  EXPECT_EQ(Status->Status, 2);
  EXPECT_TRUE(dynamic_cast<TIRCMessageRaw*>(Target[IRC_MSG_RAW - 1])->In);
  EXPECT_TRUE(dynamic_cast<TIRCMessageAway*>(Target[IRC_MSG_AWAY - 1])->UserAway);
  EXPECT_TRUE(dynamic_cast<TIRCMessageUserVoice*>(Target[IRC_MSG_USER_VOICE - 1])->Activate);
  // The error code was filled with the seed, which is the kind number 24.
  EXPECT_EQ(dynamic_cast<TIRCMessageServerError*>(Target[IRC_MSG_SERVER_ERROR - 1])->ErrorCode, 24);

  // A plain message in the middle is skipped.
  class TPlain final : public TIRCMessage {};
  TIRCMessageList Three;
  Three.Add(new TIRCMessageJoin);
  Three.Add(new TPlain);
  Three.Add(new TIRCMessagePart);
  ASSERT_TRUE(Target.CopyFromList(&Three));
  // Three entries give two, and the part moves up to index 1, so a skipped message leaves no gap.
  ASSERT_EQ(Target.Count(), 2);
  EXPECT_EQ(Target[0]->MsgType(), IRC_MSG_JOIN);
  EXPECT_EQ(Target[1]->MsgType(), IRC_MSG_PART);
  // A null source is refused before the target is emptied: the two entries of the previous copy
  // remain.
  EXPECT_FALSE(Target.CopyFromList(nullptr));
  EXPECT_EQ(Target.Count(), 2);
}

// Default-constructs a message, lets aFill set the fields that matter and returns its text. The
// parameter is a plain function pointer, so the lambdas in the table cannot capture anything. T
// has to be named at the call, as it cannot be deduced from a generic lambda.
template <class T>
QString Text(void (*aFill)(T&)) {
  T Message;
  aFill(Message);
  return Message.AsString();
}

// Fields a row leaves unset show what the text does without them. The test sets no language itself
// and counts on the English texts being in place.
TEST(IRCMessage, EnglishTextForms) {
  // The texts are built while the table is initialised, before the first comparison. Two pairs of
  // rows are worth noting: the away kind changes its wording with UserAway, and in the returned
  // row N appears once although two fields hold it. The list and motd rows set a field and still
  // expect an empty text.
  const struct {
    const char* Name;
    QString Actual;
    const char* Expected;
  } kCases[] = {
      {"join", Text<TIRCMessageJoin>([](auto& M) { M.Nickname = "N"; }), "User joined : N"},
      {"private", Text<TIRCMessagePrivateMessage>([](auto& M) { M.Nickname = "N"; M.Msg = "hi"; }), "N : hi"},
      {"welcome", Text<TIRCMessageServerWelcome>([](auto& M) { M.Msg = "W"; }), "W"},
      {"status", Text<TIRCMessageStatus>([](auto& M) { M.StatusText = "S"; }), "S"},
      {"channel mode", Text<TIRCMessageChannelMode>([](auto& M) { M.Channel = "#c"; M.Mode = "+o"; M.Params = "P"; }),
       "Channel mode #c +o P"},
      {"notice", Text<TIRCMessageNotice>([](auto& M) { M.Notice = "n"; }), "n"},
      {"raw", Text<TIRCMessageRaw>([](auto& M) { M.Msg = "r"; }), "r"},
      {"topic", Text<TIRCMessageTopic>([](auto& M) { M.Topic = "T"; }), "Channel topic : T"},
      {"user mode", Text<TIRCMessageUserMode>([](auto& M) { M.Nickname = "N"; M.Mode = "+i"; }), "User mode N +i"},
      {"wallops", Text<TIRCMessageWallops>([](auto& M) { M.Msg = "w"; }), "w"},
      {"your host", Text<TIRCMessageYourHost>([](auto& M) { M.Msg = "y"; }), "y"},
      {"user info", Text<TIRCMessageUserInfo>([](auto& M) { M.UserInfo = "u"; }), "User info : u"},
      {"version", Text<TIRCMessageServerVersion>([](auto& M) { M.Version = "1.0"; M.Comments = "c"; }), "1.0 c"},
      {"time", Text<TIRCMessageServerTime>([](auto& M) { M.Time = "noon"; }), "noon"},
      {"server quit", Text<TIRCMessageServerQuit>([](auto& M) { M.Reason = "R"; }), "Server quit : R"},
      {"server error", Text<TIRCMessageServerError>([](auto& M) { M.ErrorCode = 433; M.ErrorMessage = "M"; }),
       "Server error (433) : M"},
      {"created", Text<TIRCMessageServerCreated>([](auto& M) { M.Msg = "c"; }), "c"},
      {"quit", Text<TIRCMessageQuit>([](auto& M) { M.Nickname = "N"; M.Reason = "R"; }), "User quit : N R"},
      {"returned", Text<TIRCMessageAway>([](auto& M) { M.Nickname = "N"; M.AwayMessage = "N"; }), "User returned : N"},
      {"away", Text<TIRCMessageAway>([](auto& M) { M.Nickname = "N"; M.AwayMessage = "A"; M.UserAway = true; }),
       "User away : N A"},
      {"invite", Text<TIRCMessageInvite>([](auto& M) { M.Target = "T"; M.Channel = "#c"; }), "User invited T #c"},
      {"is on", Text<TIRCMessageIsOnIRC>([](auto& M) { M.Nickname = "N"; }), "User is on : N"},
      {"kick", Text<TIRCMessageKick>([](auto& M) { M.Nickname = "N"; M.Reason = "R"; }), "User kicked : N R"},
      {"kill", Text<TIRCMessageKill>([](auto& M) { M.Nickname = "N"; M.Reason = "R"; }), "User killed : N R"},
      {"my info", Text<TIRCMessageMyInfo>([](auto& M) { M.Server = "s"; M.Version = "v"; M.UserModes = "u"; M.ChanModes = "c"; M.Extra = "e"; }),
       "Server info s v u c e"},
      {"nick change", Text<TIRCMessageNicknameChange>([](auto& M) { M.OldNickname = "O"; M.NewNickname = "N"; }),
       "User nickname change : O > N"},
      {"op", Text<TIRCMessageOp>([](auto& M) { M.Nickname = "N"; M.Channel = "#c"; }), "User op N #c"},
      {"part", Text<TIRCMessagePart>([](auto& M) { M.Nickname = "N"; M.PartMessage = "bye"; }), "User left : N bye"},
      {"say", Text<TIRCMessageSay>([](auto& M) { M.Nickname = "N"; M.Message = "m"; }), "N > m"},
      {"voice", Text<TIRCMessageUserVoice>([](auto& M) { M.Nickname = "N"; }), "User voice N"},
      {"list", Text<TIRCMessageServerList>([](auto& M) { M.Params = "p"; }), ""},
      {"motd", Text<TIRCMessageMOTD>([](auto& M) { M.MOTD << "x"; }), ""},
  };
  // The name is printed on failure, since the loop would otherwise not tell which row was wrong.
  for (const auto& Case : kCases) EXPECT_EQ(Case.Actual, QString::fromUtf8(Case.Expected)) << Case.Name;
}

TEST(IRCMessage, CleanTextsDropFormatting) {
  TIRCMessageTopic Topic;
  // The literal is split after \x03 because a hex escape takes in every hex digit that follows,
  // and the 4 would become part of it. The colour code goes together with its numbers 4,2, then
  // the bold and reset codes, which leaves "red bold" with its space.
  Topic.Topic = QStringLiteral("\x03" "4,2red\x02 bold\x0F");
  EXPECT_EQ(Topic.CleanTopic(), QStringLiteral("red bold"));
  TIRCMessageSay Say;
  // No split is needed here, as h is not a hex digit.
  Say.Message = QStringLiteral("\x02hi");
  EXPECT_EQ(Say.CleanMsg(), QStringLiteral("hi"));
}

}  // namespace
