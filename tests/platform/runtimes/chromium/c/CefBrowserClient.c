/*
 * Records what the runtime calls on a browser client and lets a test on another thread wait for
 * those calls. The runtime gets the client's structure, asks it for handlers, and each callback
 * finds the shared client through its part's owner. It then writes a line through note, which
 * gives back the references it is handed, appends to one log under the lock and wakes the waiters.
 * What the test will look for (the browser, a callback to answer) is stored before the line is
 * noted, so a finished wait can rely on it. Releases never free memory: the client and its
 * handlers are one allocation that lasts until quill_test_client_free.
 */
#include "CefBrowserClient.h"

#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Each handler is the first member of its part of the client, so a handler pointer is
 * its part's address; every part counts its references. */
typedef struct {
  cef_life_span_handler_t handler;
  atomic_int refs;
  /* The way back from a handler pointer to the shared log and lock. It is not counted: the part
     lies inside the client it points to. */
  quill_test_client_t* owner;
} life_span_part;

typedef struct {
  cef_load_handler_t handler;
  atomic_int refs;
  quill_test_client_t* owner;
} load_part;

typedef struct {
  cef_display_handler_t handler;
  atomic_int refs;
  quill_test_client_t* owner;
} display_part;

typedef struct {
  cef_request_handler_t handler;
  atomic_int refs;
  quill_test_client_t* owner;
} request_part;

typedef struct {
  cef_jsdialog_handler_t handler;
  atomic_int refs;
  quill_test_client_t* owner;
} jsdialog_part;

/* One allocation for the client and its five handlers. A reference on a handler alone therefore
   needs the whole client to stay in memory, which is why quill_test_client_foreign_refs adds up
   all the counts. */
struct quill_test_client_t {
  /* Must stay first: the get_..._handler functions and the counting functions cast the runtime's
     pointer straight to quill_test_client_t. */
  cef_client_t client;
  /* Counts references on the client structure only; each part has its own count. */
  atomic_int refs;
  life_span_part life_span;
  load_part load;
  display_part display;
  request_part request;
  jsdialog_part jsdialog;
  quill_test_client_t* popup_client; /* the client popups get, or none (popups refused) */
  /* The callbacks held for the test to answer (one reference each), guarded by lock. */
  cef_auth_callback_t* auth;
  cef_callback_t* certificate;
  cef_jsdialog_callback_t* alert;
  /* Written once in quill_test_client_new and only read afterwards, so do_close reads it without
     the lock. */
  int do_close_answer;
  pthread_t test_thread;
  pthread_mutex_t lock; /* guards calls, all_on_ui and browser */
  /* Broadcast by note after each new line; quill_test_client_wait sleeps on it. */
  pthread_cond_t changed;
  /* The log: one line per call, oldest first, never cleared. It holds at most 4095 bytes and the
     final zero; what does not fit is cut off. */
  char calls[4096];
  /* Starts at 1 and can only fall to 0: one callback on a wrong thread settles it for the client's
     whole life. */
  int all_on_ui;
  /* Holds one reference, taken over from on_after_created and given back when another browser
     replaces it or it is let go. */
  cef_browser_t* browser;
};

/* The counted base of a part: refs follows the structure in every part. */
#define COUNTED(part_type, handler_member)                                                                 \
  static void CEF_CALLBACK part_type##_add_ref(cef_base_ref_counted_t* self) {                            \
    atomic_fetch_add(&((part_type*)self)->refs, 1);                                                       \
  }                                                                                                        \
  static int CEF_CALLBACK part_type##_release(cef_base_ref_counted_t* self) {                             \
    atomic_fetch_sub(&((part_type*)self)->refs, 1);                                                       \
    return 0;                                                                                              \
  }                                                                                                        \
  static int CEF_CALLBACK part_type##_has_one_ref(cef_base_ref_counted_t* self) {                         \
    return atomic_load(&((part_type*)self)->refs) == 1;                                                   \
  }                                                                                                        \
  static int CEF_CALLBACK part_type##_has_at_least_one_ref(cef_base_ref_counted_t* self) {                \
    return atomic_load(&((part_type*)self)->refs) >= 1;                                                   \
  }                                                                                                        \
  static void part_type##_init(part_type* part) {                                                         \
    part->handler_member.base.size = sizeof part->handler_member;                                         \
    part->handler_member.base.add_ref = part_type##_add_ref;                                              \
    part->handler_member.base.release = part_type##_release;                                              \
    part->handler_member.base.has_one_ref = part_type##_has_one_ref;                                      \
    part->handler_member.base.has_at_least_one_ref = part_type##_has_at_least_one_ref;                    \
    atomic_init(&part->refs, 1);                                                                           \
  }

/* Each use generates the counting functions and an init that starts the count at 1, the test's own
   reference. Release only lowers the count and answers 0, since no part can be freed by itself.
   For quill_test_client_t the size is that of cef_client_t, the structure the runtime knows, not
   of the whole allocation. */
COUNTED(life_span_part, handler)
COUNTED(load_part, handler)
COUNTED(display_part, handler)
COUNTED(request_part, handler)
COUNTED(jsdialog_part, handler)
COUNTED(quill_test_client_t, client)

static void give_back(cef_base_ref_counted_t* base) {
  /* Null is let through, so callers may pass a reference they do not have. */
  if (base) base->release(base);
}

/* Notes a call and gives back the browser and frame it came with. */
static void note(quill_test_client_t* self, const char* call, cef_browser_t* browser, cef_frame_t* frame) {
  /* Both conditions count: if the runtime used the test's thread as its UI thread,
     cef_currently_on alone would accept it. */
  const int on_ui = cef_currently_on(TID_UI) && !pthread_equal(pthread_self(), self->test_thread);
  /* Given back before the line is written: once a wait finds the line, these references are no
     longer held. Callers must not use the browser or frame after note. */
  if (frame) give_back(&frame->base);
  if (browser) give_back(&browser->base);
  pthread_mutex_lock(&self->lock);
  const size_t used = strlen(self->calls);
  /* Appends at the terminating zero. With 4090 bytes used there is room for 5 more and the zero;
     with 4095 used nothing is added. The newline ends the line for the search in noted. */
  snprintf(self->calls + used, sizeof self->calls - used, "%s\n", call);
  self->all_on_ui = self->all_on_ui && on_ui;
  /* Signalled while the lock is held, so a waiter cannot miss a line between its search and its
     sleep. */
  pthread_cond_broadcast(&self->changed);
  pthread_mutex_unlock(&self->lock);
}

/* "name text" with the text of a runtime string in UTF-8. */
static void note_text(quill_test_client_t* self, const char* name, const cef_string_t* text, cef_browser_t* browser,
                      cef_frame_t* frame) {
  /* Zeroed so that the clear below has nothing to free when text is null; the line is then the
     name and a space. */
  cef_string_utf8_t utf8 = {0};
  /* Name and text together keep at most 511 bytes; a longer text, such as a long URL, is cut. */
  char call[512];
  if (text) cef_string_utf16_to_utf8(text->str, text->length, &utf8);
  snprintf(call, sizeof call, "%s %s", name, utf8.str ? utf8.str : "");
  cef_string_utf8_clear(&utf8);
  note(self, call, browser, frame);
}

static void CEF_CALLBACK on_after_created(cef_life_span_handler_t* handler, cef_browser_t* browser) {
  quill_test_client_t* self = ((life_span_part*)handler)->owner;
  /* Kept before it is noted: a test that waited for the call finds the browser. */
  pthread_mutex_lock(&self->lock);
  /* A second browser on the same client replaces the first, whose reference would otherwise be
     lost. */
  if (self->browser) give_back(&self->browser->base);
  self->browser = browser;
  pthread_mutex_unlock(&self->lock);
  /* The browser is not passed on: note would give back the reference that was just stored. */
  note(self, "on_after_created", NULL, NULL);
}

static int CEF_CALLBACK do_close(cef_life_span_handler_t* handler, cef_browser_t* browser) {
  quill_test_client_t* self = ((life_span_part*)handler)->owner;
  /* The browser's reference is gone after this line; the answer depends only on the client. */
  note(self, "do_close", browser, NULL);
  return self->do_close_answer;
}

static void CEF_CALLBACK on_before_close(cef_life_span_handler_t* handler, cef_browser_t* browser) {
  note(((life_span_part*)handler)->owner, "on_before_close", browser, NULL);
}

static void CEF_CALLBACK on_loading_state_change(cef_load_handler_t* handler, cef_browser_t* browser, int loading,
                                                 int can_go_back, int can_go_forward) {
  char call[64];
  (void)can_go_back;
  (void)can_go_forward;
  /* Loading is part of the line, so a test can wait for "on_loading_state_change 0" and not be
     satisfied by the 1 of a load that began. */
  snprintf(call, sizeof call, "on_loading_state_change %d", loading);
  note(((load_part*)handler)->owner, call, browser, NULL);
}

static void CEF_CALLBACK on_load_start(cef_load_handler_t* handler, cef_browser_t* browser, cef_frame_t* frame,
                                       cef_transition_type_t transition) {
  (void)transition;
  /* is_main is asked while the argument is built, before note gives the frame back. A null frame
     and a subframe both give "?", so a wait for "on_load_start main" passes over them. */
  note(((load_part*)handler)->owner, frame && frame->is_main(frame) ? "on_load_start main" : "on_load_start ?",
       browser, frame);
}

static void CEF_CALLBACK on_load_end(cef_load_handler_t* handler, cef_browser_t* browser, cef_frame_t* frame,
                                     int status) {
  char call[64];
  /* The status ends the line: 200 gives "on_load_end 200", which a wait for "on_load_end" or
     "on_load_end 200" finds. */
  snprintf(call, sizeof call, "on_load_end %d", status);
  note(((load_part*)handler)->owner, call, browser, frame);
}

static void CEF_CALLBACK on_address_change(cef_display_handler_t* handler, cef_browser_t* browser,
                                           cef_frame_t* frame, const cef_string_t* url) {
  note_text(((display_part*)handler)->owner, "on_address_change", url, browser, frame);
}

static void CEF_CALLBACK on_title_change(cef_display_handler_t* handler, cef_browser_t* browser,
                                         const cef_string_t* title) {
  note_text(((display_part*)handler)->owner, "on_title_change", title, browser, NULL);
}

/* Notes the tip and puts its own in the record (owning the runtime's text). */
static int CEF_CALLBACK on_tooltip(cef_display_handler_t* handler, cef_browser_t* browser, cef_string_t* text) {
  /* Must come before the clear, which drops the text that is to be noted. */
  note_text(((display_part*)handler)->owner, "on_tooltip", text, browser, NULL);
  cef_string_utf16_clear(text);
  /* Converts into the runtime's own string structure, so the new text is the runtime's to free. */
  cef_string_utf8_to_utf16("the client's tip", strlen("the client's tip"), text);
  return 1;
}

static void CEF_CALLBACK on_status_message(cef_display_handler_t* handler, cef_browser_t* browser,
                                           const cef_string_t* value) {
  note_text(((display_part*)handler)->owner, "on_status_message", value, browser, NULL);
}

static int CEF_CALLBACK on_console_message(cef_display_handler_t* handler, cef_browser_t* browser, uint32_t level,
                                           const cef_string_t* message, const cef_string_t* source, int line) {
  (void)level;
  (void)source;
  (void)line;
  note_text(((display_part*)handler)->owner, "on_console_message", message, browser, NULL);
  /* 1 tells the runtime that the message was handled, which keeps it out of the runtime's own
     console output. */
  return 1;
}

static void CEF_CALLBACK on_load_error(cef_load_handler_t* handler, cef_browser_t* browser, cef_frame_t* frame,
                                       cef_errorcode_t code, const cef_string_t* text, const cef_string_t* url) {
  char call[64];
  (void)text;
  (void)url;
  snprintf(call, sizeof call, "on_load_error %d", (int)code);
  note(((load_part*)handler)->owner, call, browser, frame);
}

/* With a popup client: the popup gets it and extra information {"opener": "quill"}. */
static int CEF_CALLBACK on_before_popup(cef_life_span_handler_t* handler, cef_browser_t* browser,
                                        cef_frame_t* frame, const cef_string_t* target_url,
                                        const cef_string_t* target_frame_name,
                                        cef_window_open_disposition_t target_disposition, int user_gesture,
                                        const cef_popup_features_t* features, cef_window_info_t* window_info,
                                        cef_client_t** client, cef_browser_settings_t* settings,
                                        cef_dictionary_value_t** extra_info, int* no_javascript_access) {
  quill_test_client_t* self = ((life_span_part*)handler)->owner;
  (void)target_frame_name;
  (void)target_disposition;
  (void)user_gesture;
  (void)features;
  (void)window_info;
  (void)settings;
  (void)no_javascript_access;
  /* Noted on the opener's client before the decision, so refused popups show in the log too. The
     popup's later callbacks go to the popup client's log. */
  note_text(self, "on_before_popup", target_url, browser, frame);
  /* 1 cancels the popup; client and extra_info stay as they came. */
  if (!self->popup_client) return 1;
  /* The client that came in carries a reference, which would be lost once the pointer is
     overwritten. The replacement from quill_test_client_give brings one of its own for the
     runtime. */
  give_back(&(*client)->base);
  *client = quill_test_client_give(self->popup_client);
  /* The reference from the creation passes to the runtime through extra_info, so it is not given
     back here. */
  cef_dictionary_value_t* extra = cef_dictionary_value_create();
  cef_string_t key = {0}, value = {0};
  cef_string_utf8_to_utf16("opener", 6, &key);
  cef_string_utf8_to_utf16("quill", 5, &value);
  extra->set_string(extra, &key, &value);
  /* The conversions allocated both texts, and these local strings own them. */
  cef_string_utf16_clear(&key);
  cef_string_utf16_clear(&value);
  *extra_info = extra;
  return 0;
}

/* Holds a callback for the test, giving back one held before. */
#define HOLD(self, slot, callback)                      \
  do {                                                  \
    pthread_mutex_lock(&(self)->lock);                  \
    if ((self)->slot) give_back(&(self)->slot->base);   \
    (self)->slot = (callback);                          \
    pthread_mutex_unlock(&(self)->lock);                \
  } while (0)

static int CEF_CALLBACK get_auth_credentials(cef_request_handler_t* handler, cef_browser_t* browser,
                                             const cef_string_t* origin_url, int is_proxy, const cef_string_t* host,
                                             int port, const cef_string_t* realm, const cef_string_t* scheme,
                                             cef_auth_callback_t* callback) {
  quill_test_client_t* self = ((request_part*)handler)->owner;
  (void)origin_url;
  (void)is_proxy;
  (void)port;
  (void)scheme;
  (void)host;
  /* Held before the call is noted, so a test that waited for "get_auth_credentials" finds it with
     quill_test_client_take_auth. HOLD must have released the lock before note takes it again. */
  HOLD(self, auth, callback);
  note_text(self, "get_auth_credentials", realm, browser, NULL);
  /* 1 lets the request wait for an answer through the callback, which may come later and from the
     test. */
  return 1;
}

static int CEF_CALLBACK on_certificate_error(cef_request_handler_t* handler, cef_browser_t* browser,
                                             cef_errorcode_t cert_error, const cef_string_t* request_url,
                                             cef_sslinfo_t* ssl_info, cef_callback_t* callback) {
  quill_test_client_t* self = ((request_part*)handler)->owner;
  char call[64];
  (void)request_url;
  /* The status is read before ssl_info is given back. Without ssl_info it is -1: an error of -200
     then gives "on_certificate_error -200 -1". */
  snprintf(call, sizeof call, "on_certificate_error %d %d", (int)cert_error,
           ssl_info ? (int)ssl_info->get_cert_status(ssl_info) : -1);
  if (ssl_info) give_back(&ssl_info->base);
  HOLD(self, certificate, callback);
  note(self, call, browser, NULL);
  /* 1 leaves the decision to the held callback; the request stays pending until the test answers
     it. */
  return 1;
}

static int CEF_CALLBACK on_jsdialog(cef_jsdialog_handler_t* handler, cef_browser_t* browser,
                                    const cef_string_t* origin_url, cef_jsdialog_type_t dialog_type,
                                    const cef_string_t* message_text, const cef_string_t* default_prompt_text,
                                    cef_jsdialog_callback_t* callback, int* suppress_message) {
  quill_test_client_t* self = ((jsdialog_part*)handler)->owner;
  (void)origin_url;
  (void)dialog_type;
  (void)default_prompt_text;
  *suppress_message = 0;
  /* Only the latest callback is kept: a second dialog before the test takes the first gives the
     first one back unanswered. */
  HOLD(self, alert, callback);
  note_text(self, "on_jsdialog", message_text, browser, NULL);
  /* 1 says the client shows the dialog itself, so the runtime shows none and waits for the
     callback. */
  return 1;
}

/* As in the other four getters, the returned pointer carries a new reference that the runtime must
   release. It is counted on the part, not on the client, so each handler still in use shows up in
   quill_test_client_foreign_refs. */
static cef_request_handler_t* CEF_CALLBACK get_request_handler(cef_client_t* client) {
  quill_test_client_t* self = (quill_test_client_t*)client;
  request_part_add_ref(&self->request.handler.base);
  return &self->request.handler;
}

static cef_jsdialog_handler_t* CEF_CALLBACK get_jsdialog_handler(cef_client_t* client) {
  quill_test_client_t* self = (quill_test_client_t*)client;
  jsdialog_part_add_ref(&self->jsdialog.handler.base);
  return &self->jsdialog.handler;
}

static cef_life_span_handler_t* CEF_CALLBACK get_life_span_handler(cef_client_t* client) {
  quill_test_client_t* self = (quill_test_client_t*)client;
  life_span_part_add_ref(&self->life_span.handler.base);
  return &self->life_span.handler;
}

static cef_load_handler_t* CEF_CALLBACK get_load_handler(cef_client_t* client) {
  quill_test_client_t* self = (quill_test_client_t*)client;
  load_part_add_ref(&self->load.handler.base);
  return &self->load.handler;
}

static cef_display_handler_t* CEF_CALLBACK get_display_handler(cef_client_t* client) {
  quill_test_client_t* self = (quill_test_client_t*)client;
  display_part_add_ref(&self->display.handler.base);
  return &self->display.handler;
}

/* Gives null when memory runs out. Must be called on the test's thread, as that thread is
   remembered as the one callbacks may not use. The result ends with quill_test_client_free, not
   with a release. */
quill_test_client_t* quill_test_client_new(int do_close_answer) {
  /* Zeroed memory matters: callbacks not set below stay null, which the runtime treats as not
     implemented, the log starts empty, and popups are refused. */
  quill_test_client_t* self = calloc(1, sizeof *self);
  if (!self) return NULL;
  /* The init functions fill in the counted bases and must run before the client is given out, or
     the runtime would find no add_ref and release. */
  quill_test_client_t_init(self);
  life_span_part_init(&self->life_span);
  load_part_init(&self->load);
  display_part_init(&self->display);
  request_part_init(&self->request);
  jsdialog_part_init(&self->jsdialog);
  self->life_span.owner = self->load.owner = self->display.owner = self;
  self->request.owner = self->jsdialog.owner = self;
  self->client.get_request_handler = get_request_handler;
  self->client.get_jsdialog_handler = get_jsdialog_handler;
  self->life_span.handler.on_before_popup = on_before_popup;
  self->load.handler.on_load_error = on_load_error;
  self->request.handler.get_auth_credentials = get_auth_credentials;
  self->request.handler.on_certificate_error = on_certificate_error;
  self->jsdialog.handler.on_jsdialog = on_jsdialog;
  self->client.get_life_span_handler = get_life_span_handler;
  self->client.get_load_handler = get_load_handler;
  self->client.get_display_handler = get_display_handler;
  self->life_span.handler.on_after_created = on_after_created;
  self->life_span.handler.do_close = do_close;
  self->life_span.handler.on_before_close = on_before_close;
  self->load.handler.on_loading_state_change = on_loading_state_change;
  self->load.handler.on_load_start = on_load_start;
  self->load.handler.on_load_end = on_load_end;
  self->display.handler.on_address_change = on_address_change;
  self->display.handler.on_title_change = on_title_change;
  self->display.handler.on_tooltip = on_tooltip;
  self->display.handler.on_status_message = on_status_message;
  self->display.handler.on_console_message = on_console_message;
  self->do_close_answer = do_close_answer;
  self->test_thread = pthread_self();
  self->all_on_ui = 1;
  pthread_mutex_init(&self->lock, NULL);
  pthread_cond_init(&self->changed, NULL);
  return self;
}

/* Call it once for each time the client is passed to the runtime, which gives that reference back
   when done. */
cef_client_t* quill_test_client_give(quill_test_client_t* self) {
  quill_test_client_t_add_ref(&self->client.base);
  return &self->client;
}

/* Takes the test's own 1 off each of the six counts. Client 2, load 3 and the others 1 give 1 + 2
   = 3. The counts are read one after another, so the sum is exact only while no other thread
   changes them. */
int quill_test_client_foreign_refs(quill_test_client_t* self) {
  return atomic_load(&self->refs) - 1 + atomic_load(&self->life_span.refs) - 1 + atomic_load(&self->load.refs) -
         1 + atomic_load(&self->display.refs) - 1 + atomic_load(&self->request.refs) - 1 +
         atomic_load(&self->jsdialog.refs) - 1;
}

/* The pointer is only borrowed: no reference is taken, and freeing this client does not free the
   popup client. It must stay alive as long as it is set here and popups can open. */
void quill_test_client_set_popup_client(quill_test_client_t* self, quill_test_client_t* popup_client) {
  self->popup_client = popup_client;
}

/* Moves the reference out under the lock. The slot is emptied, so a second take gives null and
   quill_test_client_free does not give back what the caller now owns. It ends in a return and
   declares a variable, so it has to be a function's whole body. */
#define TAKE(self, slot)                 \
  pthread_mutex_lock(&(self)->lock);     \
  __typeof__((self)->slot) taken = (self)->slot; \
  (self)->slot = NULL;                   \
  pthread_mutex_unlock(&(self)->lock);   \
  return taken

cef_auth_callback_t* quill_test_client_take_auth(quill_test_client_t* self) { TAKE(self, auth); }
cef_callback_t* quill_test_client_take_certificate(quill_test_client_t* self) { TAKE(self, certificate); }
cef_jsdialog_callback_t* quill_test_client_take_alert(quill_test_client_t* self) { TAKE(self, alert); }

/* Looks for the prefix at line starts only, so text inside a title or message does not match.
   "on_load_end 2" also matches "on_load_end 200", and an empty prefix matches any line. The caller
   must hold the lock. */
static int noted(quill_test_client_t* self, const char* prefix) {
  const size_t length = strlen(prefix);
  for (const char* line = self->calls; *line;) {
    if (strncmp(line, prefix, length) == 0) return 1;
    const char* end = strchr(line, '\n');
    /* Only a line cut off by the full log lacks its newline, and nothing can follow it. */
    if (!end) break;
    line = end + 1;
  }
  return 0;
}

/* Searches the whole log, so a call noted before the wait began counts at once. To wait for a
   second call of the same kind, the prefix must tell it from the first. */
int quill_test_client_wait(quill_test_client_t* self, const char* prefix, int timeout_ms) {
  struct timespec deadline;
  /* pthread_cond_timedwait takes an absolute time, on this clock for a condition made with default
     attributes. Being fixed, the deadline does not move when unrelated calls wake the waiter. */
  clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += timeout_ms / 1000;
  deadline.tv_nsec += (long)(timeout_ms % 1000) * 1000000L;
  /* The nanoseconds must stay below one second or the wait is refused. 2500 ms from 10.7 s gives
     12 s and 1200000000 ns, carried over to 13 s and 200000000 ns. */
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  pthread_mutex_lock(&self->lock);
  int found = noted(self, prefix);
  while (!found && pthread_cond_timedwait(&self->changed, &self->lock, &deadline) == 0) found = noted(self, prefix);
  /* The lock is held again after a timeout, so a line that came just as the time ran out is still
     found. */
  found = found || noted(self, prefix);
  pthread_mutex_unlock(&self->lock);
  return found;
}

void quill_test_client_calls(quill_test_client_t* self, char* text, size_t size) {
  pthread_mutex_lock(&self->lock);
  /* Cut to fit and always ended with a zero when size is at least 1; the copy stays valid while
     later calls extend the log. */
  snprintf(text, size, "%s", self->calls);
  pthread_mutex_unlock(&self->lock);
}

int quill_test_client_all_on_ui(quill_test_client_t* self) {
  pthread_mutex_lock(&self->lock);
  const int all = self->all_on_ui;
  pthread_mutex_unlock(&self->lock);
  return all;
}

/* Adds no reference: the caller must not release the pointer, nor use it after the browser is let
   go or replaced by a later on_after_created. */
cef_browser_t* quill_test_client_browser(quill_test_client_t* self) {
  pthread_mutex_lock(&self->lock);
  cef_browser_t* browser = self->browser;
  pthread_mutex_unlock(&self->lock);
  return browser;
}

void quill_test_client_let_browser_go(quill_test_client_t* self) {
  pthread_mutex_lock(&self->lock);
  cef_browser_t* browser = self->browser;
  /* Emptied under the lock, so the reference is given back once however often this is called. The
     release itself comes after the unlock, so nothing it sets off runs with the lock held. */
  self->browser = NULL;
  pthread_mutex_unlock(&self->lock);
  if (browser) give_back(&browser->base);
}

void quill_test_client_free(quill_test_client_t* self) {
  if (!self) return;
  /* Comes before the wait, since the client's own hold on the browser could keep the runtime from
     finishing with it and returning the client. */
  quill_test_client_let_browser_go(self);
  /* The runtime tells of a browser's close before it gives the client back: the client
     stays until the references it handed out have come back (or a while has passed). */
  for (int waited = 0; quill_test_client_foreign_refs(self) > 0 && waited < 10000; ++waited) {
    /* One millisecond a turn, up to 10000 turns: about ten seconds or a little more when the
       references do not come back. */
    const struct timespec millisecond = {0, 1000000};
    nanosleep(&millisecond, NULL);
  }
  /* Callbacks the test never took are still owned here; those it took left their slot null. */
  if (self->auth) give_back(&self->auth->base);
  if (self->certificate) give_back(&self->certificate->base);
  if (self->alert) give_back(&self->alert->base);
  pthread_cond_destroy(&self->changed);
  pthread_mutex_destroy(&self->lock);
  free(self);
}
