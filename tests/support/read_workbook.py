"""Reads an .xlsx workbook with openpyxl and prints it as JSON for the workbook tests:
each sheet's name, frozen cell, filtered range and cells, a number written with as many
decimals as its number format shows ({"n": "8.580"}), a text as it is ({"s": ...}), an
empty cell as null."""
import json
import sys

import openpyxl


def decimals(number_format):
    if number_format == "0":
        return 0
    if number_format.startswith("0.") and set(number_format[2:]) == {"0"}:
        return len(number_format) - 2
    raise ValueError("number format " + number_format)


def cell(c):
    if c.value is None:
        return None
    if isinstance(c.value, (int, float)) and not isinstance(c.value, bool):
        return {"n": f"{c.value:.{decimals(c.number_format)}f}"}
    return {"s": str(c.value)}


book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    sheets.append({
        "name": sheet.title,
        "frozen": sheet.freeze_panes,
        "filtered": sheet.auto_filter.ref,
        "bold": [c.font.b for c in sheet[1]] if sheet.max_row else [],
        "rows": [[cell(c) for c in row] for row in sheet.iter_rows()],
    })
json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)
