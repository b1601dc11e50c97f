#include "foundation/uProcesses.h"

#include <unistd.h>

#include <QFileInfo>
#include <QList>
#include <optional>
#include <vector>

#include "foundation/uProcessType.h"
#include "platform/win/Processes.h"

namespace {

// The most processes one call collects; more would mean something else is wrong.
constexpr size_t kMaxCollected = 257;

bool HasExeFileName(const win::TProcessEntry& aEntry, const QString& aExeFileName) {
  return !aEntry.ExePath.isEmpty() &&
         QFileInfo(aEntry.ExePath).fileName().compare(aExeFileName, Qt::CaseInsensitive) == 0;
}

// The switch counts only with a process type after it, and never as the
// program; the same classifier the start-up takes its path by.
bool HasProcessTypeSwitch(const QList<QByteArray>& aArguments) {
  QStringList Parameters;
  for (qsizetype I = 1; I < aArguments.size(); ++I) Parameters << QString::fromLocal8Bit(aArguments.at(I));
  return IsChromiumSubProcess(Parameters);
}

bool IsEngineSubProcess(quint32 aProcessId) {
  QList<QByteArray> Arguments;
  return win::ProcessCommandLine(aProcessId, Arguments) && HasProcessTypeSwitch(Arguments);
}

QByteArray RunMarkerOf(const win::TProcessEntry& aEntry) {
  return QByteArray::number(aEntry.ProcessId) + ':' + QByteArray::number(aEntry.StartTime);
}

// Whether the run a marker names still goes on. A marker that cannot be read says
// nothing about its run, which then counts as going on.
bool RunGoesOn(const QByteArray& aMarker) {
  const QList<QByteArray> Fields = aMarker.split(':');
  bool IdOk = false;
  bool StartOk = false;
  const quint32 Id = Fields.value(0).toUInt(&IdOk);
  const quint64 Start = Fields.value(1).toULongLong(&StartOk);
  if (Fields.size() != 2 || !IdOk || !StartOk) return true;
  win::TProcessEntry Main;
  // The id alone may have been given to a new process since; the start time may not.
  return win::ProcessInfo(Id, Main) && Main.StartTime == Start;
}

// An orphan is an engine sub-process whose run has ended. Its parent says nothing:
// whoever adopted it may well still run, and a main instance started detached has
// lost its parent too.
bool IsOrphanedSubProcess(const win::TProcessEntry& aEntry) {
  if (!IsEngineSubProcess(aEntry.ProcessId)) return false;
  QByteArray Marker;
  return win::ProcessEnvironmentValue(aEntry.ProcessId, kRunMarkerVariable, Marker) && !RunGoesOn(Marker);
}

void TerminateAll(const std::vector<win::TProcessEntry>& aEntries) {
  for (const win::TProcessEntry& E : aEntries) static_cast<void>(win::TerminateProcess(E));
}

std::optional<win::TProcessEntry> FindProcessEntry(const QString& aExeFileName, quint32 aParentId) {
  std::vector<win::TProcessEntry> Entries;
  if (aExeFileName.isEmpty() || !win::ProcessSnapshot(Entries)) return std::nullopt;
  for (const win::TProcessEntry& E : Entries) {
    if (HasExeFileName(E, aExeFileName) && (aParentId == 0 || E.ParentProcessId == aParentId)) return E;
  }
  return std::nullopt;
}

}  // namespace

void MarkThisRun() {
  const quint32 Self = win::GetCurrentProcessId();
  win::TProcessEntry Entry;
  if (IsEngineSubProcess(Self) || !win::ProcessInfo(Self, Entry)) return;
  qputenv(kRunMarkerVariable, RunMarkerOf(Entry));
}

quint32 FindProcessByName(const QString& aExeFileName, quint32 aParentId) {
  const std::optional<win::TProcessEntry> Found = FindProcessEntry(aExeFileName, aParentId);
  return Found ? Found->ProcessId : 0;
}

bool TerminateProcessById(quint32 aProcessId) { return aProcessId != 0 && win::TerminateProcess(aProcessId); }

bool TerminateChildProcessByName(const QString& aExeFileName) {
  const std::optional<win::TProcessEntry> Child = FindProcessEntry(aExeFileName, win::GetCurrentProcessId());
  return Child && win::TerminateProcess(*Child);
}

bool IsProcessActive(quint32 aProcessId) { return aProcessId == 0 || win::IsProcessRunning(aProcessId); }

bool TerminateOrphanProcesses(const QString& aExeFileName) {
  if (aExeFileName.isEmpty()) return false;
  std::vector<win::TProcessEntry> Entries;
  if (!win::ProcessSnapshot(Entries)) return false;
  const quint32 Self = win::GetCurrentProcessId();
  const QString OurExe = win::CurrentExePath();
  const quint32 OurUser = getuid();
  std::vector<win::TProcessEntry> Orphans;
  for (const win::TProcessEntry& E : Entries) {
    if (Orphans.size() >= kMaxCollected) break;
    if (E.ProcessId == Self || E.ParentProcessId == Self) continue;
    if (!HasExeFileName(E, aExeFileName) || E.ExePath != OurExe || E.UserId != OurUser) continue;
    if (IsOrphanedSubProcess(E) && IsProcessActive(E.ProcessId)) Orphans.push_back(E);
  }
  TerminateAll(Orphans);
  return true;
}

bool TerminateChildProcesses(const QString& aExeFileName) {
  std::vector<win::TProcessEntry> Entries;
  if (!win::ProcessSnapshot(Entries)) return false;
  const quint32 Self = win::GetCurrentProcessId();
  std::vector<win::TProcessEntry> Children;
  for (const win::TProcessEntry& E : Entries) {
    if (Children.size() >= kMaxCollected) break;
    if (E.ProcessId == Self || E.ParentProcessId != Self || !HasExeFileName(E, aExeFileName)) continue;
    if (IsProcessActive(E.ProcessId)) Children.push_back(E);
  }
  TerminateAll(Children);
  return true;
}
