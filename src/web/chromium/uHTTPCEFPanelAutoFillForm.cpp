// Reading a login out of submitted form data.
#include <QByteArrayView>

#include "web/chromium/uHTTPCEFPanelAutoFill.h"

namespace {

int HexDigit(char aChar) {
  if (aChar >= '0' && aChar <= '9') return aChar - '0';
  if (aChar >= 'a' && aChar <= 'f') return aChar - 'a' + 10;
  if (aChar >= 'A' && aChar <= 'F') return aChar - 'A' + 10;
  return -1;
}

}  // namespace

int LoginPort(const QUrl& aURL, int aPort) {
  if (aPort > 0) return aPort;
  if (aURL.port() > 0) return aURL.port();
  const QString Scheme = aURL.scheme().toLower();
  if (Scheme == QLatin1String("ftp")) return 21;
  if (Scheme == QLatin1String("http")) return 80;
  if (Scheme == QLatin1String("https")) return 443;
  return 0;
}

QString DecodeFormValue(const QByteArray& aValue) {
  QByteArray Bytes;
  Bytes.reserve(aValue.size());
  for (qsizetype I = 0; I < aValue.size(); ++I) {
    const char C = aValue[I];
    if (C == '+') {
      Bytes += ' ';
    } else if (C == '%' && I + 2 < aValue.size() && HexDigit(aValue[I + 1]) >= 0 && HexDigit(aValue[I + 2]) >= 0) {
      Bytes += static_cast<char>(HexDigit(aValue[I + 1]) * 16 + HexDigit(aValue[I + 2]));
      I += 2;
    } else {
      Bytes += C;
    }
  }
  return QString::fromUtf8(Bytes);
}

bool ParseLoginFormData(const QByteArray& aData, TCEFFormInfo& aInfo) {
  bool UserFound = false;
  bool PasswordFound = false;
  QByteArrayView Rest(aData);
  while (!Rest.isEmpty() && !(UserFound && PasswordFound)) {
    const qsizetype Amp = Rest.indexOf('&');
    const QByteArrayView Piece = (Amp < 0 ? Rest : Rest.first(Amp)).trimmed();
    Rest = Amp < 0 ? QByteArrayView() : Rest.sliced(Amp + 1);
    const qsizetype Eq = Piece.indexOf('=');
    if (Eq < 0) continue;
    const QString Name = DecodeFormValue(Piece.first(Eq).trimmed().toByteArray());
    if (Name.isEmpty()) continue;
    const QByteArray Value = Piece.sliced(Eq + 1).trimmed().toByteArray();
    if (!UserFound && Name.compare(aInfo.Username.name, Qt::CaseInsensitive) == 0) {
      aInfo.Username.value = DecodeFormValue(Value);
      UserFound = true;
    } else if (!PasswordFound && Name.compare(aInfo.Password.name, Qt::CaseInsensitive) == 0) {
      aInfo.Password.value = DecodeFormValue(Value);
      PasswordFound = true;
    }
  }
  return UserFound && PasswordFound;
}
