/* Casting to presentation devices (the media router and its sources, sinks and
 * routes), the program's observers of it and of DevTools, and registrations, whose
 * release ends the observation. */
#ifndef QUILL_CEF_MEDIA_H
#define QUILL_CEF_MEDIA_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

struct _cef_media_route_t;
struct _cef_media_sink_t;

/* Our decisions. */
typedef enum {
  CEF_MRCS_UNKNOWN = 0,
  CEF_MRCS_CONNECTING,
  CEF_MRCS_CONNECTED,
  CEF_MRCS_CLOSED,
  CEF_MRCS_TERMINATED,
} cef_media_route_connection_state_t;
typedef enum {
  CEF_MSIT_CAST = 0,
  CEF_MSIT_CAST_AUDIO_GROUP,
  CEF_MSIT_CAST_AUDIO,
  CEF_MSIT_MEETING,
  CEF_MSIT_HANGOUT,
  CEF_MSIT_EDUCATION,
  CEF_MSIT_WIRED_DISPLAY,
  CEF_MSIT_GENERIC,
  CEF_MSIT_TOTAL_COUNT,
} cef_media_sink_icon_type_t;

typedef struct _cef_media_sink_device_info_t {
  cef_string_t ip_address;
  int port;
  cef_string_t model_name;
} cef_media_sink_device_info_t;

/* The base only: releasing the last reference ends what it registered. */
typedef struct _cef_registration_t {
  cef_base_ref_counted_t base;
} cef_registration_t;

typedef struct _cef_media_source_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_id)(struct _cef_media_source_t* self);
  int(CEF_CALLBACK* is_cast_source)(struct _cef_media_source_t* self);
  int(CEF_CALLBACK* is_dial_source)(struct _cef_media_source_t* self);
} cef_media_source_t;

typedef struct _cef_media_sink_device_info_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_media_sink_device_info)(struct _cef_media_sink_device_info_callback_t* self,
                                                const cef_media_sink_device_info_t* device_info);
} cef_media_sink_device_info_callback_t; /* 48 bytes */

typedef struct _cef_media_sink_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_id)(struct _cef_media_sink_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_name)(struct _cef_media_sink_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_description)(struct _cef_media_sink_t* self);
  cef_media_sink_icon_type_t(CEF_CALLBACK* get_icon_type)(struct _cef_media_sink_t* self);
  void(CEF_CALLBACK* get_device_info)(struct _cef_media_sink_t* self,
                                      cef_media_sink_device_info_callback_t* callback);
  int(CEF_CALLBACK* is_cast_sink)(struct _cef_media_sink_t* self);
  int(CEF_CALLBACK* is_dial_sink)(struct _cef_media_sink_t* self);
  int(CEF_CALLBACK* is_compatible_with)(struct _cef_media_sink_t* self, cef_media_source_t* source);
} cef_media_sink_t;

typedef struct _cef_media_route_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_id)(struct _cef_media_route_t* self);
  cef_media_source_t*(CEF_CALLBACK* get_source)(struct _cef_media_route_t* self);
  cef_media_sink_t*(CEF_CALLBACK* get_sink)(struct _cef_media_route_t* self);
  void(CEF_CALLBACK* send_route_message)(struct _cef_media_route_t* self, const void* message, size_t message_size);
  void(CEF_CALLBACK* terminate)(struct _cef_media_route_t* self);
} cef_media_route_t;

typedef struct _cef_media_observer_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_sinks)(struct _cef_media_observer_t* self, size_t sinksCount,
                               cef_media_sink_t* const* sinks);
  void(CEF_CALLBACK* on_routes)(struct _cef_media_observer_t* self, size_t routesCount,
                                cef_media_route_t* const* routes);
  void(CEF_CALLBACK* on_route_state_changed)(struct _cef_media_observer_t* self, cef_media_route_t* route,
                                             cef_media_route_connection_state_t state);
  void(CEF_CALLBACK* on_route_message_received)(struct _cef_media_observer_t* self, cef_media_route_t* route,
                                                const void* message, size_t message_size);
} cef_media_observer_t; /* 72 bytes */

typedef struct _cef_media_router_t {
  cef_base_ref_counted_t base;
  cef_registration_t*(CEF_CALLBACK* add_observer)(struct _cef_media_router_t* self, cef_media_observer_t* observer);
  cef_media_source_t*(CEF_CALLBACK* get_source)(struct _cef_media_router_t* self, const cef_string_t* urn);
  void(CEF_CALLBACK* notify_current_sinks)(struct _cef_media_router_t* self);
  void(CEF_CALLBACK* create_route)(struct _cef_media_router_t* self, cef_media_source_t* source,
                                   cef_media_sink_t* sink, cef_media_route_create_callback_t* callback);
  void(CEF_CALLBACK* notify_current_routes)(struct _cef_media_router_t* self);
} cef_media_router_t;

typedef struct _cef_dev_tools_message_observer_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_dev_tools_message)(struct _cef_dev_tools_message_observer_t* self, cef_browser_t* browser,
                                          const void* message, size_t message_size);
  void(CEF_CALLBACK* on_dev_tools_method_result)(struct _cef_dev_tools_message_observer_t* self,
                                                 cef_browser_t* browser, int message_id, int success,
                                                 const void* result, size_t result_size);
  void(CEF_CALLBACK* on_dev_tools_event)(struct _cef_dev_tools_message_observer_t* self, cef_browser_t* browser,
                                         const cef_string_t* method, const void* params, size_t params_size);
  void(CEF_CALLBACK* on_dev_tools_agent_attached)(struct _cef_dev_tools_message_observer_t* self,
                                                  cef_browser_t* browser);
  void(CEF_CALLBACK* on_dev_tools_agent_detached)(struct _cef_dev_tools_message_observer_t* self,
                                                  cef_browser_t* browser);
} cef_dev_tools_message_observer_t; /* 80 bytes */

#endif
