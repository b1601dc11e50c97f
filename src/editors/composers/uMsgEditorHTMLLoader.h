#pragma once
// HTML into the body editor: the page is parsed by a parse-only document of the
// own HTML engine, which has no central service and so fetches nothing (no
// style sheet, image or refresh of a message reaches the network), and the
// document's RTF is what the editor loads.

// Installs the converter into the body editor; the composer panels do it when
// they are made, and the program at start-up.
void InstallMsgEditorHTMLLoader();
