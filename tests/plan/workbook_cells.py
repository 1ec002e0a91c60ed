#!/usr/bin/env python3
"""Prints a workbook's cells as a spreadsheet program reads them, for workbook_test.cpp.

One line per sheet: its name, "frozen" and the first cell below and right of its frozen panes.
Then one line per cell holding anything: the sheet's name, the row and column (from 1), what
the cell holds (a formula as "=..."), the value a spreadsheet shows before working anything
out (the cached value), and the number format. Fields are parted by tabs."""
import sys

from openpyxl import load_workbook

stored = load_workbook(sys.argv[1], data_only=False)
cached = load_workbook(sys.argv[1], data_only=True)
for sheet in stored.worksheets:
    values = cached[sheet.title]
    print("\t".join([sheet.title, "frozen", str(sheet.freeze_panes)]))
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            print("\t".join([sheet.title, str(cell.row), str(cell.column), str(cell.value),
                             str(values[cell.coordinate].value), cell.number_format]))
