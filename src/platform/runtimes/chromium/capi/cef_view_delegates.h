/* The program's delegates of the runtime's Views framework (the views are in
 * cef_views.h, which includes this header). */
#ifndef QUILL_CEF_VIEW_DELEGATES_H
#define QUILL_CEF_VIEW_DELEGATES_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

struct _cef_view_t;
struct _cef_browser_view_t;

/* Our decision, but 1 for no toolbar, which the program answers by default. */
typedef enum { CEF_CTT_NONE = 1, CEF_CTT_NORMAL, CEF_CTT_LOCATION } cef_chrome_toolbar_type_t;

typedef struct _cef_view_delegate_t {
  cef_base_ref_counted_t base;
  cef_size_t(CEF_CALLBACK* get_preferred_size)(struct _cef_view_delegate_t* self, struct _cef_view_t* view);
  cef_size_t(CEF_CALLBACK* get_minimum_size)(struct _cef_view_delegate_t* self, struct _cef_view_t* view);
  cef_size_t(CEF_CALLBACK* get_maximum_size)(struct _cef_view_delegate_t* self, struct _cef_view_t* view);
  int(CEF_CALLBACK* get_height_for_width)(struct _cef_view_delegate_t* self, struct _cef_view_t* view, int width);
  void(CEF_CALLBACK* on_parent_view_changed)(struct _cef_view_delegate_t* self, struct _cef_view_t* view, int added,
                                             struct _cef_view_t* parent);
  void(CEF_CALLBACK* on_child_view_changed)(struct _cef_view_delegate_t* self, struct _cef_view_t* view, int added,
                                            struct _cef_view_t* child);
  void(CEF_CALLBACK* on_window_changed)(struct _cef_view_delegate_t* self, struct _cef_view_t* view, int added);
  void(CEF_CALLBACK* on_layout_changed)(struct _cef_view_delegate_t* self, struct _cef_view_t* view,
                                        const cef_rect_t* new_bounds);
  void(CEF_CALLBACK* on_focus)(struct _cef_view_delegate_t* self, struct _cef_view_t* view);
  void(CEF_CALLBACK* on_blur)(struct _cef_view_delegate_t* self, struct _cef_view_t* view);
} cef_view_delegate_t; /* 120 bytes */

typedef struct _cef_browser_view_delegate_t {
  cef_view_delegate_t base;
  void(CEF_CALLBACK* on_browser_created)(struct _cef_browser_view_delegate_t* self,
                                         struct _cef_browser_view_t* browser_view, cef_browser_t* browser);
  void(CEF_CALLBACK* on_browser_destroyed)(struct _cef_browser_view_delegate_t* self,
                                           struct _cef_browser_view_t* browser_view, cef_browser_t* browser);
  struct _cef_browser_view_delegate_t*(CEF_CALLBACK* get_delegate_for_popup_browser_view)(
      struct _cef_browser_view_delegate_t* self, struct _cef_browser_view_t* browser_view,
      const cef_browser_settings_t* settings, cef_client_t* client, int is_devtools);
  int(CEF_CALLBACK* on_popup_browser_view_created)(struct _cef_browser_view_delegate_t* self,
                                                   struct _cef_browser_view_t* browser_view,
                                                   struct _cef_browser_view_t* popup_browser_view, int is_devtools);
  cef_chrome_toolbar_type_t(CEF_CALLBACK* get_chrome_toolbar_type)(struct _cef_browser_view_delegate_t* self);
} cef_browser_view_delegate_t; /* 160 bytes */

/* Our decision: the binding gives the button, menu-button, panel, text-field and window
 * delegates no member beyond the view delegate's, so each is a view delegate with no
 * member of its own, nested as their views are; the library calls any of them through
 * the view delegate's members. */
typedef struct _cef_button_delegate_t {
  cef_view_delegate_t base;
} cef_button_delegate_t;

typedef struct _cef_menu_button_delegate_t {
  cef_button_delegate_t base;
} cef_menu_button_delegate_t;

typedef struct _cef_panel_delegate_t {
  cef_view_delegate_t base;
} cef_panel_delegate_t;

typedef struct _cef_textfield_delegate_t {
  cef_view_delegate_t base;
} cef_textfield_delegate_t;

typedef struct _cef_window_delegate_t {
  cef_panel_delegate_t base;
} cef_window_delegate_t;

#endif
