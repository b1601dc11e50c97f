#pragma once
// The document panel's context menu as one table: its 30 items in menu order with
// their translation slots and what a click does, and which of them a right click
// shows for the context-menu flags the engine thread sends.
#include <QtGlobal>
#include <array>

enum class TDocPanelMenuClick { None, Command, GoTo, SendEmail, SearchInternet, Print, AllowRefresh, ViewDownloads };

struct TDocPanelMenuRow {
  const char* Field;  // the panel's name for the item
  int ShortSlot;      // caption; 0: "Inspect element", not translated
  int LongSlot;       // caption when the user picks the folder of what is saved; 0: none
  TDocPanelMenuClick Click;
  int Command;  // the engine thread's popup command for Click == Command
  bool Separator;
};

constexpr int kDocPanelMenuItemCount = 30;
extern const TDocPanelMenuRow kDocPanelMenu[kDocPanelMenuItemCount];

// The context-menu flags of the engine thread.
constexpr quint32 kMenuHasSelection = 0x0001;
constexpr quint32 kMenuCanCut = 0x0002;
constexpr quint32 kMenuCanPaste = 0x0004;
constexpr quint32 kMenuCanUndo = 0x0008;
constexpr quint32 kMenuCanRedo = 0x0010;
constexpr quint32 kMenuCanSelectAll = 0x0020;
constexpr quint32 kMenuCanDelete = 0x0040;
constexpr quint32 kMenuServerInfo = 0x0080;
constexpr quint32 kMenuLink = 0x0100;
constexpr quint32 kMenuImage = 0x0200;
constexpr quint32 kMenuBkgImage = 0x0400;
constexpr quint32 kMenuFrame = 0x0800;
constexpr quint32 kMenuDocument = 0x1000;
constexpr quint32 kMenuAddress = 0x2000;
constexpr quint32 kMenuEmailAddress = 0x4000;

struct TDocPanelMenuState {
  quint32 Flags = 0;
  bool InsideBrowserTab = false;
  bool ShowDeveloperTools = false;
};

// Item i of the table shows.
std::array<bool, kDocPanelMenuItemCount> DocPanelMenuVisibility(const TDocPanelMenuState& aState);
