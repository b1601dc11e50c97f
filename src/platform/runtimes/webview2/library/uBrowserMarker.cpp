// The browser executable's marker in a runtime folder: a file that carries only the
// runtime's version note, found and read by loaders that check the folder.
#include "platform/runtimes/com/uVersionNote.h"

QUILL_MODULE_VERSION_NOTE(103, 0, 1264, 42);
