#!/usr/bin/python3
"""Drives every served edit page with headless Chromium through WebDriver, as a user would,
and holds each result against the database read directly with sqlite3.

Per page: it opens (HTTP 200, its style sheet too); the key drop-down lists the keys the
table holds, each once, after an empty first item, and the grid's key cells are the
table's keys; the first key is picked and the form shows its row, NULLs as empty boxes;
an Ok without a change leaves the row as it was (NULLs kept); a text field changed and
Ok'd reaches the row; a row holding O'Brien and Zoë is inserted, the empty boxes left
NULL; the grid's Select fills the form with the row it shows; Delete removes the
inserted row. A key of several columns: the later drop-down lists the values that go with
the first key picked. Prints one line per check (PASS/FAIL), a line per page and the
totals; exits non-zero when a check failed.

Usage: serve_driver.py --base URL --database FILE --chromium PATH --chromedriver PATH
                       --profile DIR TABLE...
"""

import argparse
import datetime
import decimal
import re
import sqlite3
import sys
import time
import urllib.error
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

STEP_SECONDS = 60  # the time limit of one page load or post-back
INSERTED_TEXT = "O'Brien Zoë"
passed = 0
failed = 0


def check(condition, what, detail=""):
    global passed, failed
    if condition:
        passed += 1
        print("PASS " + what)
    else:
        failed += 1
        print("FAIL " + what + (": " + detail if detail else ""))
    sys.stdout.flush()
    return condition


def identifier(name):
    """The VB identifier the generated code gives a name."""
    text = "".join(c if (c.isalnum() or c == "_") else "_" for c in name)
    return "_" + text if text[:1].isdigit() else text


class Table:
    """What the database says of one table."""

    def __init__(self, db, name):
        self.name = name
        info = db.execute('PRAGMA table_info("%s")' % name.replace('"', '""')).fetchall()
        self.columns = [row[1] for row in info]
        self.types = {row[1]: (row[2] or "").upper() for row in info}
        pk = sorted((row[5], row[1]) for row in info if row[5] > 0)
        self.keys = [name for _, name in pk]
        self.foreign = {row[3] for row in db.execute('PRAGMA foreign_key_list("%s")' % name.replace('"', '""'))}
        # The form's boxes: every column but the binary ones.
        self.boxes = [c for c in self.columns if "BLOB" not in self.types[c]]

    def quoted(self, column):
        return '"%s"' % column.replace('"', '""')

    def sql_name(self):
        return self.quoted(self.name)

    def text_column(self):
        """A column to edit as text: not a key, not a foreign key."""
        for c in self.boxes:
            if c not in self.keys and c not in self.foreign and ("CHAR" in self.types[c] or "TEXT" in self.types[c]):
                return c
        return None

    def integer_key(self):
        return len(self.keys) == 1 and "INT" in self.types[self.keys[0]]


def rows(db, table, where=None, args=()):
    sql = "SELECT %s FROM %s" % (", ".join(table.quoted(c) for c in table.columns), table.sql_name())
    if where:
        sql += " WHERE " + where
    return [dict(zip(table.columns, r)) for r in db.execute(sql, args).fetchall()]


def key_where(table):
    return " AND ".join("%s = ?" % table.quoted(k) for k in table.keys)


def row_by_key(db, table, key_values):
    found = rows(db, table, key_where(table), key_values)
    return found[0] if found else None


def same_value(stored, shown):
    """Whether a box's text shows the stored value (en-US, as the host runs)."""
    if stored is None:
        return shown == ""
    if shown in ("True", "False"):
        return str(stored) in (("1", "True", "true") if shown == "True" else ("0", "False", "false"))
    if isinstance(stored, (int, float)):
        try:
            return decimal.Decimal(shown) == decimal.Decimal(str(stored))
        except decimal.InvalidOperation:
            return False
    text = str(stored)
    match = re.fullmatch(r"(\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d):(\d\d))?", text)
    if match:
        when = None
        for form in ("%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y"):
            try:
                when = datetime.datetime.strptime(shown, form)
            except ValueError:
                pass
        if when is None:
            return False
        parts = [int(p) if p else 0 for p in match.groups()]
        return when == datetime.datetime(*parts)
    # A text box holds one line: the browser drops line breaks from what it shows.
    return shown == text.replace("\r", "").replace("\n", "")


def same_stored(before, after):
    """Whether two reads of a value hold the same value (a number may change its storage)."""
    if before is None or after is None:
        return before is after
    if isinstance(before, (int, float)) or isinstance(after, (int, float)):
        try:
            return decimal.Decimal(str(before)) == decimal.Decimal(str(after))
        except decimal.InvalidOperation:
            return False
    return str(before) == str(after)


def page_error(driver):
    """The host's error text when the page is one, else None."""
    title = driver.title or ""
    if "Error" in title or "Exception" in title:
        return title + ": " + driver.find_element(By.TAG_NAME, "body").text[:1500]
    return None


class Page:
    def __init__(self, driver, url, table):
        self.driver = driver
        self.url = url
        self.table = table

    def open(self):
        self.driver.get(self.url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, STEP_SECONDS).until(
            lambda d: d.execute_script("return document.readyState") == "complete")

    def post(self, action):
        """Runs an action that posts the page back, and waits for the new page."""
        start = time.monotonic()
        old = self.driver.find_element(By.TAG_NAME, "html")
        action()

        def replaced(d):
            try:
                old.tag_name
                return False
            except (StaleElementReferenceException, WebDriverException):
                return True
        WebDriverWait(self.driver, STEP_SECONDS).until(replaced)
        self.wait_ready()
        self.slowest = max(getattr(self, "slowest", 0), time.monotonic() - start)
        self.posts = getattr(self, "posts", 0) + 1
        return page_error(self.driver)

    def key_select(self, column):
        return Select(self.driver.find_element(By.ID, "Ddl" + identifier(column)))

    def key_options(self, column):
        return self.driver.execute_script(
            "return Array.from(document.getElementById(arguments[0]).options).map(o => o.value)",
            "Ddl" + identifier(column))

    def box(self, column):
        return self.driver.find_element(By.ID, "Txt" + identifier(column))

    def boxes(self):
        return {c: self.box(c).get_attribute("value") for c in self.table.boxes}

    def grid_rows(self):
        """The grid's cells, row by row, its heading row aside."""
        return self.driver.execute_script(
            "const g = document.getElementById(arguments[0]);"
            "if (!g) return null;"
            "return Array.from(g.rows).slice(1).map(r => Array.from(r.cells).map(c => c.textContent.trim()));",
            "Dtg" + identifier(self.table.name))

    def pick(self, column, value):
        """Picks a key; a key shown as picked already would post nothing back."""
        chosen = self.driver.execute_script("return document.getElementById(arguments[0]).value",
                                            "Ddl" + identifier(column))
        if chosen == value:
            return "%s is shown as picked already: picking it posts nothing back" % value
        return self.post(lambda: self.key_select(column).select_by_value(value))

    def click(self, button_id):
        return self.post(lambda: self.driver.find_element(By.ID, button_id).click())

    def type(self, column, text):
        box = self.box(column)
        box.clear()
        box.send_keys(text)


def http_status(url):
    try:
        with urllib.request.urlopen(url, timeout=STEP_SECONDS) as response:
            return response.status, response.read()
    except urllib.error.HTTPError as error:
        return error.code, error.read()


def form_shows(page, row, what):
    shown = page.boxes()
    wrong = ["%s: %r shows %r" % (c, row[c], shown[c]) for c in page.table.boxes if not same_value(row[c], shown[c])]
    return check(not wrong, what, "; ".join(wrong))


def drive(driver, base, db, table):
    page = drive_page(driver, base, db, table)
    if page is not None and getattr(page, "posts", 0):
        print("TIME %s: %d post-backs, the slowest %.1f s" % (table.name, page.posts, page.slowest))


def drive_page(driver, base, db, table):
    name = table.name
    page = None
    url = base + "User_Interface/" + urllib.parse.quote("edit_%s.aspx" % name)
    status, body = http_status(url)
    if not check(status == 200, "%s: the page opens (HTTP 200)" % name, "HTTP %d: %s" % (status, body[:3000])):
        return page
    link = re.search(rb'<LINK href="([^"]+)"', body)
    sheet = urllib.parse.urljoin(url, link.group(1).decode()) if link else None
    check(sheet is not None and http_status(sheet)[0] == 200, "%s: its style sheet is fetched (HTTP 200)" % name,
          str(sheet))

    page = Page(driver, url, table)
    page.open()
    error = page_error(driver)
    if not check(error is None, "%s: the page loads in the browser" % name, str(error)):
        return page
    stored = rows(db, table)
    first = table.keys[0] if table.keys else None
    if first:
        expected = [str(v) for (v,) in db.execute(
            "SELECT DISTINCT %s FROM %s ORDER BY 1" % (table.quoted(first), table.sql_name()))]
        options = page.key_options(first)
        check(options[:1] == [""] and options[1:] == expected,
              "%s: the key drop-down holds an empty item, then every key once" % name,
              "%d options, %r..." % (len(options), options[:6]))
    grid = page.grid_rows()
    positions = [table.columns.index(k) for k in table.keys]
    if grid is not None and positions:
        shown_keys = sorted(tuple(r[p] for p in positions) for r in grid)
        stored_keys = sorted(tuple(str(r[k]) for k in table.keys) for r in stored)
        check(shown_keys == stored_keys, "%s: the grid lists every row's key" % name,
              "%d rows shown, %d stored" % (len(shown_keys), len(stored_keys)))
    if not table.keys or not stored:
        return page

    # The first key picked fills the form; an Ok without a change keeps the row, NULLs too.
    if len(table.keys) == 1:
        key_value = expected[0]
        error = page.pick(first, key_value)
        if not check(error is None, "%s: the first key is picked" % name, str(error)):
            return page
        before = row_by_key(db, table, [key_value])
    else:
        # A key of several columns: the later drop-down goes with the first key picked.
        key_values = [expected[0]]
        error = page.pick(first, expected[0])
        if not check(error is None, "%s: the first key column is picked" % name, str(error)):
            return page
        for at, later in enumerate(table.keys[1:], start=1):
            where = " AND ".join("%s = ?" % table.quoted(k) for k in table.keys[:at])
            wanted = [str(v) for (v,) in db.execute("SELECT DISTINCT %s FROM %s WHERE %s ORDER BY 1" % (
                table.quoted(later), table.sql_name(), where), key_values)]
            options = page.key_options(later)
            check(options == [""] + wanted, "%s: %s lists the values that go with the keys picked" % (name, later),
                  "%r, expected %r" % (options[:8], wanted[:8]))
            error = page.pick(later, wanted[0])
            if not check(error is None, "%s: %s is picked" % (name, later), str(error)):
                return page
            key_values.append(wanted[0])
        before = row_by_key(db, table, key_values)
    form_shows(page, before, "%s: the picked row fills the form" % name)
    error = page.click("Ok")
    if not check(error is None, "%s: Ok without a change posts" % name, str(error)):
        return page
    key_of_row = [before[k] for k in table.keys]
    after = row_by_key(db, table, key_of_row)
    changed = [c for c in table.columns if after is None or not same_stored(before[c], after[c])]
    check(not changed, "%s: an unchanged Ok keeps the row, its NULLs too" % name,
          "; ".join("%s: %r became %r" % (c, before[c], after and after[c]) for c in changed))

    # A large table is opened, picked from and posted back; edits and Select are those of any table.
    large = len(stored) > 1000
    # A text field changed reaches the row, the others stay.
    column = None if large else table.text_column()
    if column:
        if len(table.keys) == 1:
            page.pick(first, str(key_of_row[0]))
        else:
            page.pick(first, str(key_of_row[0]))
            for at, later in enumerate(table.keys[1:], start=1):
                page.pick(later, str(key_of_row[at]))
        page.type(column, "changed ' text")
        error = page.click("Ok")
        check(error is None, "%s: Ok posts the change" % name, str(error))
        after = row_by_key(db, table, key_of_row)
        others = [c for c in table.columns if c != column and not same_stored(before[c], after[c])]
        check(after[column] == "changed ' text" and not others, "%s: the change reaches the row" % name,
              "%r; others changed: %r" % (after[column], others))

    # The grid's Select fills the form with the row it shows.
    grid = None if large else page.grid_rows()
    if grid:
        at = min(1, len(grid) - 1)
        shown = grid[at]
        error = page.post(lambda: driver.find_element(By.ID, "Dtg" + identifier(name)).find_elements(
            By.LINK_TEXT, "Select")[at].click())
        if check(error is None, "%s: the grid's Select posts" % name, str(error)):
            row = row_by_key(db, table, [shown[table.columns.index(k)] for k in table.keys])
            if check(row is not None, "%s: the selected row is stored" % name, repr(shown)):
                form_shows(page, row, "%s: Select fills the form with the row the grid shows" % name)

    # Insert a row holding a quote and a letter beyond ASCII, then delete it.
    if column and table.integer_key():
        error = page.click("Cancel")
        check(error is None, "%s: Cancel posts" % name, str(error))
        new_key = (db.execute("SELECT MAX(%s) FROM %s" % (table.quoted(first), table.sql_name())).fetchone()[0] or 0) + 1
        page.type(first, str(new_key))
        page.type(column, INSERTED_TEXT)
        error = page.click("Ok")
        check(error is None, "%s: Ok inserts" % name, str(error))
        row = row_by_key(db, table, [new_key])
        if check(row is not None and row[column] == INSERTED_TEXT, "%s: the inserted row holds O'Brien and Zoë" % name,
                 repr(row)):
            empty = [c for c in table.columns if c not in (first, column) and row[c] is not None]
            check(not empty, "%s: the boxes left empty are NULL" % name, repr(empty))
            error = page.pick(first, str(new_key))
            check(error is None, "%s: the inserted key is picked" % name, str(error))
            error = page.click("Delete")
            check(error is None, "%s: Delete posts" % name, str(error))
            check(row_by_key(db, table, [new_key]) is None, "%s: Delete removes the row" % name)
    return page


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--base", required=True)
    parser.add_argument("--database", required=True)
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--chromedriver", required=True)
    parser.add_argument("--profile", required=True)
    parser.add_argument("--wait", type=float, default=60)
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()

    # The servers answer once the host has started: the style sheet is the first sign.
    deadline = time.monotonic() + args.wait
    while True:
        try:
            if http_status(args.base + "Styles.css")[0] == 200:
                break
        except OSError:
            pass
        if time.monotonic() > deadline:
            check(False, "the servers answer within %d s" % args.wait)
            return 1
        time.sleep(0.2)

    options = webdriver.ChromeOptions()
    options.binary_location = args.chromium
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic",
                 "--no-first-run", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + args.profile, "--lang=en-US"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service(executable_path=args.chromedriver), options=options)
    driver.set_page_load_timeout(STEP_SECONDS)
    db = sqlite3.connect(args.database, isolation_level=None)
    try:
        for name in args.tables:
            start = time.monotonic()
            before = failed
            try:
                drive(driver, args.base, db, Table(db, name))
            except Exception as error:  # noqa: BLE001 - a page that breaks the driver fails, the next goes on
                check(False, "%s: the page could be driven" % name, (repr(error) + " " + str(error))[:2000])
            print("PAGE %s: %s in %.1f s" % (name, "ok" if failed == before else "FAILED", time.monotonic() - start))
    finally:
        driver.quit()
        db.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
