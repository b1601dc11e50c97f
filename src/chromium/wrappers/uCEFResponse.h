#pragma once
// A network response the runtime received or a handler answers with.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"

class TCefResponseRef : public TCefBaseRefCountedRef, public virtual ICefResponse {
 public:
  explicit TCefResponseRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsReadOnly() override;
  TCefErrorCode GetError() override;
  void SetError(TCefErrorCode aError) override;
  int GetStatus() override;
  void SetStatus(int aStatus) override;
  QString GetStatusText() override;
  void SetStatusText(const QString& aStatusText) override;
  QString GetMimeType() override;
  void SetMimeType(const QString& aMimeType) override;
  QString GetCharset() override;
  void SetCharset(const QString& aCharset) override;
  QString GetHeaderByName(const QString& aName) override;
  void SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) override;
  void GetHeaderMap(ICefStringMultimap& aHeaderMap) override;
  void SetHeaderMap(ICefStringMultimap& aHeaderMap) override;
  QString GetUrl() override;
  void SetUrl(const QString& aUrl) override;

  [[nodiscard]] static TRefPtr<ICefResponse> UnWrap(void* aData);
  // A new response; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefResponse> New();

 private:
  [[nodiscard]] cef_response_t* S() const { return Data<cef_response_t>(); }
};
