/* Exports of the scripted copy beside the scenario controls: what the program called
 * on the runtime's recording structures (host and frame calls, DevTools method calls
 * with their parameters, the media router, extensions, the Views objects, a request
 * context's clearing calls and the cookie flush). */
#ifndef QUILL_CEF_TEST_PERIPHERY_H
#define QUILL_CEF_TEST_PERIPHERY_H

#include "platform/runtimes/chromium/capi/cef_base.h"

/* The calls as a JSON list of {"object" (the structure's name), "id" (the browser, or
 * the object's creation index), "member", "index" (the member's place in its
 * structure, 0 for the first after the base), "arguments", and for the Views objects
 * "kept" (references the runtime kept from the arguments)}; free the text with
 * quill_cef_ledger_free_text. */
CEF_EXPORT char* quill_cef_recorded_calls(void);
CEF_EXPORT void quill_cef_forget_recorded_calls(void);


#endif
