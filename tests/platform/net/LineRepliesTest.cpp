/*
 * Feeds fixed server answers to the parsers and encoders of the line-based mail, news, WHOIS and
 * SASL code, and built packets to the SNTP parser, without opening a connection. Most parsers
 * return whether the input had the right shape and hand the parts back through reference
 * arguments, so the tests pair accepted forms with refused ones that differ in a detail. The dot
 * coders and the SASL exchange keep state between calls and depend on their order: pieces first
 * and then Finish, or one Respond for each challenge of the server.
 */
#include <gtest/gtest.h>

#include "platform/net/ImapStrings.h"
#include "platform/net/LineReplies.h"
#include "platform/net/Sasl.h"
#include "platform/net/SntpClient.h"
#include "platform/net/WhoisClient.h"

using namespace net;

TEST(LineReplies, StatusLinesOfThePop3SmtpAndNntpServers) {
  bool Ok = false;
  QByteArray Text;
  EXPECT_TRUE(ParsePop3Status("+OK 2 messages", Ok, Text));
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Text, "2 messages");
  // The return value tells whether the line is a status line at all, while Ok carries the server's
  // verdict. A refusal without text is therefore parsed with success.
  EXPECT_TRUE(ParsePop3Status("-ERR", Ok, Text));
  EXPECT_FALSE(Ok);
  EXPECT_TRUE(Text.isEmpty());
  // The status word has to end at a blank or at the end of the line and must come first, so
  // "+OKAY" is not taken for "+OK".
  for (const char* Bad : {"", "+OKAY", "OK fine", "-ERRor", "* OK"}) EXPECT_FALSE(ParsePop3Status(Bad, Ok, Text)) << Bad;

  int Code = 0;
  bool Last = false;
  // A hyphen after the code announces more lines of the same reply. A blank, or nothing as in
  // "354", marks the last one.
  EXPECT_TRUE(ParseSmtpLine("250-SIZE 1000", Code, Last, Text));
  EXPECT_EQ(Code, 250);
  EXPECT_FALSE(Last);
  EXPECT_EQ(Text, "SIZE 1000");
  EXPECT_TRUE(ParseSmtpLine("354", Code, Last, Text));
  EXPECT_TRUE(Last);
  // The code is exactly three digits, not below 100, followed by a blank, a hyphen or nothing.
  for (const char* Bad : {"25", "2500 x", "abc def", "250+x", "099 low"}) EXPECT_FALSE(ParseSmtpLine(Bad, Code, Last, Text)) << Bad;

  EXPECT_TRUE(ParseNntpStatus("211 3 1 3 test.local", Code, Text));
  EXPECT_EQ(Code, 211);
  EXPECT_EQ(Text, "3 1 3 test.local");
  // NNTP status lines have no hyphen form, so what SMTP would read as a continuation is refused
  // here.
  EXPECT_FALSE(ParseNntpStatus("211-more", Code, Text));
}

TEST(LineReplies, ListLinesAreTakenApartOrRefused) {
  int Number = 0;
  QByteArray Uid;
  EXPECT_TRUE(ParseUidlLine("1 whqtswO00WBw418f9t5JxYwZ", Number, Uid));
  EXPECT_EQ(Number, 1);
  EXPECT_EQ(Uid, "whqtswO00WBw418f9t5JxYwZ");
  // Message numbers start at 1 and must fit an int, which 99999999999 doesn't. The id must be
  // there and must not contain a blank.
  for (const char* Bad : {"1", "x abc", "0 abc", "1 a b", "99999999999 abc"}) EXPECT_FALSE(ParseUidlLine(Bad, Number, Uid)) << Bad;
  // POP3 allows ids of up to 70 characters; this one has 71.
  EXPECT_FALSE(ParseUidlLine("1 " + QByteArray(71, 'a'), Number, Uid));

  int Count = 0;
  qint64 Size = 0;
  EXPECT_TRUE(ParseStatReply("2 320", Count, Size));
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(Size, 320);
  EXPECT_FALSE(ParseStatReply("2", Count, Size));

  // A GROUP answer gives the total, then low before high, while a LIST line gives high before low.
  // The arguments follow each order and share one type, so a swapped pair would still compile; the
  // differing values 300 and 1 show it.
  qint64 High = 0, Low = 0, Total = 0;
  QByteArray Name, Status;
  EXPECT_TRUE(ParseGroupReply("300 1 300 test.local", Total, Low, High, Name));
  EXPECT_EQ(Total, 300);
  EXPECT_EQ(High, 300);
  EXPECT_EQ(Name, "test.local");
  EXPECT_FALSE(ParseGroupReply("300 1 x test.local", Total, Low, High, Name));
  EXPECT_TRUE(ParseListLine("test.local 0000000300 0000000001 y", Name, High, Low, Status));
  EXPECT_EQ(High, 300);
  EXPECT_EQ(Low, 1);
  EXPECT_EQ(Status, "y");
  EXPECT_FALSE(ParseListLine("test.local -1 1 y", Name, High, Low, Status));

  QByteArray Value;
  // Only the first blank separates the name from the value, so the double blank inside the subject
  // survives. A name alone means an empty value, but a line that starts with a blank has no name
  // and is refused.
  EXPECT_TRUE(ParseXhdrLine("4001 Re: a subject  with blanks", Name, Value));
  EXPECT_EQ(Name, "4001");
  EXPECT_EQ(Value, "Re: a subject  with blanks");
  EXPECT_TRUE(ParseXhdrLine("4002", Name, Value));
  EXPECT_TRUE(Value.isEmpty());
  EXPECT_FALSE(ParseXhdrLine(" lone", Name, Value));
}

TEST(LineReplies, TheDotDecoderGivesTheSameWholeOrByteByByte) {
  struct TCase {
    const char* Name;
    QByteArray Wire;
    QByteArray Body;
    qsizetype Taken;  // bytes of the wire up to the closing line
  };
  // Feed returns how many bytes belong to the body and its closing line, so the caller can leave
  // the rest for the next reply. In the stuffed case that is 3 + 5 + 5 + 3 = 16. In the fourth
  // case the dot and CR look like the closing line until "q" arrives; then the dot is dropped as
  // stuffing and the CR goes to the body.
  const TCase Cases[] = {
      {"empty body", ".\r\nNEXT", "", 3},
      {"stuffed lines", "a\r\n..b\r\n...\r\n.\r\n", "a\r\n.b\r\n..\r\n", 16},
      {"bare LF ends", "x\n.\n", "x\n", 4},
      {"a dot and CR inside a line", ".\rq\r\n.\r\n", "\rq\r\n", 8},
      {"what follows is not taken", "line\r\n.\r\n+OK next\r\n", "line\r\n", 9},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TDotDecoder Whole;
    QByteArray Out;
    EXPECT_EQ(Whole.Feed(Case.Wire, Out), Case.Taken);
    EXPECT_TRUE(Whole.Done());
    EXPECT_EQ(Out, Case.Body);
    TDotDecoder Bytewise;
    QByteArray OutBytewise;
    qsizetype Taken = 0;
    // The loop stops once the closing line is complete, so its sum of single steps must match the
    // count of the one whole call, even when "NEXT" or another reply follows.
    for (qsizetype Index = 0; Index < Case.Wire.size() && !Bytewise.Done(); ++Index)
      Taken += Bytewise.Feed(QByteArrayView(Case.Wire).sliced(Index, 1), OutBytewise);
    EXPECT_EQ(Taken, Case.Taken);
    EXPECT_EQ(OutBytewise, Case.Body);
  }
  TDotDecoder Open;
  QByteArray Out;
  Open.Feed("no end yet\r\n", Out);
  EXPECT_FALSE(Open.Done());
}

// Line ends of each kind become CR LF, and a dot at the start of a line is doubled. With cuts of 7
// the second piece is "second\r" and its LF opens the third, so the encoder must remember the CR
// or it would write two line ends. It must also remember a line start for a dot that begins a
// piece.
TEST(LineReplies, TheDotEncoderMakesCrLfAndStuffsWhereverTheInputIsCut) {
  const QByteArray Message = ".first\nsecond\r\n.\r\nbare CR\rlast";
  const QByteArray Expected = "..first\r\nsecond\r\n..\r\nbare CR\r\nlast\r\n.\r\n";
  for (const qsizetype Cut : {1, 2, 3, 7, 100}) {
    TDotEncoder Encoder;
    QByteArray Out;
    for (qsizetype Offset = 0; Offset < Message.size(); Offset += Cut)
      Out += Encoder.Encode(QByteArrayView(Message).sliced(Offset, qMin(Cut, Message.size() - Offset)));
    // Finish first ends the open line "last" with CR LF, as the closing dot counts only on a line
    // of its own.
    Out += Encoder.Finish();
    EXPECT_EQ(Out, Expected) << "cut every " << Cut;
  }
  TDotEncoder Ended;
  EXPECT_EQ(Ended.Encode("x\r\n") + Ended.Finish(), "x\r\n.\r\n");
}

TEST(Sasl, TheRfcVectorsOfApopAndCramMd5) {
  // RFC 1939 section 7 and RFC 2195 section 2.
  EXPECT_EQ(ApopDigest("<1896.697170952@dbc.mtview.ca.us>", "tanstaaf"), "c4c9334bac560ecc979e58001b3e22fb");
  EXPECT_EQ(CramMd5Answer("tim", "tanstaaftanstaaf", "<1896.697170952@postoffice.reston.mci.net>"),
            "tim b913a602c7eda7a495b4e6e7334d3890");
  // The same challenge as above, now in base64 as it travels on the wire. Respond decodes it,
  // computes the answer and encodes that again.
  TSaslExchange Cram(TSaslMechanism::smCramMd5, QStringLiteral("tim"), QStringLiteral("tanstaaftanstaaf"));
  QByteArray Answer;
  ASSERT_TRUE(Cram.Respond("PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+", Answer));
  EXPECT_EQ(Answer, "dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw");
  EXPECT_FALSE(Cram.Respond("eA==", Answer));  // one round only

  // LOGIN takes two rounds on one object: the first answer is the user name, the second the
  // password.
  TSaslExchange Login(TSaslMechanism::smLogin, QStringLiteral("u"), QStringLiteral("p w"));
  ASSERT_TRUE(Login.Respond("VXNlcm5hbWU6", Answer));
  EXPECT_EQ(QByteArray::fromBase64(Answer), "u");
  ASSERT_TRUE(Login.Respond("UGFzc3dvcmQ6", Answer));
  EXPECT_EQ(QByteArray::fromBase64(Answer), "p w");
  TSaslExchange Plain(TSaslMechanism::smPlain, QStringLiteral("u"), QStringLiteral("p"));
  EXPECT_FALSE(Plain.Respond("not base64!", Answer));
  TSaslExchange Plain2(TSaslMechanism::smPlain, QStringLiteral("u"), QStringLiteral("p"));
  // PLAIN answers an empty challenge with an empty authorization identity, the user and the
  // password, parted by zero bytes. The explicit length 4 is needed because the literal starts
  // with one.
  ASSERT_TRUE(Plain2.Respond("", Answer));
  EXPECT_EQ(QByteArray::fromBase64(Answer), QByteArray("\0u\0p", 4));
}

TEST(ImapStrings, AstringsAreQuotedOrLiteralAndMailboxNamesModifiedUtf7) {
  EXPECT_EQ(ImapQuoted("pa\"ss\\word"), "\"pa\\\"ss\\\\word\"");
  EXPECT_TRUE(FitsQuoted("plain text"));
  // Line breaks, zero bytes and bytes above 127 can't stand in a quoted string; such values have
  // to go out as IMAP literals.
  for (const QByteArray& Literal : {QByteArray("a\r\nb"), QByteArray("a\0b", 3), QByteArray("caf\xc3\xa9")})
    EXPECT_FALSE(FitsQuoted(Literal));
  struct TCase {
    QString Name;
    QByteArray Encoded;
  };
  // RFC 3501 section 5.1.3's example, and the "&" rule.
  const TCase Cases[] = {
      {QStringLiteral("~peter/mail/\u53f0\u5317/\u65e5\u672c\u8a9e"), "~peter/mail/&U,BTFw-/&ZeVnLIqe-"},
      {QStringLiteral("R&D"), "R&-D"},
      {QStringLiteral("INBOX"), "INBOX"},
      {QStringLiteral("\u00e9t\u00e9"), "&AOk-t&AOk-"},
  };
  // The names go both ways. Modified UTF-7 opens a run with "&", writes a comma where base64 has a
  // slash, and spells a plain "&" as "&-".
  for (const TCase& Case : Cases) {
    EXPECT_EQ(EncodeMailboxName(Case.Name), Case.Encoded);
    QString Decoded;
    EXPECT_TRUE(DecodeMailboxName(Case.Encoded, Decoded));
    EXPECT_EQ(Decoded, Case.Name);
  }
  QString Kept;
  // On a bad run the raw name is handed back with the refusal, so the caller still has something
  // to show. A run without its closing hyphen is refused too.
  EXPECT_FALSE(DecodeMailboxName("bad &Jjo!", Kept));
  EXPECT_EQ(Kept, QStringLiteral("bad &Jjo!"));
  EXPECT_FALSE(DecodeMailboxName("&AOk", Kept));
}

TEST(WhoisAnswers, AReferralNeedsADomainLineBeforeIt) {
  EXPECT_EQ(WhoisReferral("Domain Name: EXAMPLE.TEST\r\nRegistrar WHOIS Server: whois.registrar.test\r\n"),
            QStringLiteral("whois.registrar.test"));
  EXPECT_TRUE(WhoisReferral("Whois Server: whois.registrar.test\nDomain Name: EXAMPLE.TEST\n").isEmpty());
  // The value must look like a host name; the blanks and the semicolon rule this one out.
  EXPECT_TRUE(WhoisReferral("domain name: x\nwhois server: evil host; rm\n").isEmpty());
  EXPECT_TRUE(WhoisReferral("no colon lines at all").isEmpty());
}

TEST(WhoisAnswers, AReferralKeepsThePortItNames) {
  struct TCase {
    const char* Value;
    const char* Host;
    int Port;
  };
  const TCase Cases[] = {
      {"whois.registrar.test", "whois.registrar.test", 0},
      {"whois://whois.registrar.test", "whois.registrar.test", 0},
      {"whois://whois.registrar.test/", "whois.registrar.test", 0},
      {"WHOIS://127.0.0.1:4343/", "127.0.0.1", 4343},
      {"whois://127.0.0.1:0/", "", 0},
      {"whois://127.0.0.1:99999/", "", 0},
      {"whois://127.0.0.1:43/more", "", 0},
      {"http://whois.registrar.test/", "", 0},
      {"whois.registrar.test:4343", "", 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Value);
    const TWhoisServer Server =
        WhoisReferralServer("Domain Name: EXAMPLE.TEST\r\nRegistrar WHOIS Server: " + QByteArray(Case.Value) + "\r\n");
    EXPECT_EQ(Server.Host, QString::fromLatin1(Case.Host));
    EXPECT_EQ(Server.Port, Case.Port);
  }
}

TEST(SntpPackets, AnAnswerIsCheckedBeforeItsTimeIsTaken) {
  // An NTP time counts seconds in its upper 32 bits and fractions in the lower 32. The .123 has no
  // exact fraction there: cutting off in both directions would give 122, so one of them has to
  // round.
  const quint64 Originate = ToNtpTime(1700000000123);
  EXPECT_EQ(FromNtpTime(Originate), 1700000000123);
  const auto Answer = [&](int aFirst, int aStratum, quint64 aEcho, quint64 aTransmit) {
    QByteArray Packet(48, '\0');
    Packet[0] = static_cast<char>(aFirst);
    Packet[1] = static_cast<char>(aStratum);
    // The numbers go in with the highest byte first: the echoed request time at 24, the receive
    // time at 32 and the transmit time at 40.
    for (int Index = 0; Index < 8; ++Index) {
      Packet[24 + Index] = static_cast<char>(aEcho >> (56 - 8 * Index));
      Packet[32 + Index] = static_cast<char>(aTransmit >> (56 - 8 * Index));
      Packet[40 + Index] = static_cast<char>(aTransmit >> (56 - 8 * Index));
    }
    return Packet;
  };
  TSntpReply Reply;
  QString Error;
  // 0x24 is leap 0, version 4, mode 4 (server). The echoed time must equal the one sent, which
  // ties the answer to this request.
  EXPECT_TRUE(ParseSntpReply(Answer(0x24, 2, Originate, Originate + 5), Originate, Reply, Error)) << Error.toStdString();
  EXPECT_EQ(Reply.Stratum, 2);
  EXPECT_EQ(Reply.Transmit, Originate + 5);
  struct TBad {
    const char* Name;
    QByteArray Packet;
  };
  // Each packet breaks one rule: 0x23 has mode 3 (client), 0xE4 has leap 3 (clock not
  // synchronised), and stratum 0 is a refusal by the server, not a time.
  const TBad Bad[] = {
      {"short", Answer(0x24, 2, Originate, Originate).left(47)},
      {"client mode", Answer(0x23, 2, Originate, Originate)},
      {"kiss of death", Answer(0x24, 0, Originate, Originate)},
      {"unsynchronised", Answer(0xE4, 2, Originate, Originate)},
      {"not our request", Answer(0x24, 2, Originate + 1, Originate)},
      {"no time", Answer(0x24, 2, Originate, 0)},
  };
  for (const TBad& Case : Bad) EXPECT_FALSE(ParseSntpReply(Case.Packet, Originate, Reply, Error)) << Case.Name;
  EXPECT_EQ(SntpRequest(Originate).size(), 48);
  EXPECT_EQ(static_cast<unsigned char>(SntpRequest(Originate)[0]), 0x23);
}
