// The control-port reader: framing, data blocks, limits, and the events and
// arguments the controller reads out of the replies.
#include <gtest/gtest.h>

#include "nettools/uTorControlReader.h"

namespace {

// Every reply of aData, fed whole or one byte at a time; aError is set when the
// reader stopped with an error.
QList<TTorReply> Read(const QByteArray& aData, bool aBytewise, bool* aError = nullptr,
                      TTorControlReader::TLimits aLimits = {}) {
  // A new reader for every call, so half a reply left by one input cannot run into the next.
  TTorControlReader Reader(aLimits);
  QList<TTorReply> Replies;
  bool Failed = false;
  // Takes out replies until the reader has no complete one left or reports an error. It must run
  // after each Feed, since one piece of data may finish several replies or none.
  const auto Drain = [&] {
    TTorReply Reply;
    for (;;) {
      const TTorControlReader::TResult Result = Reader.Next(Reply);
      if (Result == TTorControlReader::TResult::trReply) {
        Replies << Reply;
        continue;
      }
      // Overwritten by every drain, so what Read reports is the state after the last piece of
      // data.
      Failed = Result == TTorControlReader::TResult::trError;
      return;
    }
  };
  if (aBytewise) {
    for (const char C : aData) {
      Reader.Feed(QByteArrayView(&C, 1));
      Drain();
    }
  } else {
    Reader.Feed(aData);
    Drain();
  }
  if (aError != nullptr) *aError = Failed;
  return Replies;
}

// Four replies. After the status a "-" means that more lines follow, a "+" opens a data block that
// runs to a line with a single dot, and a space ends the reply. So the first reply has 4 lines,
// the second is a one-line event, the third carries data and the fourth has 2 lines.
const QByteArray kTranscript =
    "250-PROTOCOLINFO 1\r\n"
    "250-AUTH METHODS=COOKIE,SAFECOOKIE,HASHEDPASSWORD COOKIEFILE=\"/tmp/t/data/control_auth_cookie\"\r\n"
    "250-VERSION Tor=\"0.4.9.11\"\r\n"
    "250 OK\r\n"
    "650 STATUS_CLIENT NOTICE BOOTSTRAP PROGRESS=5 TAG=conn SUMMARY=\"Connecting to a relay\"\r\n"
    "650+WARN\r\n"
    "..starts with a dot\r\n"
    "second line\r\n"
    ".\r\n"
    "650 OK\r\n"
    "250-status/bootstrap-phase=NOTICE BOOTSTRAP PROGRESS=0 TAG=starting SUMMARY=\"Starting\"\r\n"
    "250 OK\r\n";

TEST(TorControlReader, ReadsTheSameRepliesWholeAndByteByByte) {
  for (const bool Bytewise : {false, true}) {
    // Starts as true, so that the check for false also shows that Read has set it.
    bool Error = true;
    const QList<TTorReply> Replies = Read(kTranscript, Bytewise, &Error);
    EXPECT_FALSE(Error);
    ASSERT_EQ(Replies.size(), 4) << Bytewise;
    EXPECT_EQ(Replies[0].Lines.size(), 4);
    EXPECT_EQ(Replies[0].Status(), 250);
    EXPECT_FALSE(Replies[0].IsEvent());
    EXPECT_TRUE(Replies[1].IsEvent());
    ASSERT_TRUE(Replies[2].Lines.first().HasData);
    // The dot doubled for transmission is single again, lines are joined by a bare line feed, and
    // neither the closing dot nor a final line break is part of the data.
    EXPECT_EQ(Replies[2].Lines.first().Data, ".starts with a dot\nsecond line");
    EXPECT_EQ(Replies[3].Lines.first().Text.left(23), "status/bootstrap-phase=");
  }
}

// The limits are set low for this test. 300 letters exceed the 256 allowed for a line, and the
// reader must stop even when no line end ever comes, or it would collect data without bound. The
// last case has 21 lines against a limit of 10.
TEST(TorControlReader, StopsAtMalformedOrOversizedInput) {
  struct TCase {
    const char* Name;
    QByteArray Data;
  } Cases[] = {
      {"no status", "OK\r\n"},
      {"letters in the status", "25x OK\r\n"},
      {"unknown separator", "250*OK\r\n"},
      {"line over the limit without an end", QByteArray(300, 'a')},
      {"line over the limit", "250 " + QByteArray(300, 'a') + "\r\n"},
      {"too many lines", QByteArray("250-x\r\n").repeated(20) + "250 OK\r\n"},
  };
  for (const TCase& Case : Cases) {
    bool Error = false;
    const QList<TTorReply> Replies = Read(Case.Data, false, &Error, {256, 4096, 10});
    EXPECT_TRUE(Error) << Case.Name;
    EXPECT_TRUE(Replies.isEmpty()) << Case.Name;
  }
  // A reply that has not ended yet is no error.
  bool Error = true;
  // The first line is complete but announces more, and the second breaks off. The reader keeps
  // waiting: no reply and no error.
  EXPECT_TRUE(Read("250-PROTOCOLINFO 1\r\n250-AUTH", true, &Error).isEmpty());
  EXPECT_FALSE(Error);
}

TEST(TorControlReader, ParsesKeywordsWithQuotedValues) {
  // Bare words go to Words in their order, and pairs with "=" go to Keywords. Inside quotes a
  // backslash makes the next quote or backslash literal, and spaces belong to the value.
  const TTorArguments Arguments =
      ParseTorArguments(R"(WARN BOOTSTRAP PROGRESS=10 SUMMARY="say \"hi\" \\ there" EMPTY="" HOSTADDR=1.2.3.4:443)");
  EXPECT_EQ(Arguments.Words, (QList<QByteArray>{"WARN", "BOOTSTRAP"}));
  EXPECT_EQ(Arguments.Keywords.value("PROGRESS"), "10");
  EXPECT_EQ(Arguments.Keywords.value("SUMMARY"), R"(say "hi" \ there)");
  // Asks for the key itself, because value() gives an empty result for a missing key too.
  EXPECT_TRUE(Arguments.Keywords.contains("EMPTY"));
  EXPECT_EQ(Arguments.Keywords.value("HOSTADDR"), "1.2.3.4:443");
  // The opposite direction: quotes and backslashes are escaped, and CR and LF become \r and \n, so
  // a value cannot end the command line early.
  EXPECT_EQ(TorQuoted("a\"b\\c\r\n"), R"("a\"b\\c\r\n")");
  // An unterminated quote ends with the line.
  EXPECT_EQ(ParseTorArguments(R"(K="open)").Keywords.value("K"), "open");
}

TEST(TorControlReader, TurnsEventsIntoTheControllersOwn) {
  // Progress is held to 0 to 100: 250 gives 100, and the unreadable "x" gives 0. Other status
  // events stay teOther with an unknown severity, although the line says NOTICE. An unfamiliar
  // liveness word still makes a liveness event, with the state unknown.
  struct TCase {
    QByteArray Line;
    TTorEvent::TKind Kind;
    TTorStatusSeverity Severity;
    int Progress;
    TTorNetworkLiveness Liveness;
  } Cases[] = {
      {"650 STATUS_CLIENT NOTICE BOOTSTRAP PROGRESS=100 TAG=done SUMMARY=\"Done\"", TTorEvent::TKind::teBootstrap,
       TTorStatusSeverity::tssNotice, 100, TTorNetworkLiveness::tnlUnknown},
      {"650 STATUS_CLIENT WARN BOOTSTRAP PROGRESS=250 WARNING=\"no route\" COUNT=3 HOST=abc HOSTADDR=1.2.3.4:9001",
       TTorEvent::TKind::teBootstrap, TTorStatusSeverity::tssWarning, 100, TTorNetworkLiveness::tnlUnknown},
      {"650 STATUS_GENERAL ERR BOOTSTRAP PROGRESS=x", TTorEvent::TKind::teBootstrap, TTorStatusSeverity::tssError, 0,
       TTorNetworkLiveness::tnlUnknown},
      {"650 STATUS_CLIENT NOTICE CIRCUIT_ESTABLISHED", TTorEvent::TKind::teOther, TTorStatusSeverity::tssUnknown, 0,
       TTorNetworkLiveness::tnlUnknown},
      {"650 NETWORK_LIVENESS UP", TTorEvent::TKind::teLiveness, TTorStatusSeverity::tssUnknown, 0,
       TTorNetworkLiveness::tnlUp},
      {"650 NETWORK_LIVENESS DOWN", TTorEvent::TKind::teLiveness, TTorStatusSeverity::tssUnknown, 0,
       TTorNetworkLiveness::tnlDown},
      {"650 NETWORK_LIVENESS SIDEWAYS", TTorEvent::TKind::teLiveness, TTorStatusSeverity::tssUnknown, 0,
       TTorNetworkLiveness::tnlUnknown},
  };
  for (const TCase& Case : Cases) {
    // The rows leave out the line end, which is added here because the reader gives out a reply
    // only once its line is complete.
    const QList<TTorReply> Replies = Read(Case.Line + "\r\n", false);
    ASSERT_EQ(Replies.size(), 1) << Case.Line.constData();
    const std::optional<TTorEvent> Event = ParseTorEvent(Replies.first());
    // Must be an ASSERT: the checks below dereference the optional.
    ASSERT_TRUE(Event) << Case.Line.constData();
    EXPECT_EQ(Event->Kind, Case.Kind) << Case.Line.constData();
    EXPECT_EQ(Event->Bootstrap.Severity, Case.Severity) << Case.Line.constData();
    EXPECT_EQ(Event->Bootstrap.Progress, Case.Progress) << Case.Line.constData();
    EXPECT_EQ(Event->Liveness, Case.Liveness) << Case.Line.constData();
  }
  const std::optional<TTorEvent> Warning = ParseTorEvent(
      Read("650 STATUS_CLIENT WARN BOOTSTRAP PROGRESS=10 WARNING=\"no route\" REASON=NOROUTE COUNT=3 "
           "RECOMMENDATION=warn HOST=abc HOSTADDR=1.2.3.4:9001\r\n",
           false)
          .first());
  // Quoted and bare values arrive alike as text without quotes, while COUNT is turned into a
  // number.
  EXPECT_EQ(Warning->Bootstrap.Warning, QStringLiteral("no route"));
  EXPECT_EQ(Warning->Bootstrap.Reason, QStringLiteral("NOROUTE"));
  EXPECT_EQ(Warning->Bootstrap.Count, 3);
  EXPECT_EQ(Warning->Bootstrap.HostAddress, QStringLiteral("1.2.3.4:9001"));
  // Index 2 is the 650+WARN reply. The word on its first line gives the severity, and the data
  // block gives the text, with its line break kept.
  const std::optional<TTorEvent> Log = ParseTorEvent(Read(kTranscript, false).at(2));
  EXPECT_EQ(Log->Kind, TTorEvent::TKind::teLog);
  EXPECT_EQ(Log->LogSeverity, TTorStatusSeverity::tssWarning);
  EXPECT_EQ(Log->Text, QStringLiteral(".starts with a dot\nsecond line"));
  // An answer to a command is no event.
  EXPECT_FALSE(ParseTorEvent(Read("250 OK\r\n", false).first()));
}

}  // namespace
