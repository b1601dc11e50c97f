/*
 * Runs a DNS look-up as a series of queries to one name server, one per record kind, and turns the
 * collected answers into an XHTML page. QueryDomain gathers the records, drops duplicates and
 * hands the list to DNSRecordsPage, which builds the text with the helpers Cell and DataText.
 * Nothing reaches the destination until the queries have ended, so a stopped or failed look-up
 * leaves it untouched and gives its reason in FLastError.
 */
#include "resources/elements/uDNSResolver.h"

#include <QIODevice>

#include <algorithm>

namespace {

// How a record's data reads in its cell: the texts of TXT and HINFO quoted, as
// zone files show them, the other fields as they are.
QString DataText(const net::TDnsRecord& aRecord) {
  // Quoting keeps the borders between texts that hold spaces visible: the fields a b and c read "a
  // b" "c", and a quote inside a text gets a backslash.
  if (aRecord.Type != net::dtTXT && aRecord.Type != net::dtHINFO) return aRecord.Fields.join(QLatin1Char(' '));
  QStringList Quoted;
  for (const QString& Field : aRecord.Fields)
    Quoted.append(QLatin1Char('"') + QString(Field).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                  QLatin1Char('"'));
  return Quoted.join(QLatin1Char(' '));
}

// Escapes its text, so markup characters in a server's answer show as characters and cannot break
// the table.
QString Cell(const QString& aText) { return QStringLiteral("<td>") + aText.toHtmlEscaped() + QStringLiteral("</td>"); }

}  // namespace

const QList<int>& DNSResolverTypes() {
  // Built once, at the first call. The order is also the row order of the page, since QueryDomain
  // asks and appends kind by kind.
  static const QList<int> Types = {net::dtA,     net::dtNS, net::dtCNAME, net::dtSOA, net::dtHINFO,
                                   net::dtTXT,   net::dtMX, net::dtMINFO, net::dtPTR};
  return Types;
}

QByteArray DNSRecordsPage(const QString& aDomain, const QString& aServer, bool aKnown,
                          const QList<net::TDnsRecord>& aRecords) {
  const QString Title = aDomain.toHtmlEscaped() + QStringLiteral(" (") + aServer.toHtmlEscaped() +
                        QLatin1Char(')');
  QString Page = QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                     "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n<title>") +
                 Title + QStringLiteral("</title>\n</head>\n<body>\n<h1>") + Title + QStringLiteral("</h1>\n");
  if (!aKnown) {
    Page += QStringLiteral("<p>") + aDomain.toHtmlEscaped() + QStringLiteral(": no such name</p>\n");
  } else {
    Page += QStringLiteral(
        "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
        "<tr><th>Name</th><th>Type</th><th>Class</th><th>TTL</th><th>Data</th></tr>\n");
    for (const net::TDnsRecord& Record : aRecords) {
      Page += QStringLiteral("<tr>") + Cell(Record.Name) + Cell(net::DnsTypeName(Record.Type)) +
              Cell(Record.Class == 1 ? QStringLiteral("IN") : QString::number(Record.Class)) +
              Cell(QString::number(Record.Ttl)) + Cell(DataText(Record)) + QStringLiteral("</tr>\n");
    }
    // The name exists but has no record of the kinds asked; the cell spans the five columns of the
    // heading row.
    if (aRecords.isEmpty()) Page += QStringLiteral("<tr><td colspan=\"5\">no records</td></tr>\n");
    Page += QStringLiteral("</table>\n");
  }
  Page += QStringLiteral("</body>\n</html>\n");
  return Page.toUtf8();
}

bool TDNSResolver::QueryDomain(const QString& aDomain, const QString& aServer, QIODevice* aDestination) {
  FLastError.clear();
  if (aDestination == nullptr) return false;
  FClient.Settings().Server = aServer;
  FClient.Settings().Port = FPort;
  QList<net::TDnsRecord> All;
  bool Known = true;
  for (const int Type : DNSResolverTypes()) {
    // Asked before each query, the first included; a query already running is not interrupted
    // here.
    if (FStopped && FStopped()) {
      FLastError = QStringLiteral("stopped");
      return false;
    }
    QList<net::TDnsRecord> Records;
    const net::TNetResult Result = FClient.Query(aDomain, Type, Records);
    // Tested ahead of the general failure check, so that an unknown name ends as a page and not as
    // an error.
    if (Result.Error == net::TNetError::neNameNotFound) {
      // Every other kind would get the same answer.
      Known = false;
      All.clear();
      break;
    }
    if (!Result.Ok()) {
      FLastError = Result.Message;
      return false;
    }
    // An alias is answered with its CNAME for every kind asked: each record once.
    for (const net::TDnsRecord& Record : Records) {
      // The TTL is not compared: two copies that differ only in their remaining time count as one,
      // and the first one stays.
      const bool Seen = std::any_of(All.cbegin(), All.cend(), [&](const net::TDnsRecord& aOther) {
        return aOther.Type == Record.Type && aOther.Name == Record.Name && aOther.Fields == Record.Fields;
      });
      if (!Seen) All.append(Record);
    }
  }
  const QByteArray Page = DNSRecordsPage(aDomain, aServer, Known, All);
  // Catches a short write as well as the -1 of a failed one.
  if (aDestination->write(Page) != Page.size()) {
    FLastError = QStringLiteral("the page could not be kept");
    return false;
  }
  return true;
}
