#pragma once

// An old .xls is read in a process of its own, the program's lekha_xls_reader: the library that
// reads the format can read past its buffers or run on without end on a hostile file, and what
// it does then ends with that process. Given the file's path, the reader writes the cells of the
// first worksheet to its output and ends with one of the codes below:
//
//   LEKHA XLS CELLS 1\n
//   <kind> <row> <column> <length>\n<length bytes>\n     each stored cell, rows and columns from 1
//   END <number of cells>\n
//
// kind: 'i' a whole number, 'd' a number as "%.17g" (its exact value), 't' a text in UTF-8,
// 'e' a cell the library could not read, with no bytes.
namespace lekha::exchange::xls {

inline constexpr char kReaderName[] = "lekha_xls_reader";
inline constexpr char kHeader[] = "LEKHA XLS CELLS 1";
inline constexpr char kEnd[] = "END";

// The reader's exit codes; any other end (a crash, a sanitizer's report) is no reading.
inline constexpr int kRead = 0;
inline constexpr int kNotAWorkbook = 3;
inline constexpr int kNoWorksheet = 4;

}  // namespace lekha::exchange::xls
