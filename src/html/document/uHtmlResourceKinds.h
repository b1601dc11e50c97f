#pragma once
// Registers the own engine's resource kinds with the central service object:
// every image it fetches or keeps in its cache is the engine's image element,
// and its style sheets are the kind the engine's documents request and the disk
// cache gives back. The program's main module calls it once it has made the
// object, before the threads start; main thread.
class TDownloadManager;

void RegisterHtmlResourceKinds(TDownloadManager& aManager);
