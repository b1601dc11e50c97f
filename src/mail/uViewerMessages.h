#pragma once
// The messages between a viewer panel and its worker thread. The panel receives
// the ready and processed reports on its window; the thread receives the process
// command (and, for the image viewer's worker, its own commands above these) as
// thread messages. The reply window is always the panel's, never carried in the
// message.
#include "platform/win/WinTypes.h"

// Thread → panel: the thread's queue exists, commands may be posted.
constexpr win::UINT VIEWER_THREAD_READY_MSG = 0x81E0;
// Panel → thread: process what was handed over.
constexpr win::UINT VIEWER_PROCESS_RESOURCE_MSG = 0x81E1;
// Thread → panel: processing ended; wParam 1 success, 0 failure.
constexpr win::UINT VIEWER_RESOURCE_PROCESSED_MSG = 0x81E2;

// The image viewer's worker adds these commands (thread messages):
// a quarter turn, lParam 1 or more to the right, 0 or less to the left;
constexpr win::UINT VIEWER_ROTATE_RESOURCE_MSG = 0x81E7;
// start a possible animation;
constexpr win::UINT VIEWER_START_ANIMATION_MSG = 0x81E8;
// and the picture's next frame (from the picture itself). With the same number,
// thread → panel: a new rendered picture, wParam 1.
constexpr win::UINT VIEWER_NEW_FRAME_MSG = 0x81E9;
