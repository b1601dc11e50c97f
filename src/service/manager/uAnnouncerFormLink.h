#pragma once
// The notification pop-up as the service object makes and frees it. The pop-up
// is a window of the user interface, above this library, which registers a
// factory; without one the service object shows no pop-ups.
#include <QString>
#include <memory>

#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

class IAnnouncerForm {
 public:
  virtual ~IAnnouncerForm() = default;
  virtual int ID() const = 0;
  virtual void SetID(int aValue) = 0;
  // The stacking slot, 0 at the top of the screen.
  virtual void SetShowPosition(int aValue) = 0;
  // The window told when the pop-up has closed (DM_FREE_ANNOUNCER_MSG with its ID).
  virtual void SetDMHandle(win::HWND aValue) = 0;
  // How long the pop-up lives on screen, in milliseconds.
  virtual quint32 LifeExpentancy() const = 0;
  // The height of a line of its message text; 0 when it cannot be measured.
  virtual int LineHeight() const = 0;
  // Invisible (opacity 0), without frame or border icons, off screen until its
  // first fade step, aWidth wide, its controls made, with the title, the text
  // (trimmed) and the background colour (clNone gives white).
  virtual void Prepare(const QString& aTitle, const QString& aText, TColor aColor, int aWidth) = 0;
  virtual void SetHeight(int aValue) = 0;
  // Shows it without taking the focus; it fades in, stays and fades out by itself.
  virtual void Show() = 0;
};

class IAnnouncerFormFactory {
 public:
  virtual ~IAnnouncerFormFactory() = default;
  // Null when no pop-up can be made.
  virtual std::unique_ptr<IAnnouncerForm> CreateAnnouncerForm() = 0;
};
