#pragma once
// A frame's script context in a render process.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefv8ContextRef : public TCefBaseRefCountedRef, public virtual ICefv8Context {
 public:
  explicit TCefv8ContextRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefTaskRunner> GetTaskRunner() override;
  bool IsValid() override;
  TRefPtr<ICefBrowser> GetBrowser() override;
  TRefPtr<ICefFrame> GetFrame() override;
  TRefPtr<ICefv8Value> GetGlobal() override;
  bool Enter() override;
  bool Exit() override;
  bool IsSame(const TRefPtr<ICefv8Context>& aThat) override;
  bool Eval(const QString& aCode, const QString& aScriptUrl, std::int32_t aStartLine, TRefPtr<ICefv8Value>& aResult,
            TRefPtr<ICefV8Exception>& aException) override;

  [[nodiscard]] static TRefPtr<ICefv8Context> UnWrap(void* aData);
  // The context whose script runs now, and the one the running script entered
  // first; null outside a render process's renderer thread (or without a runtime).
  [[nodiscard]] static TRefPtr<ICefv8Context> Current();
  [[nodiscard]] static TRefPtr<ICefv8Context> Entered();

 private:
  [[nodiscard]] cef_v8context_t* S() const { return Data<cef_v8context_t>(); }
};
