#include "foundation/uURLProtocols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/win/ProgramOutput.h"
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

// xdg-mime is a small shell script; a desktop that hangs it must not hang a page.
constexpr int kDesktopQueryTimeoutMs = 3000;

// The XDG data folders, the user's first, where desktop entries live.
QStringList DesktopDataDirs() {
  QString Home = qEnvironmentVariable("XDG_DATA_HOME");
  if (Home.isEmpty()) Home = QDir::homePath() + QStringLiteral("/.local/share");
  QString System = qEnvironmentVariable("XDG_DATA_DIRS");
  if (System.isEmpty()) System = QStringLiteral("/usr/local/share:/usr/share");
  return QStringList{Home} + System.split(u':', Qt::SkipEmptyParts);
}

// The program of a desktop entry's Exec line: its first word, unquoted, found on
// the path when it is not absolute; empty when the entry names none.
QString DesktopEntryProgram(const QString& aEntry) {
  for (const QString& Dir : DesktopDataDirs()) {
    QFile File(Dir + QStringLiteral("/applications/") + aEntry);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    bool InMainGroup = false;
    while (!File.atEnd()) {
      const QString Line = QString::fromUtf8(File.readLine()).trimmed();
      if (Line.startsWith(u'[')) InMainGroup = Line == QStringLiteral("[Desktop Entry]");
      if (!InMainGroup || !Line.startsWith(QStringLiteral("Exec="))) continue;
      const QString Command = Line.mid(5).trimmed();
      QString Program;
      if (Command.startsWith(u'"')) {
        const qsizetype End = Command.indexOf(u'"', 1);
        Program = End > 0 ? Command.mid(1, End - 1) : QString();
      } else {
        Program = Command.section(u' ', 0, 0);
      }
      if (Program.isEmpty() || QFileInfo(Program).isAbsolute()) return Program;
      return QStandardPaths::findExecutable(Program);
    }
    return {};
  }
  return {};
}

// Whether the desktop has a handler for the scheme (xdg-mime, run as an argument
// vector); aProgramPath gets its program when its desktop entry names one.
bool GetDesktopSchemeHandler(const QString& aScheme, QString& aProgramPath) {
  QByteArray Output;
  if (!win::ReadProgramOutput(QStringLiteral("xdg-mime"),
                              {QStringLiteral("query"), QStringLiteral("default"),
                               QStringLiteral("x-scheme-handler/") + aScheme.toLower()},
                              kDesktopQueryTimeoutMs, Output))
    return false;
  const QString Entry = QString::fromUtf8(Output).trimmed().section(u'\n', 0, 0);
  // A bare file name of a desktop entry, nothing that could point elsewhere.
  if (!Entry.endsWith(QStringLiteral(".desktop")) || Entry.contains(u'/') || Entry.startsWith(u'.')) return false;
  aProgramPath = DesktopEntryProgram(Entry);
  return true;
}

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
    // Nothing fills the hive's protocols on a Linux desktop: its own associations count then.
    if (!Key.OpenKeyReadOnly(win::HKEY_CLASSES_ROOT, SchemeKey) || !Key.ValueExists(kURLProtocolValue))
      return GetDesktopSchemeHandler(aScheme, aProgramPath);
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

bool IsURLProtocolHandled(const QString& aScheme) {
  if (IsURLProtocolRegistered(aScheme)) return true;
  QString Program;
  return GetURLProtocolCommand(aScheme, Program);
}
