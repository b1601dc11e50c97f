#pragma once
// The runtime's own login question, for a server or a proxy that asks for a user name
// and password: modal over the browser's window (the engine waits for the answer),
// naming the host and its realm; the password is typed hidden and kept nowhere.
#include <QString>

class QAuthenticator;
class QWidget;

namespace qtengine {

// Object names of the dialog and its fields, so that tests find them.
inline constexpr const char* CLoginDialogName = "quillLoginDialog";
inline constexpr const char* CLoginUserName = "user";
inline constexpr const char* CLoginPasswordName = "password";

// True with the user's name and password in aAuthenticator; otherwise aAuthenticator
// is made null, which cancels the login.
bool AskLogin(QWidget& aOver, const QString& aHost, bool aProxy, QAuthenticator& aAuthenticator);

}  // namespace qtengine
