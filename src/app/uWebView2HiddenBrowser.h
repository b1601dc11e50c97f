#pragma once
// A hidden WebView2 browser: the binding's browser component in a 0 × 0 window
// parent whose window is made at once. Only Qt types cross this header, so the
// program's engine links (whose shared settings types clash with the binding's
// names) can wrap it.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TWinControl;

class TWebView2HiddenBrowser {
 public:
  // A cookie of a GetCookies answer: its domain and its index in the answer.
  struct TCookie {
    QString Domain;
    int Handle = 0;
  };
  struct TEvents {
    std::function<void()> AfterCreated;
    std::function<void()> InitializationError;
    // The cookies' handles are valid for DeleteCookie while this runs.
    std::function<void(bool aResult, const std::vector<TCookie>& aCookies)> GetCookiesCompleted;
    std::function<void()> ClearDataForOriginCompleted;
  };

  // The private one has profile "PrivateMode" and in-private mode on.
  TWebView2HiddenBrowser(bool aPrivateMode, TWinControl& aParent, TEvents aEvents);
  ~TWebView2HiddenBrowser();
  TWebView2HiddenBrowser(const TWebView2HiddenBrowser&) = delete;
  TWebView2HiddenBrowser& operator=(const TWebView2HiddenBrowser&) = delete;

  // Frees the window parent; the component stays.
  void DestroyContainer();
  [[nodiscard]] bool CreateBrowser();
  [[nodiscard]] bool Initialized() const;
  [[nodiscard]] bool IsInPrivateModeEnabled() const;
  [[nodiscard]] QString UserAgent() const;
  [[nodiscard]] bool ClearCache();
  [[nodiscard]] bool GetCookies(const QString& aURI);
  void DeleteCookie(int aHandle);
  void DeleteAllCookies();
  // Every kind of the origin's stored data.
  [[nodiscard]] bool ClearDataForOrigin(const QString& aOrigin);
  // Settings: each reaches only an initialised browser.
  void SetScriptEnabled(bool aValue);
  void SetIsPasswordAutosaveEnabled(bool aValue);
  void SetIsGeneralAutofillEnabled(bool aValue);
  void SetUserAgent(const QString& aValue);

 private:
  class TImpl;
  std::unique_ptr<TImpl> FImpl;
};
