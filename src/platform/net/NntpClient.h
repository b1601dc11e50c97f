#pragma once
// An NNTP reader client (RFC 3977, 4643, 2980): the greeting, CAPABILITIES (and MODE
// READER where a server wants it), STARTTLS (RFC 4642) or TLS from the first byte,
// AUTHINFO USER/PASS, GROUP, LIST, NEWGROUPS, NEWNEWS, HEAD, XHDR, ARTICLE and POST.
// One thread uses a client; Abort may be called from any other.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <functional>

#include "platform/net/NetResult.h"
#include "platform/net/Socket.h"

class QIODevice;

namespace net {

// NNTP over TLS from the first byte (RFC 4642's "nntps").
constexpr int kNntpsPort = 563;

struct TNntpSettings {
  QString Host;
  int Port = 119;
  // TLS before the greeting (for kNntpsPort). Otherwise a server that offers
  // STARTTLS is always asked for it before anything else, the log-in above all, and
  // one that offers it and then fails it is not used in clear.
  // Empty: no AUTHINFO.
  QString User;
  QString Password;
  bool ImplicitTls = false;
  TSocketSettings Socket;
  // Bytes of an article handed to the connection at a time during POST.
  qsizetype ChunkSize = 64 * 1024;
};

// A group as GROUP, LIST and NEWGROUPS tell it; what an answer lacks stays -1 or empty.
struct TNntpGroup {
  QByteArray Name;
  qint64 Count = -1;
  qint64 Low = -1;
  qint64 High = -1;
  QByteArray Status;  // "y", "n", "m" ... of LIST
};

class TNntpClient {
 public:
  TNntpClient() = default;
  TNntpClient(const TNntpClient&) = delete;
  TNntpClient& operator=(const TNntpClient&) = delete;

  TNntpSettings& Settings() { return FSettings; }
  TWorkHook& Work() { return FSocket.Work(); }
  // Bytes of the article sent so far and its size, during Post; false stops it.
  std::function<bool(qint64 aSent, qint64 aTotal)>& Progress() { return FProgress; }

  [[nodiscard]] TNetResult Connect();
  bool Connected() const { return FSocket.Connected(); }
  bool Encrypted() const { return FSocket.Encrypted(); }
  const QList<QByteArray>& Capabilities() const { return FCapabilities; }
  // The capability's label is listed ("NEWNEWS", "READER", "XPAT" ...).
  bool HasCapability(const QByteArray& aLabel) const;

  [[nodiscard]] TNetResult Group(const QByteArray& aName, TNntpGroup& aGroup);
  // Each group of the answer goes to aEach, which returns false to take no more
  // (the rest of the answer is read and dropped).
  using TGroupSink = std::function<bool(const TNntpGroup& aGroup)>;
  [[nodiscard]] TNetResult List(const TGroupSink& aEach);
  [[nodiscard]] TNetResult NewGroups(const QDateTime& aSince, const TGroupSink& aEach);
  // Message ids of the groups matching aWildmat that arrived since then.
  [[nodiscard]] TNetResult NewNews(const QByteArray& aWildmat, const QDateTime& aSince, QList<QByteArray>& aIds);
  // aArticle: a message id ("<...>") or an article number. The reply text (after
  // the code) is LastReply: "number <message id>".
  [[nodiscard]] TNetResult Head(const QByteArray& aArticle, QByteArray& aHead);
  [[nodiscard]] TNetResult Article(const QByteArray& aArticle, QIODevice* aSink);
  // One header field over a range ("4001-", "4001-4200") of the selected group:
  // each line's number text and value to aEach, false taking no more.
  using THeaderSink = std::function<bool(const QByteArray& aNumber, const QByteArray& aValue)>;
  [[nodiscard]] TNetResult Xhdr(const QByteArray& aField, const QByteArray& aRange, const THeaderSink& aEach);
  // The same in two steps, pipelined (RFC 3977 section 3.5): SendXhdr writes the
  // command at once, so that the server works on it while the caller does other
  // things; ReadXhdr reads the oldest answer still due. Every other command first
  // reads and drops the answers still due, so the exchange stays in step.
  [[nodiscard]] TNetResult SendXhdr(const QByteArray& aField, const QByteArray& aRange);
  [[nodiscard]] TNetResult ReadXhdr(const THeaderSink& aEach);
  // Answers of SendXhdr not read yet on this connection.
  int PendingXhdr() const { return FPendingXhdr; }
  // The article with its header; succeeds on 240 only (LastReplyCode tells the
  // refusal, 441 for instance).
  [[nodiscard]] TNetResult Post(const QByteArray& aArticle);
  [[nodiscard]] TNetResult Quit();
  int LastReplyCode() const { return FLastCode; }
  QByteArray LastReply() const { return FLastReply; }

  void Abort() { FSocket.Abort(); }
  void Disconnect() {
    FSocket.Close();
    FPendingXhdr = 0;
  }

 private:
  [[nodiscard]] TNetResult ReadStatus();
  // One command line out, refused when an argument would break it into two.
  [[nodiscard]] TNetResult SendLine(const QByteArray& aLine);
  // The next status line, aRefusal unless it is aExpected.
  [[nodiscard]] TNetResult ReadAnswer(int aExpected, TNetError aRefusal);
  [[nodiscard]] TNetResult Command(const QByteArray& aLine, int aExpected, TNetError aRefusal = TNetError::neServerReply);
  // The lines of a multi-line answer to aEach (false: drop the rest).
  [[nodiscard]] TNetResult ReadLines(const std::function<bool(const QByteArray& aLine)>& aEach);
  // Reads the answers SendXhdr left due, dropping them.
  [[nodiscard]] TNetResult DropPendingXhdr();
  [[nodiscard]] TNetResult ReadCapabilities();
  // STARTTLS and the handshake, then the capabilities again.
  [[nodiscard]] TNetResult StartTls();
  [[nodiscard]] TNetResult ReadGroups(const TGroupSink& aEach);
  [[nodiscard]] TNetResult ReadBody(QIODevice* aSink, QByteArray* aText);

  TNntpSettings FSettings;
  TSocket FSocket;
  std::function<bool(qint64, qint64)> FProgress;
  QList<QByteArray> FCapabilities;
  int FLastCode = 0;
  int FPendingXhdr = 0;
  QByteArray FLastReply;
};

// "yyyyMMdd hhmmss GMT" of NEWGROUPS and NEWNEWS.
QByteArray NntpDateTime(const QDateTime& aMoment);

}  // namespace net
