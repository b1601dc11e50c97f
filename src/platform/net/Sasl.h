#pragma once
// The log-in mechanisms the mail and news clients share: SASL PLAIN (RFC 4616),
// LOGIN and CRAM-MD5 (RFC 2195), and POP3's APOP digest (RFC 1939). The exchange
// speaks base64 both ways, as every protocol here carries SASL.
#include <QByteArray>
#include <QString>

namespace net {

enum class TSaslMechanism { smPlain, smLogin, smCramMd5 };

// "PLAIN", "LOGIN", "CRAM-MD5"
QByteArray SaslMechanismName(TSaslMechanism aMechanism);

// One client side of a SASL exchange: the server's challenges in, the answers out.
// No initial response is sent: every mechanism starts with the server's (possibly
// empty) challenge, which all three protocols allow.
class TSaslExchange {
 public:
  TSaslExchange(TSaslMechanism aMechanism, const QString& aUser, const QString& aPassword);
  // The base64 answer to a base64 challenge; false when the challenge does not
  // decode or the mechanism has nothing more to say.
  [[nodiscard]] bool Respond(const QByteArray& aChallenge, QByteArray& aResponse);

 private:
  TSaslMechanism FMechanism;
  QByteArray FUser;
  QByteArray FPassword;
  int FStep = 0;
};

// "user hex(HMAC-MD5(password, challenge))", the decoded CRAM-MD5 answer.
QByteArray CramMd5Answer(const QByteArray& aUser, const QByteArray& aPassword, const QByteArray& aChallenge);
// Lower-case hex MD5 of the greeting's time stamp ("<...@...>") and the password.
QByteArray ApopDigest(const QByteArray& aTimestamp, const QByteArray& aPassword);

// True when the text holds CR, LF or NUL: such a value would end the command line
// it is put in and start another, so no client sends it.
bool HasLineBreak(QByteArrayView aText);

}  // namespace net
