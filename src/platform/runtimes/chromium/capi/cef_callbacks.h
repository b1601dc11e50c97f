/* One-shot callbacks, visitors and the cookie manager. Those the runtime implements
 * are answered once by the program (often later, from another thread); those the
 * program implements are called once by the runtime on one of its threads. */
#ifndef QUILL_CEF_CALLBACKS_H
#define QUILL_CEF_CALLBACKS_H

#include "platform/runtimes/chromium/capi/cef_print_settings.h"
#include "platform/runtimes/chromium/capi/cef_records.h"

/* Lays out the objects through which slow work is answered. In one direction the runtime hands the
   program an object, and the program calls a member such as cont or cancel to let the waiting
   operation proceed or stop. In the other the program passes in an object of its own, and the
   runtime calls its member with a result or with one item at a time. The cookie manager joins
   both: its int return tells whether the work started, and the visitor or callback passed to it
   hears the outcome later. */
struct _cef_x509certificate_t;
struct _cef_navigation_entry_t;
struct _cef_media_route_t;

/* Implemented by the runtime. */
typedef struct _cef_callback_t {
  cef_base_ref_counted_t base;
  /* Until cont or cancel is called, the operation behind the callback stays pending, so a program
     that keeps the object for later must hold a reference and answer in the end. */
  void(CEF_CALLBACK* cont)(struct _cef_callback_t* self);
  void(CEF_CALLBACK* cancel)(struct _cef_callback_t* self);
} cef_callback_t;

typedef struct _cef_auth_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* cont)(struct _cef_auth_callback_t* self, const cef_string_t* username,
                           const cef_string_t* password);
  void(CEF_CALLBACK* cancel)(struct _cef_auth_callback_t* self);
} cef_auth_callback_t;

typedef struct _cef_jsdialog_callback_t {
  cef_base_ref_counted_t base;
  /* There is no separate cancel here: success 0 is the refusal. user_input matters for a prompt,
     where it carries the text typed. */
  void(CEF_CALLBACK* cont)(struct _cef_jsdialog_callback_t* self, int success, const cef_string_t* user_input);
} cef_jsdialog_callback_t;

typedef struct _cef_file_dialog_callback_t {
  cef_base_ref_counted_t base;
  /* Takes a list even when one file is chosen; a refusal goes through cancel. */
  void(CEF_CALLBACK* cont)(struct _cef_file_dialog_callback_t* self, cef_string_list_t file_paths);
  void(CEF_CALLBACK* cancel)(struct _cef_file_dialog_callback_t* self);
} cef_file_dialog_callback_t;

typedef struct _cef_before_download_callback_t {
  cef_base_ref_counted_t base;
  /* An empty download_path leaves the runtime to use its suggested name in the temporary
     directory. With show_dialog 1 the user is asked, and the path serves as the default. */
  void(CEF_CALLBACK* cont)(struct _cef_before_download_callback_t* self, const cef_string_t* download_path,
                           int show_dialog);
} cef_before_download_callback_t;

typedef struct _cef_download_item_callback_t {
  cef_base_ref_counted_t base;
  /* Ends the download, while pause and resume below keep it alive and can follow one another. */
  void(CEF_CALLBACK* cancel)(struct _cef_download_item_callback_t* self);
  void(CEF_CALLBACK* pause)(struct _cef_download_item_callback_t* self);
  void(CEF_CALLBACK* resume)(struct _cef_download_item_callback_t* self);
} cef_download_item_callback_t;

typedef struct _cef_run_context_menu_callback_t {
  cef_base_ref_counted_t base;
  /* command_id names the menu item chosen, and event_flags carries the modifier state that went
     with the choice; closing the menu without a choice is cancel. */
  void(CEF_CALLBACK* cont)(struct _cef_run_context_menu_callback_t* self, int command_id, uint32_t event_flags);
  void(CEF_CALLBACK* cancel)(struct _cef_run_context_menu_callback_t* self);
} cef_run_context_menu_callback_t;

typedef struct _cef_print_dialog_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* cont)(struct _cef_print_dialog_callback_t* self, cef_print_settings_t* settings);
  void(CEF_CALLBACK* cancel)(struct _cef_print_dialog_callback_t* self);
} cef_print_dialog_callback_t;

typedef struct _cef_print_job_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* cont)(struct _cef_print_job_callback_t* self);
} cef_print_job_callback_t;

typedef struct _cef_select_client_certificate_callback_t {
  cef_base_ref_counted_t base;
  /* A null cert goes on without a client certificate; there is no separate cancel member. */
  void(CEF_CALLBACK* select)(struct _cef_select_client_certificate_callback_t* self,
                             struct _cef_x509certificate_t* cert);
} cef_select_client_certificate_callback_t;

/* Implemented by the program: 48 bytes each, the base and one member. */
typedef struct _cef_completion_callback_t {
  /* The base must stay first and the one member next to it: 40 + 8 = 48 bytes, with the member at
     offset 40. */
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_complete)(struct _cef_completion_callback_t* self);
} cef_completion_callback_t;

typedef struct _cef_string_visitor_t {
  cef_base_ref_counted_t base;
  /* The string is lent for the length of the call, so copy it if it is needed afterwards. */
  void(CEF_CALLBACK* visit)(struct _cef_string_visitor_t* self, const cef_string_t* string);
} cef_string_visitor_t;

typedef struct _cef_pdf_print_callback_t {
  cef_base_ref_counted_t base;
  /* ok tells whether the file at path was written; test it before opening the file. */
  void(CEF_CALLBACK* on_pdf_print_finished)(struct _cef_pdf_print_callback_t* self, const cef_string_t* path,
                                            int ok);
} cef_pdf_print_callback_t;

typedef struct _cef_run_file_dialog_callback_t {
  cef_base_ref_counted_t base;
  /* An empty list means that the user cancelled, as no separate flag reports it. */
  void(CEF_CALLBACK* on_file_dialog_dismissed)(struct _cef_run_file_dialog_callback_t* self,
                                               cef_string_list_t file_paths);
} cef_run_file_dialog_callback_t;

/* Answers 1 to go on; *deleteCookie set to 1 deletes the cookie visited. */
typedef struct _cef_cookie_visitor_t {
  cef_base_ref_counted_t base;
  /* Called once for each cookie, not once for each visitor. count is a zero-based index: with
     three cookies it runs 0, 1, 2 while total stays 3. With no cookies there is no call at all, so
     the end of a visit cannot be awaited here alone. */
  int(CEF_CALLBACK* visit)(struct _cef_cookie_visitor_t* self, const cef_cookie_t* cookie, int count, int total,
                           int* deleteCookie);
} cef_cookie_visitor_t;

typedef struct _cef_set_cookie_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_complete)(struct _cef_set_cookie_callback_t* self, int success);
} cef_set_cookie_callback_t;

typedef struct _cef_delete_cookies_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_complete)(struct _cef_delete_cookies_callback_t* self, int num_deleted);
} cef_delete_cookies_callback_t;

/* Answers 1 to go on. */
typedef struct _cef_navigation_entry_visitor_t {
  cef_base_ref_counted_t base;
  /* index is the entry's place among total entries, and current is 1 for the entry now loaded. */
  int(CEF_CALLBACK* visit)(struct _cef_navigation_entry_visitor_t* self, struct _cef_navigation_entry_t* entry,
                           int current, int index, int total);
} cef_navigation_entry_visitor_t;

typedef struct _cef_media_route_create_callback_t {
  cef_base_ref_counted_t base;
  /* Check result before using route, since a failed creation brings an error text and no route. */
  void(CEF_CALLBACK* on_media_route_create_finished)(struct _cef_media_route_create_callback_t* self, int result,
                                                     const cef_string_t* error, struct _cef_media_route_t* route);
} cef_media_route_create_callback_t;

typedef struct _cef_resolve_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_resolve_completed)(struct _cef_resolve_callback_t* self, cef_errorcode_t result,
                                           cef_string_list_t resolved_ips);
} cef_resolve_callback_t;

/* Implemented by the runtime: 80 bytes. Each call answers 0 when it cannot start. */
typedef struct _cef_cookie_manager_t {
  cef_base_ref_counted_t base;
  /* An answer of 1 means that the visit was started, not that it is complete; the visitor may be
     called after this returns. */
  int(CEF_CALLBACK* visit_all_cookies)(struct _cef_cookie_manager_t* self, cef_cookie_visitor_t* visitor);
  int(CEF_CALLBACK* visit_url_cookies)(struct _cef_cookie_manager_t* self, const cef_string_t* url,
                                       int includeHttpOnly, cef_cookie_visitor_t* visitor);
  /* A return of 0 reports a request that could not start, such as one with an invalid url; whether
     the cookie was stored comes through callback. */
  int(CEF_CALLBACK* set_cookie)(struct _cef_cookie_manager_t* self, const cef_string_t* url,
                                const cef_cookie_t* cookie, cef_set_cookie_callback_t* callback);
  /* The arguments narrow the deletion: url and cookie_name together pick matching cookies, url
     alone takes the host cookies of that address, and an empty url deletes cookies for all hosts.
     Passing an empty url by accident therefore clears the store. */
  int(CEF_CALLBACK* delete_cookies)(struct _cef_cookie_manager_t* self, const cef_string_t* url,
                                    const cef_string_t* cookie_name, cef_delete_cookies_callback_t* callback);
  /* Writes the store to disk; callback tells when that is done, so wait for it before relying on
     the file. */
  int(CEF_CALLBACK* flush_store)(struct _cef_cookie_manager_t* self, cef_completion_callback_t* callback);
} cef_cookie_manager_t;

#endif
