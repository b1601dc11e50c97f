/*
 * Asks one name server for the records of one type and decodes the binary answer. A query converts
 * the name to ACE, looks up the server's IPv4 address, points a resolver state of its own at it
 * and lets res_nquery do the exchange. ParseDnsMessage then walks the raw answer with a single
 * cursor: header, questions, then the three record sections, with ReadRecordData turning each
 * record's data into text fields. The cursor must land exactly on the end of each record, since
 * the next one starts there.
 */
#include "platform/net/DnsClient.h"

#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>

#include <QUrl>
#include <memory>

namespace net {

namespace {

// aBytes must hold 4 bytes for AF_INET or 16 for AF_INET6, in network order; the callers check
// that length first. The text is empty when inet_ntop fails.
QString AddressText(int aFamily, const char* aBytes) {
  char Text[INET6_ADDRSTRLEN] = {};
  return ::inet_ntop(aFamily, aBytes, Text, sizeof(Text)) ? QString::fromLatin1(Text) : QString();
}

// A name is at most 255 bytes (RFC 1035 2.3.4); a chain of pointers longer than
// the message's labels could be is a loop.
constexpr int kMaxNameLength = 255;
constexpr int kMaxPointerJumps = 64;
// The answer buffer: large enough for any answer over TCP of this tool's types.
constexpr int kAnswerSize = 65535;

// A cursor over the whole message with big-endian reads. A read that does not fit returns false,
// and Pos may by then have moved (a name that fails after a pointer, a string after its length
// byte), so callers give up at the first failure.
class TReader {
 public:
  explicit TReader(QByteArrayView aData) : FData(aData) {}
  qsizetype Pos = 0;

  bool U8(int& aValue) {
    if (Pos + 1 > FData.size()) return false;
    aValue = static_cast<unsigned char>(FData[Pos++]);
    return true;
  }
  bool U16(int& aValue) {
    if (Pos + 2 > FData.size()) return false;
    aValue = (static_cast<unsigned char>(FData[Pos]) << 8) | static_cast<unsigned char>(FData[Pos + 1]);
    Pos += 2;
    return true;
  }
  bool U32(quint32& aValue) {
    if (Pos + 4 > FData.size()) return false;
    aValue = 0;
    for (int Index = 0; Index < 4; ++Index) aValue = (aValue << 8) | static_cast<unsigned char>(FData[Pos + Index]);
    Pos += 4;
    return true;
  }
  // A possibly compressed name, in dotted form ("." for the root).
  bool Name(QString& aName) {
    // Two positions are kept: At follows the labels wherever pointers lead, while Pos ends just
    // behind the name's bytes in the record itself.
    QByteArray Text;
    qsizetype At = Pos;
    bool Jumped = false;
    int Jumps = 0;
    int Length = 0;
    for (;;) {
      if (At >= FData.size()) return false;
      const int Count = static_cast<unsigned char>(FData[At]);
      // Both top bits set mark a two-byte pointer whose other 14 bits are an offset from the start
      // of the message: C0 0C leads to offset 12.
      if ((Count & 0xC0) == 0xC0) {
        // A loop of bare pointers adds nothing to Length, so the jumps need a limit of their own;
        // a loop that passes through labels runs into either limit.
        if (At + 1 >= FData.size() || ++Jumps > kMaxPointerJumps) return false;
        const qsizetype Target = ((Count & 0x3F) << 8) | static_cast<unsigned char>(FData[At + 1]);
        // Only the first pointer ends the name in place. For a pointer at offset 40, Pos becomes
        // 42 and later jumps leave it alone.
        if (!Jumped) Pos = At + 2;
        Jumped = true;
        At = Target;
        continue;
      }
      if ((Count & 0xC0) != 0) return false;  // the reserved label kinds
      if (Count == 0) {
        if (!Jumped) Pos = At + 1;
        break;
      }
      if (At + 1 + Count > FData.size()) return false;
      // Counts the bytes of the message, each label with its length byte, not the escaped text,
      // which can be longer.
      Length += Count + 1;
      if (Length > kMaxNameLength) return false;
      if (!Text.isEmpty()) Text.append('.');
      for (const char Char : FData.sliced(At + 1, Count)) {
        // Dots and blanks inside a label are shown escaped, as resolvers print them.
        const auto Byte = static_cast<unsigned char>(Char);
        if (Char == '.' || Char == '\\') Text.append('\\').append(Char);
        else if (Byte <= 0x20 || Byte >= 0x7F) Text.append('\\').append(QByteArray::number(Byte).rightJustified(3, '0'));
        else Text.append(Char);
      }
      At += 1 + Count;
    }
    aName = Text.isEmpty() ? QStringLiteral(".") : QString::fromLatin1(Text);
    return true;
  }
  // One length byte, then that many bytes, so at most 255. The check is against the message's end
  // only; the caller compares Pos with the record's end.
  bool CharString(QString& aText) {
    int Length = 0;
    if (!U8(Length) || Pos + Length > FData.size()) return false;
    aText = QString::fromUtf8(FData.sliced(Pos, Length).toByteArray());
    Pos += Length;
    return true;
  }
  // Checks nothing: the caller must know that aCount bytes remain.
  QByteArrayView Bytes(qsizetype aCount) const { return FData.sliced(Pos, aCount); }
  qsizetype Size() const { return FData.size(); }

 private:
  QByteArrayView FData;
};

// Decodes the data between the cursor and aEnd, which the caller has found to lie inside the
// message. The reader covers the whole message because a compressed name may point back before the
// record. Names and numbers can read past aEnd, so those cases succeed only when Pos stops exactly
// there.
bool ReadRecordData(TReader& aReader, qsizetype aEnd, TDnsRecord& aRecord) {
  QString Text;
  quint32 Number = 0;
  int Short = 0;
  switch (aRecord.Type) {
    case dtA:
      if (aEnd - aReader.Pos != 4) return false;
      aRecord.Fields << AddressText(AF_INET, aReader.Bytes(4).data());
      aReader.Pos = aEnd;
      return true;
    case dtAAAA:
      if (aEnd - aReader.Pos != 16) return false;
      aRecord.Fields << AddressText(AF_INET6, aReader.Bytes(16).data());
      aReader.Pos = aEnd;
      return true;
    case dtNS:
    case dtCNAME:
    case dtPTR:
      if (!aReader.Name(Text)) return false;
      aRecord.Fields << Text;
      return aReader.Pos == aEnd;
    case dtMX:
      if (!aReader.U16(Short) || !aReader.Name(Text)) return false;
      aRecord.Fields << QString::number(Short) << Text;
      return aReader.Pos == aEnd;
    case dtMINFO:
    case dtSOA:
      // Both kinds begin with two names; SOA adds five 32-bit numbers, which makes seven fields
      // against two for MINFO.
      for (int Index = 0; Index < 2; ++Index) {
        if (!aReader.Name(Text)) return false;
        aRecord.Fields << Text;
      }
      if (aRecord.Type == dtSOA) {
        for (int Index = 0; Index < 5; ++Index) {
          if (!aReader.U32(Number)) return false;
          aRecord.Fields << QString::number(Number);
        }
      }
      return aReader.Pos == aEnd;
    case dtHINFO:
    case dtTXT:
      while (aReader.Pos < aEnd) {
        if (!aReader.CharString(Text) || aReader.Pos > aEnd) return false;
        aRecord.Fields << Text;
      }
      // TXT may hold any number of strings, even none; HINFO needs exactly two.
      return aRecord.Type == dtTXT || aRecord.Fields.size() == 2;
    default:
      aRecord.Fields << QString::fromLatin1(aReader.Bytes(aEnd - aReader.Pos).toByteArray().toHex());
      aReader.Pos = aEnd;
      return true;
  }
}

// A resolver state of our own, closed when it goes.
struct TResolver {
  struct __res_state State {};
  bool Open = false;
  ~TResolver() {
    // Open holds whether res_ninit succeeded, so a state that was never set up is not closed.
    if (Open) res_nclose(&State);
  }
};

}  // namespace

QString DnsTypeName(int aType) {
  switch (aType) {
    case dtA: return QStringLiteral("A");
    case dtNS: return QStringLiteral("NS");
    case dtCNAME: return QStringLiteral("CNAME");
    case dtSOA: return QStringLiteral("SOA");
    case dtPTR: return QStringLiteral("PTR");
    case dtHINFO: return QStringLiteral("HINFO");
    case dtMINFO: return QStringLiteral("MINFO");
    case dtMX: return QStringLiteral("MX");
    case dtTXT: return QStringLiteral("TXT");
    case dtAAAA: return QStringLiteral("AAAA");
    default: return QStringLiteral("TYPE%1").arg(aType);
  }
}

// On failure aParsed may still hold the header values and the records read before the damage, so
// it is of use only after true.
bool ParseDnsMessage(QByteArrayView aMessage, TDnsMessage& aParsed, QString& aError) {
  aParsed = TDnsMessage();
  TReader Reader(aMessage);
  int Flags = 0;
  int Counts[4] = {};
  if (!Reader.U16(aParsed.Id) || !Reader.U16(Flags) || !Reader.U16(Counts[0]) || !Reader.U16(Counts[1]) ||
      !Reader.U16(Counts[2]) || !Reader.U16(Counts[3])) {
    aError = QStringLiteral("a message shorter than its header");
    return false;
  }
  // The top bit tells an answer from a query. In flags of 0x8583 it is set, 0x0400 makes the
  // answer authoritative, 0x0200 is clear, so nothing was cut off, and the low four bits give
  // response code 3.
  if ((Flags & 0x8000) == 0) {
    aError = QStringLiteral("a query, not an answer");
    return false;
  }
  aParsed.Authoritative = Flags & 0x0400;
  aParsed.Truncated = Flags & 0x0200;
  aParsed.ResponseCode = Flags & 0x000F;
  // Questions are read only to move the cursor to the first record. A false count costs little, as
  // the loop ends at the first read past the message.
  for (int Index = 0; Index < Counts[0]; ++Index) {
    QString Name;
    int Type = 0;
    int Class = 0;
    if (!Reader.Name(Name) || !Reader.U16(Type) || !Reader.U16(Class)) {
      aError = QStringLiteral("a damaged question");
      return false;
    }
  }
  for (int Section = 0; Section < 3; ++Section) {
    for (int Index = 0; Index < Counts[Section + 1]; ++Index) {
      TDnsRecord Record;
      // The section numbers 0 to 2 follow the order of TSection, and Counts[0] belongs to the
      // questions, hence the shift by one above.
      Record.Section = static_cast<TDnsRecord::TSection>(Section);
      int Length = 0;
      if (!Reader.Name(Record.Name) || !Reader.U16(Record.Type) || !Reader.U16(Record.Class) ||
          !Reader.U32(Record.Ttl) || !Reader.U16(Length) || Reader.Pos + Length > Reader.Size()) {
        aError = QStringLiteral("a damaged record");
        return false;
      }
      // Fixed before the data is decoded, as the cursor moves from here on.
      const qsizetype End = Reader.Pos + Length;
      if (!ReadRecordData(Reader, End, Record) || Reader.Pos != End) {
        aError = QStringLiteral("the data of a %1 record does not match its kind").arg(DnsTypeName(Record.Type));
        return false;
      }
      aParsed.Records.append(std::move(Record));
    }
  }
  return true;
}

TNetResult TDnsClient::Query(const QString& aDomain, int aType, QList<TDnsRecord>& aRecords) {
  aRecords.clear();
  // One closing dot is dropped, so "example.org." and "example.org" ask the same; a lone "."
  // leaves nothing and is refused below.
  const QByteArray Domain = aDomain.endsWith(QLatin1Char('.')) ? QUrl::toAce(aDomain.chopped(1)) : QUrl::toAce(aDomain);
  if (Domain.isEmpty() || Domain.size() > 253) return {TNetError::neBadAddress, QStringLiteral("not a domain name: %1").arg(aDomain)};

  addrinfo Hints{};
  // nsaddr_list takes sockaddr_in entries, so only IPv4 results are of use.
  Hints.ai_family = AF_INET;
  Hints.ai_socktype = SOCK_DGRAM;
  addrinfo* Found = nullptr;
  if (::getaddrinfo(FSettings.Server.toUtf8().constData(), nullptr, &Hints, &Found) != 0 || !Found)
    return {TNetError::neConnectFailed, QStringLiteral("no IPv4 address for the name server %1").arg(FSettings.Server)};
  // Copied out because freeaddrinfo releases the list. No service was passed to getaddrinfo, so
  // the port is filled in afterwards.
  sockaddr_in Server = *reinterpret_cast<const sockaddr_in*>(Found->ai_addr);
  ::freeaddrinfo(Found);
  Server.sin_port = htons(static_cast<uint16_t>(FSettings.Port));

  const auto Resolver = std::make_unique<TResolver>();
  Resolver->Open = res_ninit(&Resolver->State) == 0;
  if (!Resolver->Open) return {TNetError::neUnsupported, QStringLiteral("the resolver does not start")};
  res_state State = &Resolver->State;
  // Only the chosen server, and the name exactly as given. An IPv4 address set
  // here takes the place of whatever server the system's configuration put first,
  // an IPv6 one included.
  State->nscount = 1;
  State->nsaddr_list[0] = Server;
  // The resolver counts whole seconds, so the time is rounded up: 1500 ms gives 2, and 0 is raised
  // to 1.
  State->retrans = qMax(1, (FSettings.TimeoutMs + 999) / 1000);
  State->retry = qMax(1, FSettings.Attempts);
  State->options &= ~static_cast<unsigned long>(RES_DNSRCH | RES_DEFNAMES);

  QByteArray Answer(kAnswerSize, '\0');
  const int Length = res_nquery(State, Domain.constData(), ns_c_in, aType,
                                reinterpret_cast<unsigned char*>(Answer.data()), Answer.size());
  const QString Where = QStringLiteral("%1 (%2) at %3 port %4")
                            .arg(aDomain, DnsTypeName(aType), FSettings.Server)
                            .arg(FSettings.Port);
  if (Length < 0) {
    switch (State->res_h_errno) {
      case HOST_NOT_FOUND: return {TNetError::neNameNotFound, QStringLiteral("no such name: %1").arg(Where)};
      // The name exists without records of this type: success, with the list cleared at the start.
      case NO_DATA: return {};
      case TRY_AGAIN: return {TNetError::neReadTimeout, QStringLiteral("no answer for %1").arg(Where)};
      default: return {TNetError::neServerReply, QStringLiteral("the name server refused %1").arg(Where)};
    }
  }
  TDnsMessage Message;
  QString Error;
  // res_nquery can report a length beyond the buffer, and first() must not be asked for more than
  // the view holds.
  if (!ParseDnsMessage(QByteArrayView(Answer).first(qMin(Length, kAnswerSize)), Message, Error))
    return {TNetError::neTransfer, QStringLiteral("a damaged answer for %1: %2").arg(Where, Error)};
  // Records are not filtered by type, so a CNAME that leads to the address asked for is returned
  // along with it.
  for (TDnsRecord& Record : Message.Records)
    if (Record.Section == TDnsRecord::dsAnswer) aRecords.append(std::move(Record));
  return {};
}

}  // namespace net
