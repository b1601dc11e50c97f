#pragma once
// The panels of the message viewer, image viewer and text attachment pages,
// made by the tab pages through their factories. The program registers them
// when this library loads; tests call the function themselves.
void RegisterMessageViewerPanels();
