/*
 * Keeps the current window per thread; each hold saves the previous one, so holds must end in
 * reverse order.
 */
#include "platform/win/MessageWindow.h"

namespace win {

namespace {

thread_local HWND gFilteredWindow = 0;

}  // namespace

TFilteredMessageWindow::TFilteredMessageWindow(HWND aWindow) : FOuter(gFilteredWindow) { gFilteredWindow = aWindow; }

TFilteredMessageWindow::~TFilteredMessageWindow() { gFilteredWindow = FOuter; }

HWND FilteredMessageWindow() { return gFilteredWindow; }

}  // namespace win
