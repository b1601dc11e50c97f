/*
 * Splits authentication header values into challenges and picks the one to answer. Each value gets
 * its own reader, which moves a position through the text and appends what it finds to one shared
 * list, so the order of the headers is kept. The choice then works on that list and asks the
 * libcurl in use whether it can do NTLM.
 */
#include "platform/net/HttpAuth.h"

#include <curl/curl.h>

namespace net {

namespace {

bool IsTokenChar(char aChar) {
  // Bytes from 128 up fail whether char is signed or not: signed ones are negative and fail the
  // first test, unsigned ones fail the second.
  static const QByteArray kSeparators("()<>@,;:\\\"/[]?={} \t");
  return aChar > 32 && aChar < 127 && !kSeparators.contains(aChar);
}

// Reads challenges from one header value.
class TChallengeReader {
 public:
  explicit TChallengeReader(const QByteArray& aText) : FText(aText) {}

  void ReadAll(QList<TAuthChallenge>& aOut) {
    while (SkipSeparators(), FPos < FText.size()) {
      const QByteArray Scheme = Token();
      if (Scheme.isEmpty()) {
        ++FPos;  // a character no challenge can start with
        continue;
      }
      TAuthChallenge Challenge;
      Challenge.SchemeName = QString::fromLatin1(Scheme);
      const QByteArray Lower = Scheme.toLower();
      Challenge.Scheme = Lower == "basic"    ? TAuthScheme::asBasic
                         : Lower == "digest" ? TAuthScheme::asDigest
                         : Lower == "ntlm"   ? TAuthScheme::asNTLM
                                             : TAuthScheme::asOther;
      ReadParameters(Challenge);
      aOut.append(Challenge);
    }
  }

 private:
  void SkipSpaces() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t')) ++FPos;
  }
  void SkipSeparators() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == ',')) ++FPos;
  }
  QByteArray Token() {
    const qsizetype Start = FPos;
    while (FPos < FText.size() && IsTokenChar(FText[FPos])) ++FPos;
    return FText.mid(Start, FPos - Start);
  }
  QByteArray QuotedString() {
    QByteArray Value;
    ++FPos;  // the opening quote
    while (FPos < FText.size() && FText[FPos] != '"') {
      // A backslash makes the next character literal, so a\"b gives a"b and the quote does not end
      // the string. A backslash at the very end of the text is kept as it is.
      if (FText[FPos] == '\\' && FPos + 1 < FText.size()) ++FPos;
      Value.append(FText[FPos++]);
    }
    if (FPos < FText.size()) ++FPos;  // the closing quote
    return Value;
  }

  // Parameters up to the next challenge: a token68 (NTLM's blob) or name=value pairs.
  void ReadParameters(TAuthChallenge& aChallenge) {
    bool First = true;
    for (;;) {
      SkipSpaces();
      // Taken before the comma, so that a name which proves to be the next scheme can be given
      // back. In Digest realm="a", Basic realm="b" the loop reads Basic, finds r instead of =, and
      // returns to the comma; ReadAll then starts a new challenge there.
      const qsizetype Mark = FPos;
      if (!First) {
        if (FPos >= FText.size() || FText[FPos] != ',') return;
        SkipSeparators();
      }
      const QByteArray Name = Token();
      SkipSpaces();
      // A doubled equals sign is padding, not an assignment: abc== is a token68, realm="a" is a
      // parameter.
      const bool IsParameter = !Name.isEmpty() && FPos < FText.size() && FText[FPos] == '=' &&
                               (FPos + 1 >= FText.size() || FText[FPos + 1] != '=');
      if (!IsParameter) {
        if (First && !Name.isEmpty()) {
          // A token68: the rest up to the next comma.
          while (FPos < FText.size() && FText[FPos] != ',') ++FPos;
          First = false;
          continue;
        }
        FPos = Mark;  // the next challenge's scheme
        return;
      }
      ++FPos;
      SkipSpaces();
      const QByteArray Value = FPos < FText.size() && FText[FPos] == '"' ? QuotedString() : Token();
      if (Name.compare("realm", Qt::CaseInsensitive) == 0) aChallenge.Realm = QString::fromUtf8(Value);
      First = false;
    }
  }

  // Only a reference: the text must outlive the reader.
  const QByteArray& FText;
  qsizetype FPos = 0;
};

bool CurlSpeaksNtlm() {
  const curl_version_info_data* Info = curl_version_info(CURLVERSION_NOW);
  return Info && (Info->features & CURL_VERSION_NTLM);
}

}  // namespace

QList<TAuthChallenge> ParseAuthChallenges(const QList<QByteArray>& aHeaderValues) {
  QList<TAuthChallenge> Challenges;
  for (const QByteArray& Value : aHeaderValues) TChallengeReader(Value).ReadAll(Challenges);
  return Challenges;
}

bool ChooseAuthChallenge(const QList<TAuthChallenge>& aChallenges, TAuthChallenge& aChosen) {
  const TAuthScheme Preference[] = {TAuthScheme::asDigest, TAuthScheme::asNTLM, TAuthScheme::asBasic};
  // Preference drives the outer loop, so the server's order only decides between challenges of the
  // same scheme: Basic followed by Digest still gives Digest. Other schemes are passed over, and
  // aChosen stays untouched when nothing fits.
  for (const TAuthScheme Scheme : Preference) {
    if (Scheme == TAuthScheme::asNTLM && !CurlSpeaksNtlm()) continue;
    for (const TAuthChallenge& Challenge : aChallenges) {
      if (Challenge.Scheme == Scheme) {
        aChosen = Challenge;
        return true;
      }
    }
  }
  return false;
}

}  // namespace net
