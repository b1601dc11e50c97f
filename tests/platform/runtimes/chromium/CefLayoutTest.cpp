// The layouts as the C++ side of the binding sees them, and the window handle being
// the window layer's own.
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/win/WinTypes.h"

extern "C" int cef_layout_checked(void);

namespace {

static_assert(std::is_same_v<cef_window_handle_t, win::HWND>);
static_assert(sizeof(cef_base_ref_counted_t) == 40);
static_assert(sizeof(cef_settings_t) == 440);
static_assert(sizeof(cef_browser_settings_t) == 288);
static_assert(sizeof(cef_window_info_t) == 96);
static_assert(sizeof(cef_cookie_t) == 216);
static_assert(sizeof(cef_client_t) == 184);
static_assert(offsetof(cef_request_t, get_identifier) == 208);
static_assert(offsetof(cef_response_t, set_url) == 168);
static_assert(offsetof(cef_post_data_t, remove_elements) == 88);
static_assert(sizeof(cef_view_t) == 440);
static_assert(sizeof(cef_window_t) == 832);
static_assert(offsetof(cef_textfield_t, set_accessible_name) == 680);

TEST(CefLayout, TheCSideAgrees) { EXPECT_EQ(cef_layout_checked(), 1); }

}  // namespace
