#include "platform/win/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/win/LastError.h"
#include "platform/win/SpecialFolders.h"

namespace win {
namespace {

// A settings hive holds a few hundred values; a file far beyond that is not one
// of ours, and reading it whole would only cost memory.
constexpr qint64 kMaxHiveFileSize = 64 * 1024 * 1024;
// Windows refuses longer key names; keeping its limit keeps hives portable.
constexpr int kMaxKeyNameLength = 255;
const QString kFormatName = QStringLiteral("Quillmere registry hive");
constexpr int kFormatVersion = 1;

struct TValue {
  QString Name;
  DWORD Type = REG_NONE;
  QByteArray Data;
};

struct TKey {
  QString Path;  // normalised; "" is the root key
  std::vector<TValue> Values;
};

// Keys in the order they were created; every key's parents are present too.
struct THive {
  std::vector<TKey> Keys;
};

bool SameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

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

// "\Software\Quillmere\" and "Software\Quillmere" name the same key; an empty
// segment inside a path or an over-long name makes the path unusable.
bool NormalisePath(const QString& aPath, QString& aResult) {
  QStringList Segments = aPath.split(QLatin1Char('\\'));
  while (!Segments.isEmpty() && Segments.first().isEmpty()) Segments.removeFirst();
  while (!Segments.isEmpty() && Segments.last().isEmpty()) Segments.removeLast();
  for (const QString& Segment : Segments)
    if (Segment.isEmpty() || Segment.size() > kMaxKeyNameLength) return false;
  aResult = Segments.join(QLatin1Char('\\'));
  return true;
}

QString ParentPath(const QString& aPath) {
  const qsizetype Pos = aPath.lastIndexOf(QLatin1Char('\\'));
  return Pos < 0 ? QString() : aPath.left(Pos);
}

TKey* FindKey(THive& aHive, const QString& aPath) {
  for (TKey& Key : aHive.Keys)
    if (SameName(Key.Path, aPath)) return &Key;
  return nullptr;
}

// The key and any missing parents, created in order from the root down.
TKey& EnsureKey(THive& aHive, const QString& aPath) {
  if (TKey* Key = FindKey(aHive, aPath)) return *Key;
  if (!aPath.isEmpty()) EnsureKey(aHive, ParentPath(aPath));
  aHive.Keys.push_back(TKey{aPath, {}});
  return aHive.Keys.back();
}

bool IsSubKeyOf(const QString& aPath, const QString& aParent) {
  if (aParent.isEmpty()) return !aPath.isEmpty();
  return aPath.size() > aParent.size() + 1 && aPath.at(aParent.size()) == QLatin1Char('\\') &&
         SameName(aPath.left(aParent.size()), aParent);
}

QStringList DirectSubKeyNames(const THive& aHive, const QString& aParent) {
  QStringList Names;
  for (const TKey& Key : aHive.Keys) {
    if (!IsSubKeyOf(Key.Path, aParent)) continue;
    const QString Rest = aParent.isEmpty() ? Key.Path : Key.Path.mid(aParent.size() + 1);
    if (!Rest.contains(QLatin1Char('\\'))) Names.append(Rest);
  }
  return Names;
}

TValue* FindValue(std::vector<TValue>& aValues, const QString& aName) {
  for (TValue& Value : aValues)
    if (SameName(Value.Name, aName)) return &Value;
  return nullptr;
}

bool ParseValue(const QJsonValue& aJson, TValue& aValue) {
  if (!aJson.isObject()) return false;
  const QJsonObject Obj = aJson.toObject();
  const QJsonValue Name = Obj.value(QStringLiteral("name"));
  const QJsonValue Type = Obj.value(QStringLiteral("type"));
  const QJsonValue Data = Obj.value(QStringLiteral("data"));
  if (!Name.isString() || !Type.isDouble() || !Data.isString()) return false;
  const double TypeNumber = Type.toDouble();
  if (TypeNumber < 0 || TypeNumber > 0xFFFFFFFFu || TypeNumber != static_cast<double>(static_cast<qint64>(TypeNumber)))
    return false;
  const auto Decoded =
      QByteArray::fromBase64Encoding(Data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!Decoded) return false;
  aValue.Name = Name.toString();
  aValue.Type = static_cast<DWORD>(TypeNumber);
  aValue.Data = *Decoded;
  return true;
}

bool ParseHive(const QByteArray& aText, THive& aHive) {
  QJsonParseError Error{};
  const QJsonDocument Doc = QJsonDocument::fromJson(aText, &Error);
  if (Error.error != QJsonParseError::NoError || !Doc.isObject()) return false;
  const QJsonObject Top = Doc.object();
  if (Top.value(QStringLiteral("format")).toString() != kFormatName) return false;
  if (Top.value(QStringLiteral("version")).toInt(-1) != kFormatVersion) return false;
  const QJsonValue Keys = Top.value(QStringLiteral("keys"));
  if (!Keys.isArray()) return false;
  THive Result;
  QSet<QString> Listed;
  for (const QJsonValue& KeyJson : Keys.toArray()) {
    if (!KeyJson.isObject()) return false;
    const QJsonObject KeyObj = KeyJson.toObject();
    const QJsonValue PathJson = KeyObj.value(QStringLiteral("path"));
    const QJsonValue ValuesJson = KeyObj.value(QStringLiteral("values"));
    QString Path;
    if (!PathJson.isString() || !ValuesJson.isArray() || !NormalisePath(PathJson.toString(), Path)) return false;
    if (Listed.contains(Path.toCaseFolded())) return false;
    Listed.insert(Path.toCaseFolded());
    TKey& Key = EnsureKey(Result, Path);
    for (const QJsonValue& ValueJson : ValuesJson.toArray()) {
      TValue Value;
      if (!ParseValue(ValueJson, Value) || FindValue(Key.Values, Value.Name)) return false;
      Key.Values.push_back(std::move(Value));
    }
  }
  aHive = std::move(Result);
  return true;
}

QByteArray FormatHive(const THive& aHive) {
  QJsonArray Keys;
  for (const TKey& Key : aHive.Keys) {
    QJsonArray Values;
    for (const TValue& Value : Key.Values) {
      Values.append(QJsonObject{{QStringLiteral("name"), Value.Name},
                                {QStringLiteral("type"), static_cast<double>(Value.Type)},
                                {QStringLiteral("data"), QString::fromLatin1(Value.Data.toBase64())}});
    }
    Keys.append(QJsonObject{{QStringLiteral("path"), Key.Path}, {QStringLiteral("values"), Values}});
  }
  const QJsonObject Top{{QStringLiteral("format"), kFormatName},
                        {QStringLiteral("version"), kFormatVersion},
                        {QStringLiteral("keys"), Keys}};
  return QJsonDocument(Top).toJson(QJsonDocument::Indented);
}

// A missing file is an empty hive; an unreadable or unparsable one is refused, so
// that no writer replaces a file it did not understand.
bool LoadHive(const QString& aFile, THive& aHive) {
  aHive = THive{};
  QFile File(aFile);
  if (!File.exists()) return true;
  // A pipe or device in the hive's place would block the reader or never end.
  if (!QFileInfo(aFile).isFile()) return false;
  if (!File.open(QIODevice::ReadOnly) || File.size() > kMaxHiveFileSize) return false;
  const QByteArray Text = File.readAll();  // the size was checked; a hive is replaced, never grown
  if (Text.size() > kMaxHiveFileSize) return false;
  return ParseHive(Text, aHive);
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
template <typename TChange>
bool ModifyHive(const QString& aFolder, HKEY aRoot, TChange&& aChange) {
  const QString FileName = HiveFileName(aRoot);
  if (FileName.isEmpty()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // No home folder at all: there is nowhere the hive could be.
  if (aFolder.isEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  if (!MakePrivateFolder(aFolder)) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  const QString HiveFile = aFolder + QLatin1Char('/') + FileName;
  const THiveWriteLock Lock(HiveFile);
  if (!Lock.Locked()) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  THive Hive;
  if (!LoadHive(HiveFile, Hive)) {
    SetLastError(ERROR_BADDB);
    return false;
  }
  if (!aChange(Hive)) return false;
  if (!SaveHive(HiveFile, Hive)) {
    SetLastError(ERROR_CANTWRITE);
    return false;
  }
  return true;
}

bool ReadHive(const QString& aFolder, HKEY aRoot, THive& aHive) {
  const QString FileName = HiveFileName(aRoot);
  if (FileName.isEmpty()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // No home folder at all: there is nowhere the hive could be.
  if (aFolder.isEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  if (!LoadHive(aFolder + QLatin1Char('/') + FileName, aHive)) {
    SetLastError(ERROR_BADDB);
    return false;
  }
  return true;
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
                  [&Path](const TKey& Key) { return SameName(Key.Path, Path) || IsSubKeyOf(Key.Path, Path); });
    return true;
  });
}

struct TRegistryKey::TImpl {
  // A write or a deletion (Deleted) waiting for the close.
  struct TChange {
    TValue Value;
    bool Deleted = false;
  };

  HKEY Root = 0;
  QString Folder;
  QString Path;
  bool ReadOnly = true;
  std::vector<TValue> Values;
  QStringList SubKeys;
  std::vector<TChange> Changes;

  bool Write(const QString& aName, DWORD aType, const QByteArray& aData) {
    if (ReadOnly) {
      SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
    if (TValue* Existing = FindValue(Values, aName)) {
      Existing->Type = aType;
      Existing->Data = aData;
    } else {
      Values.push_back(TValue{aName, aType, aData});
    }
    Changes.push_back(TChange{TValue{aName, aType, aData}, false});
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
  const TKey* Key = FindKey(Hive, Path);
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
    TKey* Key = Impl->Path.isEmpty() ? &EnsureKey(Hive, QString()) : FindKey(Hive, Impl->Path);
    if (!Key) {
      // Deleted by someone else while we had it open: as on Windows, the writes
      // to a deleted key go nowhere.
      SetLastError(ERROR_FILE_NOT_FOUND);
      return false;
    }
    for (const TImpl::TChange& Change : Impl->Changes) {
      if (Change.Deleted) {
        std::erase_if(Key->Values, [&Change](const TValue& V) { return SameName(V.Name, Change.Value.Name); });
      } else if (TValue* Existing = FindValue(Key->Values, Change.Value.Name)) {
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
  const TValue* Value = FImpl ? FindValue(FImpl->Values, aName) : nullptr;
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
  std::erase_if(FImpl->Values, [&aName](const TValue& V) { return SameName(V.Name, aName); });
  FImpl->Changes.push_back(TImpl::TChange{TValue{aName, REG_NONE, {}}, true});
  return true;
}

QStringList TRegistryKey::GetKeyNames() const { return FImpl ? FImpl->SubKeys : QStringList(); }

QStringList TRegistryKey::GetValueNames() const {
  QStringList Names;
  if (FImpl)
    for (const TValue& Value : FImpl->Values) Names.append(Value.Name);
  return Names;
}

bool TRegistryKey::HasSubKeys() const { return FImpl && !FImpl->SubKeys.isEmpty(); }

}  // namespace win
