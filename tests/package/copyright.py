#!/usr/bin/python3
"""Judges the copyright file of an unpacked package: it must be machine-readable, each Files paragraph giving its
copyright and licence, each pattern but the first matching the package's data, each licence named having its text,
and each licence file that a text points to being in the package.
  tests/package/copyright.py ROOT"""
import fnmatch
import os
import re
import sys
import warnings

from debian import copyright

DOC = "usr/share/doc/hollowmere2"
DATA = "usr/share/games/hollowmere2"


def main(root):
    warnings.simplefilter("error")
    with open(os.path.join(root, DOC, "copyright"), encoding="utf-8") as text:
        parsed = copyright.Copyright(text, strict=True)
    shipped = [os.path.relpath(os.path.join(folder, name), os.path.join(root, DATA))
               for folder, _, names in os.walk(os.path.join(root, DATA)) for name in names]
    texts = {paragraph.license.synopsis: paragraph.license.text for paragraph in parsed.all_license_paragraphs()}
    faults = []
    for paragraph in parsed.all_files_paragraphs():
        if not paragraph.copyright or not paragraph.license:
            faults.append(f"{' '.join(paragraph.files)}: no copyright or no licence")
            continue
        for pattern in paragraph.files:
            if pattern != "*" and not any(fnmatch.fnmatchcase(path, pattern) for path in shipped):
                faults.append(f"{pattern}: matches nothing that the package ships")
        for name in re.split(r"\s+(?:and|or)\s+", paragraph.license.synopsis):
            if not (paragraph.license.text or texts.get(name)):
                faults.append(f"{name}: no licence text")
    for text in texts.values():
        for named in re.findall(r"licences/[\w.-]+\.txt", text):
            if not os.path.isfile(os.path.join(root, DOC, named)):
                faults.append(f"{named}: not in the package")
        for named in re.findall(r"/usr/share/common-licenses/[\w.-]+", text):
            named = named.rstrip(".")
            if not os.path.isfile(named):
                faults.append(f"{named}: not on this system")
    for fault in faults:
        print(f"FAILED: the copyright file: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except (copyright.Error, UserWarning, ValueError) as error:
        print(f"FAILED: the copyright file is not machine-readable: {error}")
        sys.exit(1)
