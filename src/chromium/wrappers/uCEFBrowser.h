#pragma once
// A runtime browser: one page view with its frames and history. The runtime makes
// it; every callback about a browser receives one of these wrappers, and the
// browser component keeps one per browser it created.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"

class ICefBrowserHost;
class ICefFrame;

using TCefFrameIdentifierArray = std::vector<std::int64_t>;

class ICefBrowser : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBrowserHost> GetHost() = 0;
  [[nodiscard]] virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;
  [[nodiscard]] virtual bool CanGoForward() = 0;
  virtual void GoForward() = 0;
  [[nodiscard]] virtual bool IsLoading() = 0;
  virtual void Reload() = 0;
  virtual void ReloadIgnoreCache() = 0;
  virtual void StopLoad() = 0;
  [[nodiscard]] virtual int GetIdentifier() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefBrowser>& aThat) = 0;
  [[nodiscard]] virtual bool IsPopup() = 0;
  [[nodiscard]] virtual bool HasDocument() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetMainFrame() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetFocusedFrame() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetFrameByident(std::int64_t aIdentifier) = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetFrame(const QString& aName) = 0;
  [[nodiscard]] virtual std::size_t GetFrameCount() = 0;
  // aIdentifiers gets aCount zeroed entries, which the runtime fills as far as it
  // has frames; aCount comes back as the number it wrote, and the array keeps its
  // length. False for a count of 0 (nothing asked).
  [[nodiscard]] virtual bool GetFrameIdentifiers(std::size_t& aCount, TCefFrameIdentifierArray& aIdentifiers) = 0;
  // Appends the frames' names to aNames (its entries stay); false for a null list.
  [[nodiscard]] virtual bool GetFrameNames(QStringList* aNames) = 0;

 protected:
  ~ICefBrowser() = default;
};

class TCefBrowserRef : public TCefBaseRefCountedRef, public virtual ICefBrowser {
 public:
  explicit TCefBrowserRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  TRefPtr<ICefBrowserHost> GetHost() override;
  bool CanGoBack() override;
  void GoBack() override;
  bool CanGoForward() override;
  void GoForward() override;
  bool IsLoading() override;
  void Reload() override;
  void ReloadIgnoreCache() override;
  void StopLoad() override;
  int GetIdentifier() override;
  bool IsSame(const TRefPtr<ICefBrowser>& aThat) override;
  bool IsPopup() override;
  bool HasDocument() override;
  TRefPtr<ICefFrame> GetMainFrame() override;
  TRefPtr<ICefFrame> GetFocusedFrame() override;
  TRefPtr<ICefFrame> GetFrameByident(std::int64_t aIdentifier) override;
  TRefPtr<ICefFrame> GetFrame(const QString& aName) override;
  std::size_t GetFrameCount() override;
  bool GetFrameIdentifiers(std::size_t& aCount, TCefFrameIdentifierArray& aIdentifiers) override;
  bool GetFrameNames(QStringList* aNames) override;

  [[nodiscard]] static TRefPtr<ICefBrowser> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_browser_t* S() const { return Data<cef_browser_t>(); }
};
