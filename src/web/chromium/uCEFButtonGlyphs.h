#pragma once
// The pictures on the developer-tools row's tool buttons of a Chromium tab or
// popup window: protocol information, Whois, DNS and ping, found by their tags.
class TDownloadManager;
class TPanel;

void CEFLoadDevToolsRowGlyphs(TPanel& aRow, TDownloadManager* aManager);
