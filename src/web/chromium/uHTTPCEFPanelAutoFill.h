#pragma once
// Saved logins in the Chromium tab: what the tab's autofill flow works with
// besides its own members. A login is kept under the origin of the frame that
// holds the form as the browser knows it (host and port), never under an
// address the page names itself; the values reach the page only inside string
// literals; the form data of a submission is decoded as the browser encoded it.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include "foundation/uBrowserRecords.h"
#include "platform/win/WinTypes.h"

// To the tab's own window: the key event saw the up (38) or down (40) arrow
// released while the saved-login list shows (LPARAM the key).
constexpr win::UINT CEF_AUTOFILL_ARROW_KEY = 0x8361;
constexpr int kAutoFillKeyUp = 38;
constexpr int kAutoFillKeyDown = 40;

// The host's remember-login rules.
constexpr int kAutoFillNever = 0;
constexpr int kAutoFillAlways = 1;
constexpr int kAutoFillAsk = 2;

// The port a login is kept under, the same for the login queue, the saved logins
// and a held request: aPort when the runtime named one, else the address's own,
// else 21 for "ftp", 80 for "http", 443 for "https", else 0.
[[nodiscard]] int LoginPort(const QUrl& aURL, int aPort = 0);

// One value of form data as the browser encoded it: "+" is a space, %XX a
// byte, and the bytes are UTF-8. A "%" without two hexadecimal digits stays.
[[nodiscard]] QString DecodeFormValue(const QByteArray& aValue);

// Reads a query or an urlencoded body for aInfo's two fields (names compared
// ignoring case, the first of each name counts) into their values; true when
// both were found.
[[nodiscard]] bool ParseLoginFormData(const QByteArray& aData, TCEFFormInfo& aInfo);

// What the fill script puts where: the user-name field's name and kind (1 a
// text field, 2 an e-mail field), the password field's name, and the values.
struct TLoginFill {
  QString UserField;
  QString UserName;
  QString PasswordField;
  QString Password;
  int FieldKind = 0;
};

// The script that fills every field of those names and kinds in its frame, each
// name and value a JSON string literal; empty for another field kind.
[[nodiscard]] QString LoginFillScript(const TLoginFill& aFill);
