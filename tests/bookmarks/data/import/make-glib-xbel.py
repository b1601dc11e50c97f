#!/usr/bin/python3
# Writes glib-bookmarks.xbel with GLib's own bookmark writer (GBookmarkFile):
#   /usr/bin/python3 tests/bookmarks/data/import/make-glib-xbel.py
# GLib writes "bookmark" elements with dates, a "title" and an "info" block of
# freedesktop metadata, all at the top level (it keeps no folders). The Python
# binding of GLib 2.74 offers no constructor for the object, so the C functions
# are called directly.
import ctypes
import os

glib = ctypes.CDLL("libglib-2.0.so.0")
glib.g_bookmark_file_new.restype = ctypes.c_void_p
for name in ("g_bookmark_file_set_title", "g_bookmark_file_set_description"):
    getattr(glib, name).argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
glib.g_bookmark_file_add_application.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p,
                                                 ctypes.c_char_p]
glib.g_bookmark_file_to_file.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p]
glib.g_bookmark_file_to_file.restype = ctypes.c_int

here = os.path.dirname(os.path.abspath(__file__))
bookmarks = glib.g_bookmark_file_new()
entries = [
    (b"https://www.debian.org/", "Debian & friends"),
    (b"file:///usr/share/doc/", "Local <docs>"),
    (b"https://example.org/search?q=a&b=c", None),
]
for uri, title in entries:
    glib.g_bookmark_file_add_application(bookmarks, uri, b"quillmere-fixture", b"true")
    if title is not None:
        glib.g_bookmark_file_set_title(bookmarks, uri, title.encode())
    glib.g_bookmark_file_set_description(bookmarks, uri, b"description text that the import drops")
if not glib.g_bookmark_file_to_file(bookmarks, os.path.join(here, "glib-bookmarks.xbel").encode(), None):
    raise SystemExit("GLib could not write the file")
