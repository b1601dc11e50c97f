#!/usr/bin/env python3
"""Checks every #include under a source tree against the layer table below, and
every window-message number against its neighbours. Prints one line per breach
(file:line: what) and exits 1 when there is any; silent and 0 otherwise.

  check_layers.py <src folder> --qt-include <Qt's include folder>
"""
import argparse
import pathlib
import re
import sys
from dataclasses import dataclass

QT_LEVELS = ("Core", "Gui", "Widgets")


@dataclass(frozen=True)
class Library:
    name: str
    folders: tuple  # under src/; a file belongs to the row with the longest folder that holds it
    uses: tuple  # libraries it builds on; what they build on comes with them
    qt: str  # the highest Qt module it may include: Core, Gui or Widgets
    central: bool = False  # may include the central service object's header


# The layers, lowest first, as the libraries are linked. A new area is one row;
# an area's ui/ folder (its forms and dialogs) is a row of its own that uses
# "service" and "ui_controls", may include Widgets and the central object.
LIBRARIES = (
    Library("platform_win", ("platform/win",), (), "Core"),
    Library("platform_mime", ("platform/mime",), (), "Core"),
    Library("platform_net", ("platform/net",), ("platform_mime",), "Core"),
    Library("platform_gfx", ("platform/gfx",), ("platform_win",), "Gui"),
    Library("platform_vcl", ("platform/vcl",), ("platform_gfx",), "Widgets"),
    Library("foundation", ("foundation", "i18n"), ("platform_win",), "Core"),
    # email.db mirrors the mailbox status that the IMAP client reads.
    Library("storage", ("storage",), ("foundation", "platform_gfx", "platform_net"), "Core"),
    Library("resources", ("resources",), ("storage", "platform_net"), "Core"),
    Library("service", ("service",), ("resources",), "Core", central=True),
    # The spell-checker thread runs the service object's spelling tasks.
    Library("editors", ("editors",), ("service",), "Core"),
    # The e-mail coordinator and its IMAP connections use the central object's e-mail calls.
    Library("mail", ("mail",), ("service", "editors", "platform_mime"), "Core", central=True),
    Library("news", ("news",), ("mail",), "Core", central=True),
    # The bookmark databases implement the service object's bookmark interfaces.
    Library("bookmarks", ("bookmarks",), ("service",), "Core"),
    # The FTP engine: the file information nodes and the FTP connection thread.
    Library("ftp", ("ftp",), ("bookmarks",), "Core"),
    # The IRC engine: the message objects, the nickname list and the connection thread.
    Library("irc", ("irc",), ("bookmarks",), "Core"),
    # The contact model turns its cards into the records contacts.db keeps.
    Library("contacts", ("contacts",), ("storage", "platform_gfx"), "Core"),
    Library("ui", ("ui",), ("platform_gfx", "foundation"), "Gui"),
    # The engine paints (its pictures, later its pages) through the drawing layer and
    # drives its own drawn scroll bars.
    Library("html", ("html",), ("service", "ui"), "Gui"),
    # The feed reader builds its item pages and their plain texts with the HTML engine,
    # whose document headers bring QtGui along; the reader itself draws nothing.
    Library("feeds", ("news/feeds",), ("html",), "Gui", central=True),
    # The bookmark importer's HTML reader over the engine's parser.
    Library("bookmarks_html", ("bookmarks/html",), ("html", "bookmarks"), "Gui"),
    Library("ui_controls", ("ui/controls",), ("platform_vcl", "ui", "resources"), "Widgets"),
    # The panel's side of the form controls: the SELECT pop-up's menu items and the
    # themed control faces over the style services.
    Library("html_forms_ui", ("html/forms/ui",), ("html", "ui_controls"), "Widgets"),
    Library("ui_tabs", ("ui/tabs",), ("ui_controls",), "Widgets"),
    Library("ui_dialogs", ("ui/dialogs",), ("ui_controls", "service"), "Widgets", central=True),
    Library("i18n_ui", ("i18n/ui",), ("ui_dialogs",), "Widgets", central=True),
    Library("editors_ui", ("editors/ui",), ("ui_dialogs", "editors"), "Widgets", central=True),
    Library("resources_ui", ("resources/ui",), ("ui_dialogs",), "Widgets", central=True),
    # The explorer panels and the folder selector; their workers live in bookmarks.
    Library("bookmarks_ui", ("bookmarks/ui",), ("ui_dialogs", "ui_tabs", "bookmarks"), "Widgets", central=True),
    Library("service_ui", ("service/ui",), ("service", "ui_controls"), "Widgets", central=True),
    # The tab-page base below the areas' tabs: the application's tab page, its page
    # classes and the contents panels' base; the tab body and the main module that
    # the pages and panels ask are reached through interfaces of its own.
    Library("ui_pages", ("ui/pages",), ("ui_tabs", "ui_dialogs", "html"), "Widgets", central=True),
    # The contact editor's groups and rows edit the model's cards with the toolkit's controls.
    # The contacts windows load and save the folder tree through the central object.
    # The picture rows keep their pictures in the engine's image elements, and the
    # card's viewer and editor are tab pages' panels.
    Library("contacts_ui", ("contacts/ui",), ("ui_dialogs", "contacts", "ui_pages"), "Widgets", central=True),
    # The message list that the mail, news and feed tabs share, the label editor, and
    # the message viewer with its attachment viewers, which are tab pages' panels; the
    # e-mail dialogs.
    # The contact card's attachment page and "Add contact" are the address book's.
    # The spelling menus and the signature and text editors are the editors' panels.
    Library("mail_ui", ("mail/ui",), ("ui_pages", "service_ui", "ui_dialogs", "mail", "contacts_ui", "html_panel",
                                      "editors_ui"), "Widgets", central=True),
    # The news tab on the shared message list and viewer, over the news engine.
    # The feed tab over the feed reader.
    Library("news_ui", ("news/ui",), ("mail_ui", "ui_pages", "news", "feeds"), "Widgets", central=True),
    # The document panel: the engine's documents in a tab page's window, with its
    # menu, search box and the tab strip's pages.
    Library("html_panel", ("html/panel",), ("html", "html_forms_ui", "ui_tabs", "ui_dialogs"), "Widgets", central=True),
    Library("nettools", ("nettools",), ("foundation",), "Core"),
    # The program's top, with its table of every area's tab panels.
    Library("app", ("app",), ("html", "editors", "editors_ui", "contacts", "bookmarks", "ui_controls", "ui_tabs",
                              "ui_dialogs", "resources_ui", "i18n_ui", "nettools", "bookmarks_ui",
                              "bookmarks_html", "feeds", "mail", "html_forms_ui", "ui_pages", "mail_ui", "news_ui",
                              "ftp_ui", "irc_ui", "editors_composers", "nettools_ui", "media_ui"),
            "Widgets", central=True),
    # The directory explorers (the local one's listing thread lives in ftp) and the
    # Telnet tab's panel and dialogs, on the tab pages' panel base.
    Library("ftp_ui", ("ftp/ui",), ("ui_pages", "ui_dialogs", "ftp", "bookmarks_ui"), "Widgets", central=True),
    # The composer tabs over the message model and the send task, with the body editor
    # (HTML in through the engine's RTF), the contacts windows and the tab pages' panel base.
    Library("editors_composers", ("editors/composers",),
            ("ui_pages", "mail", "news", "html", "editors_ui", "contacts_ui", "ui_dialogs"), "Widgets", central=True),
    # The chat tab and its sub-tabs over the IRC engine, on the tab pages' panel base.
    Library("irc_ui", ("irc/ui",), ("ui_pages", "ui_dialogs", "irc", "bookmarks_ui"), "Widgets", central=True),
    # The media player's playlist readers.
    Library("media", ("media",), ("foundation",), "Core"),
    # The media player tab over Qt Multimedia, with its media-bookmark explorer.
    Library("media_ui", ("media/ui",), ("ui_pages", "ui_dialogs", "media", "bookmarks_ui"), "Widgets", central=True),
    # The Whois and DNS tabs: a domain box over the document panel, asking through the
    # fetch's WHOIS and DNS clients.
    Library("nettools_ui", ("nettools/ui",), ("ui_pages", "html_panel", "ui_dialogs", "nettools"), "Widgets",
            central=True),
)

# The header that declares the central service object.
CENTRAL_HEADER = "service/manager/uDownloadManager.h"

# Qt modules above QtCore and the level each needs; the others draw nothing.
GUI_MODULES = {"QtGui": "Gui", "QtOpenGL": "Gui", "QtSvg": "Gui", "QtWidgets": "Widgets",
               "QtOpenGLWidgets": "Widgets", "QtPrintSupport": "Widgets", "QtSvgWidgets": "Widgets",
               "QtMultimedia": "Gui", "QtMultimediaWidgets": "Widgets"}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# constexpr [win::]UINT NAME = value;  an enumerator NAME = value,  and  #define NAME value
CONSTANT = re.compile(r'^\s*constexpr\s+[\w:]+\s+(\w+)\s*=\s*([^;]+);')
ENUMERATOR = re.compile(r'^\s*(\w+)\s*=\s*([^,;{}]+?)\s*,?\s*(?://.*)?$')
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)\s+(.+?)\s*$')
# One row of a message table written as X(NAME, number).
TABLE_ROW = re.compile(r'^\s*X\((\w+),\s*(\w+)\)')
TABLE_MACRO = re.compile(r'^\s*#\s*define\s+\w+\(X\)')
MESSAGE_NAME = re.compile(r'^(?:(?:WM|CM|CN)_\w+|\w+_MSG)$')
# The first numbers of message ranges, not messages of their own.
RANGE_BASES = re.compile(r'^(?:WM_USER|WM_APP|\w+_BASE)$')


def closure(libraries):
    by_name = {lib.name: lib for lib in libraries}
    reach = {}

    def visit(name):
        if name not in reach:
            reach[name] = {name}
            for used in by_name[name].uses:
                reach[name] |= visit(used)
        return reach[name]

    return {lib.name: visit(lib.name) for lib in libraries}


def owner(relative, libraries):
    """The library whose folder holds the path (longest folder first)."""
    best = None
    for lib in libraries:
        for folder in lib.folders:
            if relative == folder or relative.startswith(folder + "/"):
                if best is None or len(folder) > len(best[1]):
                    best = (lib, folder)
    return best[0] if best else None


class QtModules:
    """The GUI module a Qt header belongs to, asked of Qt's include folder."""

    def __init__(self, qt_include):
        self.root = pathlib.Path(qt_include)
        self.known = {}

    def gui_module(self, path):
        if path not in self.known:
            first = path.split("/", 1)[0]
            if first in GUI_MODULES:
                self.known[path] = first
            else:
                self.known[path] = next((module for module in GUI_MODULES
                                         if (self.root / module / path).is_file()), None)
        return self.known[path]


class Evaluator:
    """Values of the integer constants, for message numbers written as sums."""

    def __init__(self):
        self.expressions = {}
        self.values = {}

    def add(self, name, expression):
        self.expressions.setdefault(name, expression)

    def value(self, name, seen=()):
        if name in self.values:
            return self.values[name]
        expression = self.expressions.get(name)
        if expression is None or name in seen:
            return None
        text = re.sub(r"\b\w+::", "", expression)
        text = re.sub(r"\b(0[xX][0-9a-fA-F]+|\d+)[uUlL]*\b", r"\1", text)
        for word in set(re.findall(r"\b[A-Za-z_]\w*\b", text)):
            resolved = self.value(word, seen + (name,))
            if resolved is None:
                return None
            text = re.sub(rf"\b{word}\b", str(resolved), text)
        if not re.fullmatch(r"[\s\d xXa-fA-F+\-|()<>]*", text):
            return None
        try:
            result = eval(text, {"__builtins__": {}})  # digits and operators only, checked above
        except Exception:
            return None
        self.values[name] = result
        return result


def parse(src):
    """Every source file: its path under src/, its includes as (line, kind, path),
    and the message numbers and integer constants it defines."""
    files = {}
    messages = []  # (file, line, name)
    evaluator = Evaluator()
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file()):
        relative = path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        lines = text.splitlines()
        includes = files.setdefault(relative, [])
        has_table = "(X)" in text and any(TABLE_MACRO.match(line) for line in lines)
        for number, line in enumerate(lines, 1):
            if "#" not in line and "=" not in line and not (has_table and "X(" in line):
                continue
            if (m := INCLUDE.match(line)):
                includes.append((number, m.group(1), m.group(2)))
            elif (m := CONSTANT.match(line) or ENUMERATOR.match(line)):
                evaluator.add(m.group(1), m.group(2))
                if MESSAGE_NAME.match(m.group(1)):
                    messages.append((relative, number, m.group(1)))
            elif (m := DEFINE.match(line)) and MESSAGE_NAME.match(m.group(1)):
                evaluator.add(m.group(1), m.group(2))
                messages.append((relative, number, m.group(1)))
            elif has_table and (m := TABLE_ROW.match(line)):
                evaluator.add(m.group(1), m.group(2))
                messages.append((relative, number, m.group(1)))
    return files, messages, evaluator


class QtReach:
    """The highest Qt GUI module a file brings in, itself or through the project
    headers it includes, with the Qt header that brings it. What a file brings in
    above its own library's module is its own breach, reported there, and is not
    passed on to the files that include it."""

    def __init__(self, files, modules, libraries):
        self.files = files
        self.modules = modules
        self.libraries = libraries
        self.known = {}

    def of(self, relative, visiting=()):
        if relative in self.known:
            return self.known[relative]
        lib = owner(relative, self.libraries)
        ceiling = QT_LEVELS.index(lib.qt) if lib else 0
        best = ("Core", None)
        for _, kind, path in self.files.get(relative, ()):
            if kind == "<":
                module = self.modules.gui_module(path)
                found = (GUI_MODULES[module], f"<{path}>") if module else ("Core", None)
            elif path in self.files and path not in visiting:
                found = self.of(path, visiting + (relative,))
            else:
                continue
            if QT_LEVELS.index(best[0]) < QT_LEVELS.index(found[0]) <= ceiling:
                best = found
        self.known[relative] = best
        return best


def check(src, qt_include, libraries=LIBRARIES):
    src = pathlib.Path(src)
    shown_root = src.name
    reach = closure(libraries)
    files, messages, evaluator = parse(src)
    qt = QtReach(files, QtModules(qt_include), libraries)
    breaches = []
    for relative, includes in files.items():
        shown = f"{shown_root}/{relative}"
        lib = owner(relative, libraries)
        if lib is None:
            breaches.append(f"{shown}:1: no row of the layer table holds {relative.rsplit('/', 1)[0]}/")
            continue
        for number, kind, path in includes:
            breaches += check_include(lib, reach, qt, kind, path, f"{shown}:{number}", libraries)
    breaches += check_messages([(f"{shown_root}/{f}", n, name) for f, n, name in messages], evaluator)
    return breaches


def check_include(lib, reach, qt, kind, path, where, libraries):
    allowed_qt = QT_LEVELS.index(lib.qt)
    if kind == "<":
        module = qt.modules.gui_module(path)
        if module and QT_LEVELS.index(GUI_MODULES[module]) > allowed_qt:
            return [f"{where}: includes <{path}> ({module}), above the Qt{lib.qt} that {lib.name} may use"]
        return []
    target = owner(path, libraries)
    if target is None or target.name not in reach[lib.name]:
        allowed = ", ".join(sorted(reach[lib.name]))
        return [f'{where}: includes "{path}", outside what {lib.name} builds on ({allowed})']
    if path == CENTRAL_HEADER and not lib.central:
        return [f'{where}: includes "{path}", the central object, which {lib.name} reaches only '
                f"through an interface of its own"]
    level, header = qt.of(path)
    if QT_LEVELS.index(level) > allowed_qt:
        return [f'{where}: includes "{path}", which brings in {header} (Qt{level}), above the Qt{lib.qt} '
                f"that {lib.name} may use"]
    return []


def check_messages(messages, evaluator):
    breaches = []
    first_by_name = {}
    for shown, number, name in messages:
        if name in first_by_name:
            breaches.append(f"{shown}:{number}: message {name} is defined again (first at {first_by_name[name]})")
        else:
            first_by_name[name] = f"{shown}:{number}"
    # The messages of one receiver are declared in one file: no number twice there.
    first_by_value = {}
    for shown, number, name in messages:
        value = evaluator.value(name)
        if value is None or RANGE_BASES.match(name):
            continue
        key = (shown, value)
        if key in first_by_value and first_by_value[key][0] != name:
            other, line = first_by_value[key]
            breaches.append(f"{shown}:{number}: message {name} has the number {value} of {other} (line {line})")
        else:
            first_by_value.setdefault(key, (name, number))
    return breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src")
    parser.add_argument("--qt-include", required=True)
    arguments = parser.parse_args()
    breaches = check(arguments.src, arguments.qt_include)
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
