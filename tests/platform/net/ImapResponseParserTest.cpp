/*
 * Feeds server bytes to the IMAP response parser and compares the results as readable text.
 * ParseAll feeds the input whole or byte by byte, drains the parser after each feed and turns
 * every response into one entry through Dump and DumpValue. The table test expects the same
 * entries both ways, because the network may split data anywhere. The second test sets small
 * limits and checks what is refused and that an error is final.
 */
#include <gtest/gtest.h>

#include "platform/net/ImapResponseParser.h"

using namespace net;

namespace {

// Braces mark a literal and quotes a quoted string, so a test can tell which form arrived. The
// text is not escaped again and a literal's size is not shown, so the output is for comparing and
// not valid IMAP.
QByteArray DumpValue(const TImapValue& aValue) {
  switch (aValue.Kind) {
    case TImapValue::ivAtom: return aValue.Text;
    case TImapValue::ivNil: return "NIL";
    case TImapValue::ivString: return (aValue.Literal ? "{" : "\"") + aValue.Text + (aValue.Literal ? "}" : "\"");
    case TImapValue::ivList: {
      QByteArrayList Items;
      for (const TImapValue& Item : aValue.Items) Items << DumpValue(Item);
      return '(' + Items.join(' ') + ')';
    }
  }
  // Reached only if Kind holds none of the values above.
  return QByteArray();
}

// One line a reader can check: kind or tag, status, [code args], number, keyword,
// values, |text|.
QByteArray Dump(const TImapResponse& aResponse) {
  // Indexed by the numeric value of TImapStatus, so the order must follow that enum, and a new
  // status needs an entry here.
  static const char* const kStatus[] = {"", "OK", "NO", "BAD", "BYE", "PREAUTH"};
  QByteArrayList Parts;
  Parts << (aResponse.Kind == TImapResponse::irTagged ? aResponse.Tag
            : aResponse.Kind == TImapResponse::irUntagged ? QByteArray("*")
                                                          : QByteArray("+"));
  if (aResponse.Status != TImapStatus::isNone) Parts << kStatus[static_cast<int>(aResponse.Status)];
  if (!aResponse.Code.isEmpty()) {
    QByteArrayList Args;
    for (const TImapValue& Value : aResponse.CodeArgs) Args << DumpValue(Value);
    Parts << '[' + (QByteArrayList{aResponse.Code} + Args).join(' ') + ']';
  }
  // A negative number means the response had none; zero is a real value, as in "* 0 EXISTS".
  if (aResponse.Number >= 0) Parts << QByteArray::number(aResponse.Number);
  if (!aResponse.Keyword.isEmpty()) Parts << aResponse.Keyword;
  for (const TImapValue& Value : aResponse.Values) Parts << DumpValue(Value);
  // The bars appear even around empty text, so "A2 BAD" becomes "A2 BAD ||". Plain data responses
  // such as "* 3 EXISTS" get none.
  if (aResponse.Status != TImapStatus::isNone || aResponse.Kind == TImapResponse::irContinuation)
    Parts << '|' + aResponse.Text + '|';
  return Parts.join(' ');
}

// Every response of the input, or "error: ..." / "need more" at the end.
QByteArrayList ParseAll(const QByteArray& aInput, bool aBytewise, const TImapLimits& aLimits = TImapLimits()) {
  TImapResponseParser Parser(aLimits);
  QByteArrayList Out;
  // Takes responses until the parser wants more input, since one feed can complete several. The
  // continue goes on with the for loop, not the switch. False means the parser has failed, and
  // ParseAll then stops feeding.
  const auto Drain = [&] {
    for (;;) {
      TImapResponse Response;
      switch (Parser.Next(Response)) {
        case TImapResponseParser::poResponse: Out << Dump(Response); continue;
        case TImapResponseParser::poError: Out << "error: " + Parser.Error().toUtf8(); return false;
        case TImapResponseParser::poNeedMore: return true;
      }
    }
  };
  if (aBytewise) {
    for (const char Char : aInput) {
      // The view points at the loop variable, which is gone after this round, so the parser has to
      // keep its own copy of a byte it still needs.
      Parser.Feed(QByteArrayView(&Char, 1));
      if (!Drain()) return Out;
    }
  } else {
    Parser.Feed(aInput);
    if (!Drain()) return Out;
  }
  // Bytes left over without an error are the start of an unfinished response, such as a literal
  // announced as {10} with only "abc" received.
  if (Parser.Pending() > 0) Out << "need more";
  return Out;
}

}  // namespace

TEST(ImapResponseParser, ResponsesComeOutTheSameWholeOrByteByByte) {
  struct TCase {
    const char* Name;
    QByteArray Input;
    QByteArrayList Expected;
  };
  // A literal's size counts every byte, line ends included: "From: a" is 7 and three CR LF pairs
  // are 6, which makes {13}. In the same way "a)", CR LF and "b" make {5}, so the parenthesis
  // inside must not close a list.
  const TCase Cases[] = {
      {"greeting with capabilities",
       "* OK [CAPABILITY IMAP4rev1 STARTTLS AUTH=PLAIN] Dovecot ready.\r\n",
       {"* OK [CAPABILITY IMAP4rev1 STARTTLS AUTH=PLAIN] |Dovecot ready.|"}},
      {"examine with untagged data between",
       "* FLAGS (\\Answered \\Seen)\r\n* 3 EXISTS\r\n* 1 RECENT\r\n"
       "* OK [PERMANENTFLAGS ()] Read-only.\r\n* OK [UIDVALIDITY 3857529045] UIDs valid\r\n"
       "Q0001 OK [READ-ONLY] Examine completed.\r\n",
       {"* FLAGS (\\Answered \\Seen)", "* 3 EXISTS", "* 1 RECENT", "* OK [PERMANENTFLAGS ()] |Read-only.|",
        "* OK [UIDVALIDITY 3857529045] |UIDs valid|", "Q0001 OK [READ-ONLY] |Examine completed.|"}},
      {"literals inside a fetch",
       "* 12 FETCH (UID 7 FLAGS (\\Seen) BODY[HEADER.FIELDS (FROM SUBJECT)] {13}\r\nFrom: a\r\n\r\n\r\n X NIL)\r\n",
       {"* 12 FETCH (UID 7 FLAGS (\\Seen) BODY[HEADER.FIELDS (FROM SUBJECT)] {From: a\r\n\r\n\r\n} X NIL)"}},
      {"a literal holding a closing parenthesis and CR LF",
       "* LIST (\\HasNoChildren) \"/\" {5}\r\na)\r\nb\r\n",
       {"* LIST (\\HasNoChildren) \"/\" {a)\r\nb}"}},
      {"quoted strings with escapes", "* LIST () \"/\" \"a \\\"q\\\" \\\\ b\"\r\n", {"* LIST () \"/\" \"a \"q\" \\ b\""}},
      {"nested lists and an empty search", "* X ((a (b (c))) ())\r\n* SEARCH\r\n", {"* X ((a (b (c))) ())", "* SEARCH"}},
      {"continuation, bare and with text", "+ \r\n+ PDE4OTY+\r\n+\r\n", {"+ ||", "+ |PDE4OTY+|", "+ ||"}},
      {"tagged NO and BAD, code without text", "A1 NO [AUTHENTICATIONFAILED] Bad\r\nA2 BAD\r\nA3 OK [ALERT]\r\n",
       {"A1 NO [AUTHENTICATIONFAILED] |Bad|", "A2 BAD ||", "A3 OK [ALERT] ||"}},
      {"bye and bare LF line ends", "* BYE Logging out\nA9 OK done\n", {"* BYE |Logging out|", "A9 OK |done|"}},
      {"a response still on its way", "* 4 EXISTS\r\n* 5 FETCH (BODY[] {10}\r\nabc", {"* 4 EXISTS", "need more"}},
      {"a tagged response that is no status", "A1 FETCH 1\r\n", {"error: a tagged response that is not OK, NO or BAD"}},
      {"an unclosed list", "* X (a b\r\n", {"error: a line end inside a list"}},
      {"a line break in a quoted string", "* X \"ab\r\n\"\r\n", {"error: a line end inside a quoted string"}},
      {"garbage in a literal size", "* X {1x}\r\na\r\n", {"error: a malformed literal size"}},
      {"text after the end of a list", "* X (a)b\r\n", {"* X (a) b"}},
      {"brackets in atoms outside a response code",
       "* LIST () \".\" x]y\r\n* LIST () \".\" x[y\r\n* LIST (\\HasNoChildren) \".\" [z[[\r\n"
       "* 1 FETCH (BODY[TEXT] NIL)\r\n* OK [UNSEEN 2] a]b\r\n",
       {"* LIST () \".\" x]y", "* LIST () \".\" x[y", "* LIST (\\HasNoChildren) \".\" [z[[", "* 1 FETCH (BODY[TEXT] NIL)",
        "* OK [UNSEEN 2] |a]b|"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(ParseAll(Case.Input, false), Case.Expected);
    // Byte by byte, every token is split, including a CR from its LF and the digits of a literal
    // size.
    EXPECT_EQ(ParseAll(Case.Input, true), Case.Expected);
  }
}

TEST(ImapResponseParser, LimitsHoldBeforeAnyByteIsAwaited) {
  TImapLimits Limits;
  // The announced size of 10000000000 does not fit in 32 bits, yet the error must name it in full.
  // A literal of exactly 100 bytes is still within the limit.
  Limits.MaxLiteral = 100;
  // The limit is inclusive: three nested lists pass and a fourth fails.
  Limits.MaxDepth = 3;
  // The literal of 90 bytes below is longer than this but within MaxLiteral, so it tells the two
  // limits apart.
  Limits.MaxText = 64;
  // The size is refused when it is read, not after 10 GB have arrived.
  EXPECT_EQ(ParseAll("* 1 FETCH (BODY[] {10000000000}\r\n", false, Limits),
            QByteArrayList{"error: a literal of 10000000000 bytes is over the limit of 100"});
  EXPECT_EQ(ParseAll("* 1 FETCH (BODY[] {100}\r\n" + QByteArray(100, 'x') + ")\r\n", false, Limits).size(), 1);
  EXPECT_EQ(ParseAll("* X ((((a))))\r\n", false, Limits), QByteArrayList{"error: lists nested too deep"});
  EXPECT_EQ(ParseAll("* X (((a)))\r\n", false, Limits), QByteArrayList{"* X (((a)))"});
  // A line without end is cut off at the text limit, whole or byte by byte.
  for (const bool Bytewise : {false, true})
    EXPECT_EQ(ParseAll("* OK " + QByteArray(200, 'x'), Bytewise, Limits),
              QByteArrayList{"error: a response longer than 64 bytes"});
  // Literals do not count towards the text limit.
  EXPECT_EQ(ParseAll("* X {90}\r\n" + QByteArray(90, 'y') + "\r\n", false, Limits).size(), 1);
  // After an error the parser stays failed.
  TImapResponseParser Parser(Limits);
  // Both lines arrive in one feed. WHAT is no status, so the first line fails, and the valid
  // second line must not bring the parser back.
  Parser.Feed("A1 WHAT\r\n* OK fine\r\n");
  TImapResponse Response;
  EXPECT_EQ(Parser.Next(Response), TImapResponseParser::poError);
  EXPECT_EQ(Parser.Next(Response), TImapResponseParser::poError);
}
