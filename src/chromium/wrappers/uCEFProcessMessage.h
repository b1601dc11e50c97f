#pragma once
// The runtime's envelope for data between the browser process and a render process:
// a name and one argument list. Messages from render processes are made by web
// content; they pass unchanged, and their receivers check what they read.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"

class ICefProcessMessage : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual TRefPtr<ICefProcessMessage> Copy() = 0;
  [[nodiscard]] virtual QString GetName() = 0;
  // A new wrapper over the message's one list on every call.
  [[nodiscard]] virtual TRefPtr<ICefListValue> GetArgumentList() = 0;

 protected:
  ~ICefProcessMessage() = default;
};

class TCefProcessMessageRef : public TCefBaseRefCountedRef, public virtual ICefProcessMessage {
 public:
  explicit TCefProcessMessageRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsReadOnly() override;
  TRefPtr<ICefProcessMessage> Copy() override;
  QString GetName() override;
  TRefPtr<ICefListValue> GetArgumentList() override;

  [[nodiscard]] static TRefPtr<ICefProcessMessage> UnWrap(void* aData);
  // A new message named aName with an empty argument list; null when the runtime
  // makes none.
  [[nodiscard]] static TRefPtr<ICefProcessMessage> New(const QString& aName);

 private:
  [[nodiscard]] cef_process_message_t* S() const { return Data<cef_process_message_t>(); }
};
