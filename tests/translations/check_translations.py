#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks that every translation is complete and matches the sources.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...

Each .ts file is copied and brought up to date with the sources by lupdate, as a translator
would; the copy must then hold no text left untranslated and none the sources no longer use.
Each translation must also keep its source's placeholders (%1, %2...) and, where the source
has a mnemonic (&Play), give one of its own; a translation of a text with no mnemonic gives
none; a digit's mnemonic (&1 Player) stays that digit. Within one window two texts share a
mnemonic only where their English texts do.
Exit status 0 when all is well; otherwise each fault is printed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The translation contexts whose texts stand in one window, where Alt and a letter reach
# them all.
WINDOWS = [['GameScreen', 'SinglePlayerScreen'], ['GameScreen', 'TeamScreen'], ['ChildrenWindow'],
           ['PracticeScreen'], ['PracticePlanWindow'], ['ProgressWindow'], ['VoiceStudioWindow'], ['AboutBox']]
PLACEHOLDER = re.compile(r'%(\d+|n)')
MNEMONIC = re.compile(r'&(?!&)(?=\S)')


def mnemonics(text):
    return len(MNEMONIC.findall(text.replace('&&', '')))


def mnemonic(text):
    found = re.search(r'&([^&\s])', text.replace('&&', ''))
    return found.group(1).lower() if found else None


def shared_mnemonics(root, name):
    faults = []
    texts = {}
    for context in root.iter('context'):
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.text:
                texts.setdefault(context.findtext('name'), []).append(
                    (message.findtext('source') or '', translation.text))
    for window in WINDOWS:
        by_letter = {}
        for context in window:
            for source, text in texts.get(context, []):
                if mnemonic(source) and mnemonic(text):
                    by_letter.setdefault(mnemonic(text), set()).add((mnemonic(source), text))
        for letter, users in sorted(by_letter.items()):
            if len({source for source, _ in users}) > 1:
                faults.append('%s: in the window of %s, "%s" share the mnemonic %s'
                              % (name, '+'.join(window), '", "'.join(sorted(t for _, t in users)), letter))
    return faults


def check(ts_path, lupdate, sources, work):
    faults = []
    copy = os.path.join(work, os.path.basename(ts_path))
    shutil.copyfile(ts_path, copy)
    run = subprocess.run([lupdate, '-locations', 'none', sources, '-ts', copy],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return ['lupdate failed: ' + run.stdout + run.stderr]
    root = ET.parse(copy).getroot()
    faults += shared_mnemonics(root, os.path.basename(ts_path))
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            where = '%s: %s "%s"' % (os.path.basename(ts_path), name, source)
            if kind in ('unfinished', 'missing'):
                faults.append(where + ': not translated')
                continue
            if kind in ('obsolete', 'vanished'):
                faults.append(where + ': no longer in the sources')
                continue
            forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
            for text in forms:
                if not text.strip():
                    faults.append(where + ': empty translation')
                if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    faults.append(where + ': placeholders differ in "%s"' % text)
                if mnemonics(text) != min(1, mnemonics(source)):
                    faults.append(where + ': mnemonic differs in "%s"' % text)
                elif mnemonic(source) and mnemonic(source).isdigit() and mnemonic(text) != mnemonic(source):
                    faults.append(where + ': the digit %s is not the mnemonic in "%s"' % (mnemonic(source), text))
    return faults


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for ts_path in ts_files:
            faults += check(ts_path, lupdate, sources, work)
    for fault in faults:
        print(fault)
    print('%d fault(s) in %d translation(s)' % (len(faults), len(ts_files)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
