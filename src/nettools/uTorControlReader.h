#pragma once
// Reading what Tor's control port says. Replies come as lines "NNNx text"
// ended by CR LF, where x is '-' (more lines follow), '+' (a data block
// follows, ended by a line holding a single '.', dot-stuffed) or ' ' (the
// last line); replies of status 6xx are asynchronous events. The reader takes
// bytes as they arrive and hands out whole replies; it never trusts the peer:
// lines, data and replies have limits, and anything malformed ends the
// reading with an error. Same bytes whole or one at a time give the same
// replies.
//
// Besides the framing: the keyword arguments of a reply line (KEY=VALUE, with
// quoted strings), and the status, liveness and log events the controller
// turns into its own.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

struct TTorReplyLine {
  int Status = 0;
  QByteArray Text;
  // The data block of a '+' line, unstuffed, lines joined by LF.
  QByteArray Data;
  bool HasData = false;
};

struct TTorReply {
  QList<TTorReplyLine> Lines;
  // The status of the last line.
  int Status() const { return Lines.isEmpty() ? 0 : Lines.last().Status; }
  bool IsEvent() const { return Status() / 100 == 6; }
};

class TTorControlReader {
 public:
  struct TLimits {
    qsizetype MaxLineLength = 64 * 1024;  // tor's own lines stay far below
    qsizetype MaxReplyBytes = 4 * 1024 * 1024;  // a consensus answer may be large
    qsizetype MaxReplyLines = 100000;
  };
  enum class TResult { trNeedMore, trReply, trError };

  TTorControlReader() = default;
  explicit TTorControlReader(TLimits aLimits) : FLimits(aLimits) {}

  void Feed(QByteArrayView aBytes);
  // The next whole reply into aReply; trError stays once reached.
  TResult Next(TTorReply& aReply);
  QString ErrorText() const { return FError; }

 private:
  // The next line without its line end; nullopt when it has not arrived.
  std::optional<QByteArray> TakeLine();
  TResult Fail(const QString& aText);

  TLimits FLimits;
  QByteArray FBuffer;
  qsizetype FPos = 0;
  TTorReply FPending;
  qsizetype FPendingBytes = 0;
  bool FInData = false;
  qsizetype FDataLines = 0;
  QString FError;
};

// The words and KEY=VALUE arguments of a reply line, quoted values unescaped.
struct TTorArguments {
  QList<QByteArray> Words;
  QHash<QByteArray, QByteArray> Keywords;
};
TTorArguments ParseTorArguments(QByteArrayView aText);
// A quoted string for a command (the password of AUTHENTICATE, SETCONF values).
QByteArray TorQuoted(QByteArrayView aText);

enum class TTorStatusSeverity : quint8 { tssNotice, tssWarning, tssError, tssUnknown };
enum class TTorNetworkLiveness : quint8 { tnlUp, tnlDown, tnlUnknown };

// A BOOTSTRAP status event (or the answer to GETINFO status/bootstrap-phase).
struct TTorBootstrapStatus {
  TTorStatusSeverity Severity = TTorStatusSeverity::tssUnknown;
  int Progress = 0;
  QString Tag, Summary, Warning, Reason;
  int Count = 0;
  QString Recommendation, Host, HostAddress;
};
// "NOTICE BOOTSTRAP PROGRESS=..." and the rest; false for another status action.
bool ParseBootstrapStatus(QByteArrayView aText, TTorBootstrapStatus& aStatus);

struct TTorEvent {
  enum class TKind : quint8 { teBootstrap, teLiveness, teLog, teOther };
  TKind Kind = TKind::teOther;
  // The event's name (STATUS_CLIENT, WARN, ...).
  QByteArray Name;
  TTorBootstrapStatus Bootstrap;
  TTorNetworkLiveness Liveness = TTorNetworkLiveness::tnlUnknown;
  // A log event's severity and text, and the whole first line of any event.
  TTorStatusSeverity LogSeverity = TTorStatusSeverity::tssUnknown;
  QString Text;
};
// Any asynchronous reply; nullopt for a reply that is not an event.
std::optional<TTorEvent> ParseTorEvent(const TTorReply& aReply);
