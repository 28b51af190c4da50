#!/usr/bin/env python3
"""Checks that the language files agree with each other.

Usage: check_texts.py [FIRST.json SECOND.json]
Without arguments it checks content/Texts/us-en.json against content/Texts/ko-kr.json.

Both files must parse as JSON objects without duplicate keys, hold the same key tree in the
same order, carry the same numbered placeholders ("{0}", "{1}") in every text, contain no empty
text, and use braces and colour tags only in forms the text formatter and the widgets accept.
Arrays (the tips) may differ in length between languages, so their entries are checked one by
one but not against each other. Every fault names the file and the key; the exit status is 1
when there is any fault, 2 when the arguments are wrong.
"""

import json
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"\{(\d+)\}")
# What may stand between braces once the placeholders are gone: the escaped braces "{{" and "}}".
ESCAPED_BRACES = re.compile(r"\{\{|\}\}")
COLOUR_OPEN = re.compile(r"<color=#[0-9A-Fa-f]{6}>")
COLOUR_CLOSE = "</color>"
ANY_TAG = re.compile(r"<[^<>]*>")


class DuplicateKey(ValueError):
    pass


def _no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise DuplicateKey(f"duplicate key '{key}'")
        seen[key] = value
    return seen


def load(path):
    """Returns the parsed object, or raises ValueError with a readable reason."""
    try:
        text = Path(path).read_text(encoding="utf-8")
    except OSError as error:
        raise ValueError(f"cannot read: {error.strerror}") from error
    except UnicodeDecodeError as error:
        raise ValueError(f"not UTF-8: {error}") from error
    try:
        data = json.loads(text, object_pairs_hook=_no_duplicates)
    except DuplicateKey as error:
        raise ValueError(str(error)) from error
    except json.JSONDecodeError as error:
        raise ValueError(f"not valid JSON: line {error.lineno} column {error.colno}: {error.msg}") from error
    if not isinstance(data, dict):
        raise ValueError("the top level is not a JSON object")
    return data


def placeholders(text):
    return {int(number) for number in PLACEHOLDER.findall(text)}


def text_faults(text):
    """Faults of one text on its own: emptiness, stray braces, malformed colour tags."""
    faults = []
    if not text.strip():
        faults.append("empty text")
        return faults
    rest = ESCAPED_BRACES.sub("", PLACEHOLDER.sub("", text))
    if "{" in rest or "}" in rest:
        faults.append("a brace that is neither a numbered placeholder nor doubled ('{{', '}}')")
    depth = 0
    for tag in ANY_TAG.findall(text):
        if COLOUR_OPEN.fullmatch(tag):
            depth += 1
        elif tag == COLOUR_CLOSE:
            depth -= 1
            if depth < 0:
                faults.append("'</color>' without an opening colour tag")
                depth = 0
        else:
            faults.append(f"tag {tag} is not <color=#RRGGBB> or </color>")
    if depth > 0:
        faults.append("a colour tag that is never closed")
    return faults


def kind(value):
    if isinstance(value, dict):
        return "object"
    if isinstance(value, list):
        return "array"
    if isinstance(value, str):
        return "string"
    return type(value).__name__


def check_alone(value, path, name, faults):
    """Checks every text of one file by itself."""
    if isinstance(value, dict):
        for key, child in value.items():
            check_alone(child, f"{path}.{key}" if path else key, name, faults)
    elif isinstance(value, list):
        if not value:
            faults.append(f"{name}: {path}: empty array")
        for index, child in enumerate(value):
            if not isinstance(child, str):
                faults.append(f"{name}: {path}[{index}]: array entry is {kind(child)}, not a string")
                continue
            for fault in text_faults(child):
                faults.append(f"{name}: {path}[{index}]: {fault}")
            # A tip is shown as it stands, so a placeholder would appear literally.
            if placeholders(child):
                faults.append(f"{name}: {path}[{index}]: array entries take no placeholders")
    elif isinstance(value, str):
        for fault in text_faults(value):
            faults.append(f"{name}: {path}: {fault}")
    else:
        faults.append(f"{name}: {path}: value is {kind(value)}, not a string, object or array")


def compare(first, second, path, names, faults):
    """Checks that both trees have the same keys in the same order and the same placeholders."""
    first_name, second_name = names
    if kind(first) != kind(second):
        faults.append(f"{second_name}: {path}: is {kind(second)}, but {first_name} has {kind(first)}")
        return
    if isinstance(first, dict):
        for key in first:
            if key not in second:
                faults.append(f"{second_name}: {path + '.' if path else ''}{key}: missing (present in {first_name})")
        for key in second:
            if key not in first:
                faults.append(f"{second_name}: {path + '.' if path else ''}{key}: extra key (absent from {first_name})")
        common_first = [key for key in first if key in second]
        common_second = [key for key in second if key in first]
        if common_first != common_second:
            for position, (a, b) in enumerate(zip(common_first, common_second)):
                if a != b:
                    faults.append(
                        f"{second_name}: {path + '.' if path else ''}{b}: out of order "
                        f"(position {position} holds '{a}' in {first_name})"
                    )
                    break
        for key in common_first:
            compare(first[key], second[key], f"{path}.{key}" if path else key, names, faults)
    elif isinstance(first, str):
        a, b = placeholders(first), placeholders(second)
        if a != b:
            shown = lambda numbers: ", ".join(f"{{{n}}}" for n in sorted(numbers)) or "none"
            faults.append(
                f"{second_name}: {path}: placeholders {shown(b)} differ from {first_name}'s {shown(a)}"
            )


def main(argv):
    if len(argv) == 1:
        root = Path(__file__).resolve().parent.parent
        paths = [root / "content" / "Texts" / "us-en.json", root / "content" / "Texts" / "ko-kr.json"]
    elif len(argv) == 3:
        paths = [Path(argv[1]), Path(argv[2])]
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2

    faults = []
    trees = []
    for path in paths:
        try:
            trees.append(load(path))
        except ValueError as error:
            faults.append(f"{path}: {error}")
    if len(trees) == 2:
        names = (str(paths[0]), str(paths[1]))
        for tree, name in zip(trees, names):
            check_alone(tree, "", name, faults)
        compare(trees[0], trees[1], "", names, faults)

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} fault(s) found", file=sys.stderr)
        return 1
    print(f"{paths[0]} and {paths[1]} agree")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
