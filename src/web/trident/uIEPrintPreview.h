#pragma once
// The legacy tab's and popup's print preview. The control shows none of its own on
// this desktop, so the page's source goes to the dialog service's preview, whose
// page setup the later previews keep.
#include "platform/win/WinTypes.h"

class TWebBrowserEx2;

// The browser's document under its title and address, over aOwner's window; false
// when the page has no source or the dialog service shows no preview.
bool ShowPagePrintPreview(TWebBrowserEx2& aBrowser, win::HWND aOwner);
