#pragma once
// The panels of the message viewer, image viewer, contact card and text
// attachment pages (page types 11 to 14), each made for aPage (owner and
// parent); the program's panel table names them.
class TBrowserTabPage;
class TTabContentsPanel;

TTabContentsPanel* CreateMessageViewerPanel(TBrowserTabPage& aPage);
TTabContentsPanel* CreateImageViewerPanel(TBrowserTabPage& aPage);
TTabContentsPanel* CreateVCardViewerPanel(TBrowserTabPage& aPage);
TTabContentsPanel* CreateTextAttPanel(TBrowserTabPage& aPage);
