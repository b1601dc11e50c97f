#pragma once
// The legacy tab's pending tasks and the pure decisions its browser events take:
// the bits of the pending-task mask (the data of each kept in the panel under
// PendingTaskCS), the message numbers the panel answers, how an address's scheme
// is handled and what a page's new window becomes.
#include <QString>
#include <functional>

#include "platform/win/WinTypes.h"

// To the panel's own window: run the raised bits (one message per burst). The
// Chromium tab and the popup window use the same number in headers of their own.
constexpr win::UINT IE_TAB_PENDING_TASK = 33254;
// To the panel's own window: the address in the base's blocked address is a
// phishing (1) or malware (2) page; wParam the kind.
constexpr win::UINT IE_WEB_BLOCKED_URI = 33601;

constexpr quint32 IE_PT_STATUS = 0x1;
constexpr quint32 IE_PT_LOCK = 0x2;
constexpr quint32 IE_PT_TITLE = 0x4;
constexpr quint32 IE_PT_STATUS_BAR = 0x8;
constexpr quint32 IE_PT_FEEDS = 0x10;
constexpr quint32 IE_PT_NEW_TAB = 0x20000;

// The navigation's flag for a followed hyperlink (a click of the user).
constexpr quint32 IE_NAV_HYPERLINK = 0x40;
// Status codes of a redirect: moved, found and the control's failed redirect.
bool IsIERedirectStatus(qint64 aStatusCode);

// What the protocol rules know of a scheme: found, the rule's action (0 system
// default, 1 this program, else a program) and its application path.
struct TIEProtocolRule {
  bool Found = false;
  int Action = 0;
  QString Path;
};
// The rule of a scheme, looked up by its text (aSchemeId the table's id, 146 for
// a scheme the table does not hold).
using TIEProtocolLookup = std::function<TIEProtocolRule(const QString& aSchemeText, qint32 aSchemeId)>;
// The desktop has a handler for the scheme.
using TIESystemScheme = std::function<bool(const QString& aSchemeText)>;

// How the tab handles an address: 0 the browser loads it, 1 this program's own
// handling, 2 a web address (phishing check first), 4 a new tabbed window, 5 the
// desktop's default handler, 6 the rule's program (aPath). Without a lookup
// (no service object) or for an empty address: 1.
int IEExternalProtocolAction(const QString& aURI, const TIEProtocolLookup& aLookup,
                             const TIESystemScheme& aSystemScheme, QString& aPath);

// A page's new window by the control's flags and the pop-up blocker mode (0 block
// all, 1 allow all, 2 allow the user's): nothing, a background tab, a popup, or
// blocked (the status bar says so).
enum class TIENewWindow { Cancel, Tab, Popup, Blocked };
TIENewWindow IENewWindowDecision(quint32 aFlags, int aPopUpBlocker);
