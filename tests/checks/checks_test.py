#!/usr/bin/env python3
"""The project's own checks tried on a copy of the tree: each passes on the tree as it stands,
and on the copy with every form of what it refuses planted fails, naming each planted file and
line and nothing else (the look-alikes planted beside them pass).

    checks_test.py CHECK [BUILD]

CHECK is books, layers, test-writes, shared-state, read-errors, entry-keys or find-child, the
checks of the sources as written; entry-keys-built, read-errors-built or layers-built, the
checks of what the build (BUILD, the build folder) saw: clang's AST of the planted sources with
the build's own commands, and for the layers and the books a scratch build of the planted copy;
or kind-rows: the kinds' rows, a copy of a kind's file with a value left out compiled with the
build's own command without -Werror, so that it fails however the build treats warnings, and a
member with a default read from the AST."""
import json
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

TOP = pathlib.Path(__file__).resolve().parent.parent.parent


class Tree:
    """A copy of the folders a check reads, in a scratch folder, and the lines planted in it."""

    def __init__(self, scratch, folders):
        self.root = pathlib.Path(scratch)
        for folder in folders:
            if (TOP / folder).is_dir():
                shutil.copytree(TOP / folder, self.root / folder,
                                ignore=shutil.ignore_patterns("__pycache__"))
            else:
                shutil.copy(TOP / folder, self.root / folder)
        self.expected = []  # "path:line" of each planted form

    def plant(self, path, lines, refused=True):
        """Appends `lines` to the file at `path` (made when missing); each line standing for a
        refused form is expected to be named, each look-alike not."""
        file = self.root / path
        text = file.read_text(encoding="utf-8") if file.exists() else ""
        if text and not text.endswith("\n"):
            text += "\n"
        first = text.count("\n") + 1
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text + "\n".join(lines) + "\n", encoding="utf-8")
        if refused:
            self.expected += [f"{path}:{first + i}" for i in range(len(lines))]

    def line_of(self, path):
        """The line the next line planted in `path` will stand on."""
        file = self.root / path
        text = file.read_text(encoding="utf-8") if file.exists() else ""
        return text.count("\n") + (1 if text and not text.endswith("\n") else 0) + 1

    def run(self, check, *args, env=None):
        done = subprocess.run([str(self.root / "scripts" / check), *args],
                              capture_output=True, text=True, cwd=self.root,
                              env=dict(os.environ, **(env or {})))
        return done.returncode, done.stdout + done.stderr


PLACE = re.compile(r"^((?:src|tests)/[^\s:]+):(\d+):", re.M)


def expect_refused(tree, check, *args, env=None, expected=None):
    """The clean copy passes; with the plants the check fails, naming exactly the planted places
    (or those of `expected`)."""
    expected = tree.expected if expected is None else expected
    problems = []
    code, out = tree.clean
    if code != 0:
        problems.append(f"{check} fails on the tree as it stands:\n{out}")
    code, out = tree.run(check, *args, env=env)
    named = sorted({f"{m.group(1)}:{m.group(2)}" for m in PLACE.finditer(out)})
    if code == 0:
        problems.append(f"{check} passes with the forms planted:\n{out}")
    for place in expected:
        if place not in named:
            problems.append(f"{check} does not name {place}")
    for place in named:
        if place not in expected:
            problems.append(f"{check} names {place}, which is no planted form")
    if problems:
        problems.append(f"its output:\n{out}")
    return problems


def books(tree):
    engine = "src/engine/registers/register_params.cpp"
    tree.plant(engine, [
        "int a() { return session().YEAR_CODE; }",
        "QDate b(const shell::Session& s) { return s.FDATE1; }",
        "const auto& g = session(); QDate c = g.FDATE2;",
        "qint16 d() { return lekha::session().TARGET_YEAR_CODE; }",
        "QString e() { return db::yt(QStringLiteral(\"SALES\")); }",
        "QSqlDatabase f() { return db::connection(); }",
        "QSqlDatabase h() { return QSqlDatabase::database(QStringLiteral(\"lekha\")); }",
        "QSqlDatabase i() { return QSqlDatabase::database(); }",
        '#include "engine/db/process_connection.h"',
    ])
    tree.plant(engine, [
        "QString j(const db::Books& b) { return db::yt(QStringLiteral(\"SALES\"), b.yearCode()); }",
        "QDate k(const db::Books& b) { return b.from(); }",
        "// session().YEAR_CODE in a comment",
        "QSqlDatabase l() { return other.connection(); }",
    ], refused=False)
    # A side connection of the file's own may be looked up again by its name, no other.
    tree.plant("src/ui/dialogs/date_range_dialog.cpp", [
        "const QString kSide = QStringLiteral(\"side\");",
        "void m() { QSqlDatabase::addDatabase(QStringLiteral(\"QSQLITE\"), kSide); }",
        "QSqlDatabase n() { return QSqlDatabase::database(kSide, false); }",
    ], refused=False)
    tree.plant("src/ui/dialogs/date_range_dialog.cpp", [
        "QSqlDatabase o() { return QSqlDatabase::database(QStringLiteral(\"other\"), false); }",
        "QDate p() { const shell::Session& s = session(); return s.FDATE1; }",
    ])
    return expect_refused(tree, "check-books")


def layers(tree):
    base = "src/engine/base/money.cpp"
    tree.plant(base, [
        '#include "ui/kit/keys.h"',
        "#include <ui/kit/current_books.h>",
        '#include "../db/books.h"',
        '#include "engine/base/no_such_header.h"',
        "#include HEADER_BY_MACRO",
        '#include "../../../tests/support/working_books.h"',
    ])
    tree.plant(base, [
        '#include "money.h"',
        "#include <QString>",
        '#  include "engine/base/session.h"',
    ], refused=False)
    tree.plant("src/ui/entry/date_flow.cpp", ['#include "../vouchers/voucher_window.h"'])
    return expect_refused(tree, "check-layers")


def test_writes(tree):
    path = "tests/engine/dialogs/report_period_test.cpp"
    tree.plant(path, [
        'void a(F& file) { file.exec("UPDATE \\"4SALES\\" SET QTY = 1"); }',
        'void b(F& file) { file.exec("UPDATE " + db::yt("SALES") + " SET QTY = 1"); }',
        'void c(F& file) { file.exec("REPLACE INTO \\"4SALES\\" (BILL_NO) VALUES (1)"); }',
        'void d(F& f) { f.exec(QStringLiteral("UPDATE x ") + QStringLiteral("SET Q = 1")); }',
        'const QString kHead = QStringLiteral("UPDATE \\"4SALES\\"");',
        'void e(F& file) { file.exec(kHead + QStringLiteral(" SET QTY = 1")); }',
        'void g(F& file) { file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("ACCOUNT"))); }',
        'void h(F& file) { file.exec(u"insert or replace into SC (S_TOP) values (1)"_s); }',
        'void i(F& file) { file.exec(QString::fromLatin1("DELETE " "FROM RPT")); }',
        'void j(F& file) { file.exec(R"(UPDATE usm SET PASS = NULL)"); }',
        'void j1(F& file) { file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("LEDGER"))); }',
        'void j2(F& file) { file.exec("ALTER TABLE \\"4DSALE\\" DROP COLUMN TX_PER"); }',
        'void j3(F& file) { file.exec("create temp table scratch (x)"); }',
        'void j4(F& file) { file.exec("CREATE UNIQUE INDEX i ON \\"4SALES\\" (BILL_NO)"); }',
        'void j5(F& file) { file.exec("CREATE VIEW v AS SELECT 1"); }',
        'void j6(F& file) { file.exec("CREATE TRIGGER t BEFORE INSERT ON usm BEGIN SELECT 1; END"); }',
        'void j7(F& file) { file.exec("DROP INDEX \\"4LEDGER_statement\\""); }',
        'void j8(F& file) { file.exec(QStringLiteral("DROP ") + kind + " " + name); }',
        'void j9(QSqlDatabase& db, const S& s) { config::writeRow(db, "RPTSS", cols(), s); }',
        'void ja(QSqlDatabase& db) { db::copyTable(db, "4SALES", "5SALES", true); }',
        'void jb(QSqlDatabase& db) { db::makeUnprefixedCopies(db); }',
        'auto jc = &db::copyTable;',
    ])
    tree.plant(path, [
        'const char* k = "UPDATE";',
        'const char* l = "DELETE";',
        'const char* m = "UPDATE DESCRIPTION";',
        'const char* n = "ARE YOU SURE TO DELETE INVOICE";',
        'const char* o = "the update is offered again";',
        '// file.exec("DELETE FROM RPT");',
        'QString p = QStringLiteral("SELECT NAME FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT"));',
        'const char* q1 = "CREATE";',
        'const char* q2 = "the table was dropped, the column altered";',
        'QString q3 = QStringLiteral("SELECT name FROM sqlite_master WHERE type = \'table\'");',
        '// db::copyTable(db, "4SALES", "5SALES", true);',
        'void q4(Store& s) { s.writeRow(1); copyTables(2); writeRows(3); }',
        'const char* q5 = "config::writeRow(db)";',
    ], refused=False)
    listed = "tests/allowed-writes.txt"
    tree.plant(listed, [
        f"{path} no window: an entry that names no statement allows none",
        "tests/engine/db/rows_test.cpp [NO SUCH STATEMENT] no window: a marker that allows nothing",
    ])
    # An entry naming a planted statement allows it, and only it.
    tree.plant("tests/engine/dialogs/name_pick_test.cpp",
               ['void q(F& file) { file.exec("UPDATE RPTSS SET D_FNY_DT = 1"); }'], refused=False)
    tree.plant(listed, ["tests/engine/dialogs/name_pick_test.cpp [SET D_FNY_DT] no window: x"],
               refused=False)
    return expect_refused(tree, "check-test-writes")


def shared_state(tree):
    tree.plant("src/engine/base/money.cpp", [
        "int a() { return G().x; }",
        '#include "engine/shell/globals.h"',
        "Globals b;",
    ])
    tree.plant("src/engine/base/money.cpp", ["int GG() { return 0; }", "Globals_x c;"],
               refused=False)
    # The program's hand-out in an engine file, and beside it an include of what a context holds
    # and the hand-out in a window, which may take it.
    tree.plant("src/engine/entry/entry_flow.cpp", [
        '#include "engine/base/program_values.h"',
        '  #  include "engine/base/program_values.h"',
    ])
    # Nor in a print's fill or the SMS sender, which take what their callers hand in.
    tree.plant("src/print/fills/stored_bill_input.cpp", ['#include "engine/base/program_values.h"'])
    tree.plant("src/exchange/sms/sms_gateway.cpp", ['#include "engine/base/program_values.h"'])
    tree.plant("src/engine/entry/entry_flow.cpp", [
        '#include "engine/base/marks.h"',
        '// #include "engine/base/program_values.h" in a window, never here',
    ], refused=False)
    tree.plant("src/ui/entry/sale_window.cpp", ['#include "engine/base/program_values.h"'],
               refused=False)
    return expect_refused(tree, "check-shared-state")


def read_errors(tree):
    tree.plant("src/engine/registers/register_params.cpp", [
        "int a(QSqlDatabase& db) { db::Rows r(db, QStringLiteral(\"SELECT 1\")); "
        "return r.next(); }",
    ])
    tree.plant("src/engine/registers/register_params.cpp", [
        "int b(QSqlDatabase& db) { db::Rows r(db, QStringLiteral(\"SELECT 1\")); "
        "return r.ok() ? 1 : 0; }",
    ], refused=False)
    return expect_refused(tree, "check-read-errors")


def entry_keys(tree):
    tree.plant("src/ui/entry/sale_window.cpp", [
        "bool a(QKeyEvent* k) { return k->key() == Qt::Key_Return; }",
        "bool b(QKeyEvent* k) { return k->key() == Qt::Key_Enter; }",
        "bool c(QKeyEvent* k) { return k->key() == Qt::Key_Escape; }",
        "bool d(QEvent* e) { return isEnterPress(e) || isEscapePress(e); }",
    ])
    tree.plant("src/ui/editions/restaurant/kot_window.cpp",
               ["bool e(QKeyEvent* k) { return isEnterKey(k); }"])
    tree.plant("src/ui/editions/school/fee_bill_host.cpp", ["    case Qt::Key_Escape:"])
    tree.plant("src/ui/entry/order_window.h",
               ["    bool f(QKeyEvent* k) { return m_staff && isEnterKey(k); }"])
    tree.plant("src/ui/entry/sale_window.cpp", [
        "// Qt::Key_Escape in a comment",
        'const char* g = "Qt::Key_Enter";',
        "bool h(QKeyEvent* k) { return k->key() == Qt::Key_Up; }",
        "bool i(QKeyEvent* k) { return k->key() == Qt::Key_EscapeX; }",
        "bool j(QKeyEvent* k) { return isEntryKey(k, entry::EntryKey::Escape); }",
    ], refused=False)
    tree.plant("src/ui/entry/item_grid.cpp",
               ["bool l(QKeyEvent* k) { return k->key() == Qt::Key_Return; }"], refused=False)
    tree.plant("src/ui/entry_parts/item_key_event.cpp",
               ["bool m(QKeyEvent* k) { return k->key() == Qt::Key_Escape; }"], refused=False)
    tree.plant("src/ui/vouchers/voucher_window.cpp",
               ["bool n(QKeyEvent* k) { return k->key() == Qt::Key_Escape; }"], refused=False)
    # A file allowed that handles neither key: its entry allows nothing, and is named.
    check = tree.root / "scripts/check-entry-keys"
    check.write_text(check.read_text(encoding="utf-8").replace(
        "ALLOWED = [\n", 'ALLOWED = [\n    ("src/ui/entry/sale_window.h", "no key of its own"),\n', 1),
        encoding="utf-8")
    problems = expect_refused(tree, "check-entry-keys")
    out = tree.run("check-entry-keys")[1]
    if "the entry for src/ui/entry/sale_window.h (no key of its own) allows nothing" not in out:
        problems.append(f"check-entry-keys does not name the entry that allows nothing:\n{out}")
    return problems


def find_child(tree):
    path = "tests/engine/dialogs/report_period_test.cpp"
    tree.plant(path, [
        'QLineEdit* a(QWidget& w) { return w.findChild<QLineEdit*>("TXTNAME"); }',
        "auto b(QWidget& w) { return w.findChildren<QLabel*>(); }",
        "auto c(QWidget* w) { return w->findChild<QWidget*>(); }",
    ])
    tree.plant(path, [
        '// w.findChild<QLineEdit*>("TXTNAME")',
        'const char* d = "findChild";',
        "int findChildCount = 0;",
    ], refused=False)
    # A file the list names may; an entry whose file has none is named.
    tree.plant("tests/ui/kit/app_style_test.cpp",
               ["auto e(QWidget& w) { return w.findChildren<QWidget*>(); }"], refused=False)
    tree.plant("tests/allowed-find-child.txt",
               ["tests/engine/db/rows_test.cpp by name: an entry that allows nothing",
                "tests/engine/db/rows_test.cpp because: no reason of the list"])
    return expect_refused(tree, "check-find-child")


def built_clean(check, build, env):
    """The check on the tree as it stands, with its build."""
    done = subprocess.run([str(TOP / "scripts" / check), "--built", str(build)],
                          capture_output=True, text=True, env=dict(os.environ, **env))
    return done.returncode, done.stdout + done.stderr


def entry_keys_built(tree, build):
    """Every spelling of Enter and Esc, read from clang's AST of the planted sources."""
    sale = "src/ui/entry/sale_window.cpp"
    tree.plant(sale, ["#include <QKeySequence>", '#include "ui/kit/keys.h"',
                      "#define PLANTED_ESCAPE Qt::Key_Escape",
                      "struct PlantedKeys { int Key_Return = 13; };"], refused=False)
    tree.plant(sale, [
        "bool a(QKeyEvent* k) { return k->key() == Qt::Key::Key_Return; }",
        "bool b(QKeyEvent* k) { return k->matches(QKeySequence::Cancel); }",
        "bool c(QKeyEvent* k) { return k->key() == 0x01000004; }",
        "using PlantedKey = Qt::Key; bool d(QKeyEvent* k) { return k->key() == PlantedKey::Key_Enter; }",
        "bool e(QKeyEvent* k) { return k->text() == QChar('\\r'); }",
        "bool f(QKeyEvent* k) { return k->key() == PLANTED_ESCAPE; }",
        "bool g(QEvent* e) { return lekha::ui::isEnterPress(e); }",
        "auto h = &lekha::ui::isEscapePress;",
        "bool i(QKeyEvent* k) { return k->key() == Qt::Key_Escape; }",
    ])
    tree.plant(sale, [
        "// Qt::Key_Escape in a comment",
        'const char* j = "Qt::Key_Enter";',
        "bool l(QKeyEvent* k) { return k->key() == Qt::Key_Up; }",
        "bool m(QKeyEvent* k) { return k->key() == 0x01000013; }",
        "int n() { return PlantedKeys{}.Key_Return; }",
        "bool o(QKeyEvent* k) { return k->matches(QKeySequence::Copy); }",
    ], refused=False)
    tree.plant("src/ui/entry/item_grid.cpp",
               ["bool p(QKeyEvent* k) { return k->key() == Qt::Key::Key_Return; }"],
               refused=False)
    env = {"LEKHA_CHECK_SOURCES": f"{sale},src/ui/entry/item_grid.cpp"}
    tree.clean = built_clean("check-entry-keys", build, env)
    return expect_refused(tree, "check-entry-keys", "--built", str(build), env=env)


def read_errors_built(tree, build):
    """Every shape of db::Rows, read from clang's AST of the planted source."""
    path = "src/engine/shell/number_words.cpp"
    sql = 'QStringLiteral("SELECT 1")'
    tree.plant(path, ["using lekha::db::Rows;", "using PlantedRows = lekha::db::Rows;",
                      "bool fail(lekha::db::Rows&);"], refused=False)
    tree.plant(path, [
        f"int a(QSqlDatabase& db) {{ auto r = lekha::db::Rows(db, {sql}); return r.next(); }}",
        f"int b(QSqlDatabase& db) {{ return lekha::db::Rows(db, {sql}).next(); }}",
        f"int c(QSqlDatabase& db) {{ PlantedRows r(db, {sql}); return r.next(); }}",
        "int d(lekha::db::Repeated& find) { auto& r = find.with({1}); return r.next(); }",
        f"int e(QSqlDatabase& db) {{ std::optional<Rows> r; r.emplace(db, {sql}); return r->next(); }}",
        "int f(lekha::db::Repeated& find) { return find.with({1}).next(); }",
        f"int g(QSqlDatabase& db) {{ Rows r(db, {sql}); if (!r.ok()) return 0; return r.next(); }}",
        f"void h(QSqlDatabase& db) {{ lekha::db::Rows(db, {sql}); }}",
    ])
    tree.plant(path, [
        f"int i(QSqlDatabase& db) {{ auto r = lekha::db::Rows(db, {sql}); while (r.next()) {{}} "
        "return r.ok() ? 1 : 0; }",
        "int j(lekha::db::Rows& r) { return r.next(); }",
        "int k(lekha::db::Repeated& find) { auto& r = find.with({1}); return r.run() || fail(r); }",
        f"int l(QSqlDatabase& db) {{ std::optional<Rows> r; r.emplace(db, {sql}); r->next(); "
        "return r->failure().error.size(); }",
        "// auto r = lekha::db::Rows(db, sql); r.next();",
    ], refused=False)
    env = {"LEKHA_CHECK_SOURCES": path}
    tree.clean = built_clean("check-read-errors", build, env)
    return expect_refused(tree, "check-read-errors", "--built", str(build), env=env)


def layers_built(build):
    """The include graph, the link graph and the symbols of a build of a scratch copy with the
    forms planted: only the objects they need are built (ccache keeps it quick)."""
    problems = []
    cache = (build / "CMakeCache.txt").read_text()
    werror = re.search(r"^LEKHA_WERROR:BOOL=(\w+)", cache, re.M)
    with tempfile.TemporaryDirectory() as scratch:
        tree = Tree(scratch, ["CMakeLists.txt", "src", "scripts"])
        base, shell = "src/engine/base/money.cpp", "src/engine/shell/startup.cpp"
        tree.plant("src/ui/kit/planted_kit.h", ["#pragma once", "inline int plantedKit() { return 1; }"],
                   refused=False)
        tree.plant(base, ['#include "ui/kit/planted_kit.h"'])
        tree.plant(base, ['#include "engine/base/money.h"'], refused=False)
        tree.plant("src/ui/CMakeLists.txt",
                   ["target_link_libraries(lekha_ui_masters PUBLIC lekha_ui_kit)"], refused=False)
        tree.plant("src/ui/CMakeLists.txt",
                   ["target_link_libraries(lekha_ui_masters PUBLIC lekha_ui_entry)"])
        tree.plant(shell, ["namespace lekha::ui { db::Books currentBooks(); } "
                           "int plantedBooks() { return lekha::ui::currentBooks().yearCode(); }"])
        tree.plant(shell, ["namespace lekha::db { QString quoted(const QString&); } "
                           "QString plantedQuoted() { return lekha::db::quoted(QString()); }"],
                   refused=False)
        folder = tree.root / "build"
        env = dict(os.environ, CCACHE_BASEDIR=str(tree.root), CCACHE_NOHASHDIR="1")
        configure = subprocess.run(
            ["cmake", "-S", str(tree.root), "-B", str(folder), "-G", "Ninja",
             "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DLEKHA_TESTS=OFF", "-DLEKHA_BENCH=OFF",
             f"-DLEKHA_WERROR={werror.group(1) if werror else 'OFF'}"],
            capture_output=True, text=True, env=env)
        objects = ["src/engine/CMakeFiles/lekha_base.dir/base/money.cpp.o",
                   "src/engine/CMakeFiles/lekha_services.dir/shell/startup.cpp.o",
                   "src/ui/CMakeFiles/lekha_ui_kit.dir/kit/current_books.cpp.o"]
        made = subprocess.run(["ninja", "-C", str(folder), "-j", os.environ.get("LEKHA_JOBS", "3")]
                              + objects, capture_output=True, text=True, env=env)
        if configure.returncode or made.returncode:
            return [f"the scratch build failed:\n{configure.stdout[-2000:]}{configure.stderr[-2000:]}"
                    f"{made.stdout[-3000:]}{made.stderr[-2000:]}"]
        tree.clean = built_clean("check-layers", build, {})
        problems += expect_refused(tree, "check-layers", "--built", str(folder))
        # The books' check names the symbol's place alone.
        tree.clean = built_clean("check-books", build, {})
        problems += expect_refused(tree, "check-books", "--built", str(folder),
                                   expected=[p for p in tree.expected if p.startswith(shell)])
    return problems


def kind_rows_defaults(build):
    """A member of a kind's row with a default, read from clang's AST."""
    with tempfile.TemporaryDirectory() as scratch:
        tree = Tree(scratch, ["scripts", "src"])
        header = "src/engine/entry/one_box_frame.h"
        tree.plant(header, ["struct PlantedRow {"], refused=False)
        tree.plant(header, ["    int value = 0;", "    QRect place{};"])
        tree.plant(header, ["    static constexpr int kept = 1;",
                            "    int twice(int by = 2) const { return value * by; }", "};"],
                   refused=False)
        tree.plant("src/engine/entry/document.h", ["struct PlantedElsewhere { int value = 0; };"],
                   refused=False)
        tree.clean = built_clean("check-kind-rows", build, {})
        return expect_refused(tree, "check-kind-rows", "--built", str(build))


# A value left out of a row of each kind of kind: (file, the line it is on, the member named).
KIND_ROWS = [
    ("src/engine/entry/doc_kind_sale.cpp", "    .unprefixed = false,", "DocKind::unprefixed"),
    ("src/engine/entry/order_kind_order.cpp", None, "OrderKind::"),
    ("src/engine/vouchers/voucher_kind_payment.cpp", "        .keepsMobile = false,",
     "VoucherKind::keepsMobile"),
]


def kind_rows(build):
    commands = {pathlib.Path(c["file"]).resolve(): c
                for c in json.loads((build / "compile_commands.json").read_text())}
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        runs = []
        for source, line, member in KIND_ROWS:
            text = (TOP / source).read_text(encoding="utf-8")
            lines = text.split("\n")
            if line is None:  # the first designated value of the first row
                at = next(i for i, l in enumerate(lines) if re.match(r"^\s+\.\w+ = ", l))
            else:
                at = lines.index(line)
            planted = pathlib.Path(scratch) / pathlib.Path(source).name
            planted.write_text("\n".join(lines[:at] + lines[at + 1:]), encoding="utf-8")
            entry = commands[(TOP / source).resolve()]
            words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
            words = [w for w in words if not w.endswith("ccache")]
            kept, skip = [], False
            for w in words:
                if skip:
                    skip = False
                elif w in ("-o", "-MF", "-MT", "-c"):
                    skip = True
                elif w not in ("-Werror", "-MD"):
                    kept.append(w)
            kept += ["-Wno-error", "-fsyntax-only", str(planted)]
            runs.append((source, at + 1, member, planted,
                         subprocess.Popen(kept, cwd=entry["directory"], stdout=subprocess.PIPE,
                                          stderr=subprocess.STDOUT, text=True,
                                          env=dict(os.environ, LC_ALL="C"))))
        for source, line, member, planted, run in runs:
            out = run.communicate()[0]
            # The row's end names the member its value was left out of.
            refused = re.search(re.escape(f"{planted}:") + r"\d+:\d+: error: missing initializer "
                                r"for member '[\w:]*" + re.escape(member), out)
            if run.returncode == 0 or not refused:
                problems.append(f"{source} with the value of line {line} left out is not refused "
                                f"as an error naming {member}:\n{out}")
    return problems


CHECKS = {
    "find-child": (find_child, ["scripts", "tests"]),
    "books": (books, ["scripts", "src"]),
    "layers": (layers, ["scripts", "src"]),
    "test-writes": (test_writes, ["scripts", "tests"]),
    "shared-state": (shared_state, ["scripts", "src", "tests", "bench"]),
    "read-errors": (read_errors, ["scripts", "src"]),
    "entry-keys": (entry_keys, ["scripts", "src"]),
}


# The checks of what the build saw, each tried with the build (BUILD).
BUILT = {
    "entry-keys-built": (entry_keys_built, ["scripts", "src"]),
    "read-errors-built": (read_errors_built, ["scripts", "src"]),
}


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in list(CHECKS) + list(BUILT) + ["kind-rows",
                                                                             "layers-built"]:
        print(__doc__)
        return 2
    name = sys.argv[1]
    build = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else TOP / "build").resolve()
    if name == "kind-rows":
        problems = kind_rows(build) + kind_rows_defaults(build)
    elif name == "layers-built":
        problems = layers_built(build)
    elif name in BUILT:
        tried, folders = BUILT[name]
        with tempfile.TemporaryDirectory() as scratch:
            problems = tried(Tree(scratch, folders), build)
    else:
        tried, folders = CHECKS[name]
        with tempfile.TemporaryDirectory() as scratch:
            tree = Tree(scratch, folders)
            tree.clean = tree.run("check-" + name)
            problems = tried(tree)
    for p in problems:
        print(p)
    passed = ("every row with a value left out or a default refused" if name == "kind-rows"
              else "every planted form refused, the clean tree passes")
    print(f"{name}: {'FAILED' if problems else passed}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
