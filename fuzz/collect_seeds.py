#!/usr/bin/env python3
# Gathers each fuzz target's seeds from the string fixtures of its tests: every run of adjacent
# string literals in the test files becomes one seed file, and the files of fuzz/seeds/<target>
# (inputs no test spells as text, such as MIDI files and models) are copied beside them.
# Usage: fuzz/collect_seeds.py OUTPUT_DIR

import hashlib
import re
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TESTS = {
    "archive_entries": ["tests/setup/archive_safety_test.cpp"],
    "cabinet_model": [],
    "cabinet_rules": ["tests/frontend/previews/cabinet_rules_test.cpp"],
    "catver": ["tests/generator/listinfo_parser_test.cpp", "tests/generator/tabulon_test.cpp"],
    "command_line": ["tests/shared/command_line_test.cpp"],
    "dat_index": ["tests/frontend/info/dat_index_test.cpp"],
    "dat_items": ["tests/frontend/info/dat_index_test.cpp", "tests/frontend/info_form_test.cpp"],
    "dirs_file": ["tests/frontend/catalogue/dirs_file_test.cpp"],
    "emulator_cfg": [
        "tests/frontend/launcher/launcher_command_test.cpp",
        "tests/generator/mame_config_test.cpp",
    ],
    "list_cache": ["tests/frontend/catalogue/list_cache_test.cpp"],
    "listinfo": ["tests/generator/listinfo_parser_test.cpp"],
    "listxml": [
        "tests/generator/listing_xml_parser_test.cpp",
        "tests/generator/mame_xml_listing_test.cpp",
    ],
    "midi_duration": [],
    "pinball_list": ["tests/generator/pinball_list_test.cpp"],
    "play_history": ["tests/frontend/history/play_history_test.cpp"],
    "playlist": ["tests/frontend/music_playlist_test.cpp"],
    "profile_file": ["tests/shared/profile_file_test.cpp", "tests/shared/profile_values_test.cpp"],
    "record_line": [
        "tests/shared/record_line_test.cpp",
        "tests/frontend/catalogue/catalogue_builder_test.cpp",
    ],
    "saver_settings": ["tests/screensaver/saver_settings_test.cpp"],
    "scheme_cfg": ["tests/frontend/skin_test.cpp", "tests/frontend/presentation/skin_values_test.cpp"],
    "script": ["tests/platform/ui/script_driver_test.cpp"],
    "settings": [
        "tests/frontend/state/settings_test.cpp",
        "tests/frontend/state/key_bindings_test.cpp",
    ],
    "skin_ini": ["tests/frontend/skin_test.cpp", "tests/frontend/presentation/skin_values_test.cpp"],
}

TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\\\'])*\'|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"'
    r'|(?:u8|u|U|L)?"((?:\\.|[^\\"\n])*)"|\S',
    re.S,
)
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]+|[0-7]{1,3}|.)", re.S)
SIMPLE = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(text):
    def one(match):
        code = match.group(1)
        if code[0] == "x":
            return chr(int(code[1:], 16) & 0xFF)
        if code[0] in "01234567" and code != "0":
            return chr(int(code, 8) & 0xFF)
        return SIMPLE.get(code, code)

    return ESCAPE.sub(one, text)


def fixtures(source):
    """Each run of adjacent string literals, comments between them allowed, joined."""
    run = None
    for match in TOKEN.finditer(source):
        token = match.group(0)
        if token.startswith("//") or token.startswith("/*"):
            continue
        if match.group(2) is not None:
            piece = match.group(2)
        elif match.group(3) is not None:
            piece = unescape(match.group(3))
        else:
            if run:
                yield run
            run = None
            continue
        run = (run or "") + piece
    if run:
        yield run


def main():
    output = Path(sys.argv[1])
    for target, tests in TESTS.items():
        folder = output / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for test in tests:
            for text in fixtures((ROOT / test).read_text(encoding="utf-8")):
                data = text.encode("latin-1", errors="replace")
                if len(data) >= 4:
                    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)
        committed = ROOT / "fuzz" / "seeds" / target
        if committed.is_dir():
            for seed in committed.iterdir():
                shutil.copy(seed, folder / seed.name)


if __name__ == "__main__":
    main()
