#pragma once
// The thread messages of a document's engine thread. Their numbers overlap the
// panel's window messages (uDocumentMessages.h) on purpose: the two families go
// to different receivers and are never dispatched through each other's handler.
// The notices of resource elements (RESOURCE_FRAME_DOC_MSG, RESOURCE_FINISHED_DOC_MSG,
// EW_STYLE_FINISHED_MSG) are numbered where the resource side defines them, the
// timer ticks (EVENT_THREAD_*) where the timer thread does.
#include "foundation/uEventThread.h"
#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"

constexpr win::UINT EW_READ_HTML_MSG = 0x8001;
constexpr win::UINT EW_PARSE_HTML_MSG = 0x8002;
constexpr win::UINT EW_SELECT_RULES_MSG = 0x8003;
constexpr win::UINT EW_SELECT_RULES_RERUN_MSG = 0x8004;
constexpr win::UINT EW_ESTIMATED_MINWIDTH_MSG = 0x8005;
constexpr win::UINT EW_ESTIMATED_MINWIDTH_RERUN_MSG = 0x8006;
constexpr win::UINT EW_RESIZING_MSG = 0x8007;
constexpr win::UINT EW_PROCESSING_MSG = 0x8008;
constexpr win::UINT EW_CALCULATING_BKG_POS_MSG = 0x8009;
// wParam the document id, lParam the draw flag 0 or 1.
constexpr win::UINT EW_DRAWING_MSG = 0x800A;
// wParam the resource id, lParam 1 for an error.
constexpr win::UINT EW_TEXT_FINISHED_MSG = 0x800B;
// wParam the document id.
constexpr win::UINT EW_REFRESHED_MSG = 0x800C;
constexpr win::UINT EW_REDECODE_TEXT_MSG = 0x800D;
// Mouse messages: wParam the shift flags (bit 0 Shift, bit 1 Ctrl), lParam the
// client point, x in bits 0-15 and y in bits 16-31, each signed.
constexpr win::UINT EW_RBUTTON_MSG = 0x800E;
constexpr win::UINT EW_LBUTTON_DOWN_MSG = 0x800F;
constexpr win::UINT EW_LBUTTON_UP_MSG = 0x8010;
constexpr win::UINT EW_MOUSE_MOVE_MSG = 0x8011;
constexpr win::UINT EW_MOUSE_ENTER_MSG = 0x8012;
constexpr win::UINT EW_MOUSE_LEAVE_MSG = 0x8013;
constexpr win::UINT EW_DBLCLICK_MSG = 0x8014;
// lParam the signed wheel delta.
constexpr win::UINT EW_MOUSE_WHEEL_MSG = 0x8015;
constexpr win::UINT EW_MOUSE_HWHEEL_MSG = 0x8016;
// wParam 0 from the panel, 1 from a frame element.
constexpr win::UINT EW_KILL_FOCUS_MSG = 0x8017;
// Key messages: wParam the key code or character, lParam the key datum (repeat
// count in bits 0-15, Shift bit 27, Ctrl bit 28, Alt bit 29).
constexpr win::UINT EW_KEY_DOWN_MSG = 0x8018;
constexpr win::UINT EW_KEY_UP_MSG = 0x8019;
constexpr win::UINT EW_KEY_PRESS_MSG = 0x801A;
// wParam the command 1..21, lParam the document id.
constexpr win::UINT EW_POPUP_COMMAND_MSG = 0x801B;
constexpr win::UINT EW_SELECT_OPTION_MSG = 0x801C;
// wParam the document id, lParam the request number.
constexpr win::UINT EW_INSPECTOR_REQUEST_MSG = 0x801D;
constexpr win::UINT EW_RESET_SELECTION_MSG = 0x801E;
constexpr win::UINT EW_PRINT_END_MSG = 0x801F;
constexpr win::UINT EW_SUBDOC_SIZE_MSG = 0x8020;
constexpr win::UINT EW_LOAD_URI_STYLES_MSG = 0x8021;
// wParam the window that asks.
constexpr win::UINT EW_GET_FEED_INFO_MSG = 0x8023;
constexpr win::UINT EW_RELOAD_SUBDOC_MSG = 0x8035;
// wParam the document id, lParam the link action id.
constexpr win::UINT EW_LINK_ACTION_MSG = 0x803D;
// From a frame element to its document's engine thread: wParam one of the
// TFrameReset kinds below. The frame's tree is only ever touched by its own thread.
constexpr win::UINT EW_FRAME_RESET_MSG = 0x804E;
enum class TFrameReset : win::WPARAM { UnSelectNodes = 1, UnHotNodes = 2, ResetScrollBars = 3 };

// Every message the engine thread takes, in ascending order, with its name.
struct TEngineMessageRow {
  win::UINT Msg;
  const char* Name;
};
inline constexpr TEngineMessageRow kEngineMessages[] = {
    {EW_READ_HTML_MSG, "EW_READ_HTML_MSG"},
    {EW_PARSE_HTML_MSG, "EW_PARSE_HTML_MSG"},
    {EW_SELECT_RULES_MSG, "EW_SELECT_RULES_MSG"},
    {EW_SELECT_RULES_RERUN_MSG, "EW_SELECT_RULES_RERUN_MSG"},
    {EW_ESTIMATED_MINWIDTH_MSG, "EW_ESTIMATED_MINWIDTH_MSG"},
    {EW_ESTIMATED_MINWIDTH_RERUN_MSG, "EW_ESTIMATED_MINWIDTH_RERUN_MSG"},
    {EW_RESIZING_MSG, "EW_RESIZING_MSG"},
    {EW_PROCESSING_MSG, "EW_PROCESSING_MSG"},
    {EW_CALCULATING_BKG_POS_MSG, "EW_CALCULATING_BKG_POS_MSG"},
    {EW_DRAWING_MSG, "EW_DRAWING_MSG"},
    {EW_TEXT_FINISHED_MSG, "EW_TEXT_FINISHED_MSG"},
    {EW_REFRESHED_MSG, "EW_REFRESHED_MSG"},
    {EW_REDECODE_TEXT_MSG, "EW_REDECODE_TEXT_MSG"},
    {EW_RBUTTON_MSG, "EW_RBUTTON_MSG"},
    {EW_LBUTTON_DOWN_MSG, "EW_LBUTTON_DOWN_MSG"},
    {EW_LBUTTON_UP_MSG, "EW_LBUTTON_UP_MSG"},
    {EW_MOUSE_MOVE_MSG, "EW_MOUSE_MOVE_MSG"},
    {EW_MOUSE_ENTER_MSG, "EW_MOUSE_ENTER_MSG"},
    {EW_MOUSE_LEAVE_MSG, "EW_MOUSE_LEAVE_MSG"},
    {EW_DBLCLICK_MSG, "EW_DBLCLICK_MSG"},
    {EW_MOUSE_WHEEL_MSG, "EW_MOUSE_WHEEL_MSG"},
    {EW_MOUSE_HWHEEL_MSG, "EW_MOUSE_HWHEEL_MSG"},
    {EW_KILL_FOCUS_MSG, "EW_KILL_FOCUS_MSG"},
    {EW_KEY_DOWN_MSG, "EW_KEY_DOWN_MSG"},
    {EW_KEY_UP_MSG, "EW_KEY_UP_MSG"},
    {EW_KEY_PRESS_MSG, "EW_KEY_PRESS_MSG"},
    {EW_POPUP_COMMAND_MSG, "EW_POPUP_COMMAND_MSG"},
    {EW_SELECT_OPTION_MSG, "EW_SELECT_OPTION_MSG"},
    {EW_INSPECTOR_REQUEST_MSG, "EW_INSPECTOR_REQUEST_MSG"},
    {EW_RESET_SELECTION_MSG, "EW_RESET_SELECTION_MSG"},
    {EW_PRINT_END_MSG, "EW_PRINT_END_MSG"},
    {EW_SUBDOC_SIZE_MSG, "EW_SUBDOC_SIZE_MSG"},
    {EW_LOAD_URI_STYLES_MSG, "EW_LOAD_URI_STYLES_MSG"},
    {RESOURCE_FRAME_DOC_MSG, "RESOURCE_FRAME_DOC_MSG"},
    {EW_GET_FEED_INFO_MSG, "EW_GET_FEED_INFO_MSG"},
    {RESOURCE_FINISHED_DOC_MSG, "RESOURCE_FINISHED_DOC_MSG"},
    {EW_STYLE_FINISHED_MSG, "EW_STYLE_FINISHED_MSG"},
    {EW_RELOAD_SUBDOC_MSG, "EW_RELOAD_SUBDOC_MSG"},
    {EW_LINK_ACTION_MSG, "EW_LINK_ACTION_MSG"},
    {EW_FRAME_RESET_MSG, "EW_FRAME_RESET_MSG"},
    {EVENT_THREAD_TICK_MSG, "EVENT_THREAD_TICK_MSG"},
    {EVENT_THREAD_PULSE_MSG, "EVENT_THREAD_PULSE_MSG"},
    {EVENT_THREAD_REFRESH_MSG, "EVENT_THREAD_REFRESH_MSG"},
    {EVENT_THREAD_BLINK_MSG, "EVENT_THREAD_BLINK_MSG"},
    {EVENT_THREAD_HELDBTN_MSG, "EVENT_THREAD_HELDBTN_MSG"},
    {EVENT_THREAD_READY_MSG, "EVENT_THREAD_READY_MSG"},
};
