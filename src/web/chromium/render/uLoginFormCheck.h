#pragma once
// Whether the focused element of a page is a field of a login form: a form with
// exactly one usable password field and a user-name field before it. The answer is
// the message the browser process shows or hides its saved-login list by:
// "isloginformcefmsg" with the fields' names, the user-name field's bounds, the
// form's target and flags, or "hideautofillcefmsg".
#include "web/chromium/render/uRenderDom.h"
#include "web/chromium/render/uRenderMessage.h"

// The argument positions of "isloginformcefmsg".
enum TLoginFormArgument : int {
  lfaUserName = 0,
  lfaPassword,
  lfaLeft,
  lfaTop,
  lfaWidth,
  lfaHeight,
  lfaTarget,
  lfaAutocompleteOff,
  lfaBaseUrl,
  lfaFieldKind,
  lfaFocusedIsUserName,
  lfaCount
};

// The user-name field's kind: a text field or an e-mail field.
inline constexpr int kLoginFieldText = 1;
inline constexpr int kLoginFieldEmail = 2;

// How much an element's "name" says it holds a user name: 0 (nothing) to 4 (one
// of the usual words for it, in several languages).
[[nodiscard]] int ClassifyUserNameField(const IRenderDomNode& aElement);

// aNode is the focused node (null when nothing has the focus).
[[nodiscard]] TRenderMessage CheckLoginForm(const TRenderNodePtr& aNode);
