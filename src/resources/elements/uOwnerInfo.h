#pragma once
// One owner of a resource element: who waits for it and where its notices go.
#include <QtGlobal>

#include "platform/win/WinTypes.h"
#include "resources/elements/uResourceOwners.h"

constexpr qint32 OWNER_TYPE_DOCUMENT = 1;
constexpr qint32 OWNER_TYPE_EDITORPANEL = 2;
constexpr qint32 OWNER_TYPE_NEWSPANEL = 3;
constexpr qint32 OWNER_TYPE_EMAILPANEL = 4;
constexpr qint32 OWNER_TYPE_VCARDROW = 5;
constexpr qint32 OWNER_TYPE_MEDIAPLAYER = 6;
constexpr qint32 OWNER_TYPE_THREAD = 9;
constexpr qint32 OWNER_TYPE_DICTIONARY = 10;
constexpr qint32 OWNER_TYPE_HTMLPANEL = 12;
// A document owner that was never stamped.
constexpr quint32 kOwnerTickCountNone = 0xFFFFFFFF;

class TOwnerInfo {
 public:
  void CopyFromOwnerInfo(const TOwnerInfo& aOwnerInfo) { *this = aOwnerInfo; }
  // Takes the document's last tick count; nothing for other owners.
  void SetTickCount();
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;
  bool SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;
  // To the engine thread of a document owner; false for any other owner.
  bool SendEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;

  // The owner object as one of its views; nullptr when it is not one.
  IResourceDocument* Document() const { return dynamic_cast<IResourceDocument*>(ResOwner); }
  IResourceTabPanel* TabPanel() const { return dynamic_cast<IResourceTabPanel*>(ResOwner); }
  IResourceWebPanel* WebPanel() const { return dynamic_cast<IResourceWebPanel*>(ResOwner); }

  // Not owned: the owner leaves the list before it goes away.
  IResourceOwner* ResOwner = nullptr;
  qint32 OwnerType = 0;
  qint32 DocID = 0;
  qint32 PageID = 0;
  qint32 JobID = 0;
  quint8 JobType = 0;
  win::DWORD ThreadID = 0;
  win::HWND Handle = 0;
  quint32 TickCount = kOwnerTickCountNone;
  bool IsReloading = false;
};
