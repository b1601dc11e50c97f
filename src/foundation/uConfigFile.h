#pragma once
// The settings file of portable mode ("settings.cfg"): an ordered list of
// name=value pairs with typed readers and writers. Names keep their order and may
// repeat; a write appends, and a read takes the first pair of the name (ASCII
// letter case ignored). Nothing here throws.
//
// The file is UTF-8 with a byte-order mark, one "name=value" line per pair, each
// ended by CR LF. A backslash, CR and LF inside a value are written as "\\",
// "\r" and "\n", so values of several lines come back whole. Reading trims
// blanks and control characters around names and values, honours a UTF-8 or
// UTF-16 byte-order mark, and takes a file without one as UTF-8, or as
// Windows-1252 where it is not valid UTF-8.
#include <QString>
#include <QStringList>

class TConfigFile {
 public:
  // Replaces the pairs by those of the file; false, keeping the pairs, when the
  // file does not exist; false with no pairs when it cannot be read or holds none.
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);
  // Whether the last LoadFromFile found something there that it could not read as
  // a settings file: no file at all in its place, a file far too large or not
  // readable, or text without a single name=value line. A missing file, and one
  // that holds nothing but blanks (as a new portable copy is made), are not.
  bool LoadFoundDamaged() const { return FDamaged; }
  // Writes every pair with a name through a temporary file renamed over the old
  // one, so a failed write leaves the old file; the new file is readable and
  // writable by its owner only (0600). False, writing nothing, when there is no
  // line to write.
  [[nodiscard]] bool SaveToFile(const QString& aFileName) const;

  void WriteString(const QString& aName, const QString& aValue);
  void WriteBool(const QString& aName, bool aValue);  // "True" or "False"
  void WriteInteger(const QString& aName, qint32 aValue);
  void WriteDateTime(const QString& aName, double aValue);  // compact date-time text

  // An empty value counts as missing.
  QString ReadString(const QString& aName, const QString& aDefValue) const;
  // "true" or "false" in any letter case; anything else gives the default.
  bool ReadBool(const QString& aName, bool aDefValue) const;
  // An optional sign and at least one digit, within the signed 32-bit range.
  qint32 ReadInteger(const QString& aName, qint32 aDefValue) const;
  // A value of hexadecimal digits only, read as a compact date-time (0 when it is
  // too short or no valid date); anything else gives the default.
  double ReadDateTime(const QString& aName, double aDefValue) const;

 private:
  bool FindValue(const QString& aName, QString& aValue) const;
  void FreeNames();
  void FreeValues();

  QStringList FNames;
  QStringList FValues;
  bool FDamaged = false;
};
