#include "platform/win/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/win/DamagedFiles.h"
#include "platform/win/LastError.h"
#include "platform/win/RegistryHive.h"
#include "platform/win/SpecialFolders.h"

namespace win {
namespace {

// A settings hive holds a few hundred values; a file far beyond that is not one
// of ours, and reading it whole would only cost memory.
constexpr qint64 kMaxHiveFileSize = 64 * 1024 * 1024;

std::mutex& RootLock() {
  static std::mutex M;
  return M;
}

QString& RootOverride() {
  static QString Folder;
  return Folder;
}

QString HiveFileName(HKEY aRoot) {
  switch (aRoot) {
    case HKEY_CURRENT_USER: return QStringLiteral("user.hive");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("machine.hive");
    case HKEY_CLASSES_ROOT: return QStringLiteral("classes.hive");
    default: return {};
  }
}

enum class THiveLoad { Loaded, Unreadable, Damaged };

// A missing file is an empty hive. A file we may not read is refused; one that is
// there but is no hive (something else in its place, far too large, not
// parsable) is damaged. Neither is ever written over.
THiveLoad LoadHive(const QString& aFile, THive& aHive) {
  aHive = THive{};
  const QFileInfo Info(aFile);
  if (!Info.exists()) return THiveLoad::Loaded;
  // A pipe or device in the hive's place would block the reader or never end.
  if (!Info.isFile()) return THiveLoad::Damaged;
  QFile File(aFile);
  if (!File.open(QIODevice::ReadOnly)) return THiveLoad::Unreadable;
  if (File.size() > kMaxHiveFileSize) return THiveLoad::Damaged;
  const QByteArray Text = File.readAll();  // the size was checked; a hive is replaced, never grown
  if (File.error() != QFileDevice::NoError) return THiveLoad::Unreadable;
  if (Text.size() > kMaxHiveFileSize) return THiveLoad::Damaged;
  return ParseHive(Text, aHive) ? THiveLoad::Loaded : THiveLoad::Damaged;
}

// Under the hive's write lock: the hive, or an empty one when the file was
// damaged and has been moved aside (aKeptAs then names where to).
bool LoadHiveLocked(const QString& aHiveFile, THive& aHive, QString& aKeptAs) {
  switch (LoadHive(aHiveFile, aHive)) {
    case THiveLoad::Loaded: return true;
    case THiveLoad::Damaged:
      if (MoveDamagedFileAside(aHiveFile, aKeptAs)) return true;
      break;
    case THiveLoad::Unreadable: break;
  }
  SetLastError(ERROR_BADDB);
  return false;
}

bool SaveHive(const QString& aFile, const THive& aHive) {
  QSaveFile File(aFile);
  if (!File.open(QIODevice::WriteOnly)) return false;
  // Settings may hold what other users have no business reading.
  File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QByteArray Text = FormatHive(aHive);
  if (File.write(Text) != Text.size()) {
    File.cancelWriting();
    return false;
  }
  return File.commit();
}

bool MakePrivateFolder(const QString& aFolder) {
  const QStringList Parts = QDir::cleanPath(aFolder).split(QLatin1Char('/'));
  QString Path;
  for (qsizetype i = 0; i < Parts.size(); ++i) {
    Path += (i == 0 ? QString() : QStringLiteral("/")) + Parts.at(i);
    if (Path.isEmpty()) continue;
    const QByteArray Native = QFile::encodeName(Path);
    if (::mkdir(Native.constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return QFileInfo(aFolder).isDir();
}

// The per-hive lock every writer holds from reading the hive to renaming the new
// file over it. Readers need none: they only ever see a whole file.
class THiveWriteLock {
 public:
  explicit THiveWriteLock(const QString& aHiveFile) {
    const QByteArray Name = QFile::encodeName(aHiveFile + QStringLiteral(".lock"));
    FFd = ::open(Name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FFd < 0) return;
    int Rc;
    do Rc = ::flock(FFd, LOCK_EX);
    while (Rc != 0 && errno == EINTR);
    if (Rc != 0) {
      ::close(FFd);
      FFd = -1;
    }
  }
  ~THiveWriteLock() {
    if (FFd >= 0) ::close(FFd);  // closing drops the lock
  }
  THiveWriteLock(const THiveWriteLock&) = delete;
  THiveWriteLock& operator=(const THiveWriteLock&) = delete;
  bool Locked() const { return FFd >= 0; }

 private:
  int FFd = -1;
};

// Reads, changes and writes one hive under its lock. aChange answers false (with
// the last error set) to leave the file as it was.
// The hive file of a root in the folder; false, with the last error set, for an
// unknown root or no folder at all (there is nowhere the hive could be).
bool HiveFilePath(const QString& aFolder, HKEY aRoot, QString& aHiveFile) {
  const QString FileName = HiveFileName(aRoot);
  if (FileName.isEmpty()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (aFolder.isEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  aHiveFile = aFolder + QLatin1Char('/') + FileName;
  return true;
}

// Reads, changes and writes one hive under its lock. aChange answers false (with
// the last error set) to leave the file as it was. A damaged hive file found on
// the way is moved aside and named in aKeptAs, whatever the change gave.
template <typename TChange>
bool ModifyHiveLocked(const QString& aFolder, const QString& aHiveFile, TChange&& aChange, QString& aKeptAs) {
  if (!MakePrivateFolder(aFolder)) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  const THiveWriteLock Lock(aHiveFile);
  if (!Lock.Locked()) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  THive Hive;
  if (!LoadHiveLocked(aHiveFile, Hive, aKeptAs)) return false;
  if (!aChange(Hive)) return false;
  if (!SaveHive(aHiveFile, Hive)) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  return true;
}

template <typename TChange>
bool ModifyHive(const QString& aFolder, HKEY aRoot, TChange&& aChange) {
  QString HiveFile;
  if (!HiveFilePath(aFolder, aRoot, HiveFile)) return false;
  QString KeptAs;
  const bool Done = ModifyHiveLocked(aFolder, HiveFile, std::forward<TChange>(aChange), KeptAs);
  // Told with the lock given back: the user may take a while to read it.
  if (!KeptAs.isEmpty()) ReportDamagedFile(HiveFile, KeptAs);
  return Done;
}

// Readers take no lock: they only ever see a whole file. Only a damaged one makes
// a reader take the writers' lock, look again and move it aside.
bool ReadHive(const QString& aFolder, HKEY aRoot, THive& aHive) {
  QString HiveFile;
  if (!HiveFilePath(aFolder, aRoot, HiveFile)) return false;
  switch (LoadHive(HiveFile, aHive)) {
    case THiveLoad::Loaded: return true;
    case THiveLoad::Unreadable: SetLastError(ERROR_BADDB); return false;
    case THiveLoad::Damaged: break;
  }
  QString KeptAs;
  bool Loaded = false;
  {
    const THiveWriteLock Lock(HiveFile);
    Loaded = Lock.Locked() && LoadHiveLocked(HiveFile, aHive, KeptAs);
    if (!Lock.Locked()) SetLastError(ERROR_BADDB);
  }
  if (!KeptAs.isEmpty()) ReportDamagedFile(HiveFile, KeptAs);
  return Loaded;
}

QByteArray TextData(const QString& aText) {
  QByteArray Data(static_cast<qsizetype>((aText.size() + 1) * 2), '\0');
  for (qsizetype i = 0; i < aText.size(); ++i)
    qToLittleEndian<quint16>(aText.at(i).unicode(), Data.data() + i * 2);
  return Data;
}

QString TextFromData(const QByteArray& aData) {
  QString Text;
  for (qsizetype i = 0; i + 1 < aData.size(); i += 2) {
    const quint16 Unit = qFromLittleEndian<quint16>(aData.constData() + i);
    if (Unit == 0) break;
    Text.append(QChar(Unit));
  }
  return Text;
}

}  // namespace

void SetRegistryRoot(const QString& aFolder) {
  const std::lock_guard<std::mutex> Guard(RootLock());
  RootOverride() = aFolder;
}

QString RegistryRoot() {
  {
    const std::lock_guard<std::mutex> Guard(RootLock());
    if (!RootOverride().isEmpty()) return RootOverride();
  }
  const QString Config = XdgConfigHome();
  return Config.isEmpty() ? QString() : Config + QStringLiteral("/Quillmere/registry");
}

bool RegKeyExists(HKEY aRoot, const QString& aPath) {
  QString Path;
  THive Hive;
  if (!NormalisePath(aPath, Path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (!ReadHive(RegistryRoot(), aRoot, Hive)) return false;
  if (Path.isEmpty() || FindKey(Hive, Path)) return true;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return false;
}

bool RegDeleteKey(HKEY aRoot, const QString& aPath) {
  QString Path;
  if (!NormalisePath(aPath, Path) || Path.isEmpty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return ModifyHive(RegistryRoot(), aRoot, [&Path](THive& Hive) {
    if (!FindKey(Hive, Path)) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return false;
    }
    std::erase_if(Hive.Keys,
                  [&Path](const THiveKey& Key) { return SameName(Key.Path, Path) || IsSubKeyOf(Key.Path, Path); });
    return true;
  });
}

struct TRegistryKey::TImpl {
  // A write or a deletion (Deleted) waiting for the close.
  struct TChange {
    THiveValue Value;
    bool Deleted = false;
  };

  HKEY Root = 0;
  QString Folder;
  QString Path;
  bool ReadOnly = true;
  std::vector<THiveValue> Values;
  QStringList SubKeys;
  std::vector<TChange> Changes;

  bool Write(const QString& aName, DWORD aType, const QByteArray& aData) {
    if (ReadOnly) {
      SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
    if (THiveValue* Existing = FindValue(Values, aName)) {
      Existing->Type = aType;
      Existing->Data = aData;
    } else {
      Values.push_back(THiveValue{aName, aType, aData});
    }
    Changes.push_back(TChange{THiveValue{aName, aType, aData}, false});
    return true;
  }
};

TRegistryKey::TRegistryKey() = default;

TRegistryKey::~TRegistryKey() { CloseKey(); }

bool TRegistryKey::OpenKey(HKEY aRoot, const QString& aPath, bool aCanCreate) {
  CloseKey();
  QString Path;
  if (!NormalisePath(aPath, Path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const QString Folder = RegistryRoot();
  THive Hive;
  if (!ReadHive(Folder, aRoot, Hive)) return false;
  if (aCanCreate && !Path.isEmpty() && !FindKey(Hive, Path)) {
    // Creation writes the hive at once; the copy is taken under the same lock.
    const bool Created = ModifyHive(Folder, aRoot, [&](THive& Current) {
      EnsureKey(Current, Path);
      Hive = Current;
      return true;
    });
    if (!Created) return false;
  }
  const THiveKey* Key = FindKey(Hive, Path);
  if (!Key && !Path.isEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  auto Impl = std::make_unique<TImpl>();
  Impl->Root = aRoot;
  Impl->Folder = Folder;
  Impl->Path = Path;
  Impl->ReadOnly = false;
  if (Key) Impl->Values = Key->Values;
  Impl->SubKeys = DirectSubKeyNames(Hive, Path);
  FImpl = std::move(Impl);
  return true;
}

bool TRegistryKey::OpenKeyReadOnly(HKEY aRoot, const QString& aPath) {
  if (!OpenKey(aRoot, aPath, false)) return false;
  FImpl->ReadOnly = true;
  return true;
}

bool TRegistryKey::CloseKey() {
  if (!FImpl) return false;
  const std::unique_ptr<TImpl> Impl = std::move(FImpl);
  if (Impl->Changes.empty()) return true;
  return ModifyHive(Impl->Folder, Impl->Root, [&Impl](THive& Hive) {
    THiveKey* Key = Impl->Path.isEmpty() ? &EnsureKey(Hive, QString()) : FindKey(Hive, Impl->Path);
    if (!Key) {
      // Deleted by someone else while we had it open: as on Windows, the writes
      // to a deleted key go nowhere.
      SetLastError(ERROR_FILE_NOT_FOUND);
      return false;
    }
    for (const TImpl::TChange& Change : Impl->Changes) {
      if (Change.Deleted) {
        std::erase_if(Key->Values, [&Change](const THiveValue& V) { return SameName(V.Name, Change.Value.Name); });
      } else if (THiveValue* Existing = FindValue(Key->Values, Change.Value.Name)) {
        Existing->Type = Change.Value.Type;
        Existing->Data = Change.Value.Data;
      } else {
        Key->Values.push_back(Change.Value);
      }
    }
    return true;
  });
}

bool TRegistryKey::IsOpen() const { return FImpl != nullptr; }
bool TRegistryKey::IsReadOnly() const { return FImpl && FImpl->ReadOnly; }
QString TRegistryKey::CurrentPath() const { return FImpl ? FImpl->Path : QString(); }

bool TRegistryKey::ReadValue(const QString& aName, DWORD& aType, QByteArray& aData) const {
  const THiveValue* Value = FImpl ? FindValue(FImpl->Values, aName) : nullptr;
  if (!Value) {
    SetLastError(FImpl ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_HANDLE);
    return false;
  }
  aType = Value->Type;
  aData = Value->Data;
  return true;
}

bool TRegistryKey::ValueExists(const QString& aName) const {
  return FImpl && FindValue(FImpl->Values, aName) != nullptr;
}

DWORD TRegistryKey::GetDataType(const QString& aName) const {
  DWORD Type = REG_NONE;
  QByteArray Data;
  return ReadValue(aName, Type, Data) ? Type : REG_NONE;
}

int TRegistryKey::GetDataSize(const QString& aName) const {
  DWORD Type = REG_NONE;
  QByteArray Data;
  return ReadValue(aName, Type, Data) ? static_cast<int>(Data.size()) : -1;
}

bool TRegistryKey::ReadString(const QString& aName, QString& aValue) const {
  DWORD Type = REG_NONE;
  QByteArray Data;
  if (!ReadValue(aName, Type, Data)) return false;
  if (Type != REG_SZ && Type != REG_EXPAND_SZ) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  aValue = TextFromData(Data);
  return true;
}

bool TRegistryKey::ReadDWord(const QString& aName, DWORD& aValue) const {
  DWORD Type = REG_NONE;
  QByteArray Data;
  if (!ReadValue(aName, Type, Data)) return false;
  if (Type != REG_DWORD || Data.size() != 4) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  aValue = qFromLittleEndian<quint32>(Data.constData());
  return true;
}

bool TRegistryKey::ReadInteger(const QString& aName, qint32& aValue) const {
  DWORD Value = 0;
  if (!ReadDWord(aName, Value)) return false;
  aValue = static_cast<qint32>(Value);
  return true;
}

bool TRegistryKey::ReadBinaryData(const QString& aName, QByteArray& aData) const {
  DWORD Type = REG_NONE;
  return ReadValue(aName, Type, aData);
}

bool TRegistryKey::WriteValue(const QString& aName, DWORD aType, const QByteArray& aData) {
  if (!FImpl) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return FImpl->Write(aName, aType, aData);
}

bool TRegistryKey::WriteString(const QString& aName, const QString& aValue) {
  return WriteValue(aName, REG_SZ, TextData(aValue));
}

bool TRegistryKey::WriteExpandString(const QString& aName, const QString& aValue) {
  return WriteValue(aName, REG_EXPAND_SZ, TextData(aValue));
}

bool TRegistryKey::WriteDWord(const QString& aName, DWORD aValue) {
  QByteArray Data(4, '\0');
  qToLittleEndian<quint32>(aValue, Data.data());
  return WriteValue(aName, REG_DWORD, Data);
}

bool TRegistryKey::WriteInteger(const QString& aName, qint32 aValue) {
  return WriteDWord(aName, static_cast<DWORD>(aValue));
}

bool TRegistryKey::WriteBinaryData(const QString& aName, const QByteArray& aData) {
  return WriteValue(aName, REG_BINARY, aData);
}

bool TRegistryKey::DeleteValue(const QString& aName) {
  if (!FImpl) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (FImpl->ReadOnly) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if (!FindValue(FImpl->Values, aName)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  std::erase_if(FImpl->Values, [&aName](const THiveValue& V) { return SameName(V.Name, aName); });
  FImpl->Changes.push_back(TImpl::TChange{THiveValue{aName, REG_NONE, {}}, true});
  return true;
}

QStringList TRegistryKey::GetKeyNames() const { return FImpl ? FImpl->SubKeys : QStringList(); }

QStringList TRegistryKey::GetValueNames() const {
  QStringList Names;
  if (FImpl)
    for (const THiveValue& Value : FImpl->Values) Names.append(Value.Name);
  return Names;
}

bool TRegistryKey::HasSubKeys() const { return FImpl && !FImpl->SubKeys.isEmpty(); }

}  // namespace win
