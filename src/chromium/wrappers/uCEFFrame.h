#pragma once
// A frame of a runtime browser: the main document or one of its sub-frames. The
// runtime makes frames and hands them out; the binding only wraps them, asking the
// runtime again on every call (a frame keeps no state of its own here).
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFDomVisitor.h"
#include "chromium/wrappers/uCEFStringVisitor.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"

class ICefBrowser;
class ICefRequest;
class ICefProcessMessage;
class ICefUrlRequest;
class ICefUrlrequestClient;
class ICefv8Context;

class ICefFrame : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Del() = 0;
  virtual void SelectAll() = 0;
  virtual void ViewSource() = 0;
  // The runtime hands the frame's source (or text) to the visitor later.
  virtual void GetSource(const TRefPtr<ICefStringVisitor>& aVisitor) = 0;
  virtual void GetSourceProc(TCefStringVisitorProc aProc) = 0;
  virtual void GetText(const TRefPtr<ICefStringVisitor>& aVisitor) = 0;
  virtual void GetTextProc(TCefStringVisitorProc aProc) = 0;
  virtual void LoadRequest(const TRefPtr<ICefRequest>& aRequest) = 0;
  virtual void LoadUrl(const QString& aUrl) = 0;
  virtual void ExecuteJavaScript(const QString& aCode, const QString& aScriptUrl, int aStartLine) = 0;
  [[nodiscard]] virtual bool IsMain() = 0;
  [[nodiscard]] virtual bool IsFocused() = 0;
  [[nodiscard]] virtual QString GetName() = 0;
  [[nodiscard]] virtual std::int64_t GetIdentifier() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetParent() = 0;
  [[nodiscard]] virtual QString GetUrl() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBrowser> GetBrowser() = 0;
  // The frame's script context; only a render process has one.
  [[nodiscard]] virtual TRefPtr<ICefv8Context> GetV8Context() = 0;
  // The runtime hands the frame's document to the visitor (in a render process).
  virtual void VisitDom(const TRefPtr<ICefDomVisitor>& aVisitor) = 0;
  virtual void VisitDomProc(TCefDomVisitorProc aProc) = 0;
  [[nodiscard]] virtual TRefPtr<ICefUrlRequest> CreateUrlRequest(const TRefPtr<ICefRequest>& aRequest,
                                                                 const TRefPtr<ICefUrlrequestClient>& aClient) = 0;
  // The runtime takes over the reference the message's Wrap adds.
  virtual void SendProcessMessage(TCefProcessId aTargetProcess, const TRefPtr<ICefProcessMessage>& aMessage) = 0;

 protected:
  ~ICefFrame() = default;
};

class TCefFrameRef : public TCefBaseRefCountedRef, public virtual ICefFrame {
 public:
  explicit TCefFrameRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  void Undo() override;
  void Redo() override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Del() override;
  void SelectAll() override;
  void ViewSource() override;
  void GetSource(const TRefPtr<ICefStringVisitor>& aVisitor) override;
  void GetSourceProc(TCefStringVisitorProc aProc) override;
  void GetText(const TRefPtr<ICefStringVisitor>& aVisitor) override;
  void GetTextProc(TCefStringVisitorProc aProc) override;
  void LoadRequest(const TRefPtr<ICefRequest>& aRequest) override;
  void LoadUrl(const QString& aUrl) override;
  void ExecuteJavaScript(const QString& aCode, const QString& aScriptUrl, int aStartLine) override;
  bool IsMain() override;
  bool IsFocused() override;
  QString GetName() override;
  std::int64_t GetIdentifier() override;
  TRefPtr<ICefFrame> GetParent() override;
  QString GetUrl() override;
  TRefPtr<ICefBrowser> GetBrowser() override;
  TRefPtr<ICefv8Context> GetV8Context() override;
  void VisitDom(const TRefPtr<ICefDomVisitor>& aVisitor) override;
  void VisitDomProc(TCefDomVisitorProc aProc) override;
  TRefPtr<ICefUrlRequest> CreateUrlRequest(const TRefPtr<ICefRequest>& aRequest,
                                           const TRefPtr<ICefUrlrequestClient>& aClient) override;
  void SendProcessMessage(TCefProcessId aTargetProcess, const TRefPtr<ICefProcessMessage>& aMessage) override;

  [[nodiscard]] static TRefPtr<ICefFrame> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_frame_t* S() const { return Data<cef_frame_t>(); }
};
