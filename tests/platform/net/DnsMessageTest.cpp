/*
 * Builds DNS answers byte by byte and checks that the parser turns each kind of record into its
 * text fields and refuses damaged answers with a reason. The helpers nest: a header, then one
 * question for "a.test", then records whose names point back to that question. Those pointers are
 * fixed offsets, so changing the header or the question means changing them too.
 */
#include <gtest/gtest.h>

#include "platform/net/DnsClient.h"

using namespace net;

namespace {

// High byte first, as DNS sends its numbers: 0x1234 gives 12 34.
QByteArray U16(int aValue) { return QByteArray(1, static_cast<char>(aValue >> 8)) + static_cast<char>(aValue & 0xFF); }

// Twelve bytes: id, flags, then four counts, with one question. The default flags have the
// response bit set. aAnswers is written as given, so a test can announce more records than it
// adds.
QByteArray Header(int aAnswers, int aFlags = 0x8180) { return U16(0x1234) + U16(aFlags) + U16(1) + U16(aAnswers) + U16(0) + U16(0); }

// "a.test" at offset 12, its question, then the records.
QByteArray Message(int aAnswers, const QByteArray& aRecords, int aFlags = 0x8180) {
  // The length of 8 keeps the closing zero byte of the name. The literal is split after \x01
  // because the "a" would otherwise be read as a hex digit. With the four bytes of type and class,
  // the records start at 12 + 8 + 4 = 24.
  return Header(aAnswers, aFlags) + QByteArray("\x01" "a\x04test\x00", 8) + U16(1) + U16(1) + aRecords;
}

QByteArray Record(int aType, const QByteArray& aData) {
  // The owner name is a pointer to offset 12. The time to live takes 32 bits, so it is written as
  // two halves, 0 and 3600.
  return QByteArray("\xC0\x0C", 2) + U16(aType) + U16(1) + U16(0) + U16(3600) + U16(static_cast<int>(aData.size())) + aData;
}

}  // namespace

TEST(DnsMessages, EveryKindOfRecordComesOutInItsFields) {
  const QByteArray Pointer("\xC0\x0C", 2);  // "a.test"
  struct TCase {
    int Type;
    QByteArray Data;
    QStringList Fields;
  };
  // A dot inside a label comes out escaped, to tell it from the dots between labels. In the SOA
  // record 86400 is too big for one half and is sent as 1 and 0x5180. An empty TXT string keeps
  // its place, and type 99 comes out as hex.
  const TCase Cases[] = {
      {dtA, QByteArray("\xC0\x00\x02\x01", 4), {QStringLiteral("192.0.2.1")}},
      {dtAAAA, QByteArray("\x20\x01\x0d\xb8", 4) + QByteArray(11, '\0') + '\x01', {QStringLiteral("2001:db8::1")}},
      {dtNS, QByteArray("\x02ns", 3) + Pointer, {QStringLiteral("ns.a.test")}},
      {dtCNAME, Pointer, {QStringLiteral("a.test")}},
      {dtPTR, QByteArray("\x03" "a.b", 4) + Pointer, {QStringLiteral("a\\.b.a.test")}},
      {dtMX, U16(10) + QByteArray("\x02mx", 3) + Pointer, {QStringLiteral("10"), QStringLiteral("mx.a.test")}},
      {dtSOA, QByteArray("\x02ns", 3) + Pointer + QByteArray("\x04host", 5) + Pointer + U16(0) + U16(7) + U16(0) + U16(3600) +
                  U16(0) + U16(600) + U16(1) + U16(0x5180) + U16(0) + U16(60),
       {QStringLiteral("ns.a.test"), QStringLiteral("host.a.test"), QStringLiteral("7"), QStringLiteral("3600"),
        QStringLiteral("600"), QStringLiteral("86400"), QStringLiteral("60")}},
      {dtHINFO, QByteArray("\x03" "CPU\x05Linux", 10), {QStringLiteral("CPU"), QStringLiteral("Linux")}},
      {dtMINFO, QByteArray("\x02rm", 3) + Pointer + QByteArray("\x02" "em", 3) + Pointer,
       {QStringLiteral("rm.a.test"), QStringLiteral("em.a.test")}},
      {dtTXT, QByteArray("\x05hello\x00\x03" "two", 11), {QStringLiteral("hello"), QString(), QStringLiteral("two")}},
      {99, QByteArray("\xAB\xCD", 2), {QStringLiteral("abcd")}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(DnsTypeName(Case.Type).toStdString());
    TDnsMessage Parsed;
    QString Error;
    ASSERT_TRUE(ParseDnsMessage(Message(1, Record(Case.Type, Case.Data)), Parsed, Error)) << Error.toStdString();
    ASSERT_EQ(Parsed.Records.size(), 1);
    EXPECT_EQ(Parsed.Records[0].Name, QStringLiteral("a.test"));
    EXPECT_EQ(Parsed.Records[0].Type, Case.Type);
    EXPECT_EQ(Parsed.Records[0].Ttl, 3600u);
    EXPECT_EQ(Parsed.Records[0].Fields, Case.Fields);
  }
}

TEST(DnsMessages, DamagedAnswersAreRefusedWithAReason) {
  struct TCase {
    const char* Name;
    QByteArray Message;
  };
  // The pointer loop is a name at offset 24 (0x18) that points to itself. The record cut to 14
  // bytes has its 12 fixed bytes but only two of the four address bytes it announces.
  const TCase Cases[] = {
      {"short header", Header(0).left(11)},
      {"a query", Message(0, QByteArray(), 0x0100)},
      {"record beyond the end", Message(1, Record(dtA, "\x01\x02\x03\x04").left(14))},
      {"pointer loop", Message(1, QByteArray("\xC0\x18", 2) + U16(1) + U16(1) + U16(0) + U16(0) + U16(4) + "abcd")},
      {"A of five bytes", Message(1, Record(dtA, "12345"))},
      {"MX name past its data", Message(1, Record(dtMX, U16(1) + QByteArray("\x05" "ab", 3)))},
      {"HINFO of one string", Message(1, Record(dtHINFO, QByteArray("\x03" "CPU", 4)))},
      {"reserved label kind", Message(1, QByteArray("\x40", 1) + U16(1) + U16(1) + U16(0) + U16(0) + U16(0))},
      {"more records than sent", Message(2, Record(dtA, "\x01\x02\x03\x04"))},
  };
  for (const TCase& Case : Cases) {
    TDnsMessage Parsed;
    QString Error;
    EXPECT_FALSE(ParseDnsMessage(Case.Message, Parsed, Error)) << Case.Name;
    EXPECT_FALSE(Error.isEmpty()) << Case.Name;
  }
  // A name of 130 labels is longer than a name may be.
  QByteArray Long;
  // Each label is valid by itself, but 130 of them take 260 bytes and the closing zero one more,
  // past the limit of 255.
  for (int Index = 0; Index < 130; ++Index) Long += QByteArray("\x01" "a", 2);
  TDnsMessage Parsed;
  QString Error;
  EXPECT_FALSE(ParseDnsMessage(Header(0) + Long + '\0' + U16(1) + U16(1), Parsed, Error));
}
