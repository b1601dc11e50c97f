/* A thread of the program's own that the runtime runs (cef_thread_create), and the
 * waitable event. Our decision: both layouts, and that a thread's task runner takes
 * tasks until stop or the last release. */
#ifndef QUILL_CEF_THREAD_H
#define QUILL_CEF_THREAD_H

#include "platform/runtimes/chromium/capi/cef_resource.h"

typedef struct _cef_thread_t {
  cef_base_ref_counted_t base;
  cef_task_runner_t*(CEF_CALLBACK* get_task_runner)(struct _cef_thread_t* self);
  cef_platform_thread_id_t(CEF_CALLBACK* get_platform_thread_id)(struct _cef_thread_t* self);
  /* Ends the thread once the running task ends; waiting tasks are released unrun. */
  void(CEF_CALLBACK* stop)(struct _cef_thread_t* self);
  int(CEF_CALLBACK* is_running)(struct _cef_thread_t* self);
} cef_thread_t; /* 72 bytes */

typedef struct _cef_waitable_event_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* reset)(struct _cef_waitable_event_t* self);
  void(CEF_CALLBACK* signal)(struct _cef_waitable_event_t* self);
  int(CEF_CALLBACK* is_signaled)(struct _cef_waitable_event_t* self);
  void(CEF_CALLBACK* wait)(struct _cef_waitable_event_t* self);
  /* 0 when max_ms passed first. */
  int(CEF_CALLBACK* timed_wait)(struct _cef_waitable_event_t* self, int64_t max_ms);
} cef_waitable_event_t; /* 80 bytes */

#endif
