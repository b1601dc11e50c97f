#pragma once
// A network request the runtime made or will send.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"

class TCefRequestRef : public TCefBaseRefCountedRef, public virtual ICefRequest {
 public:
  explicit TCefRequestRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsReadOnly() override;
  QString GetUrl() override;
  QString GetMethod() override;
  TRefPtr<ICefPostData> GetPostData() override;
  void GetHeaderMap(ICefStringMultimap& aHeaderMap) override;
  void SetUrl(const QString& aValue) override;
  void SetMethod(const QString& aValue) override;
  void SetReferrer(const QString& aReferrerUrl, TCefReferrerPolicy aPolicy) override;
  QString GetReferrerUrl() override;
  TCefReferrerPolicy GetReferrerPolicy() override;
  void SetPostData(const TRefPtr<ICefPostData>& aValue) override;
  void SetHeaderMap(ICefStringMultimap& aHeaderMap) override;
  QString GetHeaderByName(const QString& aName) override;
  void SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) override;
  int GetFlags() override;
  void SetFlags(int aFlags) override;
  QString GetFirstPartyForCookies() override;
  void SetFirstPartyForCookies(const QString& aUrl) override;
  void Assign(const QString& aUrl, const QString& aMethod, const TRefPtr<ICefPostData>& aPostData,
              ICefStringMultimap& aHeaderMap) override;
  TCefResourceType GetResourceType() override;
  TCefTransitionType GetTransitionType() override;
  std::uint64_t GetIdentifier() override;

  [[nodiscard]] static TRefPtr<ICefRequest> UnWrap(void* aData);
  // A new request; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefRequest> New();

 private:
  [[nodiscard]] cef_request_t* S() const { return Data<cef_request_t>(); }
};
