#include <gtest/gtest.h>

#include <QString>

#include "foundation/uTextHelpers.h"

namespace {

// Texts with control characters are easier to read spelled out: \r, \n, \t, \f, \x03.
QString T(const char16_t* Text) { return QString::fromUtf16(Text); }

}  // namespace

TEST(TextHelpers, LineBreakAndWhitespaceNormalisation) {
  struct Row {
    const char* Name;
    const char16_t* Input;
    const char16_t* Collapsed;       // CollapseLineBreakPairs
    const char16_t* Whitespace;      // WhitespaceToSpaces
    const char16_t* NoLineBreaks;    // RemoveLineBreaks
  };
  const Row Rows[] = {
      {"empty", u"", u"", u"", u""},
      {"no breaks", u"plain text", u"plain text", u"plain text", u"plain text"},
      {"two CR LF pairs", u"a\r\n\r\nb", u"a\r\rb", u"a  b", u"ab"},
      {"lone LF", u"\n", u"\n", u" ", u""},
      {"LF CR", u"\n\r", u"\r", u" ", u""},
      {"CR LF CR", u"\r\n\r", u"\r\r", u"  ", u""},
      {"pairs taken from the end", u"\n\r\n", u"\n\r", u"  ", u""},
      {"CR CR stays", u"x\r\ry", u"x\r\ry", u"x  y", u"xy"},
      {"pair then tab", u"x\r\n\ty", u"x\r\ty", u"x  y", u"x\ty"},
      {"form feed", u"a\fb", u"a\fb", u"a b", u"a\fb"},
      {"other controls stay", u"a\vb\x01", u"a\vb\x01", u"a\vb\x01", u"a\vb\x01"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    QString Collapsed = T(R.Input);
    CollapseLineBreakPairs(Collapsed);
    EXPECT_EQ(Collapsed, T(R.Collapsed));
    QString Spaced = T(R.Input);
    WhitespaceToSpaces(Spaced);
    EXPECT_EQ(Spaced, T(R.Whitespace));
    EXPECT_EQ(RemoveLineBreaks(T(R.Input)), T(R.NoLineBreaks));
  }
}

TEST(TextHelpers, InPlaceRoutinesLeaveSharedCopiesAlone) {
  const QString Original = T(u"a\r\nb\tc");
  QString Copy = Original;
  WhitespaceToSpaces(Copy);
  EXPECT_EQ(Copy, T(u"a b c"));
  EXPECT_EQ(Original, T(u"a\r\nb\tc"));
}

TEST(TextHelpers, SpacesQuotesAndSingleCharacters) {
  EXPECT_EQ(CollapseSpaces(T(u"  a   b  ")), T(u" a b "));
  EXPECT_EQ(CollapseSpaces(T(u"a\t\tb")), T(u"a\t\tb")) << "only code 32 collapses";
  EXPECT_EQ(CollapseSpaces(QString()), QString());

  struct QuoteRow {
    const char16_t* Input;
    const char16_t* Expect;
  };
  const QuoteRow Quotes[] = {
      {u"\"quoted\"", u"quoted"}, {u"'quoted'", u"quoted"}, {u"'mixed\"", u"'mixed\""},
      {u"\"\"", u""},             {u"\"", u""},             {u"'", u""},
      {u"", u""},                 {u"\"inner\" text", u"\"inner\" text"},
  };
  for (const QuoteRow& R : Quotes) EXPECT_EQ(RemoveQuotes(T(R.Input)), T(R.Expect)) << T(R.Input).toStdString();

  EXPECT_EQ(RemoveChar(T(u"a-b-c-"), u'-'), T(u"abc"));
  QString Text = T(u"a-b_c-");
  ReplaceChar(Text, u'-', u'+');
  EXPECT_EQ(Text, T(u"a+b_c+"));
  ReplaceEitherChar(Text, u'+', u'_', u'.');
  EXPECT_EQ(Text, T(u"a.b.c."));
  EXPECT_EQ(CountDots(Text), 3);
}

TEST(TextHelpers, PositionsCountFromOneAndZeroMeansAbsent) {
  const QString Text = T(u"a=b;c=d");
  EXPECT_EQ(LastCharPos(u'=', Text), 6);
  EXPECT_EQ(LastCharPos(u'x', Text), 0);
  EXPECT_EQ(PosOfEitherChar(u';', u'=', Text), 2);
  EXPECT_EQ(PosOfEitherChar(u'x', u'y', Text), 0);
  EXPECT_EQ(PosOfEitherCharFrom(u';', u'=', Text, 3), 4);
  EXPECT_EQ(PosOfEitherCharFrom(u';', u'=', Text, 7), 0);
  EXPECT_EQ(PosOfEitherCharFrom(u';', u'=', Text, 8), 0) << "start past the end";
  EXPECT_EQ(PosOfEitherCharFrom(u';', u'=', Text, 100), 0);
  EXPECT_EQ(PosOfEitherChar(u'a', u'b', QString()), 0);

  const TCharClass Separators(u";=");
  EXPECT_EQ(PosOfCharInSet(Separators, Text), 2);
  EXPECT_EQ(PosOfCharInSetFrom(Separators, Text, 5), 6);
  EXPECT_EQ(PosOfCharInSetFrom(Separators, Text, 7), 0);
  EXPECT_EQ(PosOfCharInSet(Separators, T(u"abc")), 0);
}

TEST(TextHelpers, CharacterClassesHoldOnlyCodesBelow256) {
  constexpr TCharClass Digits(u"0123456789");
  EXPECT_TRUE(CharsInSet(T(u"2024"), Digits));
  EXPECT_FALSE(CharsInSet(T(u"80a"), Digits));
  EXPECT_TRUE(CharsInSet(QString(), Digits));

  // Include ignores codes above 255, so U+0131 never becomes a member through its
  // low byte (0x31 is '1').
  TCharClass Latin1;
  Latin1.IncludeRange(0, 0x2FF);
  EXPECT_TRUE(Latin1.Contains(char16_t{0xFF}));
  EXPECT_FALSE(Latin1.Contains(char16_t{0x100}));
  EXPECT_FALSE(CharsInSet(T(u"\u0131"), Latin1));
  EXPECT_FALSE(CharsInSet(T(u"1\u0131"), Digits));
  EXPECT_FALSE(Digits.Contains(char16_t{0x131}));

  constexpr TCharClass Hex = Digits | TCharClass(u"abcdefABCDEF");
  EXPECT_TRUE(CharsInSet(T(u"00fFaA9"), Hex));
  EXPECT_FALSE(CharsInSet(T(u"0g"), Hex));
  EXPECT_EQ(TCharClass().IncludeRange(u'0', u'9'), Digits);
  EXPECT_TRUE(TCharClass(u"\u00ff").Contains(QChar(0xFF)));
}

TEST(TextHelpers, IsSubdomainOfNeedsAMatchingLabelBoundary) {
  struct Row {
    const char* Domain;
    const char* Host;
    bool Expect;
  };
  const Row Rows[] = {
      {"b.c", "A.B.C", true},  {"b.c", "x.y.b.c", true}, {"b.c", "b.c", false},
      {"b.c", "ab.c", false},  {"b.c", "a.ab.c", false}, {"b.c", "", false},
      {"", "", false},         {"example.org", "www.example.org", true},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(IsSubdomainOf(QString::fromLatin1(R.Domain), QString::fromLatin1(R.Host)), R.Expect)
        << R.Domain << " / " << R.Host;
  }
}

TEST(TextHelpers, StripIRCFormattingDropsColourSequencesAndControls) {
  struct Row {
    const char* Name;
    const char16_t* Input;
    const char16_t* Expect;
  };
  const Row Rows[] = {
      {"foreground and background", u"\x03" u"04,12hello", u"hello"},
      {"third digit is text", u"\x03" u"123", u"3"},
      {"bold", u"\x02" u"bold", u"bold"},
      {"comma then no digit is lost", u"\x03" u",x", u"x"},
      {"one digit each", u"\x03" u"4,5x", u"x"},
      {"third background digit is text", u"\x03" u"1,234", u"4"},
      {"comma after background digits stays", u"\x03" u"1,2,x", u",x"},
      {"colour reset without digits", u"a\x03" u"b", u"ab"},
      {"colour code restarts the sequence", u"\x03" u"12\x03" u"34x", u"x"},
      {"colour code after the comma", u"\x03" u"1,\x03" u"2x", u"x"},
      {"control inside a sequence is dropped", u"\x03" u"1\x1Fx", u"x"},
      {"underline reverse reset italic", u"\x1Fu\x16r\x0Fo\x1Di", u"uroi"},
      {"tab", u"a\tb", u"ab"},
      {"ends inside a sequence", u"text\x03" u"1,", u"text"},
      {"plain text untouched", u"caf\u00e9 \u4e2d", u"caf\u00e9 \u4e2d"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    EXPECT_EQ(StripIRCFormatting(T(R.Input)), T(R.Expect));
  }
  EXPECT_EQ(StripIRCFormatting(QString::fromUtf16(u"a\0b", 3)), T(u"ab")) << "NUL is dropped too";
}

TEST(TextHelpers, HashStringMatchesTheReferenceValues) {
  // Values from an independent re-implementation in Python 3 over the UTF-16 code
  // units of each text. The hash is stored by its callers, so these are frozen.
  struct Row {
    QString Text;
    quint64 Expect;
  };
  QString Scrambled;
  for (int I = 0; I < 5000; ++I) Scrambled.append(QChar(static_cast<char16_t>(0x20 + (I * 7919) % 0xD700)));
  const Row Rows[] = {
      {QString(), 0x0000000000000000ull},
      {T(u"a"), 0x0000000019C40671ull},
      {T(u"ab"), 0x000000001F388735ull},
      {T(u"ba"), 0x000000001FCA4704ull},
      {T(u"Hello"), 0x00000000203E5169ull},
      {T(u"hello"), 0x0000000027BE5109ull},
      {T(u"class-name"), 0x0000000071402A94ull},
      {T(u"The quick brown fox jumps over the lazy dog"), 0x00010000A4B4E38Dull},
      {T(u"\u00e9t\u00e9"), 0x0000000031783BCEull},
      {T(u"\u4e2d\u6587"), 0x00010000DB6B3BEBull},
      {T(u"\U0001F600"), 0x00020000F33917EDull},
      {T(u"\uffff\uffff\uffff"), 0x00050000C01E0034ull},
      {QString(300, u'x'), 0x003D0000C03F69B8ull},
      {QString(70000, QChar(0xFFFF)), 0x0FAF000089E95973ull},
      {Scrambled, 0x09AE00003C4F5B36ull},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(HashString(R.Text), R.Expect) << R.Text.left(40).toStdString();
  }
}
