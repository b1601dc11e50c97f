#!/usr/bin/env python3
"""Lists the try/catch sites of src/ that sit outside a boundary function.

A catch belongs where a failure can go no further: a thread's body, a window
procedure, an event handler, a callback, a destructor. Anywhere else the failure
returns as the function's result. This lists each `catch (const std::exception&)`
and `catch (...)` outside those places with what it guards:

  throws   the block calls something that throws (a thread start, a named mutex,
           a checked std:: access) and the catch turns that into the result;
  nothing  nothing in the block throws: the try/catch only hides faults.

usage: catch_sites.py [--check] [src-dir]
  --check  exits 1 when a site of kind "nothing" is found
"""
import os
import re
import sys

TRY = re.compile(r'^(\s*)try \{\s*$')
CATCH = re.compile(r'^(\s*)\} catch \((.*)\) \{\s*$')
# A line at column 0 that starts a definition.
DEFINITION = re.compile(r'^[^ \t#/}]')
LAMBDA_OPEN = re.compile(r'\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{\s*$')
THROWS = re.compile(
    r'(TMutexWrapper|TTimeoutMutex|Mutex>|Mutex\(|Acquire\(|Release\(|RaiseLastOSError|std::thread|'
    r'std::sto[dfil]|std::filesystem|std::regex|std::get<|\.value\(\)|any_cast|\bthrow\b|'
    r'Thread>\(|Thread\(|Start\(|Resume\(|std::async|bad_alloc|std::invoke|Rethrow|RunStageStep|Factory\(|'
    r'\bOn[A-Z]\w*\(|GetItem\()')
# Boundaries whose names do not say so: the window layer's dispatch and hooks, Qt
# style overrides, the event thread's handler call, the lookup tables' hooks, the
# database thread's request loop, the engine's stage runner, the tabs' teardown that
# the destructors run, the lists' freeing of their items, the forms' handler wrappers, the
# threads' runners of one step or one element's code, the engine's and the service's teardown,
# the layout's measuring of children that may fail, the dialogs' and painters' handler
# guards, the close questions asked of a tab's panel and of the user, the popups that a
# factory's form may fail to set up, the main thread's runner of calls another thread waits for.
BOUNDARY_NAMES = {
    'WndProc', 'WindowProc', 'main', 'eventFilter', 'event', 'Guarded', 'RunStageStep', 'HandleStageFault',
    'CurrentExceptionText', 'RunStage', 'HandlerFailed', 'CallWindow', 'Serve', 'RunOnMainThread', 'Fire',
    'Deliver', 'NoteWork', 'sizeFromContents', 'drawControl', 'ServeRequests', 'Notify', 'CreateHookedList',
    'FreeGlobalLookupLists', 'DestroyObjects', 'ClearAndFree', 'RunHandler', 'RunCommand', 'RunProcessStep',
    'WithElement', 'Release', 'ReleaseRuntime', 'BeforeDestruction', 'SendFeedInfo',
    'CalculateContentExtent', 'Guard', 'PaintOnDC', 'CanClosePageID', 'CanCloseBrowserPage',
    'CloseQuery', 'RequestNewPopup_Web_IE', 'RequestNewPopup_Web_WV2', 'TExitConfirmationViewer::Execute',
    'TDoubleInputBoxViewer::Execute', 'RunPending'}


def indent(line):
    return len(line) - len(line.lstrip())


def sites(lines):
    """Yields (try line, first catch line, catch types) of each try with its catches."""
    for i, line in enumerate(lines):
        m = TRY.match(line)
        if not m:
            continue
        depth = len(m.group(1))
        j = i + 1
        while j < len(lines) and not (lines[j].lstrip().startswith('}') and indent(lines[j]) == depth):
            j += 1
        types = []
        k = j
        while k < len(lines):
            c = CATCH.match(lines[k])
            if not c or len(c.group(1)) != depth:
                break
            types.append(c.group(2))
            k += 1
            while k < len(lines) and not (lines[k].lstrip().startswith('}') and indent(lines[k]) == depth):
                k += 1
        if types:
            yield i, j, types


def header(lines, idx):
    """The definition holding line idx, joined over its lines, and its body so far."""
    j = idx
    while j >= 0 and not (DEFINITION.match(lines[j]) and not lines[j].startswith('}')):
        j -= 1
    if j < 0:
        return '', []
    if re.match(r'(class|struct|template)\b', lines[j]):
        # A member defined in its class: the nearest opening at the members' depth.
        k = idx - 1
        while k > j and not (indent(lines[k]) == 2 and lines[k].rstrip().endswith('{')):
            k -= 1
        if k > j:
            j = k
    text = lines[j].strip()
    k = j
    while not text.endswith('{') and k + 1 < idx:
        k += 1
        text += ' ' + lines[k].strip()
    return text, lines[k + 1:idx]


def is_boundary(text, body, try_depth):
    m = re.search(r'((?:\w+::)*)(~?\w+)\s*\(', text)
    if not m:
        return False
    scope, name = m.group(1), m.group(2)
    if name.startswith('~') or name in BOUNDARY_NAMES or scope + name in BOUNDARY_NAMES:
        return True
    if name in ('Execute', 'Run') and 'Thread' in scope:
        return True
    # Qt's thread bodies: a QThread's or a pooled QRunnable's run().
    if name == 'run':
        return True
    if name.endswith(('Event', 'Proc')) or 'Callback' in name or re.match(r'Handle\w*Msg$', name):
        return True
    # The window layer's event handlers: (TObject* Sender, ...), message handlers.
    if re.search(re.escape(name) + r'\s*\(\s*(TObject|TWinControl)\s*\*', text) or \
       re.search(r'\(\s*TMessage\s*&', text):
        return True
    # Inside a lambda handed to a thread, a timer or a queued call.
    return any(indent(l) < try_depth and LAMBDA_OPEN.search(l) for l in body)


def classify(lines, t, c, types):
    if any(not (x.startswith('const std::exception') or x == '...') for x in types):
        return None  # a catch of one named failure
    text, body = header(lines, t)
    if is_boundary(text, body, indent(lines[t])):
        return None
    block = lines[t + 1:c]
    if any(THROWS.search(re.sub(r'//.*', '', l)) for l in block):
        return 'throws', text
    return 'nothing', text


def main():
    args = sys.argv[1:]
    check = '--check' in args
    args = [a for a in args if a != '--check']
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    found = {'throws': 0, 'nothing': 0}
    for folder, _, names in sorted(os.walk(root)):
        for name in sorted(names):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                lines = f.readlines()
            for t, c, types in sites(lines):
                result = classify(lines, t, c, types)
                if result is None:
                    continue
                kind, text = result
                found[kind] += 1
                print(f'{os.path.relpath(path, root)}:{t + 1}: {kind}: {text[:100]}')
    print(f'{found["throws"]} catch sites turn a throw into a result, {found["nothing"]} guard nothing that throws')
    return 1 if check and found['nothing'] else 0


if __name__ == '__main__':
    sys.exit(main())
