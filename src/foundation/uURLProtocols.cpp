#include "foundation/uURLProtocols.h"

#include <QFileInfo>

#include "platform/win/Registry.h"

namespace {

// Letters, then letters, digits, "+", "-" and ".": anything else (a backslash
// above all) would name another key than the scheme's.
bool IsSchemeName(const QString& aScheme) {
  if (aScheme.isEmpty()) return false;
  for (qsizetype I = 0; I < aScheme.size(); ++I) {
    const char16_t C = aScheme[I].unicode();
    const bool Letter = (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
    const bool Other = (C >= u'0' && C <= u'9') || C == u'+' || C == u'-' || C == u'.';
    if (!Letter && (I == 0 || !Other)) return false;
  }
  return true;
}

QString TrimBlanks(const QString& aText) {
  qsizetype Start = 0;
  qsizetype End = aText.size();
  while (Start < End && aText[Start].unicode() <= u' ') ++Start;
  while (End > Start && aText[End - 1].unicode() <= u' ') --End;
  return aText.mid(Start, End - Start);
}

// The trimmed default value of a key under the scheme's; false when the key or the
// value is missing.
bool ReadDefaultValue(const QString& aPath, QString& aValue) {
  win::TRegistryKey Key;
  if (!Key.OpenKeyReadOnly(win::HKEY_CLASSES_ROOT, aPath)) return false;
  QString Value;
  if (!Key.ReadString(QString(), Value)) return false;
  aValue = TrimBlanks(Value);
  return true;
}

const QString kURLProtocolValue = QStringLiteral("URL Protocol");

}  // namespace

bool IsURLProtocolRegistered(const QString& aScheme) {
  if (!IsSchemeName(aScheme)) return false;
  win::TRegistryKey Key;
  if (!Key.OpenKeyReadOnly(win::HKEY_CLASSES_ROOT, u'\\' + aScheme)) return false;
  QString Description;
  return Key.ValueExists(kURLProtocolValue) && Key.ReadString(QString(), Description) &&
         TrimBlanks(Description).startsWith(QStringLiteral("URL:"));
}

bool GetURLProtocolCommand(const QString& aScheme, QString& aProgramPath) {
  aProgramPath.clear();
  if (!IsSchemeName(aScheme)) return false;
  const QString SchemeKey = u'\\' + aScheme + u'\\';
  {
    win::TRegistryKey Key;
    if (!Key.OpenKeyReadOnly(win::HKEY_CLASSES_ROOT, SchemeKey) || !Key.ValueExists(kURLProtocolValue)) return false;
  }
  QString Command;
  if (ReadDefaultValue(SchemeKey + QStringLiteral("shell\\open\\command\\"), Command)) {
    QString Program = Command;
    const qsizetype SecondQuote = Command.startsWith(u'"') ? Command.indexOf(u'"', 1) : -1;
    if (SecondQuote > 0) Program = TrimBlanks(Command.mid(1, SecondQuote - 1));
    if (!Program.isEmpty()) {
      aProgramPath = Program;
      if (QFileInfo(Program).isFile()) return true;
    }
  }
  QString DdeCommand;
  return ReadDefaultValue(SchemeKey + QStringLiteral("shell\\open\\ddeexec\\"), DdeCommand) && !DdeCommand.isEmpty();
}
