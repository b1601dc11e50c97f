#include "foundation/uProcesses.h"

#include <unistd.h>

#include <QFileInfo>
#include <unordered_map>
#include <vector>

#include "platform/win/Processes.h"

namespace {

// The most processes one call collects; more would mean something else is wrong.
constexpr size_t kMaxCollected = 257;
// Orphans are taken in by the first process of the system.
constexpr quint32 kInitProcessId = 1;

bool HasExeFileName(const win::TProcessEntry& aEntry, const QString& aExeFileName) {
  return !aEntry.ExePath.isEmpty() &&
         QFileInfo(aEntry.ExePath).fileName().compare(aExeFileName, Qt::CaseInsensitive) == 0;
}

// An orphan's parent is gone: it was taken in by the first process, or by a
// process that started after it and so cannot be the one that started it.
bool IsOrphan(const win::TProcessEntry& aEntry, const std::unordered_map<quint32, win::TProcessEntry>& aById) {
  if (aEntry.ParentProcessId == kInitProcessId) return true;
  const auto Parent = aById.find(aEntry.ParentProcessId);
  return Parent == aById.end() || Parent->second.StartTime > aEntry.StartTime;
}

void TerminateAll(const std::vector<quint32>& aProcessIds) {
  for (const quint32 Id : aProcessIds) TerminateProcessById(Id);
}

}  // namespace

quint32 FindProcessByName(const QString& aExeFileName, quint32 aParentId) {
  std::vector<win::TProcessEntry> Entries;
  if (aExeFileName.isEmpty() || !win::ProcessSnapshot(Entries)) return 0;
  for (const win::TProcessEntry& E : Entries) {
    if (HasExeFileName(E, aExeFileName) && (aParentId == 0 || E.ParentProcessId == aParentId)) return E.ProcessId;
  }
  return 0;
}

bool TerminateProcessById(quint32 aProcessId) { return aProcessId != 0 && win::TerminateProcess(aProcessId); }

bool TerminateChildProcessByName(const QString& aExeFileName) {
  return TerminateProcessById(FindProcessByName(aExeFileName, win::GetCurrentProcessId()));
}

bool IsProcessActive(quint32 aProcessId) { return aProcessId == 0 || win::IsProcessRunning(aProcessId); }

bool TerminateOrphanProcesses(const QString& aExeFileName) {
  if (aExeFileName.isEmpty()) return false;
  std::vector<win::TProcessEntry> Entries;
  if (!win::ProcessSnapshot(Entries)) return false;
  std::unordered_map<quint32, win::TProcessEntry> ById;
  for (const win::TProcessEntry& E : Entries) ById.emplace(E.ProcessId, E);
  const quint32 Self = win::GetCurrentProcessId();
  const quint32 OurParent = static_cast<quint32>(getppid());
  const QString OurExe = win::CurrentExePath();
  const quint32 OurUser = getuid();
  std::vector<quint32> Orphans;
  for (const win::TProcessEntry& E : Entries) {
    if (Orphans.size() >= kMaxCollected) break;
    if (E.ProcessId == Self || E.ParentProcessId == Self || E.ProcessId == OurParent) continue;
    if (!HasExeFileName(E, aExeFileName) || E.ExePath != OurExe || E.UserId != OurUser) continue;
    if (IsOrphan(E, ById) && IsProcessActive(E.ProcessId)) Orphans.push_back(E.ProcessId);
  }
  TerminateAll(Orphans);
  return true;
}

bool TerminateChildProcesses(const QString& aExeFileName) {
  std::vector<win::TProcessEntry> Entries;
  if (!win::ProcessSnapshot(Entries)) return false;
  const quint32 Self = win::GetCurrentProcessId();
  std::vector<quint32> Children;
  for (const win::TProcessEntry& E : Entries) {
    if (Children.size() >= kMaxCollected) break;
    if (E.ProcessId == Self || E.ParentProcessId != Self || !HasExeFileName(E, aExeFileName)) continue;
    if (IsProcessActive(E.ProcessId)) Children.push_back(E.ProcessId);
  }
  TerminateAll(Children);
  return true;
}
