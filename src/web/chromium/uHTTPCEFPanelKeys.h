#pragma once
// Which keys the Chromium tab claims as the program's shortcuts before the page
// sees them, by the runtime's virtual-key code and modifier flags, and where the
// keys the page left go. The virtual-key codes are those the platform's keyboard
// table gives Qt's keys (platform/vcl/Keyboard.h).
#include <cstdint>
#include <functional>

#include "chromium/wrappers/uCEFTypes.h"
#include "platform/win/WindowMessage.h"

// The runtime's AltGr modifier flag.
constexpr std::uint32_t kEventFlagAltGrDown = 1u << 12;

enum class TPreKeyClass {
  NotShortcut,
  Shortcut,
  // Not a shortcut, and a running find session ends.
  EndsFind,
};

// A raw key-down or key-up: Ctrl+Shift claims only N; Ctrl alone its fixed set;
// without Alt (or with AltGr) the function and browser keys, and Up and Down
// while the saved-login list shows, any other key ending a find; Alt alone Left
// and Right, by the Windows or the native key code.
[[nodiscard]] TPreKeyClass ClassifyPreKey(int aWindowsKeyCode, int aNativeKeyCode, std::uint32_t aModifiers,
                                          bool aAutoFillVisible);
// The gesture-key code of Shift (1) and Ctrl (0); -1 for any other key.
[[nodiscard]] int GestureKeyOf(int aWindowsKeyCode);
// The key message a key the page left stands for: the native event's own, else
// a key-down or key-up of its key; false for any other event. aDown: a key-down.
[[nodiscard]] bool KeyEventMessage(const TCefKeyEvent& aEvent, TCefEventHandle aOsEvent, TMessage& aMessage,
                                   bool& aDown);
// Up and Down, which the saved-login list takes while it shows.
[[nodiscard]] bool IsAutoFillArrowKey(int aKey);

// The application-wide key handlers that own the shortcut actions (the main
// data module). Main thread.
class ICEFPanelKeyModule {
 public:
  virtual void HandleKeyDownMsg(TMessage& aMessage, bool& aHandled) = 0;
  virtual void HandleKeyUpMsg(TMessage& aMessage, bool& aHandled) = 0;

 protected:
  ~ICEFPanelKeyModule() = default;
};

// What a Chromium window lends its key events; each runs on the thread named.
struct TCEFKeyEventHost {
  // Runtime thread: the gesture engine hears Shift or Ctrl (GestureKeyOf) go down or up.
  std::function<void(int aGestureKey, bool aDown)> GestureKey;
  // Runtime thread: whether the saved-login list shows, and handing it an arrow
  // key (false when the window could not take it).
  std::function<bool()> AutoFillVisible;
  std::function<bool(int aKey)> AutoFillArrowKey;
  // Runtime thread: runs the call later on the main thread, in order.
  std::function<void(std::function<void()>)> HandToMainThread;
  // Main thread: ends a running find session.
  std::function<void()> EndFind;
  // Either thread: the application's key handlers, null when there are none.
  std::function<ICEFPanelKeyModule*()> KeyModule;
};
// The runtime's pre-key event of a Chromium window: the gesture keys, the
// shortcuts claimed before the page, the find session a plain key ends.
void CEFPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut, bool& aHandled,
                    const TCEFKeyEventHost& aHost);
// A key the page left: the saved-login list's arrows, else the application's key
// handlers on the main thread; aHandled when the key is one of the program's
// shortcuts. aOsEvent: the key's message (a win::MSG), or null.
void CEFKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent, bool& aHandled, const TCEFKeyEventHost& aHost);
