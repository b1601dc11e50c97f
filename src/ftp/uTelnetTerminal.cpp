/*
 * Turns received text into terminal lines, limits how many are kept and reads telnet addresses. It
 * holds no state between calls: the caller's last line carries unfinished text into the next
 * block.
 */
#include "ftp/uTelnetTerminal.h"

#include "foundation/uURI.h"

namespace {

// The scheme list's number of "telnet".
constexpr int kDefaultTelnetPort = 23;

void AppendPrintable(QString& aLine, const QString& aText, qsizetype aFrom, qsizetype aTo) {
  // Codes below 32 are dropped, which also removes a lone CR or LF.
  for (qsizetype I = aFrom; I < aTo; ++I)
    if (aText[I].unicode() >= 32) aLine.append(aText[I]);
}

}  // namespace

void AppendTelnetData(QStringList& aLines, const QString& aText) {
  if (aLines.isEmpty()) aLines.append(QString());
  const qsizetype Length = aText.size();
  qsizetype P = 0;
  while (P < Length) {
    qsizetype Break = -1;
    // Stopping one short of the end keeps I + 1 in range. For "ab\r\ncd" Break is 2, "ab" joins
    // the last line and P moves to 4.
    for (qsizetype I = P; I + 1 < Length; ++I) {
      if (aText[I] == QLatin1Char('\r') && aText[I + 1] == QLatin1Char('\n')) {
        Break = I;
        break;
      }
    }
    if (Break < 0) {
      AppendPrintable(aLines.last(), aText, P, Length);
      P = Length;
    } else {
      AppendPrintable(aLines.last(), aText, P, Break);
      aLines.append(QString());
      P = Break + 2;
    }
  }
}

bool TrimTelnetLines(QStringList& aLines, int aCacheSize) {
  if (aCacheSize <= 0 || aLines.size() <= aCacheSize) return false;
  // With 1005 lines and a cache of 1000, the first 5 go.
  aLines.remove(0, aLines.size() - aCacheSize);
  return true;
}

bool ParseTelnetAddress(const QString& aText, TTelnetServerInfo& aInfo) {
  if (aText.isEmpty()) return false;
  TURI Address;
  Address.SetURI(aText);
  if (Address.Scheme() != kSchemeTelnet || Address.Host().isEmpty()) return false;
  const int Port = Address.Port();
  aInfo.Address = Address.Host();
  aInfo.Port = Port > 0 ? Port : kDefaultTelnetPort;
  return true;
}
