#pragma once
// The steps of a runtime event that the Chromium tab and the Chromium popup
// window take alike and that need their window: the pointer's shape, and an
// image or a text put on the clipboard, all handed to the main thread; and a
// page's new browser routed into the main data module's spare popup window.
// Free of either window's header, which cannot sit beside each other.
#include <QString>
#include <functional>
#include <memory>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "web/common/uPopupFormLinks.h"

class ICefClient;
class ICefImage;
class QWidget;

// What the shared steps use of the window.
class ICEFEventWindow {
 public:
  virtual ~ICEFEventWindow() = default;
  // Any thread: aCall runs on the window's main thread, in order, when the
  // window's message for it comes.
  virtual void HandToMainThread(std::function<void()> aCall) = 0;
  // Main thread: the widget that shows the browser; nullptr once it is gone.
  [[nodiscard]] virtual QWidget* BrowserWidget() const = 0;
  // Runtime thread: the main data module's spare popup window takes the page's
  // new browser; false when none does.
  virtual bool RequestCEFPopupParams(const QString& aTargetURL, const QString& aTargetFrameName,
                                     TCefWindowOpenDisposition aTargetDisposition,
                                     const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                     std::shared_ptr<ICefClientLink>& aClient,
                                     ICefBrowserSettingsLink& aSettings) = 0;
  // Any thread: the window's main thread opens the address (PT_OPEN_URI).
  virtual void PendingTaskOpenURI(const QString& aURI, const QString& aFrameName,
                                  TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aPopUpInfo,
                                  int aShowPageID) = 0;
};

// The runtime's UI thread: the page's pointer shape goes onto the browser's
// widget; aResult false.
void CEFCursorChange(ICEFEventWindow& aWindow, TCefCursorType aCursorType, bool& aResult);
// A downloaded image the page's menu asked to copy goes onto the clipboard as a
// picture; nothing for a failed download or an empty image.
void CEFCopyDownloadedImage(ICEFEventWindow& aWindow, int aHttpStatusCode, const TRefPtr<ICefImage>& aImage);
// Any thread: aText goes onto the clipboard, which belongs to the main thread.
void CEFCopyText(ICEFEventWindow& aWindow, const QString& aText);
// The runtime's UI thread: a page's new browser goes into the spare popup window,
// which the window then opens with the address; true when the runtime's three
// took the spare's window information, client and settings.
[[nodiscard]] bool CEFRoutePopupToWindow(ICEFEventWindow& aWindow, const QString& aURL, const QString& aFrameName,
                                         TCefWindowOpenDisposition aDisposition,
                                         const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                         TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings);
