#pragma once
// DNS queries of one record type at a chosen name server and port, through the C
// library's resolver (res_nquery), and the answer message taken apart here without
// trusting it (RFC 1035): names with compression, every record of the nine kinds
// the name tools show (A, NS, CNAME, SOA, HINFO, TXT, MX, MINFO, PTR) and AAAA in
// their fields, other kinds as hex.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/net/NetResult.h"

namespace net {

enum TDnsType {
  dtA = 1,
  dtNS = 2,
  dtCNAME = 5,
  dtSOA = 6,
  dtPTR = 12,
  dtHINFO = 13,
  dtMINFO = 14,
  dtMX = 15,
  dtTXT = 16,
  dtAAAA = 28,
};

// "A", "MX" ...; "TYPE<n>" for others.
QString DnsTypeName(int aType);

struct TDnsRecord {
  enum TSection { dsAnswer, dsAuthority, dsAdditional };
  TSection Section = dsAnswer;
  QString Name;
  int Type = 0;
  int Class = 1;
  quint32 Ttl = 0;
  // The data in presentation form, field by field:
  // A, AAAA: the address; NS, CNAME, PTR: the name; MX: preference, exchange;
  // SOA: primary, mailbox, serial, refresh, retry, expire, minimum; HINFO: CPU, OS;
  // MINFO: responsible mailbox, error mailbox; TXT: each string; others: hex.
  QStringList Fields;
};

struct TDnsMessage {
  int Id = 0;
  int ResponseCode = 0;  // 0 no error, 3 no such name ...
  bool Authoritative = false;
  bool Truncated = false;
  QList<TDnsRecord> Records;
};

// False with a reason when the message is malformed (truncated records, a name
// pointer loop, a name over 255 bytes, a record's data not matching its type).
[[nodiscard]] bool ParseDnsMessage(QByteArrayView aMessage, TDnsMessage& aParsed, QString& aError);

struct TDnsSettings {
  // The name server: an IPv4 address or a name that resolves to one (the
  // resolver's server list holds IPv4 addresses only).
  QString Server;
  int Port = 53;
  int TimeoutMs = 5000;  // for each try
  int Attempts = 2;
};

class TDnsClient {
 public:
  TDnsSettings& Settings() { return FSettings; }
  // The records of the answer section for aDomain (a Unicode name is asked in its
  // ACE form). No records of that type is success with none; a name the server
  // does not know is neNameNotFound.
  [[nodiscard]] TNetResult Query(const QString& aDomain, int aType, QList<TDnsRecord>& aRecords);

 private:
  TDnsSettings FSettings;
};

}  // namespace net
