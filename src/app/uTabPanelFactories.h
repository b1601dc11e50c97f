#pragma once
// Every tab panel the program's pages show, by page type: the one table that
// names the areas' panels, so that an area's library left off the program's
// link is a link error rather than a tab that opens empty. The program
// registers the rows with the tab pages before its first window.
//
// Main thread only.
#include <span>

class TBrowserTabPage;
class TTabContentsPanel;

struct TTabPanelFactoryRow {
  int PageType;
  TTabContentsPanel* (*Create)(TBrowserTabPage& aPage);
};

std::span<const TTabPanelFactoryRow> TabPanelFactories();
// Each row becomes the tab pages' factory of its page type.
void RegisterTabPanelFactories();
// The browser engines' bindings the program is built with, registered with the
// process entry and the main module's defaults; every process, sub-processes
// too, registers them before its path begins.
void RegisterBrowserEngineBindings();
