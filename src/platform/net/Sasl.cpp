/*
 * Builds the client's half of password log-ins as byte strings and touches no connection itself. A
 * caller makes one TSaslExchange per log-in and feeds it each server challenge. Respond decodes
 * the base64, picks the answer from the mechanism and the step reached, and encodes it again. The
 * CRAM-MD5 answer and the APOP digest come from OpenSSL as lower-case hex.
 */
#include "platform/net/Sasl.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace net {

namespace {

// A challenge is a few dozen bytes; anything beyond this is not a log-in prompt.
constexpr qsizetype kMaxChallenge = 4096;

}  // namespace

QByteArray SaslMechanismName(TSaslMechanism aMechanism) {
  switch (aMechanism) {
    case TSaslMechanism::smPlain: return "PLAIN";
    case TSaslMechanism::smLogin: return "LOGIN";
    case TSaslMechanism::smCramMd5: return "CRAM-MD5";
  }
  return QByteArray();
}

TSaslExchange::TSaslExchange(TSaslMechanism aMechanism, const QString& aUser, const QString& aPassword)
    : FMechanism(aMechanism), FUser(aUser.toUtf8()), FPassword(aPassword.toUtf8()) {}

// FStep moves on only after the challenge has decoded, so an undecodable one uses up no step.
// PLAIN and CRAM-MD5 answer step 0 alone, LOGIN steps 0 and 1; aResponse is untouched when the
// result is false.
bool TSaslExchange::Respond(const QByteArray& aChallenge, QByteArray& aResponse) {
  if (aChallenge.size() > kMaxChallenge) return false;
  const auto Decoded = QByteArray::fromBase64Encoding(aChallenge.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  if (!Decoded) return false;
  const int Step = FStep++;
  QByteArray Answer;
  switch (FMechanism) {
    case TSaslMechanism::smPlain:
      if (Step > 0) return false;
      // The field before the first NUL, the identity to act as, stays empty. User "joe" with
      // password "pw" gives 7 bytes: NUL, joe, NUL, pw.
      Answer = QByteArray(1, '\0') + FUser + QByteArray(1, '\0') + FPassword;
      break;
    case TSaslMechanism::smLogin:
      if (Step > 1) return false;
      // The prompt's text is not looked at: the first one gets the user name, the second the
      // password.
      Answer = Step == 0 ? FUser : FPassword;
      break;
    case TSaslMechanism::smCramMd5:
      if (Step > 0 || Decoded.decoded.isEmpty()) return false;
      Answer = CramMd5Answer(FUser, FPassword, Decoded.decoded);
      break;
  }
  aResponse = Answer.toBase64();
  return true;
}

QByteArray CramMd5Answer(const QByteArray& aUser, const QByteArray& aPassword, const QByteArray& aChallenge) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  if (!HMAC(EVP_md5(), aPassword.constData(), static_cast<int>(aPassword.size()),
            reinterpret_cast<const unsigned char*>(aChallenge.constData()), static_cast<size_t>(aChallenge.size()),
            Digest, &Length))
    return QByteArray();
  // MD5 gives 16 bytes, so 32 hex digits follow the user name and the space.
  return aUser + ' ' + QByteArray(reinterpret_cast<const char*>(Digest), Length).toHex();
}

QByteArray ApopDigest(const QByteArray& aTimestamp, const QByteArray& aPassword) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  const QByteArray Text = aTimestamp + aPassword;
  if (!EVP_Digest(Text.constData(), static_cast<size_t>(Text.size()), Digest, &Length, EVP_md5(), nullptr))
    return QByteArray();
  return QByteArray(reinterpret_cast<const char*>(Digest), Length).toHex();
}

bool HasLineBreak(QByteArrayView aText) {
  for (const char Char : aText)
    if (Char == '\r' || Char == '\n' || Char == '\0') return true;
  return false;
}

}  // namespace net
