#pragma once
// What a popup browser window asks of the main data module: its form id as the
// last one activated, a web-browser id, the phishing-list verdicts, the popup
// bookkeeping messages, the gesture manager and the new tabs and popups a popup
// asks for. The main data module implements it; a popup finds it through the
// main form and, without it (tests, start-up, shutdown), answers false, 0 or none.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"

class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;
class TCustomForm;
class TGestureManager;
struct TPopUpInfo;

class IPopupModule {
 public:
  virtual void SetLastFormID(int aFormID) = 0;
  virtual quint32 NextWebBrowserID() const = 0;
  virtual bool EndingSession() const = 0;
  virtual TGestureManager* GestureManager() const = 0;
  // The module's window handle; 0 while it has none.
  virtual win::HWND ModuleHandle() const = 0;

  // 0 when the address may be shown, otherwise the kind of warning.
  virtual quint32 AllowedURI(const QString& aURI) = 0;
  virtual bool AddAllowedURI(const QString& aURI) = 0;
  virtual bool SendPopupDestroyed() = 0;
  // Every popup being freed leaves the module's list here, just before it sends
  // SendPopupDestroyed (also one its owner frees at the end, which never passes
  // SendDestroyForm); a module without a list has nothing to forget.
  virtual void ForgetPopup(const TCustomForm& aForm) { (void)aForm; }
  virtual bool SendDestroyForm(int aFormID) = 0;

  virtual bool SendOpenNewTab(int aType, bool aClosePresentTab) = 0;
  virtual void ReopenClosedTab() = 0;
  virtual bool RequestNewTab_URL(const QString& aURL) = 0;
  virtual bool RequestNewTab_Whois(const QString& aDomain) = 0;
  virtual bool RequestNewTab_DNS(const QString& aDomain) = 0;
  virtual bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) = 0;
  virtual bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                 const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                 int aShowPageID) = 0;
  virtual bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) = 0;
  // A new legacy tab that takes the page's new window: ppDisp gets the tab's control.
  virtual bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                    bool aPrivateMode) = 0;
  virtual bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aPrivateMode) = 0;
  // A new WebView2 tab that receives a page's new window (the request's
  // arguments); a module without them answers false.
  virtual bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                     bool aPrivateMode) {
    (void)aArgs, (void)aBkgTab, (void)aPrivateMode;
    return false;
  }
  // A WebView2 popup that receives a page's new window; false as above.
  virtual bool RequestNewPopup_Web_WV2(std::shared_ptr<IWV2NewWindowArgsLink> aArgs, bool aPrivateMode) {
    (void)aArgs, (void)aPrivateMode;
    return false;
  }
  virtual bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                                       TPopUpInfo& aPopUpInfo) = 0;

 protected:
  ~IPopupModule() = default;
};
