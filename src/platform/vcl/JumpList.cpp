/*
 * Turns a task list into the text of a desktop entry and publishes it through a replaceable
 * writer. Each change to the tasks may queue one deferred update, which hands the whole list to
 * the installed writer or, when none is set, to the file writer. Text passes two layers of
 * escaping on its way into an Exec key: argument quoting first, then the escaping of entry values.
 */
#include "platform/vcl/JumpList.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr const char* kEntryFileName = "quillmere.desktop";
constexpr const char* kProgramName = "Quillmere";

TJumpListWriter& Writer() {
  // Starts as an empty function, which UpdateList takes as the sign to write the desktop entry.
  static TJumpListWriter Installed;
  return Installed;
}

bool WriteDesktopEntry(const QString&, const std::vector<TJumpListTask>& aTasks) {
  const QString Path = DesktopEntryPath();
  if (Path.isEmpty() || !QDir().mkpath(QFileInfo(Path).absolutePath())) return false;
  const QByteArray Text = DesktopEntryText(aTasks).toUtf8();
  QFile Old(Path);
  // An unchanged file counts as success and is left alone. Otherwise QSaveFile replaces it only on
  // commit, so a failed write keeps the old entry.
  if (Old.open(QIODevice::ReadOnly) && Old.readAll() == Text) return true;
  QSaveFile File(Path);
  return File.open(QIODevice::WriteOnly) && File.write(Text) == Text.size() && File.commit();
}

// The reserved characters of an Exec argument, which quoting protects.
bool NeedsQuoting(const QString& aArgument) {
  static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  // Without quotes an empty argument would vanish from the line.
  if (aArgument.isEmpty()) return true;
  for (const QChar C : aArgument)
    if (kReserved.contains(C)) return true;
  return false;
}

QString QuoteArgument(const QString& aArgument) {
  QString Field = aArgument;
  // A single % starts a field code in an Exec line, so it is doubled whether or not quotes follow:
  // 50% becomes 50%%, and "a $b" becomes "a \$b" inside its quotes.
  Field.replace(QLatin1Char('%'), QStringLiteral("%%"));
  if (!NeedsQuoting(aArgument)) return Field;
  QString Quoted = QStringLiteral("\"");
  for (const QChar C : Field) {
    if (C == QLatin1Char('"') || C == QLatin1Char('`') || C == QLatin1Char('$') || C == QLatin1Char('\\'))
      Quoted += QLatin1Char('\\');
    Quoted += C;
  }
  return Quoted + QLatin1Char('"');
}

// The action names: letters, digits and "-" only.
QString ActionName(const TJumpListTask& aTask, std::size_t aIndex) {
  QString Name;
  for (const QChar C : aTask.Arguments)
    if ((C >= QLatin1Char('a') && C <= QLatin1Char('z')) || (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) ||
        (C >= QLatin1Char('0') && C <= QLatin1Char('9')))
      Name += C;
  // The position keeps names unique even for equal arguments: "-mail" in the first task gives
  // task1-mail, and arguments without letters or digits give task1-run.
  return QStringLiteral("task%1-%2").arg(aIndex + 1).arg(Name.isEmpty() ? QStringLiteral("run") : Name);
}

}  // namespace

void SetJumpListWriter(TJumpListWriter aWriter) { Writer() = std::move(aWriter); }

QString DesktopEntryPath() {
  const QString Folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  return Folder.isEmpty() ? QString() : Folder + QLatin1Char('/') + QLatin1String(kEntryFileName);
}

// Works one character at a time, so backslashes it adds are not escaped again. A quoted \$ from an
// Exec line leaves here as \\$, which a reader undoes in reverse order.
QString EscapeDesktopValue(const QString& aValue) {
  QString Escaped;
  for (const QChar C : aValue) {
    switch (C.unicode()) {
      case '\\': Escaped += QStringLiteral("\\\\"); break;
      case '\n': Escaped += QStringLiteral("\\n"); break;
      case '\t': Escaped += QStringLiteral("\\t"); break;
      case '\r': Escaped += QStringLiteral("\\r"); break;
      default: Escaped += C;
    }
  }
  // A leading space would be dropped by readers.
  if (Escaped.startsWith(QLatin1Char(' '))) Escaped.replace(0, 1, QStringLiteral("\\s"));
  return Escaped;
}

QString DesktopExecLine(const QString& aPath, const QString& aArguments) {
  QString Line = QuoteArgument(aPath);
  // Splits at spaces and drops empty pieces, so two spaces in a row add no argument.
  const QStringList Arguments = aArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& Argument : Arguments) Line += QLatin1Char(' ') + QuoteArgument(Argument);
  return Line;
}

QString DesktopEntryText(const std::vector<TJumpListTask>& aTasks) {
  // The main entry starts the first task's program without arguments; each action below uses its
  // own task's path.
  QString Program = aTasks.empty() ? QString() : aTasks.front().Path;
  QString Text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.4\n");
  Text += QStringLiteral("Name=%1\n").arg(QLatin1String(kProgramName));
  Text += QStringLiteral("GenericName=Internet suite\n");
  if (!Program.isEmpty()) Text += QStringLiteral("Exec=%1\n").arg(EscapeDesktopValue(DesktopExecLine(Program, {})));
  Text += QStringLiteral("Terminal=false\nCategories=Network;WebBrowser;Email;\n");
  if (!aTasks.empty()) {
    QStringList Names;
    // The names are built once because the Actions list and the group headings must match exactly.
    for (std::size_t I = 0; I < aTasks.size(); ++I) Names << ActionName(aTasks[I], I);
    Text += QStringLiteral("Actions=%1;\n").arg(Names.join(QLatin1Char(';')));
    for (std::size_t I = 0; I < aTasks.size(); ++I) {
      const TJumpListTask& Task = aTasks[I];
      Text += QStringLiteral("\n[Desktop Action %1]\n").arg(Names[static_cast<qsizetype>(I)]);
      Text += QStringLiteral("Name=%1\n").arg(EscapeDesktopValue(Task.Title));
      Text += QStringLiteral("Exec=%1\n").arg(EscapeDesktopValue(DesktopExecLine(Task.Path, Task.Arguments)));
      if (!Task.IconPath.isEmpty()) Text += QStringLiteral("Icon=%1\n").arg(EscapeDesktopValue(Task.IconPath));
    }
  }
  return Text;
}

TJumpList::TJumpList(TComponent* AOwner) : TComponent(AOwner) {}

// A queued update holds its own share of the flag and so can still read it after the list is gone.
TJumpList::~TJumpList() { *FAlive = false; }

void TJumpList::ClearTasks() {
  FTasks.clear();
  Changed();
}

void TJumpList::AddTask(const TJumpListTask& aTask) {
  FTasks.push_back(aTask);
  Changed();
}

void TJumpList::Changed() {
  // One queued update covers later changes too, because it reads the tasks when it runs.
  if (!FAutoRefresh || FPending) return;
  FPending = true;
  QTimer::singleShot(0, [this, Alive = FAlive] {
    if (!*Alive) return;
    // Cleared before publishing, so a change made during the update can queue another.
    FPending = false;
    UpdateList();
  });
}

bool TJumpList::UpdateList() {
  if (!FEnabled) return false;
  const TJumpListWriter& Installed = Writer();
  return Installed ? Installed(FApplicationID, FTasks) : WriteDesktopEntry(FApplicationID, FTasks);
}
