#pragma once
// A text with its HashString value, computed once when the text is set, so the
// hashed string lists can search by hash without hashing again.
#include <QString>
#include <QtGlobal>

class TMyHashedString {
 public:
  explicit TMyHashedString(const QString& aString);

  const QString& StringValue() const { return FStringValue; }
  void SetStringValue(const QString& Value);
  quint64 Hash() const { return FHash; }
  quint32 Hash_high() const { return static_cast<quint32>(FHash >> 32); }
  quint32 Hash_low() const { return static_cast<quint32>(FHash); }

 private:
  quint64 FHash = 0;
  QString FStringValue;
};
