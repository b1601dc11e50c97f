#pragma once
// Hands the service object the windows of the resource layer it shows on request:
// the downloads window's launcher, the login dialog's launcher, the maker of the
// notification pop-ups and the domain list editor's launcher. The program's main
// module calls it once it has made the service object, on the main thread.
class TDownloadManager;

void RegisterResourceForms(TDownloadManager& aManager);
