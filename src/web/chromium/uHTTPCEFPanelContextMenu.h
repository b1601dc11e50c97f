#pragma once
// The Chromium tab's own items in the page's context menu: their command ids
// (the runtime's own ids stay below them) and the choices that depend only on
// what was clicked.
#include <QString>

// Link, media and selection items, the zoom and speed-dial submenus, and tools.
enum TCEFMenuCommand : int {
  CM_OPEN_LINK_NEW_TAB = 26501,
  CM_OPEN_LINK_BACKGROUND_TAB = 26502,
  CM_OPEN_LINK_PRIVATE_TAB = 26503,
  CM_COPY_LINK = 26504,
  CM_SAVE_LINK = 26505,
  CM_INSPECT_ELEMENT = 26506,
  CM_SEARCH_SELECTION = 26507,
  CM_SAVE_IMAGE = 26508,
  CM_SAVE_VIDEO = 26509,
  CM_SAVE_AUDIO = 26510,
  CM_SAVE_FILE = 26511,
  CM_GO_TO_SELECTION = 26512,
  CM_SEND_EMAIL = 26513,
  CM_OPEN_IMAGE_NEW_TAB = 26514,
  CM_COPY_IMAGE_LINK = 26515,
  CM_COPY_VIDEO_LINK = 26516,
  CM_COPY_AUDIO_LINK = 26517,
  CM_COPY_FILE_LINK = 26518,
  CM_ZOOM_IN = 26519,
  CM_ZOOM_OUT = 26520,
  CM_ZOOM_RESET = 26521,
  CM_ZOOM_MENU = 26522,
  CM_FULL_SCREEN = 26523,
  CM_AD_BLOCK_HOST = 26524,
  CM_SAVE_AS_IMAGE = 26525,
  CM_SPEED_DIAL_MENU = 26526,
  CM_FIND_IN_PAGE = 26527,
  CM_MUTE_AUDIO = 26528,
  CM_UNMUTE_AUDIO = 26529,
  CM_COPY_IMAGE = 26530,
  CM_OPEN_LINK_NEW_WINDOW = 26531,
  CM_OPEN_LINK_PRIVATE_WINDOW = 26532,
  CM_SPELL_LANGUAGES = 26533,
  // 26600 + n puts the page into speed-dial cell n.
  CM_SPEED_DIAL_FIRST = 26600,
  CM_SPEED_DIAL_LAST = 26700,
};

// The runtime's spelling items the languages item follows.
constexpr int kMenuIdSpellSuggestionLast = 204;
constexpr int kMenuIdNoSpellingSuggestions = 205;
constexpr int kMenuIdAddToDictionary = 206;

// The one item a selection of the page offers, for its trimmed text: an e-mail
// address sends mail, a text shaped like an address goes there, other text is
// searched; 0 for an empty text.
[[nodiscard]] int SelectionMenuCommand(const QString& aTrimmedSelection);
// The label of speed-dial cell aCell (from 0): "#", aCell + 1, a blank and the
// title, else the address, else "---" (also for a cell that could not be read).
[[nodiscard]] QString SpeedDialMenuLabel(int aCell, bool aRead, const QString& aURI, const QString& aTitle);
