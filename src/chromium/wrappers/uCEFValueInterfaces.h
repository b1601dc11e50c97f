#pragma once
// The runtime's generic data containers as the program sees them: a binary blob, a
// typed value, a dictionary keyed by texts and a list indexed from zero. Entries can
// be containers again, so they build trees. Booleans, texts and containers are
// converted at the boundary; everything else (range, type and ownership rules) is
// the runtime's, so a getter of the wrong type answers the runtime's neutral value.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_values.h"

// The runtime's value-type codes, passed through unchanged: 0 invalid, 1 null,
// 2 Boolean, 3 integer, 4 double, 5 string, 6 binary, 7 dictionary, 8 list.
using TCefValueType = cef_value_type_t;

class ICefBinaryValue;
class ICefValue;
class ICefDictionaryValue;
class ICefListValue;

class ICefBinaryValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsOwned() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefBinaryValue>& aThat) = 0;
  [[nodiscard]] virtual bool IsEqual(const TRefPtr<ICefBinaryValue>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> Copy() = 0;
  [[nodiscard]] virtual std::size_t GetSize() = 0;
  // Copies up to aBufferSize bytes from aDataOffset on; the number copied.
  [[nodiscard]] virtual std::size_t GetData(void* aBuffer, std::size_t aBufferSize, std::size_t aDataOffset) = 0;

 protected:
  ~ICefBinaryValue() = default;
};

class ICefValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsOwned() = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefValue>& aThat) = 0;
  [[nodiscard]] virtual bool IsEqual(const TRefPtr<ICefValue>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefValue> Copy() = 0;
  [[nodiscard]] virtual TCefValueType GetType() = 0;
  [[nodiscard]] virtual bool GetBool() = 0;
  [[nodiscard]] virtual std::int32_t GetInt() = 0;
  [[nodiscard]] virtual double GetDouble() = 0;
  [[nodiscard]] virtual QString GetString() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetBinary() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> GetDictionary() = 0;
  [[nodiscard]] virtual TRefPtr<ICefListValue> GetList() = 0;
  [[nodiscard]] virtual bool SetNull() = 0;
  [[nodiscard]] virtual bool SetBool(bool aValue) = 0;
  [[nodiscard]] virtual bool SetInt(std::int32_t aValue) = 0;
  [[nodiscard]] virtual bool SetDouble(double aValue) = 0;
  [[nodiscard]] virtual bool SetString(const QString& aValue) = 0;
  [[nodiscard]] virtual bool SetBinary(const TRefPtr<ICefBinaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetDictionary(const TRefPtr<ICefDictionaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetList(const TRefPtr<ICefListValue>& aValue) = 0;

 protected:
  ~ICefValue() = default;
};

class ICefDictionaryValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsOwned() = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefDictionaryValue>& aThat) = 0;
  [[nodiscard]] virtual bool IsEqual(const TRefPtr<ICefDictionaryValue>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> Copy(bool aExcludeEmptyChildren) = 0;
  [[nodiscard]] virtual std::size_t GetSize() = 0;
  [[nodiscard]] virtual bool Clear() = 0;
  [[nodiscard]] virtual bool HasKey(const QString& aKey) = 0;
  // Appends the keys, in the runtime's order, to aKeys (not cleared first); false,
  // aKeys untouched, without a list or when the runtime refuses.
  [[nodiscard]] virtual bool GetKeys(QStringList* aKeys) = 0;
  [[nodiscard]] virtual bool Remove(const QString& aKey) = 0;
  [[nodiscard]] virtual TCefValueType GetType(const QString& aKey) = 0;
  [[nodiscard]] virtual TRefPtr<ICefValue> GetValue(const QString& aKey) = 0;
  [[nodiscard]] virtual bool GetBool(const QString& aKey) = 0;
  [[nodiscard]] virtual std::int32_t GetInt(const QString& aKey) = 0;
  [[nodiscard]] virtual double GetDouble(const QString& aKey) = 0;
  [[nodiscard]] virtual QString GetString(const QString& aKey) = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetBinary(const QString& aKey) = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> GetDictionary(const QString& aKey) = 0;
  [[nodiscard]] virtual TRefPtr<ICefListValue> GetList(const QString& aKey) = 0;
  [[nodiscard]] virtual bool SetValue(const QString& aKey, const TRefPtr<ICefValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetNull(const QString& aKey) = 0;
  [[nodiscard]] virtual bool SetBool(const QString& aKey, bool aValue) = 0;
  [[nodiscard]] virtual bool SetInt(const QString& aKey, std::int32_t aValue) = 0;
  [[nodiscard]] virtual bool SetDouble(const QString& aKey, double aValue) = 0;
  [[nodiscard]] virtual bool SetString(const QString& aKey, const QString& aValue) = 0;
  [[nodiscard]] virtual bool SetBinary(const QString& aKey, const TRefPtr<ICefBinaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetDictionary(const QString& aKey, const TRefPtr<ICefDictionaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetList(const QString& aKey, const TRefPtr<ICefListValue>& aValue) = 0;

 protected:
  ~ICefDictionaryValue() = default;
};

class ICefListValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsOwned() = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefListValue>& aThat) = 0;
  [[nodiscard]] virtual bool IsEqual(const TRefPtr<ICefListValue>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefListValue> Copy() = 0;
  [[nodiscard]] virtual bool SetSize(std::size_t aSize) = 0;
  [[nodiscard]] virtual std::size_t GetSize() = 0;
  [[nodiscard]] virtual bool Clear() = 0;
  [[nodiscard]] virtual bool Remove(std::size_t aIndex) = 0;
  [[nodiscard]] virtual TCefValueType GetType(std::size_t aIndex) = 0;
  [[nodiscard]] virtual TRefPtr<ICefValue> GetValue(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool GetBool(std::size_t aIndex) = 0;
  [[nodiscard]] virtual std::int32_t GetInt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual double GetDouble(std::size_t aIndex) = 0;
  [[nodiscard]] virtual QString GetString(std::size_t aIndex) = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetBinary(std::size_t aIndex) = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> GetDictionary(std::size_t aIndex) = 0;
  [[nodiscard]] virtual TRefPtr<ICefListValue> GetList(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetValue(std::size_t aIndex, const TRefPtr<ICefValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetNull(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetBool(std::size_t aIndex, bool aValue) = 0;
  [[nodiscard]] virtual bool SetInt(std::size_t aIndex, std::int32_t aValue) = 0;
  [[nodiscard]] virtual bool SetDouble(std::size_t aIndex, double aValue) = 0;
  [[nodiscard]] virtual bool SetString(std::size_t aIndex, const QString& aValue) = 0;
  [[nodiscard]] virtual bool SetBinary(std::size_t aIndex, const TRefPtr<ICefBinaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetDictionary(std::size_t aIndex, const TRefPtr<ICefDictionaryValue>& aValue) = 0;
  [[nodiscard]] virtual bool SetList(std::size_t aIndex, const TRefPtr<ICefListValue>& aValue) = 0;

 protected:
  ~ICefListValue() = default;
};
