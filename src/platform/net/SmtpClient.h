#pragma once
// An SMTP client (RFC 5321, 3207, 4954): the greeting, EHLO with a HELO fallback,
// STARTTLS and EHLO again, AUTH by mechanism, and one message at a time through
// MAIL FROM, RCPT TO and DATA, every line end made CR LF and leading dots doubled.
// One thread uses a client; Abort may be called from any other.
#include <QByteArray>
#include <QList>
#include <functional>

#include "platform/net/MailServer.h"
#include "platform/net/NetResult.h"
#include "platform/net/Sasl.h"

namespace net {

enum class TSmtpAuth {
  saDefault,  // with a user name: PLAIN when offered, else LOGIN; without one, none
  saSaslCramMd5,
  saSaslLogin,
  saNone,
  saSaslPlain,
};

struct TSmtpSettings : TMailServer {
  TSmtpAuth Auth = TSmtpAuth::saDefault;
  // The name this client gives itself in EHLO and HELO.
  QString HeloName = QStringLiteral("localhost");
  // Bytes of the message handed to the connection at a time; progress is told
  // after each piece. A test may make it small to see every step.
  qsizetype ChunkSize = 64 * 1024;
};

class TSmtpClient {
 public:
  TSmtpClient() = default;
  TSmtpClient(const TSmtpClient&) = delete;
  TSmtpClient& operator=(const TSmtpClient&) = delete;

  TSmtpSettings& Settings() { return FSettings; }
  TWorkHook& Work() { return FSocket.Work(); }
  // Bytes of the message sent so far and its size, during Send; false stops it.
  std::function<bool(qint64 aSent, qint64 aTotal)>& Progress() { return FProgress; }

  // Connects, greets, secures the connection as the TLS mode says and logs in as
  // the authentication kind says.
  [[nodiscard]] TNetResult Connect();
  bool Connected() const { return FSocket.Connected(); }
  // The EHLO keywords and their parameters ("SIZE 1000000", "AUTH PLAIN LOGIN");
  // empty after a HELO.
  const QList<QByteArray>& Extensions() const { return FExtensions; }

  // Sends one message to the recipients. Addresses holding CR, LF or NUL are
  // refused (neBadArgument) before anything goes out.
  [[nodiscard]] TNetResult Send(const QByteArray& aFrom, const QList<QByteArray>& aRecipients,
                                const QByteArray& aMessage);
  [[nodiscard]] TNetResult Quit();
  int LastReplyCode() const { return FLastCode; }
  QByteArray LastReply() const { return FLastReply; }

  void Abort() { FSocket.Abort(); }
  void Disconnect() { FSocket.Close(); }

 private:
  [[nodiscard]] TNetResult ReadReply();
  // Sends the line, reads the reply; a code outside aExpected's hundred is
  // aRefusal with the server's text.
  [[nodiscard]] TNetResult Command(const QByteArray& aLine, int aExpected, TNetError aRefusal = TNetError::neServerReply);
  [[nodiscard]] TNetResult Hello();
  [[nodiscard]] TNetResult Authenticate();
  [[nodiscard]] TNetResult SaslLogin(TSaslMechanism aMechanism);
  [[nodiscard]] TNetResult WriteData(const QByteArray& aMessage);
  bool HasExtension(const QByteArray& aKeyword, QByteArray* aParameters = nullptr) const;

  TSmtpSettings FSettings;
  TSocket FSocket;
  std::function<bool(qint64, qint64)> FProgress;
  QList<QByteArray> FExtensions;
  int FLastCode = 0;
  QByteArray FLastReply;
  QList<QByteArray> FLastLines;  // of the last reply, without their codes
};

}  // namespace net
