#pragma once
// The runtime's a single typed value, behind ICefValue. Each
// operation converts its arguments, calls one member and converts the answer; every
// container read gives a new wrapper (ask identity with IsSame).
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

class TCefValueRef : public TCefBaseRefCountedRef, public virtual ICefValue {
 public:
  explicit TCefValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsOwned() override;
  bool IsReadOnly() override;
  bool IsSame(const TRefPtr<ICefValue>& aThat) override;
  bool IsEqual(const TRefPtr<ICefValue>& aThat) override;
  TRefPtr<ICefValue> Copy() override;
  TCefValueType GetType() override;
  bool GetBool() override;
  std::int32_t GetInt() override;
  double GetDouble() override;
  QString GetString() override;
  TRefPtr<ICefBinaryValue> GetBinary() override;
  TRefPtr<ICefDictionaryValue> GetDictionary() override;
  TRefPtr<ICefListValue> GetList() override;
  bool SetNull() override;
  bool SetBool(bool aValue) override;
  bool SetInt(std::int32_t aValue) override;
  bool SetDouble(double aValue) override;
  bool SetString(const QString& aValue) override;
  bool SetBinary(const TRefPtr<ICefBinaryValue>& aValue) override;
  bool SetDictionary(const TRefPtr<ICefDictionaryValue>& aValue) override;
  bool SetList(const TRefPtr<ICefListValue>& aValue) override;

  [[nodiscard]] static TRefPtr<ICefValue> UnWrap(void* aData);
  // A new value of type null; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefValue> New();

 private:
  [[nodiscard]] cef_value_t* S() const { return Data<cef_value_t>(); }
};
