#pragma once
// What a script threw, as the runtime's engine describes it.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefV8ExceptionRef : public TCefBaseRefCountedRef, public virtual ICefV8Exception {
 public:
  explicit TCefV8ExceptionRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  QString GetMessage() override;
  QString GetSourceLine() override;
  QString GetScriptResourceName() override;
  std::int32_t GetLineNumber() override;
  std::int32_t GetStartPosition() override;
  std::int32_t GetEndPosition() override;
  std::int32_t GetStartColumn() override;
  std::int32_t GetEndColumn() override;

  [[nodiscard]] static TRefPtr<ICefV8Exception> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_v8exception_t* S() const { return Data<cef_v8exception_t>(); }
};
