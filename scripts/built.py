"""What the compiler and the linker saw, read from a build folder, for the checks that run after
the build (scripts/check-* --built BUILD): the compile commands, the headers each source took in
(`ninja -t deps`), the objects of each library and the libraries it links (build.ninja), the
symbols each object defines and needs (nm), and the matches of clang-query's AST matchers.

The build may be of another copy of the tree than the one a check stands in (a scratch copy
with forms planted): the commands are then turned onto this copy's src/, and the paths the
build names under its own sources are read as paths of this copy."""
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess

# nm's letters for a symbol an object needs, and for one it defines for other objects.
NEEDED = {"U", "w", "v"}
DEFINED = {"T", "D", "B", "R", "W", "V", "G", "S", "C", "u", "i"}
# As many clang runs at once as the build's jobs, else one for each core.
JOBS = int(os.environ.get("LEKHA_CHECK_JOBS") or os.environ.get("LEKHA_JOBS") or 0) or \
    os.cpu_count() or 4


class Build:
    def __init__(self, top, folder):
        self.top = pathlib.Path(top).resolve()
        self.folder = pathlib.Path(folder).resolve()
        cache = (self.folder / "CMakeCache.txt").read_text(encoding="utf-8", errors="replace")
        self.source = pathlib.Path(re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", cache,
                                             re.M).group(1)).resolve()
        self.folder_text, self.source_text = str(self.folder) + "/", str(self.source) + "/"
        self.top_text = str(self.top) + "/"
        self._deps = self._includes = None
        self._relative = {}

    def relative(self, path):
        if path not in self._relative:
            self._relative[path] = self._relative_of(path)
        return self._relative[path]

    def _relative_of(self, path):
        """The path (as the build names it: absolute, or relative to the build folder) relative
        to the tree's top; None for one outside the tree's sources (a library's, a generated
        file of the build)."""
        full = os.path.normpath(os.path.join(self.folder, path))
        if full.startswith(self.folder_text):
            return None  # made by the build
        for tree in (self.top_text, self.source_text):
            if full.startswith(tree):
                return full[len(tree):]
        return None

    def commands(self):
        """{source relative to the top: (directory, [words])}, each turned onto this tree."""
        ours = re.compile(re.escape(str(self.source / "src")) + r"(?=/|\s|$)")
        found = {}
        for entry in json.loads((self.folder / "compile_commands.json").read_text()):
            rel = self.relative(entry["file"])
            if rel is None:
                continue
            words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
            words = [ours.sub(str(self.top / "src"), w) for w in words]
            found[rel] = (entry["directory"], words)
        return found

    def deps(self):
        """{object: (source, [headers])}, sources and headers relative to the top (headers
        outside the tree's sources left out), from ninja's log of what each compile read."""
        if self._deps is None:
            out = subprocess.run(["ninja", "-C", str(self.folder), "-t", "deps"],
                                 capture_output=True, text=True, check=True).stdout
            self._deps = {}
            obj, lines = None, []
            for line in out.splitlines() + [""]:
                if line and not line.startswith(" "):
                    obj, lines = line.split(": #deps", 1)[0], []
                elif line.strip():
                    lines.append(line.strip())
                elif obj is not None:
                    if lines:
                        source = self.relative(lines[0])
                        if source is not None:
                            heads = [h for h in (self.relative(p) for p in lines[1:]) if h]
                            self._deps[obj] = (source, heads)
                    obj = None
        return self._deps

    def includes(self):
        """{source: [headers]} for each source the build compiled."""
        if self._includes is None:
            self._includes = {source: heads for source, heads in self.deps().values()}
        return self._includes

    def libraries(self):
        """{library target: ([objects], [targets it links, each library the link pulls in])},
        for the static libraries of build.ninja."""
        text = (self.folder / "build.ninja").read_text(encoding="utf-8", errors="replace")
        libs = {}
        rule = re.compile(r"^build (\S+): CXX_STATIC_LIBRARY_LINKER__(\w+)_[A-Za-z]+ ([^\n]*)", re.M)
        for m in rule.finditer(text):
            target, rest = m.group(2), m.group(3)
            inputs, _, after = rest.partition("||")
            objects = [o for o in inputs.split() if o.endswith(".o")]
            links = []
            for dep in after.split():
                name = re.search(r"lib(\w+)\.a$", dep)
                if name:
                    links.append(name.group(1))
            libs[target] = (objects, links)
        return libs

    def symbols(self, objects):
        """{object: (defined, needed)} from nm, the objects that exist."""
        there = [o for o in objects if (self.folder / o).is_file()]
        found = {o: (set(), set()) for o in there}

        def read(batch):
            return subprocess.run(["nm", "-A", "--no-sort"] + batch, cwd=self.folder,
                                  capture_output=True, text=True).stdout

        batches = [there[i:i + 50] for i in range(0, len(there), 50)]
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            for out in pool.map(read, batches):
                for line in out.splitlines():
                    obj, _, rest = line.partition(":")
                    words = rest.split()
                    if obj not in found:
                        continue
                    if len(words) == 2 and words[0] in NEEDED:
                        found[obj][1].add(words[1])
                    elif len(words) == 3 and words[1] in DEFINED:
                        found[obj][0].add(words[2])
        return found


def demangled(names):
    """{mangled: readable} through c++filt."""
    names = sorted(names)
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                         text=True).stdout.splitlines()
    return dict(zip(names, out))


NOTE = re.compile(r'^(/[^:\n]+):(\d+):(\d+): note: "(\w+)" binds here$')
COUNT = re.compile(r"^(\d+) match(?:es)?\.$")


def query(build, sources, commands, setup=()):
    """Runs clang-query with each of `commands` (its matcher commands, in order) over each
    source (relative to the top), with the build's compile commands, several at once.
    [(source, (matches, failure))] per source read: matches[i] is the list of matches of
    commands[i], each {id: (path relative to the top, line, column)} of its bound nodes;
    failure the compiler's errors when the source could not be parsed (else None)."""
    compiled = build.commands()
    # A trial of a check on a few planted sources (tests/checks) names them here.
    only = os.environ.get("LEKHA_CHECK_SOURCES")
    if only:
        sources = [s for s in sources if s in only.split(",")]

    def one(source):
        directory, words = compiled[source]
        words = [w for w in words if not w.endswith("ccache")]
        kept, skip = [], False
        for w in words[1:]:
            if skip:
                skip = False
            elif w in ("-o", "-MF", "-MT", "-MQ", "-c"):
                skip = True
            elif w not in ("-MD", "-MMD", "-Werror"):
                kept.append(w)
        args = ["clang-query", str(build.top / source)]
        for c in ("set output diag", "set bind-root false") + tuple(setup):
            args += ["-c", c]
        for c in commands:
            args += ["-c", c]
        args += ["--"] + kept + ["-Wno-everything", "-Wno-unknown-warning-option"]
        done = subprocess.run(args, cwd=directory, capture_output=True, text=True,
                              env=dict(os.environ, LC_ALL="C"))
        return read_matches(build, done.stdout, sum(c.startswith("match ") for c in commands),
                            done)

    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        return list(zip(sources, pool.map(one, sources)))


def read_matches(build, out, count, done):
    per, current, match = [[] for _ in range(count)], 0, None
    for line in out.splitlines():
        if line.startswith("Match #"):
            match = {}
            if current < count:
                per[current].append(match)
        elif (m := NOTE.match(line)) and match is not None:
            rel = build.relative(m.group(1))
            if rel is not None:
                match.setdefault(m.group(4), (rel, int(m.group(2)), int(m.group(3))))
        elif COUNT.match(line):
            current += 1
            match = None
    # A source clang cannot read whole is named, so that nothing in it goes unchecked: clang
    # 14 lacks a few C++20 forms g++ takes (an aggregate made from parentheses), which such a
    # source spells otherwise.
    errors = [l for l in (done.stdout + done.stderr).splitlines() if ": error: " in l]
    failure = None
    if errors or current != count:
        failure = "\n".join(errors[:5] or (done.stdout + done.stderr).splitlines()[:5])
    return per, failure
