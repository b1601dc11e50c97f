#pragma once
// The runtime's a dictionary whose entries are named by texts, behind ICefDictionaryValue. Each
// operation converts its arguments, calls one member and converts the answer; every
// container read gives a new wrapper (ask identity with IsSame).
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

class TCefDictionaryValueRef : public TCefBaseRefCountedRef, public virtual ICefDictionaryValue {
 public:
  explicit TCefDictionaryValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsOwned() override;
  bool IsReadOnly() override;
  bool IsSame(const TRefPtr<ICefDictionaryValue>& aThat) override;
  bool IsEqual(const TRefPtr<ICefDictionaryValue>& aThat) override;
  TRefPtr<ICefDictionaryValue> Copy(bool aExcludeEmptyChildren) override;
  std::size_t GetSize() override;
  bool Clear() override;
  bool HasKey(const QString& aKey) override;
  bool GetKeys(QStringList* aKeys) override;
  bool Remove(const QString& aKey) override;
  TCefValueType GetType(const QString& aKey) override;
  TRefPtr<ICefValue> GetValue(const QString& aKey) override;
  bool GetBool(const QString& aKey) override;
  std::int32_t GetInt(const QString& aKey) override;
  double GetDouble(const QString& aKey) override;
  QString GetString(const QString& aKey) override;
  TRefPtr<ICefBinaryValue> GetBinary(const QString& aKey) override;
  TRefPtr<ICefDictionaryValue> GetDictionary(const QString& aKey) override;
  TRefPtr<ICefListValue> GetList(const QString& aKey) override;
  bool SetValue(const QString& aKey, const TRefPtr<ICefValue>& aValue) override;
  bool SetNull(const QString& aKey) override;
  bool SetBool(const QString& aKey, bool aValue) override;
  bool SetInt(const QString& aKey, std::int32_t aValue) override;
  bool SetDouble(const QString& aKey, double aValue) override;
  bool SetString(const QString& aKey, const QString& aValue) override;
  bool SetBinary(const QString& aKey, const TRefPtr<ICefBinaryValue>& aValue) override;
  bool SetDictionary(const QString& aKey, const TRefPtr<ICefDictionaryValue>& aValue) override;
  bool SetList(const QString& aKey, const TRefPtr<ICefListValue>& aValue) override;

  [[nodiscard]] static TRefPtr<ICefDictionaryValue> UnWrap(void* aData);
  // A new empty one; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefDictionaryValue> New();

 private:
  [[nodiscard]] cef_dictionary_value_t* S() const { return Data<cef_dictionary_value_t>(); }
};
