#pragma once
// How a Chromium tab or popup reloads its page. A page that came from a form
// reloads through its own script, which asks before the form is sent again
// (the runtime's reload would send it silently).
class TChromiumCore;

void CEFReloadByScript(TChromiumCore& aBrowser, bool aIgnoreCache);
// A posted page reloads by script, else a reload ignoring the cache when asked;
// false for the plain reload, which is left to the caller.
[[nodiscard]] bool CEFReloadPostedOrUncached(TChromiumCore& aBrowser, bool aPosted, bool aIgnoreCache);
