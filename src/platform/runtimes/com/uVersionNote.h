#pragma once
// The version note of our runtime files: what a Windows file keeps in its version
// resource. Plain C++ without Qt, for files that carry nothing but the note.
#include <cstdint>

namespace com {

// The note's owner name and type; its descriptor is four 16-bit numbers in the file's
// byte order: major, minor, release, build.
inline constexpr char kVersionNoteName[] = "Quillmere";
inline constexpr std::uint32_t kVersionNoteType = 1;

}  // namespace com

// Puts the version note into the module that compiles this line (once per module).
#define QUILL_MODULE_VERSION_NOTE(major, minor, release, build)                              \
  __asm__(".pushsection .note.quillmere.version,\"a\",@note\n.balign 4\n"                  \
          ".long 10\n.long 8\n.long 1\n.asciz \"Quillmere\"\n.balign 4\n"                  \
          ".short " #major "\n.short " #minor "\n.short " #release "\n.short " #build "\n" \
          ".balign 4\n.popsection\n")
