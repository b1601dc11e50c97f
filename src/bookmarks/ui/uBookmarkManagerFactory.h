#pragma once
// The launcher of the bookmark manager window, as the program hands it to the
// central service object; the window imports bookmark HTML through aHTMLParser,
// which the caller keeps for as long as the launcher lives.
#include <memory>

#include "service/manager/uDownloadFormViewer.h"

class IBookmarkHTMLParser;

std::unique_ptr<IBookmarkManagerViewer> CreateBookmarkManagerViewer(IBookmarkHTMLParser* aHTMLParser);
