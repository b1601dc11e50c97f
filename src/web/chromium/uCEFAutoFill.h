#pragma once
// Saved logins of a Chromium page, the same in a tab and in a popup window: the
// login form the render process reports, the host's saved logins offered under
// its user-name field, the submission stored by the host's rule or held while
// the user is asked, and the record of a server's login request. The owner
// raises its own pending tasks and answers its own messages; this keeps the
// records and the steps between them.
#include <QString>
#include <QVariantList>
#include <functional>
#include <mutex>
#include <optional>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "platform/win/WinTypes.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

class ICefCallback;
class ICefFrame;
class ICefRequest;
class IWebLoginCalls;
class TChromium;
class TDMSettings;
class TListBoxEx;

// What a server's login request left: the credentials last sent for it and
// whether its dialog still waits. Guarded by the owner's browser-info lock.
struct TCEFAuthRecord {
  QString URL, Host, Realm, Username, Password;
  bool Pending = false;

  void Store(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
             const QString& aPassword, bool aPending);
  // The same request answered with the same credentials: the server refused them.
  [[nodiscard]] bool Same(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                          const QString& aPassword) const;
  void Clear() { *this = TCEFAuthRecord{}; }
};

// The login form of one page and the saved logins of its host. Every member is
// safe from any thread; the web database calls, the fill script and the
// question run on copies, outside the lock.
class TCEFAutoFill {
 public:
  // Runtime thread: "isloginformcefmsg" from aFrame (its arguments in that
  // message's order). The form is kept under the frame's committed address,
  // never the page's base address. True when a form was recorded: the owner
  // then asks for the host's logins on its main thread.
  [[nodiscard]] bool ReportForm(TDMSettings* aSettings, const TRefPtr<ICefFrame>& aFrame,
                                const QVariantList& aArguments);
  void StoreForm(bool aCapture, const QString& aUserField, const QString& aPasswordField, const QString& aFormURL,
                 const QString& aDocURL, int aFieldKind, const TRect& aRect, bool aFocused);

  // Main thread: asks the web database for the host's saved logins, the answer
  // posted to aReplyTo.
  void Check(TDMSettings* aSettings, IWebLoginCalls* aLogins, win::HWND aReplyTo);
  // The web database's answer: when aList now offers the host's logins, the
  // user-name field's place, moved by the page's origin in the owner (where the
  // owner shows the list); none is filled before a pick.
  [[nodiscard]] std::optional<TRect> Offer(TDMSettings* aSettings, IWebLoginCalls* aLogins, bool aStored, int aReqID,
                                           TListBoxEx* aList, int aPageLeft, int aPageTop);
  // The up or down arrow moves aList's selection; its index after.
  static int StepSelection(TListBoxEx& aList, int aKey);
  // Fills the login at aIndex of the offered list into the form's frame of aBrowser.
  void FillEntry(TChromium* aBrowser, int aIndex);

  // Any thread, before a request loads: a login submission of the recorded form
  // is stored by rule "always", or held for the question (true: the runtime
  // waits for aCallback; aAsk is called to raise the question on the main
  // thread). A submission still waiting for an earlier question goes on.
  [[nodiscard]] bool HoldOrStore(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback,
                                 IWebLoginCalls* aLogins, win::HWND aReplyTo, const std::function<void()>& aAsk);
  // Main thread: asks about the held submission, naming its host, stores it on
  // yes, and lets the submission go on in either case.
  void AskSaveLogin(IWebLoginCalls* aLogins, win::HWND aReplyTo,
                    const std::function<bool(const QString&, const QString&)>& aAsk);
  // A held submission goes on.
  void Release();

  // Any thread: a main-frame load starts (aLoadEnded false) or ends. The form and
  // the host's logins are forgotten at the start; while a submission may still
  // be captured they stay until the load's end, since an engine may start the
  // load before it sends the form that the load submits.
  void Forget(bool aLoadEnded);
  void ResetForm();
  void ResetHost();

  void SetHost(const THostAutoFillResultItem& aItem);
  [[nodiscard]] bool HostAsks() const;
  [[nodiscard]] int RequestID() const;
  void SetRequestID(int aValue);
  [[nodiscard]] bool Capturing() const;
  void SetCapturing(bool aValue);
  // Copies, for what shows them.
  [[nodiscard]] TCEFFormInfo Form() const;
  [[nodiscard]] THostAutoFillResultItem Host() const;

 private:
  // The submission's form data: the query of a GET, the bytes of a POST body.
  static QByteArray SubmittedFormData(const TRefPtr<ICefRequest>& aRequest);
  [[nodiscard]] bool Capture(const TRefPtr<ICefRequest>& aRequest);
  [[nodiscard]] bool Match(const TRefPtr<ICefRequest>& aRequest);
  static void StoreLogin(IWebLoginCalls* aLogins, const TCEFFormInfo& aForm, win::HWND aReplyTo);

  // Guards every field below; re-entrant, since Forget holds it across the resets.
  mutable std::recursive_mutex FLock;
  bool FCapture = false;
  TCEFFormInfo FForm;
  // The submission the remember question is about.
  TCEFFormInfo FHeld;
  // A load started while a submission could be captured: forget the form at its end.
  bool FForgetAtLoadEnd = false;
  THostAutoFillResultItem FHost{0, 0, {}, 0, {}, kAutoFillAsk, {}};
  TRefPtr<ICefCallback> FHeldCallback;
};
