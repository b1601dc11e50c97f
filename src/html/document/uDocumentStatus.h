#pragma once
// The document's status values with the names status reports show, the error
// codes its panel receives, the engine thread's mouse states and the context-menu
// commands and flags.
#include <QString>
#include <QtGlobal>

constexpr qint32 DOC_STATUS_IDLE = 0;
constexpr qint32 DOC_STATUS_INITIALIZING = 1;
constexpr qint32 DOC_STATUS_PREPROCESSING_READ_HTML = 2;
constexpr qint32 DOC_STATUS_PREPROCESSING_READ_HTML_WAIT = 3;
constexpr qint32 DOC_STATUS_PREPROCESSING_PARSE_HTML = 4;
constexpr qint32 DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT = 5;
constexpr qint32 DOC_STATUS_PREPROCESSING_SELECT_RULES = 6;
constexpr qint32 DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN = 7;
constexpr qint32 DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH = 8;
constexpr qint32 DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN = 9;
constexpr qint32 DOC_STATUS_RESIZING = 10;
constexpr qint32 DOC_STATUS_PROCESSING = 11;
constexpr qint32 DOC_STATUS_CALCULATING_BKG_POS = 12;
constexpr qint32 DOC_STATUS_DRAWING = 13;
constexpr qint32 DOC_STATUS_WAIT_FOR_REFRESH = 14;
constexpr qint32 DOC_STATUS_ERROR = 15;
constexpr qint32 DOC_STATUS_DESTROYING = 16;

// The codes of DOC_ERROR_MSG: the step that failed.
constexpr qint32 DOC_ERROR_NEXT_IN_IDLE = 1;
constexpr qint32 DOC_ERROR_READ_HTML = 2;
constexpr qint32 DOC_ERROR_REDECODE = 3;
constexpr qint32 DOC_ERROR_PARSE_HTML = 4;  // also the loading of pending @import sheets
constexpr qint32 DOC_ERROR_SELECT_RULES = 5;
constexpr qint32 DOC_ERROR_SELECT_RULES_RERUN = 6;
constexpr qint32 DOC_ERROR_ESTIMATED_MINWIDTH = 7;
constexpr qint32 DOC_ERROR_ESTIMATED_MINWIDTH_RERUN = 8;
constexpr qint32 DOC_ERROR_PROCESSING = 9;
constexpr qint32 DOC_ERROR_CALCULATING_BKG_POS = 10;
constexpr qint32 DOC_ERROR_RESIZING = 11;
constexpr qint32 DOC_ERROR_DRAWING = 12;
constexpr qint32 DOC_ERROR_TEXT_UNUSABLE = 13;

// The engine thread's mouse interaction states.
constexpr qint32 MOUSE_STATUS_IDLE = 0;
constexpr qint32 MOUSE_STATUS_SELECTING_TEXT = 1;
constexpr qint32 MOUSE_STATUS_PRESSED = 2;
constexpr qint32 MOUSE_STATUS_WORD_SELECTED = 3;
constexpr qint32 MOUSE_STATUS_CONTROL_TEXT = 4;
constexpr qint32 MOUSE_STATUS_CONTROL_ITEMS = 5;
constexpr qint32 MOUSE_STATUS_VERT_THUMB = 6;
constexpr qint32 MOUSE_STATUS_HORZ_THUMB = 7;
constexpr qint32 MOUSE_STATUS_SCROLLING_NODE_TEXT = 8;

// The cursor the panel shows (lParam of DOC_CURSOR_MSG): the default arrow, the
// busy arrow, the text beam, the hand over a link and the size grip's diagonal.
constexpr qint32 CURSOR_KIND_DEFAULT = 0;
constexpr qint32 CURSOR_KIND_BUSY = 1;
constexpr qint32 CURSOR_KIND_TEXT = 2;
constexpr qint32 CURSOR_KIND_LINK = 3;
constexpr qint32 CURSOR_KIND_SIZE_GRIP = 4;

// Context-menu commands (wParam of EW_POPUP_COMMAND_MSG).
constexpr int POPUP_CMD_SAVE_IMAGE = 1;
constexpr int POPUP_CMD_SAVE_LINK = 2;
constexpr int POPUP_CMD_OPEN_LINK_NEW_TAB = 3;
constexpr int POPUP_CMD_OPEN_LINK_BACKGROUND_TAB = 4;
constexpr int POPUP_CMD_COPY_LINK = 5;
constexpr int POPUP_CMD_SAVE_BACKGROUND_IMAGE = 6;
constexpr int POPUP_CMD_SAVE_SOURCE = 7;
constexpr int POPUP_CMD_COPY = 8;
constexpr int POPUP_CMD_CUT = 9;
constexpr int POPUP_CMD_PASTE = 10;
constexpr int POPUP_CMD_UNDO = 11;
constexpr int POPUP_CMD_REDO = 12;
constexpr int POPUP_CMD_SELECT_ALL = 13;
constexpr int POPUP_CMD_DELETE = 14;
constexpr int POPUP_CMD_VIEW_SOURCE = 15;
constexpr int POPUP_CMD_SERVER_INFO = 16;
constexpr int POPUP_CMD_INSPECT = 17;
constexpr int POPUP_CMD_OPEN_FRAME_NEW_TAB = 18;
constexpr int POPUP_CMD_SEARCH_PAGE = 19;
constexpr int POPUP_CMD_PRINT = 20;
constexpr int POPUP_CMD_ALL_TEXT = 21;

// Context-menu flags (lParam of DOC_CONTEXT_MENU_MSG).
constexpr quint32 CM_FLAG_HAS_SELECTION = 0x0001;
constexpr quint32 CM_FLAG_CAN_CUT = 0x0002;
constexpr quint32 CM_FLAG_CAN_PASTE = 0x0004;
constexpr quint32 CM_FLAG_CAN_UNDO = 0x0008;
constexpr quint32 CM_FLAG_CAN_REDO = 0x0010;
constexpr quint32 CM_FLAG_CAN_SELECT_ALL = 0x0020;
constexpr quint32 CM_FLAG_CAN_DELETE = 0x0040;
constexpr quint32 CM_FLAG_HAS_RESOURCE = 0x0080;
constexpr quint32 CM_FLAG_HAS_LINK = 0x0100;
constexpr quint32 CM_FLAG_HAS_IMAGE = 0x0200;
constexpr quint32 CM_FLAG_HAS_BKG_IMAGE = 0x0400;
constexpr quint32 CM_FLAG_IS_FRAME = 0x0800;
constexpr quint32 CM_FLAG_ALWAYS = 0x1000;
constexpr quint32 CM_FLAG_GO_TO = 0x2000;
constexpr quint32 CM_FLAG_SEND_EMAIL = 0x4000;
