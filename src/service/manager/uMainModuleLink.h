#pragma once
// What the central service object asks of the main module that owns it. The main
// module lives in the user interface, above this library, so it implements this
// and hands itself to the service object; without it (a null link) the service
// object behaves as an object whose owner is no main module.
#include <QString>

#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

// The text colours the active visual style gives edits, combo boxes, memos and
// buttons.
struct TStyleTextColors {
  TColor Input = 0;
  TColor ComboBox = 0;
  TColor Memo = 0;
  TColor Button = 0;
};

class IMainModuleLink {
 public:
  // The main module's window; 0 while it has none.
  virtual win::HWND Handle() const = 0;
  // The window of the active tabbed window; 0 when there is none.
  virtual win::HWND ActiveFormHandle() const = 0;
  // Downloads the address through the main module's hidden browser.
  virtual void StartDownload(const QString& aURL) = 0;
  // Passes a message to the tab bodies of every tabbed window; false when it
  // reached none.
  virtual bool PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;
  // True while a browser is being destroyed.
  virtual bool DestroyingBrowser() const = 0;
  // The tray icon's balloon hint (2,000 ms), where the system has no notifications.
  virtual void ShowBalloon(const QString& aTitle, const QString& aText) = 0;
  // A system notification filed under the channel of its kind (TAnnouncerItem).
  virtual void ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType) = 0;
  // The active visual style's text colours; false when they cannot be read.
  virtual bool StyleTextColors(TStyleTextColors& aColors) const = 0;

 protected:
  ~IMainModuleLink() = default;
};
