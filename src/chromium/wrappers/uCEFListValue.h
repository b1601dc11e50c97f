#pragma once
// The runtime's a list whose entries are numbered from zero, behind ICefListValue. Each
// operation converts its arguments, calls one member and converts the answer; every
// container read gives a new wrapper (ask identity with IsSame).
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

class TCefListValueRef : public TCefBaseRefCountedRef, public virtual ICefListValue {
 public:
  explicit TCefListValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsOwned() override;
  bool IsReadOnly() override;
  bool IsSame(const TRefPtr<ICefListValue>& aThat) override;
  bool IsEqual(const TRefPtr<ICefListValue>& aThat) override;
  TRefPtr<ICefListValue> Copy() override;
  bool SetSize(std::size_t aSize) override;
  std::size_t GetSize() override;
  bool Clear() override;
  bool Remove(std::size_t aIndex) override;
  TCefValueType GetType(std::size_t aIndex) override;
  TRefPtr<ICefValue> GetValue(std::size_t aIndex) override;
  bool GetBool(std::size_t aIndex) override;
  std::int32_t GetInt(std::size_t aIndex) override;
  double GetDouble(std::size_t aIndex) override;
  QString GetString(std::size_t aIndex) override;
  TRefPtr<ICefBinaryValue> GetBinary(std::size_t aIndex) override;
  TRefPtr<ICefDictionaryValue> GetDictionary(std::size_t aIndex) override;
  TRefPtr<ICefListValue> GetList(std::size_t aIndex) override;
  bool SetValue(std::size_t aIndex, const TRefPtr<ICefValue>& aValue) override;
  bool SetNull(std::size_t aIndex) override;
  bool SetBool(std::size_t aIndex, bool aValue) override;
  bool SetInt(std::size_t aIndex, std::int32_t aValue) override;
  bool SetDouble(std::size_t aIndex, double aValue) override;
  bool SetString(std::size_t aIndex, const QString& aValue) override;
  bool SetBinary(std::size_t aIndex, const TRefPtr<ICefBinaryValue>& aValue) override;
  bool SetDictionary(std::size_t aIndex, const TRefPtr<ICefDictionaryValue>& aValue) override;
  bool SetList(std::size_t aIndex, const TRefPtr<ICefListValue>& aValue) override;

  [[nodiscard]] static TRefPtr<ICefListValue> UnWrap(void* aData);
  // A new empty one; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefListValue> New();

 private:
  [[nodiscard]] cef_list_value_t* S() const { return Data<cef_list_value_t>(); }
};
