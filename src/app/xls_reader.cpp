// lekha_xls_reader FILE: the cells of an old .xls's first worksheet on the output, as
// exchange/xlsx/xls_cells.h lays them out. The program starts it for each .xls it reads and
// ends it after a time-out, so it holds nothing but the library and this loop, in a bounded
// memory: on a hostile file the library can take gigabytes within seconds.

#include "exchange/xlsx/xls_cells.h"

#include <freexl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace lekha::exchange;

// Some hundred times what the library takes for the largest sheet an .xls can hold.
constexpr rlim_t kMemoryLimit = rlim_t(1) << 30;

// Ended with more than some small code: no reading.
constexpr int kUnread = 1;

void writeCell(char kind, unsigned row, unsigned column, const char* bytes, size_t length)
{
    std::printf("%c %u %u %zu\n", kind, row + 1, column + 1, length);
    std::fwrite(bytes, 1, length, stdout);
    std::fputc('\n', stdout);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The sanitizer reserves far more address space than the limit below: it watches the memory
// in use instead.
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=1024";
}
#endif

int main(int argc, char** argv)
{
    if (argc != 2)
        return kUnread;
#ifndef __SANITIZE_ADDRESS__
    const rlimit limit{kMemoryLimit, kMemoryLimit};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return kUnread;
#endif
    const void* handle = nullptr;
    if (const int opened = freexl_open(argv[1], &handle); opened != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        // Out of memory is the library running away, not a file found to be no workbook.
        return opened == FREEXL_INSUFFICIENT_MEMORY ? kUnread : xls::kNotAWorkbook;
    }
    std::unique_ptr<const void, int (*)(const void*)> closer(handle, freexl_close);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return xls::kNoWorksheet;
    std::printf("%s\n", xls::kHeader);
    unsigned long cells = 0;
    for (unsigned int r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            char number[32];
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) {
                writeCell('e', r, c, "", 0);
            } else if (v.type == FREEXL_CELL_NULL) {
                continue;
            } else if (v.type == FREEXL_CELL_INT) {
                const int n = std::snprintf(number, sizeof number, "%d", v.value.int_value);
                writeCell('i', r, c, number, size_t(n));
            } else if (v.type == FREEXL_CELL_DOUBLE) {
                const int n = std::snprintf(number, sizeof number, "%.17g", v.value.double_value);
                writeCell('d', r, c, number, size_t(n));
            } else {
                const char* text = v.value.text_value ? v.value.text_value : "";
                writeCell('t', r, c, text, std::strlen(text));
            }
            ++cells;
        }
    std::printf("%s %lu\n", xls::kEnd, cells);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? xls::kRead : kUnread;
}
