#pragma once
// The app this test program's render hosts run with, in the child the runtime starts
// for each browser. Its render-process handler plays the Chromium tab's: asked
// "searchlinkscefmsg" it walks the page's DOM and answers the icon
// ("searchfaviconcefmsg"), the feeds ("searchfeedscefmsg") and the login form it
// finds ("isloginformcefmsg", the focused flag false); a focused field of a login form
// is told as "isloginformcefmsg", any other focus as "hideautofillcefmsg"; an uncaught
// exception as "uncaughtexceptionmsg" with its message, script and line (the tab's
// message has no arguments: the test reads them); a failed load as "loaderror".

// The entry the shared test main hands a render host's command line to.
int RunQtRenderFeedApp(int argc, char** argv);
