// Quillmere's entry: the main program and every browser-runtime sub-process.
#include "app/uQuillmereInitialization.h"

int main(int argc, char* argv[]) { return RunQuillmere(argc, argv); }
