#pragma once
// The runtime's binary blob behind ICefBinaryValue.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

class TCefBinaryValueRef : public TCefBaseRefCountedRef, public virtual ICefBinaryValue {
 public:
  explicit TCefBinaryValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsOwned() override;
  bool IsSame(const TRefPtr<ICefBinaryValue>& aThat) override;
  bool IsEqual(const TRefPtr<ICefBinaryValue>& aThat) override;
  // The copy is wrapped by the class of this wrapper (WrapCopy).
  TRefPtr<ICefBinaryValue> Copy() override;
  std::size_t GetSize() override;
  std::size_t GetData(void* aBuffer, std::size_t aBufferSize, std::size_t aDataOffset) override;

  [[nodiscard]] static TRefPtr<ICefBinaryValue> UnWrap(void* aData);
  // A new blob holding a copy of aSize bytes at aData; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefBinaryValue> New(const void* aData, std::size_t aSize);

 protected:
  // A wrapper of this object's own class over aData (never null); a derived class
  // answers one of its own, so that its copies stay of that class.
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> WrapCopy(void* aData) const;

 private:
  [[nodiscard]] cef_binary_value_t* S() const { return Data<cef_binary_value_t>(); }
};
