// The fuzz targets' runner: every kept input of the corpus folders first, then a fixed count of
// inputs made from them by mutation. One seed makes the same inputs on every run, so the bounded
// run of the test command tries the same inputs each time; another seed (-seed=N) explores
// further. An input that crashes, trips a sanitizer, outlasts the time-out, outgrows the memory
// limit or fails a target's own check is written to the findings folder, named on stderr, and
// the run fails. Its options are libFuzzer's, so a command line works with either:
//   TARGET [-runs=N] [-seed=N] [-max_len=N] [-timeout=SECONDS] [-rss_limit_mb=N]
//          [-dict=FILE] [-artifact_prefix=PATH] CORPUS_FOLDER_OR_FILE...
// Given files only and no -runs, it replays those files, as a finding is checked once mended.

#include "fuzz/runner/fuzz_target.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*)(void));
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) void LekhaFuzzCleanup();

namespace {

namespace fs = std::filesystem;

struct Options {
    long runs = -1;  // -1: a replay of the files given
    unsigned long seed = 1;
    size_t maxLen = 65536;
    unsigned timeout = 20;
    long rssLimitMb = 2048;
    std::string dict;
    std::string artifactPrefix = "./";
    std::vector<std::string> inputs;
};

// The input being run, for the handlers that keep it when the program dies: never freed, since
// a leak is reported after the program's statics are gone.
std::string& g_current = *new std::string;
bool g_kept = false;

// Where a finding of each kind is kept, made before the first input: a signal handler may not
// allocate.
enum Finding { Crash, Timeout, Oom, Failed, kFindings };
constexpr const char* kFindingNames[kFindings] = {"crash", "timeout", "oom", "failed"};
std::string* g_findingPaths = new std::string[kFindings];

void keepFinding(Finding kind)
{
    if (g_kept)
        return;
    g_kept = true;
    // Only calls that are safe in a signal handler.
    const std::string& path = g_findingPaths[kind];
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd >= 0) {
        size_t at = 0;
        while (at < g_current.size()) {
            const ssize_t n = write(fd, g_current.data() + at, g_current.size() - at);
            if (n <= 0)
                break;
            at += size_t(n);
        }
        close(fd);
    }
    const char said[] = "\nFUZZ FINDING: the input is kept in ";
    [[maybe_unused]] ssize_t n = write(2, said, sizeof said - 1);
    n = write(2, path.c_str(), path.size());
    n = write(2, "\n", 1);
}

void onDeath()
{
    keepFinding(Crash);
}

void onSignal(int number)
{
    keepFinding(number == SIGALRM ? Timeout : Crash);
    if (number == SIGALRM) {
        const char said[] = "FUZZ FINDING: an input ran past the time-out\n";
        [[maybe_unused]] ssize_t n = write(2, said, sizeof said - 1);
        _exit(70);
    }
    ::signal(number, SIG_DFL);
    raise(number);
}

void installHandlers()
{
    const bool sanitized = __sanitizer_set_death_callback != nullptr;
    if (sanitized)
        __sanitizer_set_death_callback(onDeath);
    std::vector<int> caught = {SIGABRT, SIGALRM};
    if (!sanitized)  // a sanitizer reports these itself, then calls onDeath
        caught.insert(caught.end(), {SIGSEGV, SIGBUS, SIGILL, SIGFPE});
    for (int s : caught) {
        struct sigaction a {};
        a.sa_handler = onSignal;
        sigemptyset(&a.sa_mask);
        sigaction(s, &a, nullptr);
    }
}

// libFuzzer's dictionary: one token a line, in double quotes, with \\, \" and \xNN escapes.
std::vector<std::string> readDictionary(const std::string& path)
{
    std::vector<std::string> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        std::string token;
        for (size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close) {
                token += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The kept inputs: every file of each folder (by name, so the order is the same everywhere) and
// every file named.
std::vector<std::string> readCorpus(const std::vector<std::string>& inputs, bool* filesOnly)
{
    std::vector<std::string> corpus;
    *filesOnly = !inputs.empty();
    for (const std::string& input : inputs) {
        if (!fs::is_directory(input)) {
            corpus.push_back(readFile(input));
            continue;
        }
        *filesOnly = false;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(input))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
            corpus.push_back(readFile(file));
    }
    return corpus;
}

// Bytes a reader is likely to treat as special.
constexpr unsigned char kInteresting[] = {0,   1,   0x7F, 0x80, 0xFF, '0', '9', '-', '.', ',',
                                          '/', ' ', '"',  '<',  '>',  '{', '}', '[', ']', '\n'};

class Mutator {
public:
    Mutator(unsigned long seed, std::vector<std::string> tokens, size_t maxLen)
        : m_rng(seed), m_tokens(std::move(tokens)), m_maxLen(maxLen)
    {
    }

    std::string mutate(std::string s, const std::vector<std::string>& corpus)
    {
        const int steps = 1 + int(below(8));
        for (int i = 0; i < steps; ++i)
            step(s, corpus);
        if (s.size() > m_maxLen)
            s.resize(m_maxLen);
        return s;
    }

    size_t below(size_t n) { return n == 0 ? 0 : size_t(m_rng() % n); }

private:
    std::string token()
    {
        if (!m_tokens.empty() && below(4) != 0)
            return m_tokens[below(m_tokens.size())];
        std::string t(1 + below(8), '\0');
        for (char& c : t)
            c = char(m_rng());
        return t;
    }

    void step(std::string& s, const std::vector<std::string>& corpus)
    {
        const size_t at = below(s.size() + 1);
        const size_t length =
            1 + below(std::min<size_t>(s.size() - std::min(at, s.size()), 64) + 1);
        switch (below(10)) {
            case 0:
                if (!s.empty())
                    s[below(s.size())] ^= char(1 << below(8));
                break;
            case 1:
                if (!s.empty())
                    s[below(s.size())] = char(m_rng());
                break;
            case 2:
                if (!s.empty())
                    s[below(s.size())] = char(kInteresting[below(sizeof kInteresting)]);
                break;
            case 3:
                s.erase(at, length);
                break;
            case 4:
                s.insert(at, token());
                break;
            case 5: {
                const std::string t = token();
                s.replace(at, std::min(t.size(), s.size() - at), t);
                break;
            }
            case 6:  // a piece of it elsewhere
                if (!s.empty()) {
                    const size_t from = below(s.size());
                    s.insert(below(s.size() + 1), s.substr(from, 1 + below(64)));
                }
                break;
            case 7:  // a piece many times over: long texts, huge rows
                if (!s.empty()) {
                    const std::string piece = s.substr(below(s.size()), 1 + below(16));
                    std::string many;
                    for (size_t n = 2 + below(512); n > 0 && many.size() < m_maxLen; --n)
                        many += piece;
                    s.insert(at, many);
                }
                break;
            case 8:  // another kept input's tail after this one's head
                if (!corpus.empty()) {
                    const std::string& other = corpus[below(corpus.size())];
                    s = s.substr(0, at) + other.substr(below(other.size() + 1));
                }
                break;
            default:  // cut short, as a file half written
                s.resize(at);
                break;
        }
    }

    std::mt19937_64 m_rng;
    std::vector<std::string> m_tokens;
    size_t m_maxLen;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&a](const char* name) -> const char* {
            const size_t n = std::strlen(name);
            return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("-runs="))
            o.runs = std::atol(v);
        else if (const char* v = value("-seed="))
            o.seed = std::strtoul(v, nullptr, 10);
        else if (const char* v = value("-max_len="))
            o.maxLen = std::strtoul(v, nullptr, 10);
        else if (const char* v = value("-timeout="))
            o.timeout = unsigned(std::atoi(v));
        else if (const char* v = value("-rss_limit_mb="))
            o.rssLimitMb = std::atol(v);
        else if (const char* v = value("-dict="))
            o.dict = v;
        else if (const char* v = value("-artifact_prefix="))
            o.artifactPrefix = v;
        else if (a[0] == '-') {
            std::cerr << "unknown option " << a << "\n";
            return false;
        } else
            o.inputs.push_back(a);
    }
    return true;
}

long rssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void runOne(const std::string& input, const Options& o)
{
    g_current = input;
    alarm(o.timeout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
    alarm(0);
    if (o.rssLimitMb > 0 && rssMb() > o.rssLimitMb) {
        std::cerr << "FUZZ FINDING: the run grew to " << rssMb() << " MB\n";
        keepFinding(Oom);
        std::exit(71);
    }
}

}  // namespace

namespace lekha::fuzz {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

void noScratchLeft(const QStringList& folders, const QString& made)
{
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.part"), QStringLiteral("*.part-*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString left = it.next(); left != made)
                fuzzFailed(QStringLiteral("a scratch file was left: ") + left);
    }
}

void fuzzFailed(const QString& what)
{
    std::cerr << "FUZZ FINDING: " << what.toStdString() << "\n";
    keepFinding(Failed);
    std::abort();
}

}  // namespace lekha::fuzz

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
        return 2;
    const std::string name = fs::path(argv[0]).filename().string();
    for (int kind = 0; kind < kFindings; ++kind)
        g_findingPaths[kind] =
            fs::absolute(o.artifactPrefix).string() + name + "-" + kFindingNames[kind];
    if (!o.artifactPrefix.empty() && o.artifactPrefix.back() == '/')
        fs::create_directories(o.artifactPrefix);
    installHandlers();
    // A target may move to a folder of its own.
    for (std::string& input : o.inputs)
        input = fs::absolute(input).string();
    if (!o.dict.empty())
        o.dict = fs::absolute(o.dict).string();
    // Every target works headless, as the tests do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    bool filesOnly = false;
    const std::vector<std::string> corpus = readCorpus(o.inputs, &filesOnly);
    for (const std::string& input : corpus)
        runOne(input, o);
    const auto cleanUp = [] {
        if (LekhaFuzzCleanup)
            LekhaFuzzCleanup();
    };
    if (filesOnly && o.runs < 0) {
        cleanUp();
        std::cout << name << ": replayed " << corpus.size() << " inputs, no finding\n";
        return 0;
    }
    const long runs = std::max(o.runs, 0L);
    Mutator mutator(o.seed, o.dict.empty() ? std::vector<std::string>() : readDictionary(o.dict),
                    o.maxLen);
    const std::vector<std::string> start = corpus.empty() ? std::vector<std::string>{""} : corpus;
    for (long i = 0; i < runs; ++i)
        runOne(mutator.mutate(start[mutator.below(start.size())], start), o);
    cleanUp();
    std::cout << name << ": ran the " << corpus.size() << " kept inputs and " << runs
              << " made from them (seed " << o.seed << "), no finding; " << rssMb()
              << " MB at most\n";
    return 0;
}
