#pragma once
// The registry the program keeps its settings and class facts in: typed values
// under backslash-separated keys, one hive file per root below the XDG config
// folder. Key and value names compare without regard to letter case and keep the
// spelling they were created with; the empty value name is the key's default value.
//
// An open key works on its own copy of the key's values. Reads never touch the
// file again; writes are collected and applied to the hive file once, when the
// key is closed (or destroyed), under the hive's file lock and through a temporary
// file and a rename, so another process or key sees all of them or none. Creating
// and deleting keys act at once, under the same lock.
//
// Nothing here throws. Every operation answers false, REG_NONE, -1 or an empty
// result on failure and leaves a code for GetLastError. A hive file that is
// there but cannot be parsed (or is far too large, or no file at all) is never
// written over: it is moved aside as damaged (DamagedFiles.h), reported, and the
// hive starts empty. One that may not be read opens no key (ERROR_BADDB).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"

namespace win {

using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

// Value types, with the numbers Windows gives them.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Last-error codes of the registry beyond those of WinTypes.h.
constexpr DWORD ERROR_BADDB = 1009;      // the hive file cannot be parsed
constexpr DWORD ERROR_CANTWRITE = 1013;  // the hive file cannot be written

// The folder that holds the hive files ("user.hive", "machine.hive",
// "classes.hive" and their ".lock" companions). By default the "Quillmere/registry"
// folder of the XDG config home; tests point it at a temporary folder. An empty
// text restores the default. Keys open at the time keep their old folder.
void SetRegistryRoot(const QString& aFolder);
QString RegistryRoot();

// True when the key exists in the hive. Paths may start and end with "\"; an
// empty path is the root key, which always exists.
bool RegKeyExists(HKEY aRoot, const QString& aPath);
// Deletes the key with all its sub-keys and values; false when it does not exist
// or the hive cannot be written. The root key itself cannot be deleted.
[[nodiscard]] bool RegDeleteKey(HKEY aRoot, const QString& aPath);

class TRegistryKey {
 public:
  TRegistryKey();
  TRegistryKey(const TRegistryKey&) = delete;
  TRegistryKey& operator=(const TRegistryKey&) = delete;
  ~TRegistryKey();  // closes, writing back what was changed

  // Opens the key for reading and writing; with aCanCreate a missing key is
  // created (with its missing parents) at once. A key already open is closed first.
  [[nodiscard]] bool OpenKey(HKEY aRoot, const QString& aPath, bool aCanCreate);
  // Opens an existing key for reading only; every write then fails.
  [[nodiscard]] bool OpenKeyReadOnly(HKEY aRoot, const QString& aPath);
  // Writes the collected changes back and closes. False when the changes could
  // not be written (they are dropped all the same) or no key was open.
  bool CloseKey();

  bool IsOpen() const;
  bool IsReadOnly() const;
  // The key's path as opened, without leading or trailing "\".
  QString CurrentPath() const;

  bool ValueExists(const QString& aName) const;
  // REG_NONE when the value does not exist.
  DWORD GetDataType(const QString& aName) const;
  // Size of the stored data in bytes, as Windows counts it (a text as UTF-16 with
  // its terminating zero); -1 when the value does not exist.
  int GetDataSize(const QString& aName) const;

  // A REG_SZ or REG_EXPAND_SZ value (not expanded), up to its first zero
  // character; false for other types or an absent value (aValue untouched).
  [[nodiscard]] bool ReadString(const QString& aName, QString& aValue) const;
  // A REG_DWORD value of exactly four bytes.
  [[nodiscard]] bool ReadInteger(const QString& aName, qint32& aValue) const;
  [[nodiscard]] bool ReadDWord(const QString& aName, DWORD& aValue) const;
  // The raw data of a value of any type.
  [[nodiscard]] bool ReadBinaryData(const QString& aName, QByteArray& aData) const;
  // The raw data and the type together.
  [[nodiscard]] bool ReadValue(const QString& aName, DWORD& aType, QByteArray& aData) const;

  // Writes replace a value of the same name, whatever its type. False when the key
  // is not open or open read-only.
  [[nodiscard]] bool WriteString(const QString& aName, const QString& aValue);
  [[nodiscard]] bool WriteExpandString(const QString& aName, const QString& aValue);
  [[nodiscard]] bool WriteInteger(const QString& aName, qint32 aValue);
  [[nodiscard]] bool WriteDWord(const QString& aName, DWORD aValue);
  [[nodiscard]] bool WriteBinaryData(const QString& aName, const QByteArray& aData);
  // Any type with raw data; REG_NONE stores a value of no type.
  [[nodiscard]] bool WriteValue(const QString& aName, DWORD aType, const QByteArray& aData);
  [[nodiscard]] bool DeleteValue(const QString& aName);

  // Names of the direct sub-keys and of the values, in the order they were made,
  // as they were when the key was opened (values as changed since).
  QStringList GetKeyNames() const;
  QStringList GetValueNames() const;
  bool HasSubKeys() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace win
