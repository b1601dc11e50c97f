/* A small client of the runtime written in C, as the binding's C side is: a client
 * with life-span, load and display handlers (on_tooltip puts "the client's tip" in
 * the record and answers 1, on_console_message answers 1; no on_cursor_change, no
 * on_auto_resize), a request handler and a script-dialog handler that hold the auth,
 * certificate and alert callbacks for the test to answer (answering 1), and popups
 * refused unless a popup client is set; it notes each callback and whether it
 * came on the runtime's UI thread, gives back every reference it receives, and keeps
 * the browser of on_after_created until it is let go. */
#ifndef QUILL_TEST_CEF_BROWSER_CLIENT_H
#define QUILL_TEST_CEF_BROWSER_CLIENT_H

#include "platform/runtimes/chromium/capi/cef_capi.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct quill_test_client_t quill_test_client_t;

/* do_close answers do_close_answer (1: the client closes the browser's window). The
 * thread that makes the client is the test's: no callback may come on it. */
quill_test_client_t* quill_test_client_new(int do_close_answer);
/* The client's structure with one reference for the runtime. */
cef_client_t* quill_test_client_give(quill_test_client_t* client);
/* References held on the client and its handlers besides the test's own (0 when the
 * runtime gave back everything). */
int quill_test_client_foreign_refs(quill_test_client_t* client);
/* 1 once a call starting with prefix was noted; 0 after timeout_ms. */
int quill_test_client_wait(quill_test_client_t* client, const char* prefix, int timeout_ms);
/* The calls so far, one a line ("on_title_change T", ...), as a copy of at most
 * size - 1 bytes. */
void quill_test_client_calls(quill_test_client_t* client, char* text, size_t size);
/* 1 while every callback came on the UI thread and none on the test's thread. */
int quill_test_client_all_on_ui(quill_test_client_t* client);
/* The browser of on_after_created (the client's reference; null before, or once
 * let go). */
cef_browser_t* quill_test_client_browser(quill_test_client_t* client);
void quill_test_client_let_browser_go(quill_test_client_t* client);
/* Popups from now on get popup_client (null: they are refused) and the extra
 * information {"opener": "quill"}. */
void quill_test_client_set_popup_client(quill_test_client_t* client, quill_test_client_t* popup_client);
/* The callback last held (the client's reference, now the caller's), or null. */
cef_auth_callback_t* quill_test_client_take_auth(quill_test_client_t* client);
cef_callback_t* quill_test_client_take_certificate(quill_test_client_t* client);
cef_jsdialog_callback_t* quill_test_client_take_alert(quill_test_client_t* client);
/* Lets the browser go and frees the client. */
void quill_test_client_free(quill_test_client_t* client);

#ifdef __cplusplus
}
#endif

#endif
