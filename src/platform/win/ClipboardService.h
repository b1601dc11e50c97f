#pragma once
// The system clipboard as the code below the window layer reaches it: plain text
// only. The window layer implements it over Qt and installs it; tests install a
// double. Qt's clipboard belongs to the main thread, so callers on other threads
// go there by a synchronised call first. Without a service nothing is copied.
#include <QString>
#include <memory>

class IClipboardService {
 public:
  virtual ~IClipboardService() = default;
  // Replaces the clipboard's contents by aText; false when there is no clipboard
  // to write to.
  virtual bool SetText(const QString& aText) = 0;
  // The clipboard's text into aText; false when it holds none (or there is no
  // clipboard to read).
  virtual bool GetText(QString& aText) {
    aText.clear();
    return false;
  }
};

// The service in use; null when none is installed. Safe from any thread; a caller
// keeps the service alive while it uses it.
std::shared_ptr<IClipboardService> ClipboardService();
// Installs a service; nullptr removes it.
void SetClipboardService(std::shared_ptr<IClipboardService> aService);
