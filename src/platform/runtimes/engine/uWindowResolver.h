/* The window resolver, one for every runtime library of ours: a host installs it
 * (through the library's own export) before the runtime makes its first window, and
 * the library asks it about the window handles it is given and registers the windows
 * it creates through it. No widget address crosses the boundary as a handle: a
 * handle is the host window layer's value (never reused; 0 is no window).
 * C and C++ include it alike. */
#ifndef QUILL_WINDOW_RESOLVER_H
#define QUILL_WINDOW_RESOLVER_H

#include <stdint.h>

#ifndef __cplusplus
#include <uchar.h>
#endif

typedef uintptr_t quill_window_handle_t;

/* A runtime's Qt widget behind a window it registered carries the handle (a
 * qulonglong) in this dynamic property, so that the host can find the widget of a
 * handle and watch its input, as a window procedure would see it. */
#define QUILL_WINDOW_HANDLE_PROPERTY "quillWindowHandle"

/* Any member may be null. The runtime calls them on the thread its windows live on
 * (the host's main thread). */
typedef struct _quill_window_resolver_t {
  /* 1 when the handle names a live window of the host's, else 0 (always 0 for 0). */
  int (*is_window)(quill_window_handle_t window);
  /* A handle for a window the runtime made, registered under its class name and
   * title (zero-terminated UTF-16, null for none) as a child of parent (0: none);
   * 0 when the host refuses it. */
  quill_window_handle_t (*register_window)(const char* class_name, const char16_t* title,
                                           quill_window_handle_t parent);
  /* The host's widget (a QWidget*) a handle stands for, or null: the runtime puts
   * its window inside it. */
  void* (*widget_of)(quill_window_handle_t window);
  /* As register_window, and every message sent to the window goes to
   * proc(context, window, message, wparam, lparam) on the window's thread, whose
   * answer is the message's result; context is the runtime's own. */
  quill_window_handle_t (*register_window_with_proc)(
      const char* class_name, const char16_t* title, quill_window_handle_t parent,
      intptr_t (*proc)(void* context, quill_window_handle_t window, uint32_t message, uintptr_t wparam,
                       intptr_t lparam),
      void* context);
} quill_window_resolver_t;

#endif
