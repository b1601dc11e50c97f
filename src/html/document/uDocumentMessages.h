#pragma once
// The window messages a document and its engine thread post to the panel that
// shows the document (and DOC_FEED_INFO_MSG to the window that asked for feeds).
// wParam is the document id unless noted; lParam 0 unless noted.
#include "platform/win/WinTypes.h"

// X(name, number), in ascending order.
#define QUILL_DOCUMENT_MESSAGES(X)                                                                \
  /* lParam the content-type action (only 3 is sent) */                                          \
  X(DOC_CONTENT_ACTION_MSG, 0x8027)                                                               \
  X(DOC_FINISHED_MSG, 0x8030)                                                                     \
  X(DOC_DRAW_MSG, 0x8031)                                                                         \
  X(DOC_DRAWN_MSG, 0x8032)                                                                        \
  /* lParam the error code 1..13 */                                                               \
  X(DOC_ERROR_MSG, 0x8033)                                                                        \
  /* lParam completed count << 16 | total count & 0xFFFF */                                      \
  X(DOC_PROGRESS_MSG, 0x8034)                                                                     \
  X(DOC_META_REFRESH_MSG, 0x8035)                                                                 \
  /* lParam the context-menu flags */                                                             \
  X(DOC_CONTEXT_MENU_MSG, 0x803A)                                                                 \
  /* lParam the cursor kind 0..4 */                                                               \
  X(DOC_CURSOR_MSG, 0x803B)                                                                       \
  /* lParam the SELECT box's client point, x low and y high 16 bits, signed */                    \
  X(DOC_SELECT_POPUP_MSG, 0x803C)                                                                 \
  /* lParam the link action id */                                                                 \
  X(DOC_LINK_ACTION_MSG, 0x803D)                                                                  \
  /* lParam 1 print started, 2 print ended, 3 print error */                                      \
  X(DOC_PRINTER_STATUS_MSG, 0x803E)                                                               \
  /* wParam and lParam 0 */                                                                       \
  X(DOC_TEXT_READY_MSG, 0x8041)                                                                   \
  X(DOC_SERVER_INFO_MSG, 0x8042)                                                                  \
  /* lParam bit 0 the page has feed links, bit 1 its base address is https */                     \
  X(DOC_PAGE_FLAGS_MSG, 0x8043)                                                                   \
  /* wParam 1 when feeds were found, lParam their count */                                        \
  X(DOC_FEED_INFO_MSG, 0x8044)                                                                    \
  X(DOC_TEXT_LOADED_MSG, 0x8045)                                                                  \
  X(DOC_PROCESSED_MSG, 0x8046)                                                                    \
  X(DOC_HTML_SOURCE_MSG, 0x8047)                                                                  \
  X(DOC_FOCUS_NEXT_MSG, 0x804B)                                                                   \
  X(DOC_RESOURCE_REFRESHED_MSG, 0x804C)                                                           \
  /* wParam and lParam 0 */                                                                       \
  X(DOC_LOAD_DEFAULT_MSG, 0x804D)

#define QUILL_DOCUMENT_MESSAGE_CONSTANT(name, number) constexpr win::UINT name = number;
QUILL_DOCUMENT_MESSAGES(QUILL_DOCUMENT_MESSAGE_CONSTANT)
#undef QUILL_DOCUMENT_MESSAGE_CONSTANT
