#pragma once
// The main module's hidden Chromium browser: a browser component in a window
// parent of no size, parented to the module. Its events come on the runtime's
// threads and go to the callables the engines wired, one per module event.
//
// The proxy rule: the runtime may refuse the proxy the user configured. Until
// a later write is taken, the browser says the network is closed (no URL
// request, no download through the runtime), so nothing goes past the proxy.
// Without a configured proxy nothing can go past it, and a refusal closes
// nothing.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "app/uBrowserEngineLinks.h"
#include "foundation/uChromiumTypes.h"

class ICefAuthCallback;
class ICefDownloadItemCallback;
class TChromium;
class TCEFLinkedWindowParent;
struct TCEFDownloadReport;

struct TCEFBkgBrowserEvents {
  std::function<void()> AfterCreated;
  std::function<void()> LoadEnd;
  std::function<void(const QString& aFailedURL)> LoadError;
  std::function<void(const QString& aURL, int aStatus)> ResourceResponse;
  std::function<void(bool aIsThisBrowser, int& aAction)> Close;
  std::function<void()> BeforeClose;
  std::function<void(const TCookie&, int aCount, int aTotal, bool& aDeleteCookie, bool& aResult)> CookiesVisited;
  std::function<void()> CookieVisitorDestroyed;
  std::function<void()> CookiesDeleted;
  std::function<void()> CookiesFlushed;
  std::function<void(const TCEFDownloadReport&, ICefBeforeDownloadCallbackLink*)> BeforeDownload;
  std::function<void(const TCEFDownloadReport&, std::shared_ptr<ICefDownloadItemCallback>)> DownloadUpdated;
  std::function<bool(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort, const QString& aRealm,
                     const QString& aScheme, std::shared_ptr<ICefAuthCallback>)>
      GetAuthCredentials;
  std::function<int(IRequestHeaders*)> BeforeResourceLoad;
};

class TCEFBkgBrowser final : public ICEFBkgBrowser {
 public:
  // The page the browser shows first, once its preferences (and so its proxy)
  // are written: it needs no network.
  static constexpr const char* kBlankPage = "about:blank";

  TCEFBkgBrowser(const QString& aName, TWinControl& aParent, TCEFBkgBrowserEvents aEvents);
  ~TCEFBkgBrowser() override;
  TCEFBkgBrowser(const TCEFBkgBrowser&) = delete;
  TCEFBkgBrowser& operator=(const TCEFBkgBrowser&) = delete;

  QString Name() const override;
  void DestroyContainer() override;
  bool Initialized() const override;
  bool CreateBrowser() override;
  void CloseBrowser(bool aForceClose) override;
  void StartDownload(const QString& aURL) override;
  bool VisitAllCookies(int aID) override;
  bool DeleteCookies(const QString& aURL, const QString& aName) override;
  bool FlushCookieStore(bool aFlushImmediately) override;
  bool NetworkClosed() const override { return FNetworkClosed.load(); }

  TChromium& Chromium() const { return *FChromium; }

 private:
  void WireEvents();
  void PrefsUpdated();

  TCEFBkgBrowserEvents FEvents;
  // The container links to the component and goes first.
  std::unique_ptr<TChromium> FChromium;
  std::unique_ptr<TCEFLinkedWindowParent> FContainer;
  std::atomic<bool> FNetworkClosed{false};
  std::atomic<bool> FBlankPageAsked{false};
  std::atomic<bool> FCloseAsked{false};
};
