#!/usr/bin/env python3
"""Checks every #include under a source tree against the layer table below, and
every window-message number against its neighbours; with --links, also each
library's link dependencies; with --tests, also who of the test tree takes the
central object's header. Prints one line per breach (file:line: what) and exits
1 when there is any; silent and 0 otherwise.

  check_layers.py <src folder> --qt-include <Qt's include folder> [--links <file>]
                  [--tests <tests folder>]

The links file has one line per library of the build: its target name, the folders
of its sources under src/ and the libraries it links (target_link_libraries), the
three separated by tabs, the folders and the libraries by semicolons.

A test file under tests/<path> belongs to the row that owns <path> under src/. Of
the rules only the central object's applies to it: it may include that header when
its row may, or when it is the fixture that builds the object (support/manager/).
The rest of support/ serves the tests of every row and may not. Another test file
of no row is not checked, nor the planted trees of this check's own test
(layers/planted/).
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
    # The runtime-neutral engine of the runtime stand-ins: runner threads, launcher, channel.
    Library("runtime_engine", ("platform/runtimes/engine",), (), "Core"),
    # Our Chromium-style runtime: its C interface (capi/), data objects (data/) and exports (library/),
    # process model (process/) and render host (renderhost/); it carries its own copy of the classifier.
    Library("runtime_chromium", ("platform/runtimes/chromium",),
            ("runtime_engine", "runtime_qtwebengine", "platform_win"), "Widgets"),
    # What the COM-style runtimes share: base interface, ids, result codes, task allocator, stream.
    Library("runtime_com", ("platform/runtimes/com",), (), "Core"),
    # Our WebView2-style runtime: its interface header (api/), the library's objects and exports,
    # and the page engines under them (backends/: the program's over the web engine's widgets).
    Library("runtime_webview2", ("platform/runtimes/webview2",),
            ("runtime_com", "runtime_engine", "runtime_qtwebengine", "platform_win"), "Widgets"),
    # Our legacy browser control: its interface header (api/), the library's objects and exports,
    # and the page engines under them (backends/: the program's over the web engine's widgets).
    Library("runtime_webbrowser", ("platform/runtimes/webbrowser",),
            ("runtime_com", "runtime_engine", "runtime_qtwebengine", "platform_win"), "Widgets"),
    # The Qt WebEngine backend of the browser runtimes, and the engine's process-wide state.
    Library("runtime_qtwebengine", ("platform/runtimes/qtwebengine",), ("runtime_engine", "platform_win"), "Widgets"),
    # What the program hands the COM-style runtimes it hosts: the main thread's loop and its windows.
    Library("runtime_host", ("platform/runtimes/host",), ("runtime_com", "runtime_engine", "platform_win"), "Core"),
    # OLE drag and drop: global memory, clipboard formats, the COM-style interfaces and the system hook.
    Library("platform_ole", ("platform/ole",), ("runtime_com", "platform_win"), "Core"),
    Library("foundation", ("foundation", "i18n"), ("platform_win",), "Core"),
    # The Chromium binding's ground floor: the runtime's C interface (its headers only), the
    # foundation's records and process type.
    Library("chromium_wrappers", ("chromium/wrappers",), ("foundation", "runtime_chromium"), "Core"),
    # The browser component: its option objects, browser list and events, over the binding.
    Library("chromium_component", ("chromium/component",), ("chromium_wrappers", "platform_ole"), "Core"),
    # The component's hooks into the runtime's windows, over their Qt widgets.
    Library("chromium_component_ui", ("chromium/component/ui",), ("chromium_component", "platform_vcl", "service"),
            "Widgets"),
    # The WebView2 binding: utilities, callback interfaces, delegates and wrappers over the runtime's header.
    Library("webview2", ("webview2",), ("foundation", "runtime_webview2", "runtime_host"), "Core"),
    # The window control a WebView2 browser is created in, over the window layer.
    Library("webview2_ui", ("webview2/ui",), ("webview2", "platform_vcl"), "Widgets"),
    # email.db mirrors the mailbox status that the IMAP client reads.
    Library("storage", ("storage",), ("foundation", "platform_net"), "Core"),
    Library("resources", ("resources",), ("storage", "platform_net"), "Core"),
    Library("service", ("service",), ("resources",), "Core", central=True),
    # The spell-checker thread runs the service object's spelling tasks.
    Library("editors", ("editors",), ("service",), "Core"),
    # The e-mail coordinator and its IMAP connections use the central object's e-mail calls.
    Library("mail", ("mail",), ("service", "editors", "platform_mime"), "Core"),
    Library("news", ("news",), ("mail",), "Core"),
    # The bookmark databases implement the service object's bookmark interfaces.
    # The default speed-dial logo is decoded, and stored tiles are measured, by the
    # drawing layer's picture decoder.
    Library("bookmarks", ("bookmarks",), ("service", "platform_gfx"), "Core"),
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
    Library("feeds", ("news/feeds",), ("html",), "Gui"),
    # The bookmark importer's HTML reader over the engine's parser.
    Library("bookmarks_html", ("bookmarks/html",), ("html", "bookmarks"), "Gui"),
    Library("ui_controls", ("ui/controls",), ("platform_vcl", "ui", "resources"), "Widgets"),
    # The panel's side of the form controls: the SELECT pop-up's menu items and the
    # themed control faces over the style services.
    Library("html_forms_ui", ("html/forms/ui",), ("html", "ui_controls"), "Widgets"),
    Library("ui_tabs", ("ui/tabs",), ("ui_controls",), "Widgets"),
    Library("ui_dialogs", ("ui/dialogs",), ("ui_controls", "service"), "Widgets"),
    Library("i18n_ui", ("i18n/ui",), ("ui_dialogs",), "Widgets"),
    Library("editors_ui", ("editors/ui",), ("ui_dialogs", "editors"), "Widgets"),
    Library("resources_ui", ("resources/ui",), ("ui_dialogs",), "Widgets"),
    # The explorer panels and the folder selector; their workers live in bookmarks.
    Library("bookmarks_ui", ("bookmarks/ui",), ("ui_dialogs", "ui_tabs", "bookmarks"), "Widgets"),
    Library("service_ui", ("service/ui",), ("service", "ui_controls"), "Widgets"),
    # The tab-page base below the areas' tabs: the application's tab page, its page
    # classes and the contents panels' base; the tab body and the main module that
    # the pages and panels ask are reached through interfaces of its own.
    Library("ui_pages", ("ui/pages",), ("ui_tabs", "ui_dialogs", "html"), "Widgets"),
    # The contact editor's groups and rows edit the model's cards with the toolkit's controls.
    # The contacts windows load and save the folder tree through the central object.
    # The picture rows keep their pictures in the engine's image elements, and the
    # card's viewer and editor are tab pages' panels.
    Library("contacts_ui", ("contacts/ui",), ("ui_dialogs", "contacts", "ui_pages"), "Widgets"),
    # The message list that the mail, news and feed tabs share, the label editor, and
    # the message viewer with its attachment viewers, which are tab pages' panels; the
    # e-mail dialogs.
    # The contact card's attachment page and "Add contact" are the address book's.
    # The spelling menus and the signature and text editors are the editors' panels.
    Library("mail_ui", ("mail/ui",), ("ui_pages", "service_ui", "ui_dialogs", "mail", "contacts_ui", "html_panel",
                                      "editors_ui"), "Widgets"),
    # The news tab on the shared message list and viewer, over the news engine.
    # The feed tab over the feed reader.
    Library("news_ui", ("news/ui",), ("mail_ui", "ui_pages", "news", "feeds"), "Widgets"),
    # The document panel: the engine's documents in a tab page's window, with its
    # menu, search box and the tab strip's pages.
    Library("html_panel", ("html/panel",), ("html", "html_forms_ui", "ui_tabs", "ui_dialogs"), "Widgets"),
    Library("nettools", ("nettools",), ("foundation",), "Core"),
    # The web tabs' shared panels (navigation bar, the engines' dialogs) on the tab-page base.
    Library("web_common", ("web/common",), ("ui_pages", "bookmarks_ui", "html_panel", "ui_dialogs", "news_ui"),
            "Widgets"),
    # The own engine's web tab: the web panel base around one document panel.
    Library("html_webtab", ("html/webtab",), ("web_common", "html_panel", "ui_pages"), "Widgets"),
    # The Chromium tab's handlers in the render processes (the program's own executable): they read the
    # page's document through the binding and answer the browser process with named messages.
    Library("web_chromium_render", ("web/chromium/render",), ("chromium_wrappers",), "Core"),
    # The Chromium web tab: its panel over the browser component, its settings dialog over the shared web dialogs.
    Library("web_chromium", ("web/chromium",), ("web_common", "chromium_component_ui", "web_chromium_render"),
            "Widgets"),
    # The legacy browser control's host over the window layer and the control's interface header,
    # and the legacy tab's panel on the web panel base.
    Library("web_trident", ("web/trident",), ("platform_vcl", "runtime_webbrowser", "html", "ui_controls",
                                              "runtime_host", "bookmarks", "web_common"), "Widgets"),
    # The WebView2 web tab: its panel over the binding's browser and window parent, its worker
    # thread over the engine's parser and the bookmarks.
    Library("web_webview2", ("web/webview2",), ("web_common", "web_chromium", "webview2_ui", "bookmarks", "html"),
            "Widgets"),
    # The program's top, with its table of every area's tab panels.
    Library("app", ("app",), ("html", "editors", "editors_ui", "contacts", "bookmarks", "ui_controls", "ui_tabs",
                              "ui_dialogs", "resources_ui", "i18n_ui", "nettools", "bookmarks_ui",
                              "bookmarks_html", "feeds", "mail", "html_forms_ui", "ui_pages", "mail_ui", "news_ui",
                              "ftp_ui", "irc_ui", "editors_composers", "nettools_ui", "media_ui", "web_common",
                              "html_webtab", "webview2", "webview2_ui", "web_webview2", "web_chromium",
                              "chromium_wrappers", "chromium_component", "chromium_component_ui",
                              "web_chromium_render"),
            "Widgets", central=True),
    # The directory explorers (the local one's listing thread lives in ftp) and the
    # Telnet tab's panel and dialogs, on the tab pages' panel base.
    Library("ftp_ui", ("ftp/ui",), ("ui_pages", "ui_dialogs", "ftp", "bookmarks_ui"), "Widgets"),
    # The composer tabs over the message model and the send task, with the body editor
    # (HTML in through the engine's RTF), the contacts windows and the tab pages' panel base.
    Library("editors_composers", ("editors/composers",),
            ("ui_pages", "mail", "news", "html", "editors_ui", "contacts_ui", "ui_dialogs"), "Widgets"),
    # The chat tab and its sub-tabs over the IRC engine, on the tab pages' panel base.
    Library("irc_ui", ("irc/ui",), ("ui_pages", "ui_dialogs", "irc", "bookmarks_ui"), "Widgets"),
    # The media player's playlist readers.
    Library("media", ("media",), ("foundation",), "Core"),
    # The media player tab over Qt Multimedia, with its media-bookmark explorer.
    Library("media_ui", ("media/ui",), ("ui_pages", "ui_dialogs", "media", "bookmarks_ui"), "Widgets"),
    # The Whois and DNS tabs: a domain box over the document panel, asking through the
    # fetch's WHOIS and DNS clients.
    Library("nettools_ui", ("nettools/ui",), ("ui_pages", "html_panel", "ui_dialogs", "nettools"), "Widgets"),
)

# The header that declares the central service object.
CENTRAL_HEADER = "service/manager/uDownloadManager.h"
# Under tests/: the support every row's tests share, the fixture in it that builds
# the central object for them, and the planted trees of this check's own test,
# which are not read.
TEST_SUPPORT = "support"
CENTRAL_FIXTURE = "support/manager"
PLANTED_TREES = "layers/planted"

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


def under(relative, folder):
    return relative == folder or relative.startswith(folder + "/")


def owner(relative, libraries):
    """The library whose folder holds the path (longest folder first)."""
    best = None
    for lib in libraries:
        for folder in lib.folders:
            if under(relative, folder):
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


def sources(root, skipped=()):
    """Each source file under root, but those in the skipped folders: its path
    there and its text."""
    for path in sorted(p for p in root.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file()):
        relative = path.relative_to(root).as_posix()
        if not any(under(relative, folder) for folder in skipped):
            yield relative, path.read_text(encoding="utf-8", errors="replace")


def parse(src):
    """Every source file: its path under src/, its includes as (line, kind, path),
    and the message numbers and integer constants it defines."""
    files = {}
    messages = []  # (file, line, name)
    evaluator = Evaluator()
    for relative, text in sources(src):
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


def check(src, qt_include, libraries=LIBRARIES, tests=None):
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
    if tests is not None:
        breaches += check_tests(pathlib.Path(tests), libraries)
    return breaches


def check_tests(tests, libraries):
    """The central object's header in the test tree: only the tests of a row that may
    include it, and the fixture that builds the object, do."""
    breaches = []
    for relative, text in sources(tests, skipped=(PLANTED_TREES,)):
        lib = owner(relative, libraries)
        if under(relative, CENTRAL_FIXTURE):
            continue
        if under(relative, TEST_SUPPORT):
            whose = "the support that every row's tests share"
        elif lib is not None and not lib.central:
            whose = f"the tests of {lib.name}"
        else:
            continue
        for number, line in enumerate(text.splitlines(), 1):
            if (m := INCLUDE.match(line)) and m.group(1) == '"' and m.group(2) == CENTRAL_HEADER:
                breaches.append(f'{tests.name}/{relative}:{number}: includes "{CENTRAL_HEADER}", the central '
                                f"object, which {whose} reach only through its interfaces or the fixture in "
                                f"{CENTRAL_FIXTURE}/")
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


# A link item wrapped in a generator expression, such as $<LINK_ONLY:Qt6::DBus> or
# $<LINK_LIBRARY:WHOLE_ARCHIVE,quill_mail_ui>: the library inside.
LINK_WRAPPER = re.compile(r'^\$<[A-Z_]+:(?:[A-Z_]+,)?(.+)>$')
QT_TARGET = re.compile(r'^Qt6::(\w+)$')


def read_links(path):
    """(line, target, folders, links) for each library of the links file."""
    rows = []
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        target, folders, links = (line.split("\t") + ["", ""])[:3]
        unwrapped = []
        for link in filter(None, links.split(";")):
            while (m := LINK_WRAPPER.match(link)):
                link = m.group(1)
            unwrapped.append(link)
        rows.append((number, target, [f for f in folders.split(";") if f], unwrapped))
    return rows


def check_links(path, libraries=LIBRARIES):
    """A library links only libraries its row builds on, and no Qt module above the
    highest that those rows may use: a link that climbs is a breach as an include is."""
    reach = closure(libraries)
    by_name = {lib.name: lib for lib in libraries}
    rows = read_links(path)
    shown = pathlib.Path(path).name
    row_of = {}
    for _, target, folders, _ in rows:
        owners = {lib.name for lib in (owner(folder, libraries) for folder in folders) if lib}
        if len(owners) == 1:
            row_of[target] = owners.pop()
    breaches = []
    for number, target, folders, links in rows:
        lib = row_of.get(target)
        if lib is None:
            breaches.append(f"{shown}:{number}: {target} has sources of no single row of the layer table "
                            f"({', '.join(folders) or 'none'})")
            continue
        allowed_qt = max(QT_LEVELS.index(by_name[name].qt) for name in reach[lib])
        for link in links:
            if link in row_of and row_of[link] not in reach[lib]:
                allowed = ", ".join(sorted(reach[lib]))
                breaches.append(f"{shown}:{number}: {target} links {link}, outside what {lib} builds on ({allowed})")
            elif (m := QT_TARGET.match(link)) and \
                    QT_LEVELS.index(GUI_MODULES.get("Qt" + m.group(1), "Core")) > allowed_qt:
                breaches.append(f"{shown}:{number}: {target} links {link}, above the Qt{QT_LEVELS[allowed_qt]} "
                                f"that {lib} and what it builds on may use")
    return breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src")
    parser.add_argument("--qt-include", required=True)
    parser.add_argument("--links", help="the build's link dependencies of each library")
    parser.add_argument("--tests", help="the test tree, whose files may take the central object as their rows may")
    arguments = parser.parse_args()
    breaches = check(arguments.src, arguments.qt_include, tests=arguments.tests)
    if arguments.links:
        breaches += check_links(arguments.links)
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
