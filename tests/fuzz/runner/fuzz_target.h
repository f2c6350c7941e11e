#pragma once

// What a fuzz target defines, in libFuzzer's form so that the same target also builds with it:
// one input in, 0 back; a finding ends the program (a sanitizer report, a signal, or
// fuzzFailed below), and the runner keeps the input that made it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: runs once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
// Optional, this runner's own: runs once after the last input, while the program's statics
// are still whole (a data file open for the run closes here).
extern "C" void LekhaFuzzCleanup();

namespace lekha::fuzz {

// The runner makes the application (a QGuiApplication, headless) before LLVMFuzzerInitialize
// and ends it after LekhaFuzzCleanup.

// A reader broke what is expected of it (a partial write, a value not stored as read): says
// what and ends the program as a crash would.
[[noreturn]] void fuzzFailed(const QString& what);

// The file's bytes as a hash, to tell whether a reader changed it; empty when it cannot be read.
QByteArray fileHash(const QString& path);

// Fails when a restore's or a backup's scratch file (*.part) is left in those folders or below,
// other than `made`: the file a backup wrote, which may itself be named so.
void noScratchLeft(const QStringList& folders, const QString& made = {});

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Takes values off the front of an input, for targets that read it as steps: what runs out
// reads as zeros.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint32_t number(int bytes)
    {
        uint32_t n = 0;
        for (int i = 0; i < bytes; ++i)
            n = n << 8 | byte();
        return n;
    }
    // Up to `most` bytes, to the next NUL or the end.
    QByteArray text(size_t most)
    {
        QByteArray out;
        while (m_at < m_size && out.size() < qsizetype(most) && m_data[m_at] != 0)
            out += char(m_data[m_at++]);
        if (m_at < m_size && m_data[m_at] == 0)
            ++m_at;
        return out;
    }
    QByteArray rest()
    {
        const QByteArray out = m_at < m_size ? bytes(m_data + m_at, m_size - m_at) : QByteArray();
        m_at = m_size;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace lekha::fuzz
