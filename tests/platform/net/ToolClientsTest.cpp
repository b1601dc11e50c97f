/*
 * Tests the small query clients, for DNS, SNTP, whois and ping, against servers started on this
 * machine or the loopback itself. Each test sets its server up with known data, sends a query and
 * compares the decoded answer field by field or byte by byte. The DNS and whois tests also give
 * malformed input, which must come back as an error of its own kind. Servers take their options
 * before Start, and their port is read only after it.
 */
#include <QDateTime>
#include <iostream>

#include "MailFixture.h"
#include "platform/net/DnsClient.h"
#include "platform/net/Pinger.h"
#include "platform/net/SntpClient.h"
#include "platform/net/WhoisClient.h"
#include "support/CommandServer.h"
#include "support/NameTimeServers.h"

using namespace net;

using ToolTest = MailTest;

TEST_F(ToolTest, EveryRecordKindFromDnsmasqAndNoAnswerForUnknownNames) {
  TDnsmasqServer Server(Folder(QStringLiteral("dns")));
  const QString Host = QStringLiteral("host.test.invalid");
  // Adds a record as raw data: the type goes as a number and the content as hex digits. It serves
  // the kinds given below in wire form, and must be used before Start.
  const auto Rr = [&](int aType, const QByteArray& aHex) {
    Server.AddOption(QStringLiteral("--dns-rr=%1,%2,%3").arg(Host).arg(aType).arg(QString::fromLatin1(aHex)));
  };
  Server.AddOption(QStringLiteral("--host-record=%1,192.0.2.10").arg(Host));
  Server.AddOption(QStringLiteral("--mx-host=%1,mail.test.invalid,10").arg(Host));
  Server.AddOption(QStringLiteral("--txt-record=%1,v=quill-test,second").arg(Host));
  Server.AddOption(QStringLiteral("--ptr-record=%1,target.test.invalid").arg(Host));
  Rr(dtNS, DnsWireName("ns1.test.invalid"));
  Rr(dtCNAME, DnsWireName("canonical.test.invalid"));
  // An SOA record is two names followed by five 32-bit numbers: serial, refresh, retry, expire and
  // minimum. They come back in this order as the seven fields expected below.
  Rr(dtSOA, DnsWireName("ns1.test.invalid") + DnsWireName("hostmaster.test.invalid") + DnsWireNumber(2024010101) +
                DnsWireNumber(3600) + DnsWireNumber(600) + DnsWireNumber(86400) + DnsWireNumber(300));
  // HINFO holds two strings, each led by its length: 6 for "x86-64" and 5 for "Linux". With the
  // two length bytes that makes the 13 given as the size.
  Rr(dtHINFO, QByteArray("\x06" "x86-64\x05Linux", 13).toHex());
  Rr(dtMINFO, DnsWireName("admin.test.invalid") + DnsWireName("errors.test.invalid"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  TDnsClient Client;
  Client.Settings().Server = QStringLiteral("127.0.0.1");
  Client.Settings().Port = Server.Port();
  Client.Settings().TimeoutMs = 2000;
  // Fields holds the decoded record as text in wire order, numbers included; for MX the preference
  // "10" comes before the host.
  struct TCase {
    int Type;
    QStringList Fields;
  };
  const TCase Cases[] = {
      {dtA, {QStringLiteral("192.0.2.10")}},
      {dtNS, {QStringLiteral("ns1.test.invalid")}},
      {dtCNAME, {QStringLiteral("canonical.test.invalid")}},
      {dtSOA,
       {QStringLiteral("ns1.test.invalid"), QStringLiteral("hostmaster.test.invalid"), QStringLiteral("2024010101"),
        QStringLiteral("3600"), QStringLiteral("600"), QStringLiteral("86400"), QStringLiteral("300")}},
      {dtHINFO, {QStringLiteral("x86-64"), QStringLiteral("Linux")}},
      {dtTXT, {QStringLiteral("v=quill-test"), QStringLiteral("second")}},
      {dtMX, {QStringLiteral("10"), QStringLiteral("mail.test.invalid")}},
      {dtMINFO, {QStringLiteral("admin.test.invalid"), QStringLiteral("errors.test.invalid")}},
      {dtPTR, {QStringLiteral("target.test.invalid")}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(DnsTypeName(Case.Type).toStdString());
    QList<TDnsRecord> Records;
    const TNetResult Result = Client.Query(Host, Case.Type, Records);
    ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
    // The one name carries nine kinds of record, so exactly one result shows that the answer holds
    // the kind asked for and nothing else. It also guards Records[0].
    ASSERT_EQ(Records.size(), 1);
    EXPECT_EQ(Records[0].Name, Host);
    EXPECT_EQ(Records[0].Type, Case.Type);
    EXPECT_EQ(Records[0].Fields, Case.Fields);
  }
  QList<TDnsRecord> Records;
  EXPECT_EQ(Client.Query(QStringLiteral("nothing.test.invalid"), dtA, Records).Error, TNetError::neNameNotFound);
  // A name outside the local data goes nowhere: the server has no upstream.
  const TNetResult Outside = Client.Query(QStringLiteral("example.com"), dtA, Records);
  EXPECT_FALSE(Outside.Ok());
  EXPECT_TRUE(Records.isEmpty());
  // The empty label between the dots cannot be encoded, as a zero length marks the end of a name
  // on the wire. The error is about the address, unlike that of a well-formed name that does not
  // exist.
  EXPECT_EQ(Client.Query(QStringLiteral("bad..name"), dtA, Records).Error, TNetError::neBadAddress);
}

TEST_F(ToolTest, SntpTimeFromChronyIsWithinASecondOfTheClock) {
  TChronyServer Server(Folder(QStringLiteral("ntp")));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TSntpClient Client;
  QDateTime Time;
  const TNetResult Result = Client.Query(QStringLiteral("127.0.0.1"), Server.Port(), Time);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  // The server runs on this machine, so both times should come from the same clock. The difference
  // is taken without its sign, as either may be slightly ahead.
  EXPECT_LE(qAbs(Time.msecsTo(QDateTime::currentDateTimeUtc())), 1000);
  // A port where nothing listens is refused at once, not waited for.
  EXPECT_EQ(Client.Query(QStringLiteral("127.0.0.1"), PickFreePort(), Time).Error, TNetError::neConnectFailed);
}

TEST_F(ToolTest, AWhoisAnswerArrivesWhole) {
  QByteArray Canned = "Domain Name: EXAMPLE.TEST\r\nRegistrar WHOIS Server: whois.registrar.test\r\n";
  // Adds about 164,000 bytes, far more than a single read is likely to return, so a client that
  // stops early is caught by the comparison. The running number shows where a gap or a swap would
  // be.
  for (int Line = 0; Line < 3000; ++Line) Canned += "Remark " + QByteArray::number(Line) + ": " + QByteArray(40, 'w') + "\r\n";
  const QString CannedFile = Folder(QStringLiteral("canned.txt"));
  ASSERT_TRUE(WriteTextFile(CannedFile, Canned));
  // Echoes the query line (with its CR) before the canned answer.
  const QString Script = Folder(QStringLiteral("whois.sh"));
  // The shell's read drops the LF but keeps the CR, and printf adds a new LF. The echo
  // "query=example.test\r\n" thus shows that the client ended its query with CRLF.
  ASSERT_TRUE(WriteTextFile(Script, "read q\nprintf 'query=%s\\n' \"$q\"\ncat '" + CannedFile.toUtf8() + "'\n"));
  TCommandServer Server(FFolder.path());
  // With fork, socat goes on listening after a connection and starts the script anew for each one.
  // The script's end closes the connection, which is how a whois answer ends.
  ASSERT_TRUE(Server.Start(QStringLiteral("whois"), QStringLiteral("/usr/bin/socat"),
                           {QStringLiteral("TCP-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork"),
                            QStringLiteral("EXEC:/bin/sh ") + Script}))
      << Server.Error().toStdString();
  TWhoisClient Client;
  QByteArray Answer;
  const TNetResult Result = Client.Query(QStringLiteral("127.0.0.1"), Server.Port(), "example.test", Answer);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Answer, "query=example.test\r\n" + Canned);
  // The referral is the host named in the "Registrar WHOIS Server" line of the answer.
  EXPECT_EQ(WhoisReferral(Answer), QStringLiteral("whois.registrar.test"));
  // A line break inside the query would reach the server as a second line, so it is refused as a
  // bad argument.
  EXPECT_EQ(Client.Query(QStringLiteral("127.0.0.1"), Server.Port(), "x\r\nsecond", Answer).Error,
            TNetError::neBadArgument);
}

TEST(Ping, LoopbackAnswersThroughTheSocketTheMachineAllows) {
  TPinger Pinger;
  TPingReply Reply;
  const TNetResult Result = Pinger.Ping(QStringLiteral("127.0.0.1"), 2000, Reply);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Reply.Address, QStringLiteral("127.0.0.1"));
  EXPECT_LT(Reply.RoundTripMs, 1000);
  // Rules out psNone, so the two-way choice below names the socket correctly. Either kind passes,
  // because which one may be opened depends on the machine's permissions.
  ASSERT_NE(Reply.Socket, TPingSocket::psNone);
  const char* Kind = Reply.Socket == TPingSocket::psDatagram ? "ICMP datagram socket" : "raw ICMP socket";
  // Goes into the test report, while the line printed below shows the same in the console output.
  testing::Test::RecordProperty("ping_socket", Kind);
  std::cout << "ping of 127.0.0.1 went through the " << Kind << std::endl;
}
